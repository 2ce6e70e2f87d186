// The picture of the replay page in docs/: hard-17's search at a step where a fall-back empties
// a cell, in Debian's Chromium.
// Usage: node tests/replay/take-picture.mjs NONAGRID_SOLVE OUT.png
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { pathToFileURL } from "node:url";
import { launchChromium, puzzle } from "./chromium.mjs";

const [solver, out] = process.argv.slice(2);
if (process.argv[2] === "--help" || process.argv.length !== 4 || !out.toLowerCase().endsWith(".png")) {
  const help = process.argv[2] === "--help";
  (help ? process.stdout : process.stderr).write("Usage: node tests/replay/take-picture.mjs NONAGRID_SOLVE OUT.png\n");
  process.exit(help ? 0 : 2);
}
const HARD_17 = puzzle("hard-17");
const STEP = 6003; // a fall-back that empties a cell, deep in the saw-tooth
const work = fs.mkdtempSync(path.join(os.tmpdir(), "replay-picture-"));
try {
  const page = path.join(work, "hard-17.html");
  execFileSync(solver, ["--replay", page, HARD_17], { stdio: "ignore" });
  const browser = await launchChromium(path.join(work, "profile"));
  try {
    const tab = await browser.newPage();
    await tab.setViewport({ width: 1180, height: 560 });
    await tab.goto(pathToFileURL(page).href + "#step=" + STEP);
    await tab.screenshot({ path: path.resolve(out) });
  } finally {
    await browser.close();
  }
} finally {
  fs.rmSync(work, { recursive: true, force: true });
}
