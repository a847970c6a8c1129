// Figures of the web build in headless Chromium on loopback, each printed beside its baseline from this run:
//   1. bytes sent for a first visit, compressed as a static server sends them (gzip at its usual level 6, on every
//      file but the already-compressed PNG pictures), beside the bare SDL page; goal: at most 8 MB;
//   2. page load to the first drawn frame (performance.now() of that frame, so from the navigation's start),
//      the median of RUNS cold visits, beside the bare SDL page (bench/web/bare_page.cpp); goal: at most 3 x;
//   3. the median frame time of the lion infection's scene running untouched for ten seconds in the page, drawn
//      with WebGL (each animation frame's callback, the GPU's work included by reading one pixel back after it), beside
//      the native headless frame of the same scene (bench/frames/frames_bench bench/web/lion_scene.play, drawn
//      in software) run now on this machine; goal: at most 1.5 x. Beside it, the page's own share of that
//      frame and the bare SDL page's frame timed the same way (what drawing anything costs here);
//   4. the longest frame while a loading screen shows (the change frames into and out of it included), timed as
//      in 3, on a phone-sized page played with real touches as a child goes: the consent box, Play, the
//      selection screen, the lion infection's card (its advert closed), then the browser's back to the
//      selection screen; beside it the longest frame of the bare SDL page and the median frame of that same
//      play. Goal: every frame under 33 ms (the page has no threads: the loading screens' work runs in slices of
//      the frames). Then the longest frame of that whole play, the menus' taps included, and every frame over
//      33 ms with the scene it ran in, and the longest frame before the first touch (the launch: the splash and
//      the menu's first showing, where its big pictures reach the GPU), beside the same baseline.
//
// Run it through scripts/web.sh --bench, which builds both pages and sets VETGAME_WEB_SITE (the game's built
// folder) and VETGAME_WEB_BARE (the bare page's). VETGAME_NATIVE_BUILD is the native build holding
// bench/frames_bench (default: build). RUNS (default 5) cold visits for the load figure. FIGURES (default all)
// names the figures to measure, comma-separated: bytes (with load), lion, loading.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { fileURLToPath } from 'node:url';
import { launch, serve } from '../../tests/web/lib/browser.mjs';
import { bigPhone, openGame, waitState } from '../../tests/web/lib/game.mjs';
import { Touch } from '../../tests/web/lib/touch.mjs';
import { TouchPlayer, commands } from '../../tests/web/lib/touchplay.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '../..');
const site = process.env.VETGAME_WEB_SITE;
const bare = process.env.VETGAME_WEB_BARE;
const nativeBuild = process.env.VETGAME_NATIVE_BUILD || path.join(root, 'build');
const runs = Number(process.env.RUNS || 5);
const scene = 'LionWorkingScene';
const sceneSeconds = 10;
const figures = (process.env.FIGURES || 'bytes,lion,loading').split(',');
if (!site || !bare) {
  console.error('web_bench: run it through scripts/web.sh --bench');
  process.exit(2);
}

const median = (v) => [...v].sort((a, b) => a - b)[Math.floor(v.length / 2)];
const mb = (n) => `${(n / 1e6).toFixed(2)} MB`;
const ms = (n) => `${n.toFixed(2)} ms`;

// What a static server sends for the file at PATH under ROOT: gzip'd unless it is a PNG.
function sentBytes(dir, urlPath) {
  let file = path.join(dir, decodeURIComponent(urlPath));
  if (file.endsWith('/')) file = path.join(file, 'index.html');
  if (!fs.existsSync(file)) return { raw: 0, sent: 0 };
  const body = fs.readFileSync(file);
  const sent = file.endsWith('.png') ? body.length : zlib.gzipSync(body, { level: 6 }).length;
  return { raw: body.length, sent };
}

// One cold visit of DIR's page (a fresh browser profile): the first frame's time, and every path requested
// until the network has been quiet for a second (the service worker's own fetches included).
async function coldVisit(browser, dir, ready) {
  const server = await serve(dir);
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 1280, height: 720 });
  await page.goto(server.url, { waitUntil: 'load' });
  await page.waitForFunction(`typeof ${ready} === "number"`, { timeout: 120_000, polling: 50 });
  const firstFrameMs = await page.evaluate(ready);
  await page.waitForNetworkIdle({ idleTime: 1000, timeout: 60_000 }).catch(() => {});
  const requests = [...server.requests];
  await context.close();
  await server.close();
  return { firstFrameMs, requests };
}

function visitBytes(dir, requests) {
  let raw = 0, sent = 0;
  for (const p of requests) {
    const b = sentBytes(dir, p);
    raw += b.raw;
    sent += b.sent;
  }
  return { raw, sent };
}

