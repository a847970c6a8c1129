// The game played with real touches, on a phone-sized page: the browser's own touch events, no injected input.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { serve } from './lib/browser.mjs';
import { sharedBrowser } from './lib/suite.mjs';
import { bigPhone, openGame, phone, root, site, testSite, waitState } from './lib/game.mjs';
import { Touch, sleep } from './lib/touch.mjs';
import { TouchPlayer, commands } from './lib/touchplay.mjs';

const web = sharedBrowser(site);
// The mask canvas's fixture scene is on the tests' site only.
let fixtures;
before(async () => { fixtures = await serve([testSite, site]); });
after(async () => { await fixtures?.close(); });

async function onPhone(device, body) {
  const context = await web.browser.createBrowserContext();
  try {
    const game = await openGame(context, web.server, '', { device });
    await waitState(game.page, ['running']);
    return await body(game, new TouchPlayer(game.page, await Touch.of(game.page)));
  } finally {
    await context.close();
  }
}

// From a fresh launch to the lion infection's tick, as the all-activities script plays it: the consent box, the
// main menu, the selection screen, the card, the advert's close button, then the magnifying glass, seven germs
// into the tray, the knife and the two drains, the bottle and the dropper, the rate dialog, back to the tick.
// The page goes full screen on the first tap, as on a phone, so every drag after it is played full screen.
test('the lion infection plays to its tick with real touches only, full screen', { timeout: 300_000 }, () =>
  onPhone(bigPhone, async ({ lines }, player) => {
    const script = fs.readFileSync(path.join(root, 'tests', 'play', 'all_fifteen.play'), 'utf8');
    const lionEnd = script.indexOf('# activity 1');
    assert.ok(lionEnd > 0, 'all_fifteen.play has no "# activity 1" section after the lion');
    const failShot = path.join(os.tmpdir(), 'vetgame-web-lion-touch.png');
    await player.run(commands(script.slice(0, lionEnd)), { label: 'all_fifteen.play', failShot });
    await player.run(commands('expect sprite field:SelectionScript.AllBlacks[0] tick.svg'), { label: 'tick' });
    assert.equal(await player.page.evaluate(() => document.fullscreenElement?.tagName), 'HTML');
    assert.deepEqual(lines.filter((l) => l.startsWith('pageerror')), []);
  }));

// Two fingers rub two rows of the mud in the same frames (tests/play/mask_fingers.play's rows). Both rows count
// (the star near 0.8); one finger's row alone leaves it near 0.5, which is what a page that dropped the second
// finger would show.
for (const { fingers, above, below } of [{ fingers: 2, above: 0.7, below: 1.01 }, { fingers: 1, above: 0.3, below: 0.7 }]) {
  test(`${fingers} finger(s) at once on the mask canvas: the star between ${above} and ${below}`, { timeout: 120_000 },
    async () => {
      const context = await web.browser.createBrowserContext();
      try {
        const { page } = await openGame(context, fixtures, '?scene=MaskFingers', { device: phone });
        await waitState(page, ['running']);
        const player = new TouchPlayer(page, await Touch.of(page));
        await player.until('alpha CoverageStar = 0', 5000);
        const rows = [-0.75, -2.05].slice(0, fingers);
        const starts = {}, ends = {};
        for (const [i, y] of rows.entries()) {
          starts[i + 1] = await player.where(`world:-1.3,${y}`);
          ends[i + 1] = await player.where(`world:1.7,${y}`);
        }
        await player.touch.start(starts);
        await player.touch.glide(ends, 500);
        await player.touch.end();
        await player.until(`alpha CoverageStar > ${above}`, 3000);
        await sleep(1000);  // the canvas measures every 30th dab: let the last measure land
        assert.equal(await player.failure(`alpha CoverageStar < ${below}`), null);
      } finally {
        await context.close();
      }
    });
}
