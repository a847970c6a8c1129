// Real touch input through the DevTools protocol (Input.dispatchTouchEvent): the browser makes touchstart,
// touchmove and touchend events of them exactly as a phone's screen does. Points are page CSS pixels.
const frame = 1000 / 60;
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

export class Touch {
  constructor(page, session) {
    this.page = page;
    this.session = session;
    this.down = new Map();  // finger id -> {x, y}
  }

  static async of(page) {
    return new Touch(page, await page.target().createCDPSession());
  }

  // Waits until the page has drawn N more frames: a finger that goes down is seen by the game in a frame of
  // its own before it moves or lifts, however slowly the page draws.
  async frames(n = 2) {
    await this.page.evaluate((count) => new Promise((resolve) => {
      const next = (left) => (left === 0 ? resolve() : requestAnimationFrame(() => next(left - 1)));
      next(count);
    }), n);
  }

  async send(type) {
    const touchPoints = type === 'touchEnd' ? [] : [...this.down].map(([id, p]) => ({ id, x: p.x, y: p.y, radiusX: 8, radiusY: 8, force: 1 }));
    await this.session.send('Input.dispatchTouchEvent', { type, touchPoints });
  }

  // Fingers ID -> point go down together.
  async start(points) {
    for (const [id, p] of Object.entries(points)) this.down.set(Number(id), p);
    await this.send('touchStart');
  }

  // The fingers down glide to their new points over MS by the clock, about one step a frame (the others stay).
  // Each step is where the fingers are by then: a step that took long to deliver does not stretch the glide.
  async glide(points, ms = 300) {
    const from = new Map([...this.down].map(([id, p]) => [id, { ...p }]));
    const start = Date.now();
    for (let share = 0; share < 1;) {
      await sleep(frame);
      share = ms > 0 ? Math.min(1, (Date.now() - start) / ms) : 1;
      for (const [id, to] of Object.entries(points)) {
        const a = from.get(Number(id));
        this.down.set(Number(id), { x: a.x + (to.x - a.x) * share, y: a.y + (to.y - a.y) * share });
      }
      await this.send('touchMove');
    }
  }

  // The fingers IDS (default: all) lift. Then the game has seen the lift before anything looks at what it
  // did, unless SEEN is false (a page in the background draws no frames).
  async end(ids = [...this.down.keys()], { seen = true } = {}) {
    // The protocol compares each event's points with the last: a finger missing from a touchMove is lifted, and
    // touchEnd (which carries no points) lifts the last ones.
    for (const id of ids) this.down.delete(id);
    await this.send(this.down.size ? 'touchMove' : 'touchEnd');
    if (seen) await this.frames();
  }

  async tap(p) {
    await this.start({ 1: p });
    await this.frames();
    await this.end();
  }

  async drag(from, to, ms = 500, holdMs = 200) {
    await this.start({ 1: from });
    await this.frames();
    await this.glide({ 1: to }, ms);
    await sleep(holdMs);
    await this.end();
  }
}

export { sleep };
