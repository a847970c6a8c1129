// Play scripts in the browser, checked as the native run checks them: the script's own checks all pass, and the
// page's run agrees with the native headless run of the same script (the same summary line).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { sharedBrowser } from './lib/suite.mjs';
import { playInPage, playNative, site } from './lib/game.mjs';

const web = sharedBrowser(site);

// The page's run of NAMES (successive launches in one browser profile, as the numbered scripts want) beside the
// native run of the same scripts.
async function checkLikeNative(names) {
  const context = await web.browser.createBrowserContext();
  try {
    const native = playNative(names);
    for (const [i, name] of names.entries()) {
      const run = await playInPage(context, web.server, name);
      const failures = run.lines.filter((l) => /^pageerror|failed:|FAIL/.test(l));
      assert.equal(run.state, 'done', `${name}: the page ended "${run.state}"\n${run.lines.slice(-20).join('\n')}`);
      assert.equal(run.exitStatus, 0, `${name}: exit status ${run.exitStatus}\n${failures.join('\n')}`);
      assert.match(run.summary ?? '', / 0 failed$/, `${name}: ${run.summary}`);
      assert.deepEqual(run.foreign, [], `${name}: requests that left the page's own host`);
      if (native) assert.equal(run.summary, native[i].at(-1), `${name}: the native run ends differently`);
    }
  } finally {
    await context.close();
  }
}

test('the all-activities script plays to its end in the browser as it does natively', { timeout: 900_000 }, () =>
  checkLikeNative(['all_fifteen']));

// Stored settings live in the browser's storage: a reload is the next launch and finds them.
for (const pair of [['settings_stored.1', 'settings_stored.2'], ['consent_remembered.1', 'consent_remembered.2']]) {
  test(`settings are kept across a reload: ${pair.join(' then ')}`, { timeout: 300_000 }, () => checkLikeNative(pair));
}

// The tab goes while the browser is still storing the last write: here IndexedDB never finishes a store (one the
// closing tab cut short), so nothing of any write reaches it. The next launch finds the switches as the first
// one left them all the same.
test('settings written just before the tab closes are kept: the tab goes during the store', { timeout: 300_000 },
  async () => {
    const context = await web.browser.createBrowserContext();
    try {
      const neverStores = (page) => page.evaluateOnNewDocument(() => {
        const transaction = IDBDatabase.prototype.transaction;
        IDBDatabase.prototype.transaction = function (stores, mode, ...rest) {
          const t = transaction.call(this, stores, mode, ...rest);
          if (mode !== 'readwrite') return t;
          // Nothing is written, and the store is never told it finished.
          Object.defineProperty(t, 'oncomplete', { set() {}, get() { return null; } });
          const store = t.objectStore(stores[0] ?? stores);
          store.put = store.delete = () => ({});
          t.objectStore = () => store;
          return t;
        };
      });
      const first = await playInPage(context, web.server, 'settings_stored.1', { setup: neverStores, stored: false });
      assert.equal(first.exitStatus, 0, first.lines.slice(-20).join('\n'));
      assert.equal(first.storing, true, 'the store ended: the tab did not go during it');
      const next = await playInPage(context, web.server, 'settings_stored.2');
      assert.equal(next.exitStatus, 0, next.lines.filter((l) => /failed|FAIL/.test(l)).join('\n'));
    } finally {
      await context.close();
    }
  });
