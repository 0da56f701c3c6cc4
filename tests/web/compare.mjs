// Two builds of the site side by side: first visits at 4x CPU throttling, each in a fresh
// browser, the two sites taking turns (A B, B A, ...) so that a busy spell of the machine
// falls on both rather than on one series. Prints the start-up's steps of each and, pair by
// pair, the first board frame of B against A with how often B was faster: on a shared
// machine runs spread by hundreds of milliseconds, so a change shows in many pairs or not
// at all.
//
// usage: node compare.mjs SITE_A SITE_B [PAIRS]
import { browserOrExit, serve, launch, cpu, pollPage, STEPS, STEP_NAMES, median, fmt } from './lib.mjs';

const [dirA, dirB] = process.argv.slice(2, 4);
const pairs = Number(process.argv[4] || 10);
if (!dirA || !dirB) {
  console.log('usage: node compare.mjs SITE_A SITE_B [PAIRS]');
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

const sites = [await serve(dirA), await serve(dirB)];
try {
  const steps = [[], []];
  for (let i = 0; i < pairs; ++i) {
    for (const which of i % 2 ? [1, 0] : [0, 1]) steps[which].push(await firstVisit(sites[which]));
  }
  console.log(`first visits at 4x CPU, ${pairs} pairs, median (min–max) ms:  A = ${dirA}  B = ${dirB}`);
  for (const [key, what] of STEP_NAMES) {
    const [a, b] = steps.map((list) => list.map((s) => s[key]).filter((v) => typeof v === 'number' && v > 0));
    console.log(`  ${('A ' + fmt(a)).padEnd(20)} ${('B ' + fmt(b)).padEnd(20)} ${what}`);
  }
  // Each step's own time, from the one before it on the start-up's path: a change of a few
  // tens of milliseconds in one step shows here long before it shows in the whole.
  console.log('each step on the path from the one before it, median ms (B minus A within each pair):');
  const path = ['page', 'runtime', 'wasm-compiled', 'wasm', 'main', 'game', 'scene', 'first-frame', 'board'];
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
  console.log(`first board frame, B minus A within each pair: median ${median(differences).toFixed(0)} ms ` +
    `(${Math.min(...differences).toFixed(0)} to ${Math.max(...differences).toFixed(0)}); B was faster in ${faster} of ${pairs}`);
} finally {
  for (const site of sites) site.stop();
}
