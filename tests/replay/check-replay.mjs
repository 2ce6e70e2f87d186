// The replay pages of nonagrid-solve --replay in a real browser, Debian's Chromium, held to what
// nonagrid-solve --trace --grids prints for the same search and to the window's rule for the
// cell marks: at sampled steps reached by the address, the keys, the buttons, the slider and the
// picture; playing at each speed, one step a tick; and no request leaving the page.
// Usage: node tests/replay/check-replay.mjs NONAGRID_SOLVE
//   NONAGRID_SOLVE  the nonagrid-solve to write the pages and traces with
// Needs tools/setup test: chromium, nodejs, and puppeteer-core as this folder's lock file pins it
// (chromium.mjs).
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync, spawnSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { pathToFileURL } from "node:url";
import { launchChromium, puzzle, root } from "./chromium.mjs";

const solver = process.argv[2];
if (!solver || process.argv.length !== 3 || solver === "--help") {
  process.stderr.write("Usage: node tests/replay/check-replay.mjs NONAGRID_SOLVE\n");
  process.exit(solver === "--help" ? 0 : 2);
}

const NO_SOLUTION = "No solution was found";
const KEEP_EVERY = 4096; // the page keeps the grid every so many steps

// The three searches: solved with two fall-backs and a replacement, no solution after 227
// steps, and one cut short across two kept grids.
const SEARCHES = {
  worked: { puzzle: puzzle("worked-example"), exit: 0 },
  unsolvable: { puzzle: ".681..73..374..9....9.738....63.71....1269.7..74518...9..7.4....1.9.6.4774582.36.", exit: 3 },
  cut: {
    puzzle: puzzle("hard-17"),
    options: ["--max-steps", "9000"],
    exit: 2,
  },
  // No step at all: the end is the puzzle as typed.
  none: { puzzle: puzzle("worked-example"), options: ["--max-steps", "0"], exit: 2 },
};

const work = fs.mkdtempSync(path.join(os.tmpdir(), "replay-test-"));

// The window's rule for a cell's mark (engine/CellMark.cpp, held there by CellMarkTest).
function nextMark(mark, shown, now) {
  if (shown === now) return "unchanged";
  if (shown === "") return "placed";
  if (now === "") return "emptied";
  return mark;
}

const cellsOf = (symbols) => [...symbols].map((s) => (s === "." || s === "0" ? "" : s));

// What the page must show at each step, from the trace with its grids: the window's display
// after the solve's start (every cell as typed, the bar at 1) and after each step.
function expectedStates(search) {
  const args = [...(search.options || []), "--trace", "--grids", search.puzzle];
  const run = spawnSync(solver, args, { encoding: "utf8" });
  assert.equal(run.status, search.exit, run.stderr);
  const lines = run.stdout.trimEnd().split("\n").map((l) => l.split("\t"));
  const result = lines.pop();
  const outcome = result[3];
  let cells = cellsOf(search.puzzle);
  const states = [{ cells, marks: cells.map(() => "none"), progress: 1, depth: 0, outcome: "", change: "" }];
  // The start's refresh finds every cell as typed.
  let marks = cells.map((c) => nextMark("none", c, c));
  lines.forEach((f, i) => {
    const after = cellsOf(f[8]);
    // The step that finds no solution falls back from level 0 without a refresh.
    const refreshed = !(i === lines.length - 1 && outcome === NO_SOLUTION);
    if (refreshed) marks = marks.map((m, k) => nextMark(m, cells[k], after[k]));
    cells = after;
    states.push({
      cells, marks, progress: Number(f[6]), depth: Number(f[7]),
      outcome: "", change: f[2],
    });
  });
  states[states.length - 1].outcome = outcome;
  return states;
}

let browser;
const pages = {};

before(async () => {
  for (const [name, search] of Object.entries(SEARCHES)) {
    const file = path.join(work, name + ".html");
    const run = spawnSync(solver, [...(search.options || []), "--replay", file, search.puzzle], { encoding: "utf8" });
    assert.equal(run.status, search.exit, run.stderr);
    pages[name] = { url: pathToFileURL(file).href, states: expectedStates(search) };
  }
  browser = await launchChromium(path.join(work, "profile"));
});

