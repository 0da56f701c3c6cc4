// Figures of the site in headless Chromium as a phone: gzipped sizes (wasm + JS, assets,
// everything a first visit downloads), the time from navigation to the first interactive
// board frame with 4x CPU throttling, and the frame time of swipe frames at 4x.
//
// usage: node bench.mjs SITE_DIR [RUNS]
import { readFileSync, readdirSync, statSync } from 'node:fs';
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

const site = await serve(siteDir);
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

  // Navigation to the first board frame that takes touches, at 4x, a fresh browser each run.
  const cold = [];
  const warm = [];
  for (let i = 0; i < runs; ++i) {
    const browser = await launch(playwright, chromium);
    const page = browser.context.pages()[0] || await browser.context.newPage();
    await cpu(page, 4);
    for (const into of [cold, warm]) {
      await page.goto(site.url + '?scene=4&level=101');
      await page.waitForFunction(() => window.SlideLabWeb && SlideLabWeb.firstBoardFrame() !== null, null, { timeout: 30000 });
      into.push(await page.evaluate(() => SlideLabWeb.firstBoardFrame()));
      await page.evaluate(() => navigator.serviceWorker.ready);
    }
    await browser.close();
  }
  console.log(`navigation to the first board frame at 4x CPU: first visit median ${median(cold).toFixed(0)} ms ` +
    `(max ${Math.max(...cold).toFixed(0)}), repeat visit median ${median(warm).toFixed(0)} ms (max ${Math.max(...warm).toFixed(0)}), ${runs} runs`);

  // Swipe frames at 4x: the frames from a swipe's release until the board is still again.
  {
    const browser = await launch(playwright, chromium);
    const page = browser.context.pages()[0] || await browser.context.newPage();
    await page.goto(site.url + '?scene=4&level=101');
    await page.waitForFunction(() => window.SlideLabWeb && SlideLabWeb.firstBoardFrame() !== null && SlideLabWeb.spritesReady());
    const cdp = await cpu(page, 4);
    const times = [];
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
      times.push(...await page.evaluate((n) => SlideLabWeb.frameTimes.slice(n), from));
      if ((await page.evaluate(() => SlideLabWeb.state().boardStatus)) === 'COMPLETED') break;
    }
    console.log(`swipe frames at 4x CPU: median ${median(times).toFixed(2)} ms, p99 ${percentile(times, 0.99).toFixed(2)} ms (${times.length} frames)`);
    await browser.close();
  }
} finally {
  site.stop();
}
