// What the page does for the device: a link opens in a new tab once a grown-up has passed the gate by touch,
// and the page goes full screen on the first tap.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { sharedBrowser } from './lib/suite.mjs';
import { bigPhone, openGame, site, waitState } from './lib/game.mjs';
import { Touch, sleep } from './lib/touch.mjs';
import { TouchPlayer } from './lib/touchplay.mjs';

const web = sharedBrowser(site);

async function onMenu(body) {
  const context = await web.browser.createBrowserContext();
  try {
    const game = await openGame(context, web.server, '?scene=FirstMainMenu', { device: bigPhone });
    await waitState(game.page, ['running']);
    return await body(game, new TouchPlayer(game.page, await Touch.of(game.page)), context);
  } finally {
    await context.close();
  }
}

// The tabs CONTEXT opens from now on, as the addresses they were opened with.
function watchTabs(context) {
  const opened = [];
  context.on('targetcreated', (target) => opened.push(target.url()));
  return opened;
}

// The answer's place on the 1280 x 720 screen (grown_up_gate.play's): the gate's sums come from the log line
// "Grown-up gate: shown (A + B; answers X Y Z)".
function rightAnswer(lines) {
  const shown = lines.findLast((l) => l.includes('Grown-up gate: shown'));
  const [, a, b, answers] = /\((\d+) \+ (\d+); answers ([\d ]+)\)/.exec(shown ?? '') ?? [];
  assert.ok(a, `no gate in the log:\n${lines.slice(-10).join('\n')}`);
  const slot = answers.split(' ').map(Number).indexOf(Number(a) + Number(b));
  return `screen:${450 + 190 * slot},323`;
}

// A browser opens a new tab only within a few seconds (5 in Chromium) of a tap (its pop-up blocker); a
// grown-up who reads the sum and holds the answer for three seconds takes longer than that.
for (const readSeconds of [0, 3]) {
  test(`the website link opens in a new tab once the gate is passed by touch, the sum read for ${readSeconds} s`,
    { timeout: 120_000 }, () => onMenu(async ({ page, lines }, player, context) => {
      const tabs = watchTabs(context);
      await player.run([{ line: 1, text: 'tap button:_1MainMenu.VisitWebsite' }, { line: 2, text: 'until shown gate within 2' }]);
      const answer = await player.where(rightAnswer(lines));
      // Nothing asks the page anything from here (the test's questions count as the user's for the blocker).
      await sleep(readSeconds * 1000);
      await player.touch.start({ 1: answer });
      await sleep(3500);
      // A tab that opened while the finger was down sent the game's to the background, which answers no more
      // input: the lift is not waited for.
      player.touch.end(undefined, { seen: false }).catch(() => {});
      for (let waited = 0; tabs.length === 0 && waited < 3000; waited += 100) await sleep(100);
      assert.deepEqual(tabs, ['https://www.kidsvet.example/privacy-policy.html'],
        lines.filter((l) => /gate|address|open/i.test(l)).join('\n'));
      assert.ok(lines.some((l) => l.includes('Grown-up gate: passed')));
    }));
}

test('the page goes full screen on the first tap, not before', { timeout: 120_000 }, () =>
  onMenu(async ({ page }, player) => {
    assert.equal(await page.evaluate(() => document.fullscreenElement), null);
    await player.touch.tap({ x: 640, y: 700 });
    await page.waitForFunction(() => document.fullscreenElement === document.documentElement, { timeout: 5000 });
  }));
