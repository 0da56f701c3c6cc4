// Figures of the site in headless Chromium as a phone: gzipped sizes (wasm + JS, assets,
// everything a first visit downloads) against their bounds; the first whole frames a player
// sees (every picture and text in: no draft) of a fresh visit's consent window, a link to a
// board and a repeat visit's board, and the menu reached through the consent button, each
// beside the floor measured in the same run (the same page and wasm loaded the same way,
// with main() drawing one rectangle: ?floor=1) as floor + N ms and as a ratio; and the frame
// time of swipe frames with the share spent drawing.
//
// Two protocols, each run by this script again under taskset:
//   two cores  the browser on two cores, the page's thread throttled 4x
//   one core   the whole browser on one core, the page's thread throttled 4x; Chromium
//              refuses throttling on workers ("only supported for pages"), so the warm-up
//              worker runs at the core's speed, sharing it with the page
//
// usage: node bench.mjs SITE_DIR [RUNS]
import { execFile } from 'node:child_process';
import { mkdtempSync, readFileSync, readdirSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { availableParallelism, tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { promisify } from 'node:util';
import { gzipSync } from 'node:zlib';
import { browserOrExit, serve, launch, cpu, pollPage, STEPS, STEP_NAMES, median, fmt } from './lib.mjs';

const siteDir = process.argv[2];
const runs = Number(process.argv[3] || 5);
const protocolArg = process.argv.find((a) => a.startsWith('--protocol='));
if (!siteDir || !(runs >= 1)) {
  console.log('usage: node bench.mjs SITE_DIR [RUNS]');
  process.exit(2);
}
const { chromium, playwright } = browserOrExit('the benchmark');

const PROTOCOLS = {
  'two cores': { cores: '0,1', what: 'the browser on two cores, the page\'s thread throttled 4x' },
  'one core': { cores: '2', what: 'the whole browser on one core, the page\'s thread throttled 4x (workers: not throttled, Chromium refuses it)' },
};
// The goal for each figure: at most the floor plus this many ms.
const BOUNDS = { consent: 150, board: 200, repeat: 100 };
const CODE_BOUND_KB = 300;
const VISIT_BOUND_KB = 1536;
const CONSENT_YES = 'Canvas/SafeArea/PopupEuropeConsent/Root/Panel/BtnYes';

const gz = (bytes) => gzipSync(bytes, { level: 9 }).length;
const kb = (n) => (n / 1024).toFixed(1) + ' KB';
const percentile = (a, p) => [...a].sort((x, y) => x - y)[Math.min(a.length - 1, Math.ceil(a.length * p) - 1)];

function files(dir) {
  return readdirSync(dir).flatMap((name) => {
    const full = path.join(dir, name);
    return statSync(full).isDirectory() ? files(full) : [full];
  });
}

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

const SHOWN = (scene) => `(window.SlideLabWeb && SlideLabWeb.scenesShown()[${JSON.stringify(scene)}]) || null`;
const FIRST_FRAME = `(() => { const m = performance.getEntriesByName('slidelab:first-frame')[0]; return m ? m.startTime : null; })()`;

async function withBrowser(use) {
  const browser = await launch(playwright, chromium);
  try {
    const page = browser.context.pages()[0] || await browser.context.newPage();
    return await use(page, await cpu(page, 4));
  } finally {
    await browser.close();
  }
}

// The service worker in place, and serving the page: the next visit is a repeat visit.
async function offlineCopyReady(cdp) {
  await pollPage(cdp, 'navigator.serviceWorker.ready.then(() => true)');
  await pollPage(cdp, 'navigator.serviceWorker.controller !== null', 10000).catch(() => {});
}

// A touch on the button at PATH once it has stayed put for three frames (a window that is
// still opening moves its buttons); resolves to the page's time of the release.
async function press(cdp, buttonPath) {
  const where = `(() => window.Module && Module.calledRun && JSON.stringify({ at: SlideLabWeb.buttonCenter(${JSON.stringify(buttonPath)}), frame: SlideLabWeb.state().frame }))()`;
  let since = null;
  for (const deadline = Date.now() + 20000; ;) {
    const now = JSON.parse(await pollPage(cdp, where));
    if (!now.at || !since || now.at.x !== since.at.x || now.at.y !== since.at.y) since = now.at ? now : null;
    else if (now.frame >= since.frame + 3) break;
    if (Date.now() > deadline) throw new Error('no button ' + buttonPath + ' to press');
    await new Promise((resolve) => setTimeout(resolve, 30));
  }
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [since.at] });
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  return pollPage(cdp, 'performance.now()');
}

