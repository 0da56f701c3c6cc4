// Figures of the site in headless Chromium as a phone: gzipped sizes (wasm + JS, assets,
// everything a first visit downloads), the time from navigation to the first interactive
// board frame with 4x CPU throttling, step by step against a blank page's first frame, and
// the frame time of swipe frames at 4x with the share spent drawing.
//
// usage: node bench.mjs SITE_DIR [RUNS]
import { mkdtempSync, readFileSync, readdirSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { gzipSync } from 'node:zlib';
import { browserOrExit, serve, launch, cpu, pollPage, STEPS, STEP_NAMES, median, fmt } from './lib.mjs';

const siteDir = process.argv[2];
const runs = Number(process.argv[3] || 5);
const { chromium, playwright } = browserOrExit('the benchmark');

const gz = (bytes) => gzipSync(bytes, { level: 9 }).length;
const kb = (n) => (n / 1024).toFixed(1) + ' KB';
const percentile = (a, p) => [...a].sort((x, y) => x - y)[Math.min(a.length - 1, Math.ceil(a.length * p) - 1)];

function files(dir) {
  return readdirSync(dir).flatMap((name) => {
    const full = path.join(dir, name);
    return statSync(full).isDirectory() ? files(full) : [full];
  });
}

const all = files(siteDir);
const code = all.filter((f) => /\.(js|wasm)$/.test(f) && !/service_worker/.test(f) &&
  !f.includes(`${path.sep}sprites${path.sep}`));
const codeSize = code.reduce((n, f) => n + gz(readFileSync(f)), 0);
const assets = all.filter((f) => !code.includes(f) && !/(index\.html|service_worker\.js|manifest\.webmanifest)$/.test(f));
const assetSize = assets.reduce((n, f) => n + gz(readFileSync(f)), 0);
console.log(`wasm + JS, gzipped: ${kb(codeSize)} (${code.map((f) => path.basename(f)).join(', ')})`);
console.log(`assets, gzipped: ${kb(assetSize)} (${assets.length} files: sprites, sounds, fonts, icons, level data)`);

// The best of three runs of a fixed loop, in milliseconds, on the page's thread and on a worker's.
const LOOP = `function loop() {
  let best = Infinity;
  for (let run = 0; run < 3; ++run) {
    const start = performance.now();
    let x = 0;
    for (let i = 0; i < 1e7; ++i) x = (x * 1103515245 + i) | 0;
    if (x === 1) return 0;
    best = Math.min(best, performance.now() - start);
  }
  return best;
}`;
const LOOP_TIMES = `(async () => {
  const page = (${LOOP})();
  const url = URL.createObjectURL(new Blob(['postMessage((' + ${JSON.stringify(LOOP)} + ')())']));
  const worker = await new Promise((resolve) => { new Worker(url).onmessage = (m) => resolve(m.data); });
  return { page, worker };
})()`;

const site = await serve(siteDir);
const blankDir = mkdtempSync(path.join(tmpdir(), 'slidelab-blank-'));
writeFileSync(path.join(blankDir, 'index.html'), '<!DOCTYPE html><meta charset="utf-8">' +
  '<meta name="viewport" content="width=device-width, initial-scale=1"><canvas></canvas>' +
  '<script>requestAnimationFrame(() => { window.firstFrame = performance.now(); });</script>');
const blank = await serve(blankDir);
try {
  // A first visit: every file the page and its service worker fetch, as the server saw them.
  {
    const browser = await launch(playwright, chromium);
    const page = browser.context.pages()[0] || await browser.context.newPage();
    site.served.length = 0;
    await page.goto(site.url);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForTimeout(1500);
    let total = 0;
    for (const served of site.served) {
      const name = decodeURIComponent(served.split('?')[0]);
      total += gz(readFileSync(path.join(siteDir, name.endsWith('/') ? name + 'index.html' : name)));
    }
    console.log(`first visit, gzipped: ${kb(total)} in ${site.served.length} requests (the page, the game and the service worker's copy of every file)`);
    await browser.close();
  }

  // The floor: a blank page's first frame at 4x in the same browser. Then how much the
  // throttle slows the page's thread and a worker's (Chrome throttles workers less, if at
  // all), from a fixed loop at 1x and 4x: work moved to a worker gains that much.
  const floor = [];
  const slower = { page: [], worker: [] };
  for (let i = 0; i < runs; ++i) {
    const browser = await launch(playwright, chromium);
    const page = browser.context.pages()[0] || await browser.context.newPage();
    const cdp = await cpu(page, 4);
    await page.goto(blank.url, { waitUntil: 'commit' });
    floor.push(await pollPage(cdp, 'window.firstFrame'));
    const at4 = await pollPage(cdp, LOOP_TIMES);
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: 1 });
    const at1 = await pollPage(cdp, LOOP_TIMES);
    slower.page.push(at4.page / at1.page);
    slower.worker.push(at4.worker / at1.worker);
    await browser.close();
  }

  // Navigation to the first board frame that takes touches, at 4x, a fresh browser each run:
  // a first visit, then a repeat visit with the service worker in place.
  const visits = { first: [], repeat: [] };
  for (let i = 0; i < runs; ++i) {
    const browser = await launch(playwright, chromium);
    const page = browser.context.pages()[0] || await browser.context.newPage();
    const cdp = await cpu(page, 4);
    for (const into of [visits.first, visits.repeat]) {
      await page.goto(site.url + '?scene=4&level=101', { waitUntil: 'commit' });
      into.push(await pollPage(cdp, STEPS));
      await pollPage(cdp, 'navigator.serviceWorker.ready.then(() => true)');
      await pollPage(cdp, 'navigator.serviceWorker.controller !== null', 10000).catch(() => {});
    }
    await browser.close();
  }
  console.log(`navigation to the first board frame at 4x CPU, ${runs} runs, median (min–max) ms:`);
  console.log(`  blank page's first frame (the floor): ${fmt(floor)}`);
  const times = (a) => `${median(a).toFixed(1)}x (${Math.min(...a).toFixed(1)}–${Math.max(...a).toFixed(1)})`;
  console.log(`  the 4x throttle slows the page's thread ${times(slower.page)}, a worker's ${times(slower.worker)}`);
  for (const [visit, list] of Object.entries(visits)) {
    console.log(`  ${visit} visit: ${fmt(list.map((s) => s.board))}`);
    for (const [key, what] of STEP_NAMES) {
      const values = list.map((s) => s[key]).filter((v) => typeof v === 'number' && v > 0);
      console.log(`    ${fmt(values).padEnd(18)} ${what}`);
    }
  }

  // Swipe frames at 4x: the frames from a swipe's release until the board is still again.
  {
    const browser = await launch(playwright, chromium);
    const page = browser.context.pages()[0] || await browser.context.newPage();
    await page.goto(site.url + '?scene=4&level=101');
    await page.waitForFunction(() => window.SlideLabWeb && SlideLabWeb.firstBoardFrame() !== null && SlideLabWeb.spritesReady());
    const cdp = await cpu(page, 4);
    const times = [];
    const drawing = [];
    for (let i = 0; i < 30; ++i) {
      const s = await page.evaluate(() => SlideLabWeb.state());
      const piece = s.pieces.filter((p) => /player/i.test(p.asset))[i % 2];
      const at = await page.evaluate(([x, y]) => SlideLabWeb.cellCenter(x, y), piece.tile);
      const dx = i % 4 < 2 ? -40 : 40;
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: at.x, y: at.y }] });
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [{ x: at.x + dx, y: at.y }] });
      const from = await page.evaluate(() => SlideLabWeb.frameTimes.length);
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
      await page.waitForTimeout(700);
      const [frames, draws] = await page.evaluate((n) => [SlideLabWeb.frameTimes.slice(n), SlideLabWeb.presentTimes.slice(n)], from);
      times.push(...frames);
      drawing.push(...draws);
      if ((await page.evaluate(() => SlideLabWeb.state().boardStatus)) === 'COMPLETED') break;
    }
    console.log(`swipe frames at 4x CPU: median ${median(times).toFixed(2)} ms, p99 ${percentile(times, 0.99).toFixed(2)} ms (${times.length} frames); ` +
      `of which drawing: median ${median(drawing).toFixed(2)} ms, p99 ${percentile(drawing, 0.99).toFixed(2)} ms`);
    const slowest = times.map((t, i) => [t, drawing[i]]).sort((a, b) => b[0] - a[0]).slice(0, 5);
    console.log(`  slowest frames (frame / drawing ms): ${slowest.map(([t, d]) => `${t.toFixed(1)}/${d.toFixed(1)}`).join(', ')}`);
    await browser.close();
  }
} finally {
  site.stop();
  blank.stop();
  rmSync(blankDir, { recursive: true, force: true });
}
