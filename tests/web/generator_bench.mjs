// The level generator in headless Chromium as a phone, the page's thread throttled 4x: levels
// of 8 to 12 optimal moves for a table of seeds, each made as the game makes one, one share of
// a frame in each animation frame. Prints, over the seeds, the time from the first share to the
// level (median, 95th percentile, worst) against its bound, and the longest share of any frame
// against the frame's bound; exit status 1 when either is over.
//
// usage: node generator_bench.mjs SITE_DIR [SEEDS] [--share-us=N]   (N: another share than the
// game's, for trying one)
import { browserOrExit, serve, launch, cpu, pollPage } from './lib.mjs';

const siteDir = process.argv[2];
const seeds = Number(process.argv[3] || 200);
const shareArg = process.argv.find((a) => a.startsWith('--share-us='));
const shareUs = shareArg ? Number(shareArg.slice('--share-us='.length)) : -1;
if (!siteDir || !(seeds >= 1)) {
  console.log('usage: node generator_bench.mjs SITE_DIR [SEEDS]');
  process.exit(2);
}
const { chromium, playwright } = browserOrExit('the generator benchmark');

const LEVEL_BOUND_MS = 500;
const FRAME_BOUND_MS = 4;
const MOLECULES = 8;
const percentile = (a, p) => [...a].sort((x, y) => x - y)[Math.min(a.length - 1, Math.ceil(a.length * p) - 1)];

// Runs in the page: every seed's level, a share per animation frame.
const MAKE = (count, molecules, share) => `(async () => {
  const frame = () => new Promise((resolve) => requestAnimationFrame(resolve));
  const levels = [];
  for (let seed = 1; seed <= ${count}; ++seed) {
    await frame();
    Module._slidelab_make_level_start(seed, 8, 12, seed % ${molecules});
    const begin = performance.now();
    let longest = 0, frames = 0, moves = 0;
    const shares = [];
    while (moves === 0) {
      if (frames > 0) await frame();
      const start = performance.now();
      moves = Module._slidelab_make_level_step(${share});
      shares.push(performance.now() - start);
      longest = Math.max(longest, shares[shares.length - 1]);
      ++frames;
    }
    levels.push({ seed, moves, frames, ms: performance.now() - begin, longest, shares, last: shares[shares.length - 1] });
  }
  return levels;
})()`;

const site = await serve(siteDir);
const browser = await launch(playwright, chromium);
let failed = false;
try {
  const page = await browser.context.newPage();
  // The floor page: the wasm loaded as for the game, with no game frames beside the shares.
  await page.goto(site.url + '?floor=1', { waitUntil: 'commit' });
  const cdp = await cpu(page, 4);
  await pollPage(cdp, 'window.Module && Module.calledRun');
  const { result, exceptionDetails } = await cdp.send('Runtime.evaluate',
    { expression: MAKE(seeds, MOLECULES, shareUs), returnByValue: true, awaitPromise: true, timeout: 3600000 });
  if (exceptionDetails) throw new Error(exceptionDetails.exception?.description || exceptionDetails.text);
  const levels = result.value;
  const unmade = levels.filter((l) => l.moves < 8 || l.moves > 12);
  const ms = levels.map((l) => l.ms);
  const shares = levels.map((l) => l.longest);
  const every = levels.flatMap((l) => l.shares);
  const frames = levels.map((l) => l.frames);
  console.log(`levels of 8-12 moves, ${levels.length} seeds, page throttled 4x, one share a frame:`);
  console.log(`  time to the level: median ${percentile(ms, 0.5).toFixed(0)} ms, 95th percentile ` +
    `${percentile(ms, 0.95).toFixed(0)} ms (bound ${LEVEL_BOUND_MS}), worst ${Math.max(...ms).toFixed(0)} ms`);
  console.log(`  frames to the level: median ${percentile(frames, 0.5)}, 95th percentile ${percentile(frames, 0.95)}, worst ${Math.max(...frames)}`);
  console.log(`  longest share of a frame: ${Math.max(...shares).toFixed(2)} ms (bound ${FRAME_BOUND_MS}), ` +
    `of every share: median ${percentile(every, 0.5).toFixed(2)} ms, 99th percentile ${percentile(every, 0.99).toFixed(2)} ms`);
  const last = levels.map((l) => l.last);
  console.log(`  the level's last share (its checks of every character): median ${percentile(last, 0.5).toFixed(2)} ms, worst ${Math.max(...last).toFixed(2)} ms`);
  if (unmade.length) console.log(`  not made in the band: seeds ${unmade.map((l) => l.seed).join(', ')}`);
  failed = unmade.length > 0 || percentile(ms, 0.95) > LEVEL_BOUND_MS || Math.max(...shares) > FRAME_BOUND_MS;
} finally {
  await browser.close();
  site.stop();
}
process.exit(failed ? 1 : 0);
