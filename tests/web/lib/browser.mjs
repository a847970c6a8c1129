// The browser side of the web tests and figures: the machine's Chromium, headless, drawing WebGL in software,
// driven over the DevTools protocol, and a static file server on loopback that serves a built folder exactly as
// any plain host would (no special headers).
//
// Settings: CHROMIUM (the browser's path; otherwise the first of chromium, chromium-browser, google-chrome on
// PATH), VETGAME_NODE_MODULES (where puppeteer-core is installed; scripts/web.sh sets it).
import { createRequire } from 'node:module';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';

const require = createRequire(
  process.env.VETGAME_NODE_MODULES ? path.join(process.env.VETGAME_NODE_MODULES, 'package.json') : import.meta.url);
const puppeteer = require('puppeteer-core');

export function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
    } catch { /* not on PATH */ }
  }
  throw new Error('no Chromium found: install it or set CHROMIUM to its path');
}

// The headless browser's screen (see launch).
export const screen = { width: 1280, height: 720 };

export async function launch() {
  const args = [
    '--use-gl=angle', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
    '--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run',
    // A page in a background tab is throttled; the tests' page is the only one and must run at full rate.
    '--disable-background-timer-throttling', '--disable-renderer-backgrounding',
    '--autoplay-policy=user-gesture-required',
    // The headless screen is 800 x 600 unless told. A page that goes full screen takes the screen's size, and
    // touches then lose their moves outside it while the emulated viewport stays bigger (a phone's viewport is
    // its screen): the screen is as big as the biggest page the tests emulate.
    `--screen-info={${screen.width}x${screen.height}}`,
  ];
  // Chromium's sandbox cannot start as root; anyone else keeps it.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  // The pop-up blocker stays on, as in the browser a child's parent uses.
  return puppeteer.launch({ executablePath: findChromium(), headless: true, args, protocolTimeout: 300_000,
    ignoreDefaultArgs: ['--disable-popup-blocking'] });
}

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.mjs': 'text/javascript', '.wasm': 'application/wasm',
  '.json': 'application/json', '.webmanifest': 'application/manifest+json', '.svg': 'image/svg+xml',
  '.png': 'image/png', '.wav': 'audio/wav', '.txt': 'text/plain; charset=utf-8', '.data': 'application/octet-stream',
  '.play': 'text/plain; charset=utf-8', '.css': 'text/css',
};

// Serves ROOT on 127.0.0.1 at a free port (PORT when given). Returns {url, close(), requests}: every request's
// path, in order. A path that MISSING matches is answered 404, as a host without that file would. ROOT may be
// a list of folders, laid one over the next: a file comes from the first that has it (the tests' site over
// the game's).
export async function serve(root, { missing = null, port = 0 } = {}) {
  const requests = [];
  const roots = [].concat(root).map((r) => path.resolve(r));
  const server = http.createServer((req, res) => {
    const url = new URL(req.url, 'http://x');
    requests.push(url.pathname);
    if (missing && missing.test(url.pathname)) { res.writeHead(404); res.end('not found'); return; }
    const files = roots.map((r) => path.join(r, decodeURIComponent(url.pathname)));
    if (files.some((f, i) => !f.startsWith(roots[i]))) { res.writeHead(403); res.end(); return; }
    if (url.pathname.endsWith('/')) files.forEach((f, i) => { files[i] = path.join(f, 'index.html'); });
    const file = files.find((f) => fs.existsSync(f)) ?? files[0];
    fs.readFile(file, (err, body) => {
      if (err) { res.writeHead(404); res.end('not found'); return; }
      res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream',
        'Content-Length': body.length, 'Cache-Control': 'no-cache' });
      res.end(body);
    });
  });
  await new Promise((resolve) => server.listen(port, '127.0.0.1', resolve));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    requests,
    close: () => new Promise((resolve) => { server.closeAllConnections(); server.close(resolve); }),
  };
}

// Collects every console line of PAGE into an array (the game's log goes to the console).
export function collectConsole(page) {
  const lines = [];
  page.on('console', (msg) => lines.push(msg.text()));
  page.on('pageerror', (err) => lines.push(`pageerror: ${err.message}`));
  return lines;
}

// Every request the page makes that leaves ORIGIN (a third-party request), as URLs.
export function watchForeignRequests(page, origin) {
  const foreign = [];
  page.on('request', (req) => {
    const url = req.url();
    if (!url.startsWith(origin) && !url.startsWith('data:') && !url.startsWith('blob:')) foreign.push(url);
  });
  return foreign;
}
