// Shared by the end-to-end test and the benchmarks: the site served on localhost, Debian's
// Chromium started headless with phone emulation, and the start-up's steps as the page marks them.
import { execFileSync, spawn } from 'node:child_process';
import { existsSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { createRequire } from 'node:module';
import assert from 'node:assert/strict';

const require = createRequire(import.meta.url);

// The real executable, not the wrapper script on the PATH: SLIDELAB_CHROMIUM, else the
// one Debian's chromium package installs.
export function findChromium() {
  if (process.env.SLIDELAB_CHROMIUM) return process.env.SLIDELAB_CHROMIUM;
  try {
    const files = execFileSync('dpkg', ['-L', 'chromium'], { encoding: 'utf8' }).split('\n');
    return files.find((f) => /\/lib\/chromium\/chromium$/.test(f) && existsSync(f)) || null;
  } catch {
    return null;
  }
}

export function loadPlaywright() {
  try {
    return require('playwright-core');
  } catch {
    return null;
  }
}

// python3's http.server on a free port of the loopback address.
export async function serve(siteDir) {
  const server = spawn('python3', ['-m', 'http.server', '0', '--bind', '127.0.0.1', '--directory', siteDir],
    { stdio: ['ignore', 'pipe', 'pipe'] });
  // Every path served, from the server's log lines ("GET /path HTTP/1.1" 200 -).
  const served = [];
  const log = (chunk) => {
    for (const m of String(chunk).matchAll(/"GET (\S+) HTTP\/[\d.]+" 200/g)) served.push(m[1]);
  };
  server.stderr.on('data', log);
  const port = await new Promise((resolve, reject) => {
    let text = '';
    const timer = setTimeout(() => reject(new Error('the site server did not start')), 10000);
    const read = (chunk) => {
      text += chunk;
      const m = /port (\d+)/.exec(text);
      if (m) { clearTimeout(timer); resolve(Number(m[1])); }
    };
    server.stdout.on('data', read);
    server.stderr.on('data', read);
    server.on('exit', (code) => reject(new Error('the site server stopped: ' + code + '\n' + text)));
  });
  return { url: `http://127.0.0.1:${port}/`, served, stop: () => server.kill() };
}

export const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

export async function launch(playwright, executablePath, options = {}) {
  const userDataDir = mkdtempSync(path.join(tmpdir(), 'slidelab-chromium-'));
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    // Extra flags for experiments, e.g. SLIDELAB_CHROMIUM_ARGS=--js-flags=--no-wasm-lazy-compilation
    ...(process.env.SLIDELAB_CHROMIUM_ARGS || '').split(' ').filter(Boolean)];
  // Playwright adds --no-sandbox itself when it runs as root.
  const context = await playwright.chromium.launchPersistentContext(userDataDir, {
    executablePath, headless: true, args, ...PHONE,
    chromiumSandbox: process.getuid?.() !== 0, ...options,
  });
  return {
    context,
    close: async () => { await context.close(); rmSync(userDataDir, { recursive: true, force: true }); },
  };
}

// Debian's chromium and playwright-core for a tool, or a line saying what `tool` needs and
// exit status 2.
export function browserOrExit(tool) {
  const chromium = findChromium();
  const playwright = loadPlaywright();
  if (!chromium || !playwright) {
    console.log(`${tool} needs Debian's chromium and playwright-core (scripts/setup installs both)`);
    process.exit(2);
  }
  return { chromium, playwright };
}

export const median = (a) => [...a].sort((x, y) => x - y)[Math.floor(a.length / 2)];
// Milliseconds as median (min–max).
export const fmt = (a) => a.length ? `${median(a).toFixed(0)} (${Math.min(...a).toFixed(0)}–${Math.max(...a).toFixed(0)})` : 'n/a';

// The page's CPU throttled by rate through a DevTools session, which is returned.
export async function cpu(page, rate) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Emulation.setCPUThrottlingRate', { rate });
  return cdp;
}