after(async () => {
  if (browser) await browser.close();
  fs.rmSync(work, { recursive: true, force: true });
});

// A page of the replay, watched: every request it makes, policy violation, console error and
// uncaught error is kept; the timers it starts are held for the test to fire (window.__timers).
async function openReplay(name, hash = "") {
  const page = await browser.newPage();
  const seen = { requests: [], faults: [] };
  await page.setRequestInterception(true);
  page.on("request", (request) => {
    seen.requests.push(request.url());
    if (request.url().startsWith("file:") && !request.url().includes("://", 7)) request.continue();
    else request.abort();
  });
  page.on("console", (message) => {
    if (message.type() === "error" || message.type() === "warning") seen.faults.push(message.text());
  });
  page.on("pageerror", (error) => seen.faults.push(error.message));
  await page.evaluateOnNewDocument(() => {
    window.__timers = [];
    const hold = (kind) => (fn, ms) => window.__timers.push({ kind, fn, ms, live: true });
    const drop = (id) => { if (window.__timers[id - 1]) window.__timers[id - 1].live = false; };
    window.setInterval = hold("interval");
    window.clearInterval = drop;
    window.requestAnimationFrame = hold("frame");
    window.cancelAnimationFrame = drop;
    document.addEventListener("securitypolicyviolation", (e) => {
      console.error("policy violation: " + e.blockedURI);
    });
  });
  await page.goto(pages[name].url + hash);
  const replay = {
    page,
    seen,
    states: pages[name].states,
    last: pages[name].states.length - 1,
    async shown() {
      return page.evaluate(() => {
        const cells = [...document.querySelectorAll("[data-cell]")]
          .sort((a, b) => Number(a.dataset.cell) - Number(b.dataset.cell));
        const text = (id) => document.getElementById(id).textContent;
        return {
          step: Number(text("step")), depth: Number(text("depth")), outcome: text("outcome"),
          progress: Number(document.getElementById("progress").getAttribute("aria-valuenow")),
          cells: cells.map((c) => c.textContent), marks: cells.map((c) => c.dataset.mark),
          cellNumbers: cells.map((c) => Number(c.dataset.cell)),
          slider: Number(document.getElementById("slider").value), address: location.hash,
          change: text("change"),
        };
      });
    },
    // Checks that the page shows step n as the trace has it; returns what it shows.
    async expectStep(n, how) {
      const shown = await this.shown();
      const want = this.states[n];
      const at = `${name}, step ${n} (${how})`;
      assert.equal(shown.step, n, at);
      assert.deepEqual(shown.cells, want.cells, at + ": cells");
      assert.deepEqual(shown.marks, want.marks, at + ": marks");
      assert.equal(shown.progress, want.progress, at + ": progress");
      assert.equal(shown.depth, want.depth, at + ": depth");
      assert.equal(shown.outcome, want.outcome, at + ": outcome");
      assert.equal(shown.slider, n, at + ": slider");
      return shown;
    },
    async liveTimers() {
      return page.evaluate(() => window.__timers.map((t, i) => ({ ...t, id: i + 1 })).filter((t) => t.live)
        .map(({ kind, ms, id }) => ({ kind, ms, id })));
    },
    async fire(id) {
      await page.evaluate((i) => window.__timers[i - 1].fn(), id);
    },
    async close() {
      const onlyThePage = seen.requests.every((url) => url.split("#")[0] === pages[name].url);
      await page.close();
      assert.ok(onlyThePage, "requests beyond the page itself: " + seen.requests.join(", "));
      assert.deepEqual(seen.faults, [], "errors on the console");
    },
  };
  return replay;
}

// A few steps from a fixed seed, so that a failure is met again.
function sampleSteps(states, count) {
  const last = states.length - 1;
  if (last <= 300) return states.map((_, n) => n);
  let seed = 12345;
  const random = () => (seed = (seed * 1103515245 + 12345) % 2147483648) / 2147483648;
  const steps = new Set([0, 1, 2, last - 1, last]);
  for (let k = KEEP_EVERY; k <= last; k += KEEP_EVERY) [k - 1, k, k + 1].forEach((n) => steps.add(n));
  states.forEach((s, n) => {
    if (s.change === "replaced" && steps.size < 60) [n, n + 1].forEach((m) => m <= last && steps.add(m));
  });
  while (steps.size < 60 + count) steps.add(Math.floor(random() * (last + 1)));
  return [...steps].sort((a, b) => a - b);
}

