// Phones' screens: high density (two or three device pixels to a CSS pixel) and a notch. The game draws at the
// screen's own pixels, real touches land where the game drew, and controls anchored to the screen's edges stay
// clear of the notch the browser reports (env(safe-area-inset-*)), by exactly its depth.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { sharedBrowser } from './lib/suite.mjs';
import { openGame, phone, site, waitState } from './lib/game.mjs';
import { Touch } from './lib/touch.mjs';
import { TouchPlayer } from './lib/touchplay.mjs';

const notch = 44;  // CSS pixels, on the left of a phone held in landscape
const button = 'name:OpenButton';  // the settings button, anchored to the top left corner's safe area

let plainX;  // the button's page point on a screen of one pixel to a CSS pixel, without a notch
const web = sharedBrowser(site, async () => {
  plainX = await onScreen(1, 0, async (page, player) => (await player.where(button)).x);
});

// The selection screen on PHONE at DENSITY, with a notch INSET deep; BODY(page, player) runs once it runs.
async function onScreen(density, inset, body) {
  const context = await web.browser.createBrowserContext();
  try {
    const device = { ...phone, viewport: { ...phone.viewport, deviceScaleFactor: density } };
    const setup = async (page) => {
      const session = await page.target().createCDPSession();
      await session.send('Emulation.setSafeAreaInsetsOverride', { insets: { left: inset, top: 0, right: 0, bottom: 0 } });
    };
    const { page } = await openGame(context, web.server, '?scene=SelectionScene', { device, setup });
    await waitState(page, ['running']);
    const player = new TouchPlayer(page, await Touch.of(page));
    await player.until(`active ${button}`, 10_000);
    return await body(page, player);
  } finally {
    await context.close();
  }
}

for (const density of [2, 3]) {
  test(`${density} device pixels to a CSS pixel, a notch of ${notch}: drawn at the screen's pixels, the settings ` +
    'button beside the notch, and a real tap opens it', { timeout: 120_000 }, () =>
    onScreen(density, notch, async (page, player) => {
      const canvas = await page.evaluate(() => ({ width: Module.canvas.width, height: Module.canvas.height,
        cssWidth: innerWidth, cssHeight: innerHeight }));
      assert.deepEqual([canvas.width, canvas.height], [canvas.cssWidth * density, canvas.cssHeight * density]);
      const at = await player.where(button);
      assert.ok(Math.abs(at.x - (plainX + notch)) < 1, `the button is at x ${at.x}, not ${plainX} + the notch's ${notch}`);
      await player.touch.tap(at);
      await player.until('game ForUI true', 3000);
    }));
}
