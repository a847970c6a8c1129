// The page around the game: a second visit plays with the network off, a file that cannot load shows the
// game's own picture, and a child's hand never scrolls, zooms, selects or opens a menu.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { serve } from './lib/browser.mjs';
import { sharedBrowser } from './lib/suite.mjs';
import { openGame, phone, root, site, waitState } from './lib/game.mjs';
import { Touch, sleep } from './lib/touch.mjs';

const web = sharedBrowser(site);
let fixtures;
before(async () => {
  fixtures = await serve(path.join(root, 'tests', 'web', 'fixtures'));
});
after(async () => {
  await fixtures?.close();
});

async function inContext(body) {
  const context = await web.browser.createBrowserContext();
  try {
    return await body(context);
  } finally {
    await context.close();
  }
}

// The network off for real: the host is gone (its port refuses), so only the service worker's copies can answer.
test('a second visit plays with the network off', { timeout: 300_000 }, () => inContext(async (context) => {
  const host = await serve(site);
  const first = await openGame(context, host);
  await waitState(first.page, ['running']);
  // The page says when its service worker holds every file a second visit needs.
  await first.page.waitForFunction(() => window.vetgame.offlineReady === true, { timeout: 60_000, polling: 200 });
  await first.page.close();
  await host.close();

  const second = await openGame(context, host);
  assert.equal(await waitState(second.page, ['running', 'failed']), 'running',
    second.lines.filter((l) => !l.startsWith('[info]')).join('\n'));
}));

// What a reader of the screen sees: every pixel of the page the same colour means a blank page.
async function distinctColours(page) {
  const shot = await page.screenshot({ encoding: 'base64', type: 'jpeg', quality: 80 });
  return page.evaluate(async (data) => {
    const img = new Image();
    img.src = `data:image/jpeg;base64,${data}`;
    await img.decode();
    const c = new OffscreenCanvas(img.width, img.height).getContext('2d');
    c.drawImage(img, 0, 0);
    const px = c.getImageData(0, 0, img.width, img.height).data;
    const seen = new Set();
    for (let i = 0; i < px.length; i += 4 * 97) seen.add((px[i] >> 4) << 8 | (px[i + 1] >> 4) << 4 | px[i + 2] >> 4);
    return seen.size;
  }, shot);
}

for (const file of ['vetgame.data', 'vetgame.wasm']) {
  test(`when ${file} cannot be had the page shows the game's own picture, not a blank page`, { timeout: 120_000 },
    () => inContext(async (context) => {
      const host = await serve(site, { missing: new RegExp(`/${file.replace('.', '\\.')}$`) });
      try {
        const { page } = await openGame(context, host);
        assert.equal(await waitState(page, ['failed', 'running'], 60_000), 'failed');
        await sleep(500);
        assert.ok(await distinctColours(page) > 3, 'the page is blank');
      } finally {
        await host.close();
      }
    }));
}

// A pinch, a swipe and a long press of real touches, then what the page did: zoom, scroll, selection, a menu.
async function handOnPage(page) {
  const touch = await Touch.of(page);
  const { width, height } = page.viewport();
  const mid = { x: width / 2, y: height / 2 };
  await touch.start({ 1: { x: mid.x - 20, y: mid.y }, 2: { x: mid.x + 20, y: mid.y } });
  await touch.glide({ 1: { x: mid.x - 200, y: mid.y }, 2: { x: mid.x + 200, y: mid.y } }, 250);
  await touch.end();
  await touch.drag({ x: mid.x, y: height - 40 }, { x: mid.x, y: 40 }, 200, 0);
  await touch.start({ 1: { x: 60, y: 30 } });
  await sleep(1200);
  await touch.end();
  await sleep(500);
  return page.evaluate(() => {
    // A context menu the page lets through: the page's handlers run before this one's check of defaultPrevented.
    const menu = new MouseEvent('contextmenu', { bubbles: true, cancelable: true, clientX: 60, clientY: 30 });
    const target = document.elementFromPoint(60, 30) ?? document.body;
    const menuShown = target.dispatchEvent(menu);
    return { scale: visualViewport.scale, scrolled: scrollX + scrollY + visualViewport.pageTop + visualViewport.pageLeft,
      selected: getSelection().toString(), menuShown };
  });
}

test('the plain control page does zoom and scroll under the same hand', { timeout: 60_000 }, () =>
  inContext(async (context) => {
    const page = await context.newPage();
    await page.emulate(phone);
    await page.goto(`${fixtures.url}plain.html`);
    const after = await handOnPage(page);
    assert.ok(after.scale > 1.5, `the control did not zoom (scale ${after.scale}): the gestures prove nothing here`);
    assert.ok(after.scrolled > 0, 'the control did not scroll');
    assert.equal(after.menuShown, true);
  }));

test('the game page never scrolls, zooms, selects or opens a menu under a pinch and a long press',
  { timeout: 120_000 }, () => inContext(async (context) => {
    const { page } = await openGame(context, web.server, '', { device: phone });
    await waitState(page, ['running']);
    const after = await handOnPage(page);
    assert.deepEqual(after, { scale: 1, scrolled: 0, selected: '', menuShown: false });
  }));

// The tests' fixture scenes are no part of the game: its own site has none to open (the tests' site has them,
// touch.test.mjs opens one there).
test('the game page opens no test fixture scene', { timeout: 120_000 }, () => inContext(async (context) => {
  const { page, lines } = await openGame(context, web.server, '?scene=MaskFingers');
  assert.equal(await waitState(page, ['running', 'failed']), 'failed');
  assert.ok(lines.some((l) => l.includes('no scene MaskFingers in the scene list')), lines.join('\n'));
}));