// In the page, before it loads: every animation frame is timed, its callbacks with the GPU's work done in them,
// into window.benchFrames (the callbacks alone into window.benchWork, their draw calls into window.benchDraws)
// while window.benchTiming is set, with
// the scene running after it (window.benchScenes, when the page is the game's). A frame's callbacks share its
// time stamp: a test's own (the touch player's watch) count into the game's frame.
//
// The WebGL context timed is the one the page makes, taken as it makes it. Asking the canvas for one here would
// make it, with the browser's defaults (multisampled, with alpha), whenever the page asks for a frame before its
// program has made its own, as the game's page does while it loads: the program would then draw into that one.
function timeFrames() {
  const raf = window.requestAnimationFrame.bind(window);
  window.benchFrames = [];
  window.benchWork = [];  // the callbacks alone: the game's own work, the GPU's drawing not waited for
  window.benchDraws = [];
  let draws = 0;
  for (const context of [WebGLRenderingContext, WebGL2RenderingContext]) {
    for (const name of ['drawArrays', 'drawElements']) {
      const draw = context.prototype[name];
      context.prototype[name] = function (...args) {
        ++draws;
        return draw.apply(this, args);
      };
    }
  }
  window.benchScenes = [];
  // The frames before the first touch are the launch's alone (no tap's work among them).
  window.addEventListener('touchstart', () => { window.benchFirstTouch ??= window.benchFrames.length; }, { capture: true });
  let gl = null;
  const getContext = HTMLCanvasElement.prototype.getContext;
  HTMLCanvasElement.prototype.getContext = function (type, attributes) {
    const made = getContext.call(this, type, attributes);
    if (made && String(type).startsWith('webgl')) gl = made;
    return made;
  };
  let lastTime = null;
  const pixel = new Uint8Array(4);
  window.requestAnimationFrame = (callback) => raf((time) => {
    draws = 0;
    const begin = performance.now();
    callback(time);
    const worked = performance.now();
    // Reading one pixel back waits until the GPU has drawn the frame (a finish may return before that).
    if (gl) gl.readPixels(0, 0, 1, 1, gl.RGBA, gl.UNSIGNED_BYTE, pixel);
    if (window.benchTiming) {
      const last = window.benchFrames.length - 1;
      if (time === lastTime) {
        window.benchFrames[last] += performance.now() - begin;
        window.benchWork[last] += worked - begin;
        window.benchDraws[last] += draws;
      } else {
        window.benchFrames.push(performance.now() - begin);
        window.benchWork.push(worked - begin);
        window.benchDraws.push(draws);
        window.benchScenes.push('');
      }
      // Outside the timed part: the condition's answer names the running scene.
      const running = window.vetgame?.check?.('scene -') ?? '';
      window.benchScenes[window.benchScenes.length - 1] = running.replace(/^the running scene is /, '');
    }
    lastTime = time;
  });
}

// A page's frames for ten seconds once it has drawn, every animation frame timed with the GPU's work done in it.
async function browserFrames(browser, dir, query, drawn) {
  const server = await serve(dir);
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 1280, height: 720 });
  await page.evaluateOnNewDocument(timeFrames);
  await page.goto(server.url + query, { waitUntil: 'load' });
  await page.waitForFunction(`typeof ${drawn} === "number"`, { timeout: 120_000, polling: 200 });
  await new Promise((resolve) => setTimeout(resolve, 1000));  // past the scene's first frames
  await page.evaluate(() => { window.benchTiming = true; });
  await new Promise((resolve) => setTimeout(resolve, sceneSeconds * 1000));
  const frames = await page.evaluate(() => ({ whole: window.benchFrames, work: window.benchWork, draws: window.benchDraws }));
  await context.close();
  await server.close();
  return frames;
}

// The frames of the game's page played by real touches from a fresh launch (see figure 4): {whole, scenes}, one
// entry a frame, the scene running after each frame.
async function loadingFrames(browser) {
  const server = await serve(site);
  const context = await browser.createBrowserContext();
  try {
    const { page } = await openGame(context, server, '', { device: bigPhone,
      setup: async (p) => { await p.evaluateOnNewDocument(timeFrames); } });
    await waitState(page, ['running']);
    await page.evaluate(() => { window.benchTiming = true; });
    const player = new TouchPlayer(page, await Touch.of(page));
    const script = fs.readFileSync(path.join(root, 'tests', 'play', 'all_fifteen.play'), 'utf8');
    const lionStarted = script.indexOf('screenshot sheet_00_lion_infection_start.png');
    await player.run(commands(script.slice(0, lionStarted)), { label: 'all_fifteen.play' });
    await page.evaluate(() => history.back());
    await player.run(commands('until scene SelectionScene within 10\nwait 1'), { label: 'back' });
    return page.evaluate(() => ({ whole: window.benchFrames, scenes: window.benchScenes, firstTouch: window.benchFirstTouch }));
  } finally {
    await context.close();
    await server.close();
  }
}

