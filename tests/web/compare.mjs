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
  const differences = steps[1].map((s, i) => s.board - steps[0][i].board);
  const faster = differences.filter((d) => d < 0).length;
  console.log(`first board frame, B minus A within each pair: median ${median(differences).toFixed(0)} ms ` +
    `(${Math.min(...differences).toFixed(0)} to ${Math.max(...differences).toFixed(0)}); B was faster in ${faster} of ${pairs}`);
} finally {
  for (const site of sites) site.stop();
}
