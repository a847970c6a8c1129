// The game's page in a test: opening it, waiting on the state it publishes (window.vetgame.state: "loading",
// "running", "done" after a play script, "failed"), and running play scripts in it.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { collectConsole, watchForeignRequests } from './browser.mjs';

export const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../..');
export const site = process.env.VETGAME_WEB_SITE || path.join(root, 'build-web', 'web');
// The tests' site (web/CMakeLists.txt): what it adds to the game's, the fixture scenes of tests/content. Serve it
// over the game's: serve([testSite, site]).
export const testSite = process.env.VETGAME_WEB_TEST_SITE || path.join(root, 'build-web', 'web-test');
export const nativeBuild = process.env.VETGAME_NATIVE_BUILD || path.join(root, 'build');

// A phone held in landscape: touch, a mobile viewport (so the page's viewport rules and pinch zoom apply).
const mobileAgent = 'Mozilla/5.0 (Linux; Android 13; Phone) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120 Mobile Safari/537.36';
export const phone = {
  viewport: { width: 844, height: 390, deviceScaleFactor: 1, isMobile: true, hasTouch: true, isLandscape: true },
  userAgent: mobileAgent,
};
// The same at the play scripts' own 1280 x 720, so that their screen:X,Y points mean what they say.
export const bigPhone = { ...phone, viewport: { ...phone.viewport, width: 1280, height: 720 } };

// Opens the page at SERVER's address with QUERY in CONTEXT (a browser context: one profile, its storage kept
// between pages). SETUP(page), when given, runs before the page loads (an emulated notch). Returns {page,
// lines, foreign}: the console lines and every request that left the origin.
export async function openGame(context, server, query = '', { device = null, setup = null } = {}) {
  const page = await context.newPage();
  if (device) await page.emulate(device);
  else await page.setViewport({ width: 1280, height: 720 });
  if (setup) await setup(page);
  const lines = collectConsole(page);
  const foreign = watchForeignRequests(page, server.url);
  await page.goto(server.url + query, { waitUntil: 'load' });
  return { page, lines, foreign };
}

export async function waitState(page, states, timeout = 120_000) {
  await page.waitForFunction((wanted) => wanted.includes(window.vetgame?.state), { timeout, polling: 200 }, states);
  return page.evaluate(() => window.vetgame.state);
}

// Runs the play script tests/play/NAME.play in a new page of CONTEXT, to its end, with SEED (when given) and
// SETUP (as openGame's). Returns the page's {state, exitStatus, lines, summary: the "N passed, N failed" line,
// storing: the browser still storing the settings when the page was closed}. The page is closed once the
// browser has stored the settings (within 10 s), or at once when STORED is false.
export async function playInPage(context, server, name, { seed = null, timeout = 600_000, setup = null, stored = true } = {}) {
  const query = `?play=${encodeURIComponent(name)}` + (seed === null ? '' : `&seed=${seed}`);
  const { page, lines, foreign } = await openGame(context, server, query, { setup });
  const state = await waitState(page, ['done', 'failed'], timeout);
  const exitStatus = await page.evaluate(() => window.vetgame.exitStatus);
  const storingNow = () => page.evaluate(() => Boolean(window.Module && window.Module.storing));
  if (stored) await page.waitForFunction(() => !(window.Module && window.Module.storing), { timeout: 10_000 }).catch(() => {});
  const storing = await storingNow();
  await page.close();
  return { state, exitStatus, lines, foreign, storing,
    summary: lines.findLast((l) => /^\d+ passed, \d+ failed$/.test(l)) };
}

// The same scripts run natively headless, one after another on one fresh data folder (as tests/run_play.sh
// runs them). Returns their printed lines, or null when there is no native build.
export function playNative(names, seed = null) {
  const game = path.join(nativeBuild, 'app', 'vetgame');
  if (!fs.existsSync(game)) return null;
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'vetgame-web-native-'));
  try {
    return names.map((name) => {
      const args = ['--headless', '--play', path.join(root, 'tests', 'play', `${name}.play`), '--data-dir',
        path.join(dir, 'data'), '--out', dir];
      if (seed !== null) args.push('--seed', String(seed));
      let out;
      try {
        out = execFileSync(game, args, { encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe'] });
      } catch (err) {
        out = err.stdout;
      }
      return out.split('\n').filter((l) => l.length);
    });
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}