// One protocol's series, RUNS of each, the kinds taking turns so that a busy spell of the
// machine falls on all of them.
async function series() {
  const site = await serve(siteDir);
  const blankDir = mkdtempSync(path.join(tmpdir(), 'slidelab-blank-'));
  writeFileSync(path.join(blankDir, 'index.html'), '<!DOCTYPE html><meta charset="utf-8">' +
    '<meta name="viewport" content="width=device-width, initial-scale=1"><canvas></canvas>' +
    '<script>requestAnimationFrame(() => { window.firstFrame = performance.now(); });</script>');
  const blank = await serve(blankDir);
  const out = { blank: [], floor: [], floorRepeat: [], consent: [], splash: [], menu: [], board: [], repeat: [], steps: [], repeatSteps: [], slower: { page: [], worker: [] } };
  try {
    for (let i = 0; i < runs; ++i) {
      await withBrowser(async (page, cdp) => {
        await page.goto(blank.url, { waitUntil: 'commit' });
        out.blank.push(await pollPage(cdp, 'window.firstFrame'));
        // How much the throttle slows the page's thread and a worker's.
        const at4 = await pollPage(cdp, LOOP_TIMES);
        await cdp.send('Emulation.setCPUThrottlingRate', { rate: 1 });
        const at1 = await pollPage(cdp, LOOP_TIMES);
        out.slower.page.push(at4.page / at1.page);
        out.slower.worker.push(at4.worker / at1.worker);
      });
      await withBrowser(async (page, cdp) => {
        await page.goto(site.url + '?floor=1', { waitUntil: 'commit' });
        out.floor.push(await pollPage(cdp, FIRST_FRAME));
        await offlineCopyReady(cdp);
        await page.goto(site.url + '?floor=1', { waitUntil: 'commit' });
        out.floorRepeat.push(await pollPage(cdp, FIRST_FRAME));
      });
      await withBrowser(async (page, cdp) => {
        await page.goto(site.url + '?scene=4&level=101', { waitUntil: 'commit' });
        out.steps.push(await pollPage(cdp, STEPS));
        out.board.push(out.steps.at(-1).board);
        await offlineCopyReady(cdp);
        await page.goto(site.url + '?scene=4&level=101', { waitUntil: 'commit' });
        out.repeatSteps.push(await pollPage(cdp, STEPS));
        out.repeat.push(out.repeatSteps.at(-1).board);
      });
      await withBrowser(async (page, cdp) => {
        await page.goto(site.url, { waitUntil: 'commit' });
        out.consent.push(await pollPage(cdp, SHOWN('Consent')));
        const pressed = await press(cdp, CONSENT_YES);
        out.splash.push(await pollPage(cdp, SHOWN('Splash')) - pressed);
        out.menu.push(await pollPage(cdp, SHOWN('MainMenu')) - pressed);
      });
    }
  } finally {
    site.stop();
    blank.stop();
    rmSync(blankDir, { recursive: true, force: true });
  }
  return out;
}

// Swipe frames at 4x: the frames from a swipe's release until the board is still again.
async function swipeFrames() {
  const site = await serve(siteDir);
  try {
    return await withBrowser(async (page, cdp) => {
      await cdp.send('Emulation.setCPUThrottlingRate', { rate: 1 });
      await page.goto(site.url + '?scene=4&level=101');
      await page.waitForFunction(() => window.SlideLabWeb && SlideLabWeb.firstBoardFrame() !== null && SlideLabWeb.spritesReady());
      await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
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
      return { times, drawing };
    });
  } finally {
    site.stop();
  }
}

// What a first visit downloads: every file the page and its service worker fetch, as the
// server saw them.
async function firstVisitBytes() {
  const site = await serve(siteDir);
  try {
    return await withBrowser(async (page, cdp) => {
      await cdp.send('Emulation.setCPUThrottlingRate', { rate: 1 });
      site.served.length = 0;
      await page.goto(site.url);
      await page.evaluate(() => navigator.serviceWorker.ready);
      await page.waitForTimeout(1500);
      let total = 0;
      for (const served of site.served) {
        const name = decodeURIComponent(served.split('?')[0]);
        total += gz(readFileSync(path.join(siteDir, name.endsWith('/') ? name + 'index.html' : name)));
      }
      return { total, requests: site.served.length };
    });
  } finally {
    site.stop();
  }
}

const within = (value, bound) => (value <= bound ? 'within' : 'OVER');
const ms = (a) => median(a).toFixed(0);