describe("a replay shows each step as the trace has it", () => {
  for (const name of Object.keys(SEARCHES)) {
    test(name + ": steps reached by the address", async () => {
      const replay = await openReplay(name);
      await replay.expectStep(0, "opened");
      const shown = await replay.shown();
      assert.deepEqual(shown.cellNumbers, [...Array(81).keys()]);
      for (const n of sampleSteps(replay.states, 25)) {
        await replay.page.evaluate((s) => { location.hash = "#step=" + s; }, n);
        await replay.page.waitForFunction((s) => document.getElementById("step").textContent === String(s), {}, n);
        const at = await replay.expectStep(n, "#step=" + n);
        assert.equal(at.address, "#step=" + n);
      }
      await replay.close();
    });
  }

  test("an address opens the page at its step, past the end at the end", async () => {
    const cases = [["worked", "#step=9", 9], ["cut", "#step=8193", 8193], ["unsolvable", "#step=227", 227],
      ["worked", "#step=100000", 44], ["cut", "#step=x", 0]];
    for (const [name, hash, n] of cases) {
      const replay = await openReplay(name, hash);
      const shown = await replay.expectStep(n, "opened at " + hash);
      assert.equal(shown.address, "#step=" + n, "the address follows the step shown");
      const entries = await replay.page.evaluate(() => history.length);
      await replay.page.keyboard.press("Home");
      await replay.page.keyboard.press("ArrowRight");
      assert.equal((await replay.shown()).address, "#step=1");
      assert.equal(await replay.page.evaluate(() => history.length), entries, "the history as it was");
      await replay.close();
    }
  });

  test("the words of each change", async () => {
    const replay = await openReplay("worked");
    const words = { 1: "placed 6 at row 3, column 4", 7: "fell back, no change", 8: "emptied row 1, column 6",
      9: "replaced by 9 at row 1, column 5", 44: "solved" };
    for (const [n, text] of Object.entries(words)) {
      await replay.page.evaluate((s) => { location.hash = "#step=" + s; }, n);
      await replay.page.waitForFunction((s) => document.getElementById("step").textContent === s, {}, n);
      assert.equal((await replay.shown()).change, text, "step " + n);
    }
    await replay.close();
  });
});

describe("the controls", () => {
  test("keys and buttons step, go to the ends and back", async () => {
    const replay = await openReplay("cut", "#step=4095");
    const { page } = replay;
    const moves = [["key ArrowRight", 4096], ["key ArrowRight", 4097], ["key ArrowLeft", 4096],
      ["key End", 9000], ["key ArrowRight", 9000], ["key Home", 0], ["key ArrowLeft", 0],
      ["click #forward", 1], ["click #forward", 2], ["click #back", 1], ["click #to-end", 9000],
      ["click #back", 8999], ["click #to-start", 0]];
    for (const [move, n] of moves) {
      const [how, what] = move.split(" ");
      if (how === "key") await page.keyboard.press(what);
      else await page.click(what);
      await replay.expectStep(n, move);
    }
    await replay.close();
  });

  test("the slider and the picture jump to the step under the pointer", async () => {
    const replay = await openReplay("cut");
    const { page } = replay;
    for (const fraction of [0.25, 0.5, 0.9]) {
      for (const id of ["#slider", "#plot"]) {
        const box = await (await page.$(id)).boundingBox();
        await page.mouse.click(box.x + box.width * fraction, box.y + box.height / 2);
        const shown = await replay.shown();
        // The slider's thumb is narrower than its track: its step is near, not at, the fraction.
        assert.ok(Math.abs(shown.step - fraction * replay.last) < replay.last * 0.03, `${id} at ${fraction}: ${shown.step}`);
        await replay.expectStep(shown.step, id + " clicked");
      }
    }
    // As a drag leaves it: the slider's value, then its input event.
    for (const n of [1, 4096, 8999, 9000, 0]) {
      await page.$eval("#slider", (slider, value) => {
        slider.value = String(value);
        slider.dispatchEvent(new Event("input", { bubbles: true }));
      }, n);
      await replay.expectStep(n, "slider dragged to " + n);
    }
    await page.focus("#slider");
    await page.keyboard.press("ArrowRight");
    const shown = await replay.shown();
    assert.equal(shown.slider, shown.step);
    await replay.close();
  });

  test("every control has a label", async () => {
    const replay = await openReplay("worked");
    const unlabelled = await replay.page.evaluate(() =>
      [...document.querySelectorAll("button, input, canvas")]
        .filter((e) => !e.getAttribute("aria-label") && !(e.labels && e.labels.length && e.labels[0].textContent.trim()))
        .map((e) => e.outerHTML));
    assert.deepEqual(unlabelled, []);
    await replay.close();
  });
});

