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
import { findChromium, loadPlaywright, serve, launch } from './lib.mjs';

const siteDir = process.argv[2];
const runs = Number(process.argv[3] || 5);
const chromium = findChromium();
const playwright = loadPlaywright();
if (!chromium || !playwright) {
  console.log('the benchmark needs Debian\'s chromium and playwright-core (scripts/setup installs both)');
  process.exit(2);
}

const gz = (bytes) => gzipSync(bytes, { level: 9 }).length;
const kb = (n) => (n / 1024).toFixed(1) + ' KB';
const median = (a) => [...a].sort((x, y) => x - y)[Math.floor(a.length / 2)];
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

async function cpu(page, rate) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Emulation.setCPUThrottlingRate', { rate });
  return cdp;
}

const fmt = (a) => a.length ? `${median(a).toFixed(0)} (${Math.min(...a).toFixed(0)}–${Math.max(...a).toFixed(0)})` : 'n/a';

// Read through the DevTools protocol, not playwright's page functions: those inject a
// helper script into the page, whose work at 4x would be counted as the game's.
async function pollPage(cdp, expression, timeout = 30000) {
  const until = Date.now() + timeout;
  for (;;) {
    const { result } = await cdp.send('Runtime.evaluate', { expression, returnByValue: true, awaitPromise: true });
    if (result.value) return result.value;
    if (Date.now() > until) throw new Error('timed out waiting for: ' + expression);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

// Milliseconds from navigation to each step of the start-up, once the board is drawn.
const STEPS = `(() => {
  const marks = {};
  for (const m of performance.getEntriesByType('mark')) if (m.name.startsWith('slidelab:')) marks[m.name.slice(9)] = m.startTime;
  if (marks['board-drawn'] === undefined) {
    // A build from before the marks: only its first board frame.
    const old = window.SlideLabWeb && !SlideLabWeb.mark && SlideLabWeb.firstBoardFrame();
    return old ? { board: old } : null;
  }
  const nav = performance.getEntriesByType('navigation')[0];
  const resource = (name) => performance.getEntriesByType('resource').find((r) => r.name.endsWith('/' + name));
  const wasm = resource('slidelab-web.wasm');
  const glue = resource('slidelab-web.js');
  return { ...marks, document: nav.responseEnd, 'wasm-loaded': wasm ? wasm.responseEnd : 0,
    'js-loaded': glue ? glue.responseEnd : 0 };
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

  // The floor: a blank page's first frame at 4x in the same browser.
  const floor = [];
  for (let i = 0; i < runs; ++i) {
    const browser = await launch(playwright, chromium);
    const page = browser.context.pages()[0] || await browser.context.newPage();
    const cdp = await cpu(page, 4);
    await page.goto(blank.url, { waitUntil: 'commit' });
    floor.push(await pollPage(cdp, 'window.firstFrame'));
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
  const stepNames = [
    ['document', 'the page received'],
    ['page', 'its head\'s script runs (wasm and pictures requested)'],
    ['js-loaded', 'slidelab-web.js received'],
    ['wasm-loaded', 'slidelab-web.wasm received'],
    ['runtime', 'web_runtime.js runs'],
    ['wasm-compiled', 'wasm compiled'],
    ['wasm', 'wasm instantiated'],
    ['main', 'main() starts (runtime and files set up)'],
    ['game', 'engine, services and game made'],
    ['scene', 'board scene loaded'],
    ['first-frame', 'first frame drawn'],
    ['board', 'FIRST BOARD FRAME (takes touches)'],
    ['board-drawn', 'board drawn with all its pictures'],
  ];
  console.log(`navigation to the first board frame at 4x CPU, ${runs} runs, median (min–max) ms:`);
  console.log(`  blank page's first frame (the floor): ${fmt(floor)}`);
  for (const [visit, list] of Object.entries(visits)) {
    console.log(`  ${visit} visit: ${fmt(list.map((s) => s.board))}`);
    for (const [key, what] of stepNames) {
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