function report(name, protocol, s) {
  console.log(`\n${name}: ${protocol.what}; ${runs} runs, median (min–max) ms from navigation`);
  const times = (a) => `${median(a).toFixed(1)}x (${Math.min(...a).toFixed(1)}–${Math.max(...a).toFixed(1)})`;
  console.log(`  the 4x throttle slows the page's thread ${times(s.slower.page)}, a worker's ${times(s.slower.worker)}`);
  console.log(`  blank page's first frame: ${fmt(s.blank)}`);
  console.log(`  floor (?floor=1, one rectangle): first visit ${fmt(s.floor)}, repeat visit ${fmt(s.floorRepeat)}`);
  const figure = (what, list, floor, bound) => {
    const n = median(list) - median(floor);
    const ratio = median(list) / median(floor);
    console.log(`  ${what.padEnd(40)} ${fmt(list).padEnd(18)} = floor ${ms(floor)} + ${n.toFixed(0)} ms (${ratio.toFixed(2)}x)` +
      (bound !== undefined ? `   goal floor + ${bound}: ${within(n, bound)}` : ''));
  };
  figure('first visit, consent window whole', s.consent, s.floor, BOUNDS.consent);
  figure('first visit, link to a board, board whole', s.board, s.floor, BOUNDS.board);
  figure('repeat visit, board whole', s.repeat, s.floorRepeat, BOUNDS.repeat);
  console.log(`  ${'consent pressed: splash whole after'.padEnd(40)} ${fmt(s.splash)}`);
  console.log(`  ${'consent pressed: menu whole after'.padEnd(40)} ${fmt(s.menu)} (the splash shows for 2.5 s by design)`);
  for (const [visit, list] of [['first visit', s.steps], ['repeat visit', s.repeatSteps]]) {
    console.log(`  ${visit} to the board, step by step:`);
    for (const [key, what] of STEP_NAMES) {
      const values = list.map((step) => step[key]).filter((v) => typeof v === 'number' && v > 0);
      console.log(`    ${fmt(values).padEnd(18)} ${what}`);
    }
  }
}

if (protocolArg) {
  const name = protocolArg.slice('--protocol='.length);
  const result = await series();
  if (name === 'two cores') result.swipe = await swipeFrames();
  console.log(JSON.stringify(result));
} else {
  const all = files(siteDir);
  const code = all.filter((f) => /\.(js|wasm)$/.test(f) && !/service_worker/.test(f));
  // The level worker's code is fetched only when a level is first made, never before a
  // first frame: it is counted apart, and the bound holds for the page's own code.
  const later = code.filter((f) => /level[-_]worker/.test(path.basename(f)));
  const laterSize = later.reduce((n, f) => n + gz(readFileSync(f)), 0);
  const codeSize = code.reduce((n, f) => n + gz(readFileSync(f)), 0) - laterSize;
  const assets = all.filter((f) => !code.includes(f) && !/(index\.html|service_worker\.js|manifest\.webmanifest)$/.test(f));
  const assetSize = assets.reduce((n, f) => n + gz(readFileSync(f)), 0);
  console.log(`wasm + JS, gzipped: ${kb(codeSize)} (${code.filter((f) => !later.includes(f)).map((f) => path.basename(f)).join(', ')})   goal ${CODE_BOUND_KB} KB: ${within(codeSize, CODE_BOUND_KB * 1024)}`);
  console.log(`  and, fetched when a level is first made: ${kb(laterSize)} (${later.map((f) => path.basename(f)).join(', ')})`);
  console.log(`assets, gzipped: ${kb(assetSize)} (${assets.length} files: sprites, sounds, fonts, icons)`);
  const visit = await firstVisitBytes();
  console.log(`first visit, gzipped: ${kb(visit.total)} in ${visit.requests} requests (the page, the game and the service worker's copy of every file)` +
    `   goal ${kb(VISIT_BOUND_KB * 1024)}: ${within(visit.total, VISIT_BOUND_KB * 1024)}`);

  const run = promisify(execFile);
  const self = fileURLToPath(import.meta.url);
  for (const [name, protocol] of Object.entries(PROTOCOLS)) {
    if (Math.max(...protocol.cores.split(',').map(Number)) >= availableParallelism()) {
      console.log(`\n${name}: skipped, this machine has ${availableParallelism()} cores`);
      continue;
    }
    const { stdout } = await run('taskset', ['-c', protocol.cores, process.execPath, self, siteDir, String(runs), `--protocol=${name}`],
      { maxBuffer: 64 << 20 });
    const result = JSON.parse(stdout.trim().split('\n').at(-1));
    report(name, protocol, result);
    if (result.swipe) {
      const { times, drawing } = result.swipe;
      console.log(`  swipe frames at 4x CPU: median ${median(times).toFixed(2)} ms, p99 ${percentile(times, 0.99).toFixed(2)} ms (${times.length} frames); ` +
        `of which drawing: median ${median(drawing).toFixed(2)} ms, p99 ${percentile(drawing, 0.99).toFixed(2)} ms`);
      const slowest = times.map((t, i) => [t, drawing[i]]).sort((a, b) => b[0] - a[0]).slice(0, 5);
      console.log(`    slowest frames (frame / drawing ms): ${slowest.map(([t, d]) => `${t.toFixed(1)}/${d.toFixed(1)}`).join(', ')}`);
    }
  }
}