function nativeFrames() {
  const bench = path.join(nativeBuild, 'bench', 'frames_bench');
  if (!fs.existsSync(bench)) return null;
  const out = execFileSync(bench, [path.join(here, 'lion_scene.play')], { encoding: 'utf8' });
  const m = out.match(/median\s+([\d.]+) ms/);
  return m ? Number(m[1]) : null;
}

const browser = await launch();
try {
  console.log('web figures (headless Chromium, WebGL in software, loopback)');
  if (figures.includes('bytes')) {
    const game = [], baseline = [];
    for (let i = 0; i < runs; ++i) {
      // Alternating, so that the machine's load changes both sides alike.
      game.push(await coldVisit(browser, site, 'window.vetgame?.firstFrameMs'));
      baseline.push(await coldVisit(browser, bare, 'window.bare?.firstFrameMs'));
    }
    const gameBytes = visitBytes(site, game[0].requests);
    const bareBytes = visitBytes(bare, baseline[0].requests);
    console.log(`  first visit sent     ${mb(gameBytes.sent).padStart(10)} (${mb(gameBytes.raw)} before compression, ` +
      `${game[0].requests.length} requests)   bare SDL page ${mb(bareBytes.sent)}   goal <= 8 MB`);
    const gameLoad = median(game.map((v) => v.firstFrameMs));
    const bareLoad = median(baseline.map((v) => v.firstFrameMs));
    console.log(`  load to first frame  ${ms(gameLoad).padStart(10)}   bare SDL page ${ms(bareLoad)}   ` +
      `${(gameLoad / bareLoad).toFixed(2)} x (goal <= 3 x; median of ${runs} cold visits)`);
  }
  const bareFrames = await browserFrames(browser, bare, '', 'window.bare?.firstFrameMs');
  if (figures.includes('lion')) {
    const frames = await browserFrames(browser, site, `?scene=${scene}`, 'window.vetgame?.firstFrameMs');
    const native = nativeFrames();
    const page = median(frames.whole);
    console.log(`  lion scene frame     ${ms(page).padStart(10)}   native headless ${native === null ? '(no native ' +
      'build: build/bench/frames_bench)' : ms(native)}   ` +
      (native ? `${(page / native).toFixed(2)} x (goal <= 1.5 x; medians, ${frames.whole.length} page frames)` : ''));
    console.log(`    of which the page's own work ${ms(median(frames.work))} (the rest: drawing, WebGL in software); ` +
      `the bare SDL page's frame (one clear, one full-screen picture) ${ms(median(bareFrames.whole))}`);
    console.log(`    draw calls a frame ${median(frames.draws)} (the bare SDL page's ${median(bareFrames.draws)})`);
  }
  if (figures.includes('loading')) {
    const { whole, scenes, firstTouch } = await loadingFrames(browser);
    const loadingScreen = (name) => name.startsWith('Loading');
    // A frame of a loading screen: one that ran while it showed, or that changed to it or from it.
    const shown = whole.filter((_, i) => loadingScreen(scenes[i]) || (i > 0 && loadingScreen(scenes[i - 1])));
    const changes = scenes.filter((name, i) => loadingScreen(name) && (i === 0 || !loadingScreen(scenes[i - 1]))).length;
    const longest = Math.max(...shown);
    console.log(`  loading-screen frame ${ms(longest).padStart(10)} the longest of ${shown.length} frames over ${changes} ` +
      `loading screens, ${shown.filter((t) => t > 33).length} over 33 ms   bare SDL page's longest ` +
      `${ms(Math.max(...bareFrames.whole))}   the play's median frame ${ms(median(whole))}   goal < 33 ms`);
    // Every frame of the same play, the menus' taps included (the first tap's full-screen change among them).
    const longestAt = whole.indexOf(Math.max(...whole));
    const over = whole.map((t, i) => [t, i]).filter(([t]) => t > 33);
    console.log(`  any frame of the play ${ms(whole[longestAt]).padStart(9)} the longest of ${whole.length} frames ` +
      `(frame ${longestAt}, in ${scenes[longestAt] || 'no scene'}), ${over.length} over 33 ms` +
      `${over.length ? ` (${over.map(([t, i]) => `${ms(t)} in ${scenes[i] || 'no scene'}`).join(', ')})` : ''}   ` +
      `bare SDL page's longest ${ms(Math.max(...bareFrames.whole))}   goal < 33 ms`);
    // The launch's three longest frames: its first frames and the menu's first showing are the usual ones.
    const launch = whole.slice(0, firstTouch ?? whole.length).map((t, i) => [t, i]).sort((a, b) => b[0] - a[0]).slice(0, 3);
    console.log(`  before the first touch ${ms(launch[0][0]).padStart(8)} the longest of ${firstTouch ?? whole.length} frames ` +
      `(${launch.map(([t, i]) => `${ms(t)} at frame ${i} in ${scenes[i] || 'no scene'}`).join(', ')})   ` +
      `bare SDL page's longest ${ms(Math.max(...bareFrames.whole))}   goal < 33 ms`);
  }
} finally {
  await browser.close();
}