describe("playing", () => {
  for (const [speed, ms] of [["Slow", 200], ["Medium", 70], ["Fast", 10]]) {
    test(`${speed}: one step a tick, every ${ms} ms`, async () => {
      const replay = await openReplay("cut", "#step=4093");
      const { page } = replay;
      await page.evaluate((s) => [...document.querySelectorAll("#speeds label")]
        .find((l) => l.textContent.trim() === s).querySelector("input").click(), speed);
      await page.click("#play");
      const timers = await replay.liveTimers();
      assert.equal(timers.length, 1);
      assert.deepEqual([timers[0].kind, timers[0].ms], ["interval", ms]);
      for (let n = 4094; n <= 4099; ++n) {
        await replay.fire(timers[0].id);
        await replay.expectStep(n, `tick at ${speed}`);
      }
      await page.keyboard.press(" ");
      assert.deepEqual(await replay.liveTimers(), [], "paused: no timer left");
      assert.equal((await replay.shown()).address, "#step=4099", "the address once paused");
      await replay.close();
    });
  }

  test("a run to the end stops there with the outcome; a new speed takes over at once", async () => {
    const replay = await openReplay("unsolvable", "#step=225");
    const { page } = replay;
    await page.keyboard.press(" ");
    let [timer] = await replay.liveTimers();
    assert.equal(timer.ms, 70, "Medium is the first speed, as in the window");
    await replay.fire(timer.id);
    await replay.expectStep(226, "tick");
    await page.click("#speeds label:nth-of-type(1) input");
    const timers = await replay.liveTimers();
    assert.deepEqual(timers.map((t) => t.ms), [200]);
    timer = timers[0];
    await replay.fire(timer.id);
    await replay.expectStep(227, "last tick");
    assert.deepEqual(await replay.liveTimers(), [], "stopped at the end");
    await replay.close();
  });

  test("the fastest speed takes steps a frame, in order, to the end", async () => {
    const replay = await openReplay("cut");
    const { page } = replay;
    await page.click("#speeds label:nth-of-type(4) input");
    await page.click("#play");
    let expected = 0;
    for (let frames = 0; frames < 1000; ++frames) {
      const [frame] = await replay.liveTimers();
      if (!frame) break;
      assert.equal(frame.kind, "frame");
      await replay.fire(frame.id);
      expected = Math.min(expected + Math.ceil(9000 / 600), 9000);
      if (frames % 97 === 0 || expected === 9000) await replay.expectStep(expected, "frame " + frames);
    }
    assert.equal(expected, 9000);
    await replay.close();
  });
});

test("the page alone, without a search, says that it holds none", async () => {
  const page = await browser.newPage();
  const faults = [];
  page.on("pageerror", (error) => faults.push(error.message));
  const source = path.join(root, "src/solve-cli/replay/replay.html");
  await page.goto(pathToFileURL(source).href);
  const text = await page.$eval("#change", (e) => e.textContent);
  assert.match(text, /holds no search/);
  assert.deepEqual(faults, []);
  await page.close();
});

// The solver is only needed to write the pages; a missing one fails at once.
execFileSync(solver, ["--version"]);
