// Debian's Chromium, headless, through puppeteer-core as build/replay-node holds it (tools/setup
// test installs both): what the replay page's tests and its benchmark share.
import fs from "node:fs";
import { createRequire } from "node:module";
import path from "node:path";
import { fileURLToPath } from "node:url";

export const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const puppeteer = createRequire(path.join(root, "build/replay-node/"))("puppeteer-core");

// The cells of the puzzle of that name in tests/data/puzzles.txt, as tests/lib.sh's puzzle
// reads them.
export function puzzle(name) {
  for (const line of fs.readFileSync(path.join(root, "tests/data/puzzles.txt"), "utf8").split("\n")) {
    const [first, cells] = line.trim().split(/\s+/);
    if (first === name) return cells;
  }
  throw new Error(`tests/data/puzzles.txt has no puzzle "${name}"`);
}

// A browser with a profile of its own in the folder profileDir, which nothing else uses: no
// first-run page, no background requests, no updates, no sync.
export function launchChromium(profileDir) {
  const args = ["--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
    "--disable-component-update", "--disable-sync", "--user-data-dir=" + profileDir];
  // Chromium's sandbox refuses to start as root.
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  return puppeteer.launch({ executablePath: "/usr/bin/chromium", headless: true, args });
}
