// The level generator in headless Chromium as a phone, throttled 4x: levels of 8 to 12 optimal
// moves for a table of seeds, made both ways the game makes one. In the level worker (the
// game's way where it has one): the time from the request to the answer (median, 95th
// percentile, worst) against its bound, and the longest frame of the page meanwhile. On the
// page's thread (its fallback), one share of a frame in each animation frame: the time from the
// first share to the level, and the longest share of any frame against the frame's bound.
// DevTools' throttling slows the page's thread only, not its workers: the worker's times are
// shown as measured and times the rate, which stands for a phone's slower core; the bound holds
// the latter. Exit status 1 when that is over its bound or a level is not in its band.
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
const RATE = 4;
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

// Runs in the page: every seed's level asked of the level worker, one after another, while the
// page's animation frames go on; the frames' lengths are taken meanwhile.
const ASK_WORKER = (count, molecules) => `(async () => {
  const worker = new Worker('level_worker.js');
  const answers = new Map();
  worker.onmessage = (message) => {
    if (message.data.failed) throw new Error('the level worker failed: ' + message.data.failed);
    answers.get(message.data.id)(message.data.text);
  };
  let frames = [], last = performance.now(), running = true;
  const tick = (now) => { frames.push(now - last); last = now; if (running) requestAnimationFrame(tick); };
  requestAnimationFrame(tick);
  // The first answer includes the worker's start: it is asked once before the timing.
  const ask = (id, seed) => new Promise((resolve) => {
    answers.set(id, resolve);
    worker.postMessage({ id, request: seed + ' 0 ' + seed + ' 8 12 ' + (seed % ${molecules}) });
  });
  const startBegin = performance.now();
  await ask(0, 1);
  const startMs = performance.now() - startBegin;
  frames = [];
  const levels = [];
  for (let seed = 1; seed <= ${count}; ++seed) {
    const begin = performance.now();
    const text = await ask(seed, seed);
    const moves = /^moves (\\d+)$/m.exec(text);
    levels.push({ seed, moves: moves ? Number(moves[1]) : -1, ms: performance.now() - begin });
  }
  running = false;
  worker.terminate();
  return { levels, startMs, longestFrame: Math.max(...frames), frames: frames.length };
})()`;

const site = await serve(siteDir);
const browser = await launch(playwright, chromium);
let failed = false;
try {
  const page = await browser.context.newPage();
  // The floor page: the wasm loaded as for the game, with no game frames beside the shares.
  await page.goto(site.url + '?floor=1', { waitUntil: 'commit' });
  const cdp = await cpu(page, RATE);
  await pollPage(cdp, 'window.Module && Module.calledRun');
  const evaluate = async (expression) => {
    const { result, exceptionDetails } = await cdp.send('Runtime.evaluate',
      { expression, returnByValue: true, awaitPromise: true, timeout: 3600000 });
    if (exceptionDetails) throw new Error(exceptionDetails.exception?.description || exceptionDetails.text);
    return result.value;
  };
  const asked = await evaluate(ASK_WORKER(seeds, MOLECULES));
  const askedMs = asked.levels.map((l) => l.ms * RATE);
  const askedUnmade = asked.levels.filter((l) => l.moves < 8 || l.moves > 12);
  console.log(`levels of 8-12 moves, ${asked.levels.length} seeds, in the level worker, page throttled ${RATE}x:`);
  console.log(`  the worker's start and first level: ${asked.startMs.toFixed(0)} ms`);
  const measured = asked.levels.map((l) => l.ms);
  console.log(`  time from the request to the answer as measured: median ${percentile(measured, 0.5).toFixed(0)} ms, ` +
    `95th percentile ${percentile(measured, 0.95).toFixed(0)} ms, worst ${Math.max(...measured).toFixed(0)} ms`);
  console.log(`  the same times ${RATE}, as on a phone: median ${percentile(askedMs, 0.5).toFixed(0)} ms, 95th percentile ` +
    `${percentile(askedMs, 0.95).toFixed(0)} ms (bound ${LEVEL_BOUND_MS}), worst ${Math.max(...askedMs).toFixed(0)} ms`);
  console.log(`  longest frame of the page meanwhile: ${asked.longestFrame.toFixed(1)} ms over ${asked.frames} frames`);
  if (askedUnmade.length) console.log(`  not made in the band: seeds ${askedUnmade.map((l) => l.seed).join(', ')}`);
  failed = askedUnmade.length > 0 || percentile(askedMs, 0.95) > LEVEL_BOUND_MS;

  const levels = await evaluate(MAKE(seeds, MOLECULES, shareUs));
  const unmade = levels.filter((l) => l.moves < 8 || l.moves > 12);
  const ms = levels.map((l) => l.ms);
  const shares = levels.map((l) => l.longest);
  const every = levels.flatMap((l) => l.shares);
  const frames = levels.map((l) => l.frames);
  console.log(`on the page's thread (the fallback), page throttled 4x, one share a frame:`);
  console.log(`  time to the level: median ${percentile(ms, 0.5).toFixed(0)} ms, 95th percentile ` +
    `${percentile(ms, 0.95).toFixed(0)} ms (bound ${LEVEL_BOUND_MS}), worst ${Math.max(...ms).toFixed(0)} ms`);
  console.log(`  frames to the level: median ${percentile(frames, 0.5)}, 95th percentile ${percentile(frames, 0.95)}, worst ${Math.max(...frames)}`);
  console.log(`  longest share of a frame: ${Math.max(...shares).toFixed(2)} ms (bound ${FRAME_BOUND_MS}), ` +
    `of every share: median ${percentile(every, 0.5).toFixed(2)} ms, 99th percentile ${percentile(every, 0.99).toFixed(2)} ms`);
  const last = levels.map((l) => l.last);
  console.log(`  the level's last share (its checks of every character): median ${percentile(last, 0.5).toFixed(2)} ms, worst ${Math.max(...last).toFixed(2)} ms`);
  if (unmade.length) console.log(`  not made in the band: seeds ${unmade.map((l) => l.seed).join(', ')}`);
  failed = failed || unmade.length > 0;
} finally {
  await browser.close();
  site.stop();
}
process.exit(failed ? 1 : 0);
