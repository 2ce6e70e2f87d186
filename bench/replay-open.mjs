// The replay page at its bound: nonagrid-solve --replay of a search cut at 10 000 000 steps (the
// most a page holds), its size, and in Debian's Chromium the time from opening it at its last
// step (OUT.html#step=10000000) until that step is shown, and of a jump to a step far from any
// kept grid; medians and the fastest of ROUNDS runs.
// Usage: node bench/replay-open.mjs [--rounds ROUNDS] [--quick] NONAGRID_SOLVE
//   --rounds ROUNDS  openings and jumps to time (default 5)
//   --quick          100 000 steps and one round, to see that it works (its figures mean
//                    nothing)
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { pathToFileURL } from "node:url";
import { launchChromium } from "../tests/replay/chromium.mjs";

function usage(code) {
  (code === 0 ? process.stdout : process.stderr).write(
    "Usage: node bench/replay-open.mjs [--rounds ROUNDS] [--quick] NONAGRID_SOLVE\n");
  process.exit(code);
}

let rounds = 5;
let steps = 10000000;
let solver = "";
const args = process.argv.slice(2);
while (args.length > 0) {
  const arg = args.shift();
  if (arg === "--help") usage(0);
  else if (arg === "--quick") { rounds = 1; steps = 100000; }
  else if (arg === "--rounds" && /^[1-9][0-9]*$/.test(args[0] || "")) rounds = Number(args.shift());
  else if (!arg.startsWith("--") && !solver) solver = arg;
  else usage(2);
}
if (!solver) usage(2);

// 16 givens and no solution: a search of some 10⁹ steps, cut here.
const EXPLODING = "..3...51248........2.......9.2......5.......1.......2..1.4........1...........2..";
const work = fs.mkdtempSync(path.join(os.tmpdir(), "replay-open-"));
const page = path.join(work, "replay.html");
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const ms = (value) => value.toFixed(0) + " ms";

try {
  const start = performance.now();
  try {
    execFileSync(solver, ["--max-steps", String(steps), "--replay", page, EXPLODING], { stdio: "ignore" });
  } catch (error) {
    if (error.status !== 2) throw error; // cut short, as meant
  }
  const writing = performance.now() - start;
  const size = fs.statSync(page).size;
  const browser = await launchChromium(path.join(work, "profile"));
  const opening = [];
  const jumping = [];
  // The step before a kept grid: the most steps a jump replays.
  const far = Math.floor(steps / 2 / 4096) * 4096 + 4095;
  try {
    for (let round = 0; round < rounds; ++round) {
      const tab = await browser.newPage();
      const begun = performance.now();
      await tab.goto(pathToFileURL(page).href + "#step=" + steps, { timeout: 120000 });
      await tab.waitForFunction((n) => document.getElementById("step").textContent === String(n),
        { timeout: 120000 }, steps);
      opening.push(performance.now() - begun);
      const jumped = await tab.evaluate((n) => {
        const before = performance.now();
        location.hash = "#step=" + n;
        window.dispatchEvent(new HashChangeEvent("hashchange"));
        return document.getElementById("step").textContent === String(n) ? performance.now() - before : -1;
      }, far);
      if (jumped < 0) throw new Error("the jump to step " + far + " was not shown at once");
      jumping.push(jumped);
      await tab.close();
    }
  } finally {
    await browser.close();
  }
  console.log(`steps: ${steps}; page: ${(size / 1e6).toFixed(1)} MB, written in ${ms(writing)}`);
  console.log(`open at the last step: median ${ms(median(opening))}, fastest ${ms(Math.min(...opening))} (${rounds} rounds)`);
  console.log(`jump: median ${median(jumping).toFixed(2)} ms, slowest ${Math.max(...jumping).toFixed(2)} ms`);
} finally {
  fs.rmSync(work, { recursive: true, force: true });
}