// Read through the DevTools protocol, not playwright's page functions: those inject a
// helper script into the page, whose work at 4x would be counted as the game's.
export async function pollPage(cdp, expression, timeout = 30000) {
  const until = Date.now() + timeout;
  for (;;) {
    const { result } = await cdp.send('Runtime.evaluate', { expression, returnByValue: true, awaitPromise: true });
    if (result.value) return result.value;
    if (Date.now() > until) throw new Error('timed out waiting for: ' + expression);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

// Milliseconds from navigation to each step of the start-up, once the board is shown whole.
export const STEPS = `(() => {
  const marks = {};
  for (const m of performance.getEntriesByType('mark')) if (m.name.startsWith('slidelab:')) marks[m.name.slice(9)] = m.startTime;
  if (!window.SlideLabWeb) return null;
  // A build whose first board frame could be a draft marked the whole board as board-drawn.
  if (!SlideLabWeb.scenesShown) {
    if (marks['board-drawn'] === undefined) return null;
    marks.board = marks['board-drawn'];
  }
  if (marks.board === undefined) return null;
  const nav = performance.getEntriesByType('navigation')[0];
  const resource = (name) => performance.getEntriesByType('resource').find((r) => r.name.endsWith('/' + name));
  const wasm = resource('slidelab-web.wasm');
  const glue = resource('slidelab-web.js');
  return { ...marks, document: nav.responseEnd, 'wasm-loaded': wasm ? wasm.responseEnd : 0,
    'js-loaded': glue ? glue.responseEnd : 0 };
})()`;

// The steps of STEPS in order, with what each one means.
export const STEP_NAMES = [
  ['document', 'the page received'],
  ['page', 'its head\'s script runs (wasm requested)'],
  ['js-loaded', 'slidelab-web.js received'],
  ['wasm-loaded', 'slidelab-web.wasm received'],
  ['runtime', 'web_runtime.js runs'],
  ['wasm-compiled', 'wasm compiled'],
  ['wasm', 'wasm instantiated'],
  ['main', 'main() starts (runtime and files set up)'],
  ['game', 'engine, services and game made'],
  ['scene', 'board scene loaded'],
  ['atlas', 'the first scene\'s atlas decoded and cut into its pictures'],
  ['drawing', 'first frame with every picture decoded starts drawing'],
  ['first-frame', 'first frame shown (whole: every picture and text in)'],
  ['board', 'BOARD SHOWN WHOLE (takes touches)'],
];

// slidelab-server (the program at `program`) on its SQLite store in `data`, on `port` (0: a
// free one), with `args` more; `url` once it listens, `stop` kills it outright, as a crash
// or a pulled cable would.
export async function startServer(program, data, { port = 0, args = [], env = {} } = {}) {
  const child = spawn(program, ['--data', data, '--port', String(port), ...args], {
    env: { ...process.env, ...env }, stdio: ['ignore', 'pipe', 'inherit'] });
  const url = await new Promise((resolve, reject) => {
    let text = '';
    child.stdout.on('data', (chunk) => {
      text += chunk;
      const m = /listening on (http:\/\/[\d.]+:\d+)/.exec(text);
      if (m) resolve(m[1]);
    });
    child.on('exit', (code) => reject(new Error('slidelab-server stopped: ' + code)));
  });
  return {
    url,
    port: Number(new URL(url).port),
    stop: () => new Promise((resolve) => {
      child.removeAllListeners('exit');
      if (child.exitCode !== null) return resolve();
      child.on('exit', resolve);
      child.kill('SIGKILL');
    }),
  };
}

// Rows of an SQLite file as the sqlite3 program reads them.
export function query(file, sql) {
  const out = execFileSync('sqlite3', ['-json', file, sql], { encoding: 'utf8' }).trim();
  return out === '' ? [] : JSON.parse(out);
}

// The game in a page, as the tests drive it.
export const state = (page) => page.evaluate(() => SlideLabWeb.state());

// Once the game has run `count` more frames than it has now: what the page was handed
// before (a touch, a key) has then been taken in by a frame.
export async function framesPass(page, count = 1) {
  const now = await page.evaluate(() => SlideLabWeb.state().frame);
  await page.waitForFunction(([f, n]) => SlideLabWeb.state().frame >= f + n, [now, count], { timeout: 10000 });
}

// A finger put down on the centre of a cell, moved 40 CSS pixels (120 device pixels)
// towards the direction over a few frames, and lifted.
export async function swipe(page, cdp, { x, y, dir }) {
  const at = await page.evaluate(([cx, cy]) => SlideLabWeb.cellCenter(cx, cy), [x, y]);
  assert.ok(at, `no board cell (${x}, ${y}) on the page`);
  const step = { left: [-1, 0], right: [1, 0], up: [0, -1], down: [0, 1] }[dir];
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: at.x, y: at.y }] });
  for (let i = 1; i <= 4; ++i) {
    await page.waitForTimeout(20);
    await cdp.send('Input.dispatchTouchEvent', {
      type: 'touchMove', touchPoints: [{ x: at.x + step[0] * 10 * i, y: at.y + step[1] * 10 * i }],
    });
  }
  await page.waitForTimeout(20);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  // The release is the game's once a frame has run after it.
  await framesPass(page);
  return at;
}

// A touch put down on the centre of the button at PATH and lifted.
export async function press(page, cdp, path) {
  // Where it stays put: a window that is still opening grows, and moves its buttons.
  // Still over a few frames, however slowly they come.
  const centre = () => page.evaluate((p) => (window.Module && Module.calledRun
    ? { at: SlideLabWeb.buttonCenter(p), frame: SlideLabWeb.state().frame } : { at: null, frame: 0 }), path);
  const deadline = Date.now() + 15000;
  let at = null;
  for (let since = null; ;) {
    const now = await centre();
    at = now.at;
    if (!at || !since || at.x !== since.at.x || at.y !== since.at.y) since = at ? now : null;
    else if (now.frame >= since.frame + 3) break;
    assert.ok(Date.now() < deadline, `no button ${path} to press: ${JSON.stringify(at)}`);
    await page.waitForTimeout(50);
  }
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [at] });
  await page.waitForTimeout(50);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}
