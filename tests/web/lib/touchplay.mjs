// Plays play-script lines in the page with real touches only, in real time: every gesture becomes DevTools
// touch events at the points the running game reports for its targets (window.vetgame.where, page CSS pixels),
// and every `until`/`expect` is asked of the running game (window.vetgame.check, the play runner's own
// conditions). Nothing is injected into the game's input: the touches go through the browser and the page.
//
// Handled: tap, press, move, bring, release, drag, wait, until, expect; screenshot and note are skipped. The
// game's time here is the wall clock, so an `until ... within S` waits a little longer than S. A play script's
// `until` starts looking the frame after the line before it ends; here the page looks at every frame from the
// moment the gesture or wait before it ended (watch), so a state that lasts a few frames (a cut's dots) is seen
// even when the question comes later than the frame it held in.
import { sleep } from './touch.mjs';

const slack = (seconds) => seconds * 1500 + 2000;
const instant = ['until', 'expect', 'screenshot', 'note'];  // lines that take no time of their own (an until waits)

export function words(line) {
  return [...line.matchAll(/"([^"]*)"|(\S+)/g)].map((m) => m[1] ?? m[2]);
}

// The lines of FILE_TEXT that are commands (comments and blank lines left out), with their line numbers.
export function commands(text) {
  return text.split('\n').map((line, i) => ({ line: i + 1, text: line.trim() }))
    .filter((l) => l.text && !l.text.startsWith('#'));
}

export class TouchPlayer {
  constructor(page, touch) {
    this.page = page;
    this.touch = touch;
    this.at = null;  // where the finger is while held
  }

  async where(target) {
    const p = await this.page.evaluate((t) => window.vetgame.where(t), target);
    if (!p) throw new Error(`${target} has no point on the screen (missing or inactive)`);
    return p;
  }

  // Null when COND holds, else what the game found instead.
  async failure(cond) {
    return this.page.evaluate((c) => window.vetgame.check(c), cond);
  }

  async until(cond, ms) {
    const end = Date.now() + ms;
    let why;
    while ((why = await this.failure(cond)) !== null) {
      if (await this.page.evaluate((c) => window.vetgameWatch?.held.has(c) ?? false, cond)) return;
      if (Date.now() > end) throw new Error(`until ${cond}: ${why}`);
      await sleep(50);
    }
  }

  // From now on the page asks every condition of CONDS at each of its frames and remembers those that held.
  async watch(conds) {
    await this.page.evaluate((wanted) => {
      const watch = (window.vetgameWatch = { held: new Set() });
      const look = () => {
        if (window.vetgameWatch !== watch) return;
        for (const c of wanted) if (!watch.held.has(c) && window.vetgame.check(c) === null) watch.held.add(c);
        requestAnimationFrame(look);
      };
      look();
    }, conds);
  }

  // Runs LINES; on a failure the page's screenshot goes to FAILSHOT (when given) and the error names the line.
  async run(lines, { label = 'script', failShot = null } = {}) {
    for (const [i, { line, text }] of lines.entries()) {
      try {
        await this.step(words(text));
        if (!instant.includes(words(text)[0])) {
          // The `until`s up to the next line that takes time are watched from here.
          const next = lines.slice(i + 1);
          const end = next.findIndex((l) => !instant.includes(words(l.text)[0]));
          await this.watch((end < 0 ? next : next.slice(0, end)).map((l) => words(l.text))
            .filter(([cmd]) => cmd === 'until').map(([, ...args]) => untilCondition(args)));
        }
      } catch (err) {
        if (failShot) await this.page.screenshot({ path: failShot }).catch(() => {});
        throw new Error(`${label}:${line}: ${text}: ${err.message}${failShot ? ` (the page then: ${failShot})` : ''}`);
      }
    }
  }

  async step([cmd, ...args]) {
    const seconds = (word, fallback) => {
      const i = args.indexOf(word);
      return i >= 0 ? Number(args[i + 1]) : fallback;
    };
    switch (cmd) {
      case 'tap':
        await this.touch.tap(await this.where(args[0]));
        return;
      case 'press':
        this.at = await this.where(args[0]);
        await this.touch.start({ 1: this.at });
        await this.touch.frames();
        return;
      case 'move':
        this.at = await this.where(args[0]);
        await this.touch.glide({ 1: this.at }, seconds('over', 0.3) * 1000);
        return;
      case 'bring': {
        // The held tool's part arrives at the target: the finger moves by the target's point minus the part's.
        const part = await this.where(args[0]);
        const to = await this.where(args[2]);
        this.at = { x: this.at.x + to.x - part.x, y: this.at.y + to.y - part.y };
        await this.touch.glide({ 1: this.at }, seconds('over', 0.4) * 1000);
        return;
      }
      case 'release':
        await this.touch.frames(1);
        await this.touch.end();
        this.at = null;
        return;
      case 'drag':
        await this.touch.drag(await this.where(args[0]), await this.where(args[2]), seconds('over', 0.5) * 1000,
          seconds('hold', 0.2) * 1000);
        return;
      case 'wait':
        await sleep(Number(args[0]) * 1000);
        return;
      case 'until': {
        const i = args.indexOf('within');
        await this.until(untilCondition(args), slack(i >= 0 ? Number(args[i + 1]) : 30));
        return;
      }
      case 'expect': {
        const cond = args.map(quoteIfSpaced).join(' ');
        const why = await this.failure(cond);
        if (why !== null) throw new Error(`expect ${cond}: ${why}`);
        return;
      }
      case 'screenshot':
      case 'note':
        return;
      default:
        throw new Error(`${cmd} is not a gesture or a check`);
    }
  }
}

// The condition of an `until` line's words (after the command), without its `within S`.
function untilCondition(args) {
  const i = args.indexOf('within');
  return (i >= 0 ? args.slice(0, i) : args).map(quoteIfSpaced).join(' ');
}

function quoteIfSpaced(word) {
  return /\s/.test(word) ? `"${word}"` : word;
}
