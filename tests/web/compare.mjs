// Two builds of the site side by side: first visits at 4x CPU throttling, each in a fresh
// browser, the two sites taking turns (A B, B A, ...) so that a busy spell of the machine
// falls on both rather than on one series. Prints the start-up's steps of each and, pair by
// pair, the board shown whole (every picture in) of B against A with how often B was faster: on a shared
// machine runs spread by hundreds of milliseconds, so a change shows in many pairs or not
// at all.
//
// With STREAMS, that many series run at once, each pinned to two cores of its own (as the
// benchmark pins its browser), and their pairs are read as one set: 140 pairs take about
// as long as 20 in one series.
//
// usage: node compare.mjs SITE_A SITE_B [PAIRS] [STREAMS]
import { execFile } from 'node:child_process';
import { availableParallelism } from 'node:os';
import { fileURLToPath } from 'node:url';
import { promisify } from 'node:util';
import { browserOrExit, serve, launch, cpu, pollPage, STEPS, STEP_NAMES, median, fmt } from './lib.mjs';

const [dirA, dirB] = process.argv.slice(2, 4);
const pairs = Number(process.argv[4] || 10);
const streams = Number(process.argv[5] || 1);
const asPart = process.argv.includes('--part');  // one stream of several: prints its steps as JSON
if (!dirA || !dirB || !(pairs >= 1) || !(streams >= 1)) {
  console.log('usage: node compare.mjs SITE_A SITE_B [PAIRS] [STREAMS]');
  process.exit(2);
}
if (streams > 1 && 2 * streams > availableParallelism()) {
  console.log(`${streams} streams need ${2 * streams} cores; this machine has ${availableParallelism()}`);
  process.exit(2);
}
const { chromium, playwright } = browserOrExit('the comparison');

async function firstVisit(site) {
  const browser = await launch(playwright, chromium);
  try {
    const page = browser.context.pages()[0] || await browser.context.newPage();
    const cdp = await cpu(page, 4);
    await page.goto(site.url + '?scene=4&level=101', { waitUntil: 'commit' });
    return await pollPage(cdp, STEPS);
  } finally {
    await browser.close();
  }
}

// The first visits of PAIRS pairs: [A's steps, B's steps].
async function pairsOfVisits() {
  const sites = [await serve(dirA), await serve(dirB)];
  try {
    const steps = [[], []];
    for (let i = 0; i < pairs; ++i) {
      for (const which of i % 2 ? [1, 0] : [0, 1]) steps[which].push(await firstVisit(sites[which]));
    }
    return steps;
  } finally {
    for (const site of sites) site.stop();
  }
}

// STREAMS series at once, the k-th on cores 2k and 2k + 1, their pairs put together.
async function streamsOfVisits() {
  const run = promisify(execFile);
  const self = fileURLToPath(import.meta.url);
  const parts = await Promise.all(Array.from({ length: streams }, (_, k) =>
    run('taskset', ['-c', `${2 * k},${2 * k + 1}`, process.execPath, self, dirA, dirB, String(pairs), '1', '--part'],
      { maxBuffer: 64 << 20 }).then(({ stdout }) => JSON.parse(stdout))));
  return [parts.flatMap((p) => p[0]), parts.flatMap((p) => p[1])];
}

function report(steps) {
  const count = steps[0].length;
  console.log(`first visits at 4x CPU, ${count} pairs, median (min–max) ms:  A = ${dirA}  B = ${dirB}`);
  for (const [key, what] of STEP_NAMES) {
    const [a, b] = steps.map((list) => list.map((s) => s[key]).filter((v) => typeof v === 'number' && v > 0));
    console.log(`  ${('A ' + fmt(a)).padEnd(20)} ${('B ' + fmt(b)).padEnd(20)} ${what}`);
  }
  // Each step's own time, from the one before it on the start-up's path: a change of a few
  // tens of milliseconds in one step shows here long before it shows in the whole.
  console.log('each step on the path from the one before it, median ms (B minus A within each pair):');
  const path = ['page', 'runtime', 'wasm-compiled', 'wasm', 'main', 'game', 'scene', 'drawing', 'first-frame', 'board'];
  for (let k = 1; k < path.length; ++k) {
    const own = (s) => s[path[k]] - s[path[k - 1]];
    const [a, b] = steps.map((list) => list.map(own));
    const within = b.map((t, i) => t - a[i]);
    console.log(`  A ${median(a).toFixed(0).padStart(4)}   B ${median(b).toFixed(0).padStart(4)}   (${median(within).toFixed(0)})   ${path[k - 1]} to ${path[k]}`);
  }
  const differences = steps[1].map((s, i) => s.board - steps[0][i].board);
  const faster = differences.filter((d) => d < 0).length;
  // Pair by pair, so that two runs' pairs can be read as one set.
  console.log(`B minus A, pair by pair: ${differences.map((d) => d.toFixed(0)).join(' ')}`);
  console.log(`board shown whole, B minus A within each pair: median ${median(differences).toFixed(0)} ms ` +
    `(${Math.min(...differences).toFixed(0)} to ${Math.max(...differences).toFixed(0)}); B was faster in ${faster} of ${count}`);
}

if (asPart) console.log(JSON.stringify(await pairsOfVisits()));
else report(streams > 1 ? await streamsOfVisits() : await pairsOfVisits());
