// What every browser test file shares: one browser and one server of the built site, opened before the
// file's tests and closed after them. Read `.browser` and `.server` inside the tests (set once the hook ran).
//
// Trap: node runs a file's top-level `before` hooks side by side, not one after the other, so a hook of the
// file's own cannot count on the browser being open. Work that needs it before the tests goes in `thenRun`,
// which runs in this hook once both are open.
import { after, before } from 'node:test';
import { launch, serve } from './browser.mjs';

export function sharedBrowser(site, thenRun = async () => {}) {
  const shared = { browser: null, server: null };
  before(async () => {
    shared.browser = await launch();
    shared.server = await serve(site);
    await thenRun();
  });
  after(async () => {
    await shared.browser?.close();
    await shared.server?.close();
  });
  return shared;
}
