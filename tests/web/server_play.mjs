// The site in headless Chromium plays 1-1 against a running slidelab-server (its CORS origin
// the page's): the server then holds the page's events in order and the score, and the result
// window shows the standing. With the server down the page keeps what it makes in
// localStorage; the next visit, with the server back, sends it, nothing lost or doubled.
//
// usage: node server_play.mjs SITE_DIR SLIDELAB_SERVER
import test from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { findChromium, loadPlaywright, serve, launch, startServer, query, state, swipe, press } from './lib.mjs';

const [siteDir, serverProgram] = process.argv.slice(2);
const chromium = findChromium();
const playwright = loadPlaywright();
const missing = !chromium ? 'Debian\'s chromium is not installed (scripts/setup installs it)'
  : !playwright ? 'playwright-core is not installed (scripts/setup runs npm ci in tests/web)' : null;
if (missing) console.log('SKIPPED: the browser tests need a browser: ' + missing);

const ROW_1 = 'Canvas/SafeArea/LevelBookView/FrontCard/PaperCard/ContainerRows/Row1/BtnStart';

// From the consent window (the first visit's) through the menu (its sign-in and
// configuration fetch) and the level book to 1-1, solved with two swipes.
async function playOneOne(page, cdp, url, { firstVisit = false } = {}) {
  await page.goto(url);
  if (firstVisit) await press(page, cdp, 'Canvas/SafeArea/PopupEuropeConsent/Root/Panel/BtnYes');
  await page.waitForFunction(() => SlideLabWeb.state().scene === 'MENU', null, { timeout: 15000 });
  await press(page, cdp, 'Canvas/SafeArea/UiView/BtnPlay');
  await page.waitForFunction(() => SlideLabWeb.state().sceneName === 'LevelBook', null, { timeout: 15000 });
  await press(page, cdp, ROW_1);
  await page.waitForFunction(() => SlideLabWeb.firstBoardFrame() !== null && SlideLabWeb.state().scene === 'GAME',
    null, { timeout: 15000 });
  await swipe(page, cdp, { x: 5, y: 6, dir: 'left' });
  await swipe(page, cdp, { x: 3, y: 11, dir: 'down' });
  await page.waitForFunction(() => SlideLabWeb.state().boardStatus === 'COMPLETED', null, { timeout: 10000 });
}

const standingLine = (s) => (s.ui.find((u) => u.path.endsWith('/TxtStanding')) || {}).text;
const kept = (page) => page.evaluate(() => Object.keys(localStorage).filter((k) => k.startsWith('slidelab_server_')).sort());

async function until(check, what, timeout = 15000) {
  const end = Date.now() + timeout;
  for (;;) {
    const result = await check();
    if (result) return result;
    assert.ok(Date.now() < end, 'timed out: ' + what);
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

test('the phone build against the game\'s server', { skip: missing ? missing : false }, async (t) => {
  const site = await serve(siteDir);
  const data = mkdtempSync(path.join(tmpdir(), 'slidelab-web-server-'));
  const origin = new URL(site.url).origin;
  let server = await startServer(serverProgram, data, { args: ['--origin', origin] });
  const browser = await launch(playwright, chromium);
  t.after(async () => {
    await browser.close();
    await server.stop();
    site.stop();
    rmSync(data, { recursive: true, force: true });
  });
  const page = browser.context.pages()[0] || await browser.context.newPage();
  const cdp = await browser.context.newCDPSession(page);
  const problems = [];
  page.on('console', (m) => { if (m.type() === 'warning' || m.type() === 'error') problems.push(m.text()); });
  const db = path.join(data, 'slidelab-server.db');
  const events = () => query(db, 'SELECT event_id, name FROM events ORDER BY rowid');
  const url = site.url + '?server=' + encodeURIComponent(server.url);

  await t.test('1-1 played: the server holds its events in order and its score; the standing shows', async () => {
    await playOneOne(page, cdp, url, { firstVisit: true });
    const sent = (await state(page)).events;
    assert.ok(sent.includes('playing_board_1-1') && sent.includes('score'), sent.join(', '));
    await until(() => events().length === sent.length, 'the page\'s events at the server');
    assert.deepEqual(events().map((e) => e.name), sent);
    assert.deepEqual(query(db, 'SELECT level, last_moves, best_moves FROM scores'),
      [{ level: 'LEVEL_1_1', last_moves: 2, best_moves: 2 }]);
    assert.equal(await until(async () => standingLine(await state(page)), 'the standing line'),
      '2 moves: 0 % of players needed more');
    assert.deepEqual(await kept(page), ['slidelab_server_identity'], 'the outbox is empty, the sign-in kept');
    const identity = await page.evaluate(() => localStorage.getItem('slidelab_server_identity'));
    const token = JSON.parse(identity).token;
    assert.match(token, /^[0-9a-f]{64}$/);
    assert.deepEqual(problems.filter((p) => p.includes(token)), [], 'the token is never logged');
    assert.deepEqual(problems, []);
  });

  await t.test('the server down for a visit and back for the next: nothing lost or doubled', async () => {
    const port = server.port;
    await server.stop();
    await playOneOne(page, cdp, url);
    const during = (await state(page)).events;
    await until(async () => (await kept(page)).length > during.length, 'the visit\'s events kept in storage');
    assert.ok(problems.some((p) => p.includes('server: no answer')), problems.join('\n'));

    server = await startServer(serverProgram, data, { port, args: ['--origin', origin] });
    const before = events().length;
    await page.goto(url);  // the next visit
    await until(async () => (await kept(page)).length === 1, 'the outbox sent');
    const stored = events();
    assert.deepEqual(stored.slice(before, before + during.length).map((e) => e.name), during);
    assert.equal(new Set(stored.map((e) => e.event_id)).size, stored.length, 'no event twice');
  });

  await t.test('an address that is none is said, and the page plays without a server', async () => {
    problems.length = 0;
    const before = events().length;
    await playOneOne(page, cdp, site.url + '?server=lab.example:8080');
    assert.ok(problems.some((p) => p.includes('server address "lab.example:8080" does not start with http:// or ' +
      'https://; the game plays without a server')), problems.join('\n'));
    assert.equal(events().length, before);
  });
});
