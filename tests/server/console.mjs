// The operator's console in headless Chromium: it loads, shows the figures of a seeded
// database, and an edit of the configuration is what the next game fetch returns.
// usage: node console.mjs SLIDELAB_SERVER
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import assert from 'node:assert/strict';
import { findChromium, loadPlaywright, launch } from '../web/lib.mjs';

const program = process.argv[2];
const chromium = findChromium();
const playwright = loadPlaywright();
if (!chromium || !playwright) {
  console.log('SKIPPED: the console test needs a browser: ' + (chromium ? 'playwright-core' : 'chromium'));
  process.exit(0);
}

const OPERATOR = 'console-test-operator-token';
const data = mkdtempSync(path.join(tmpdir(), 'slidelab-console-'));
const server = spawn(program, ['--data', data, '--port', '0'], {
  env: { ...process.env, SLIDELAB_OPERATOR_TOKEN: OPERATOR }, stdio: ['ignore', 'pipe', 'inherit'] });
const base = await new Promise((resolve, reject) => {
  let text = '';
  server.stdout.on('data', (chunk) => {
    text += chunk;
    const m = /listening on (http:\/\/[\d.]+:\d+)/.exec(text);
    if (m) resolve(m[1]);
  });
  server.on('exit', (code) => reject(new Error('slidelab-server stopped: ' + code)));
});

async function call(method, route, token, body, headers = {}) {
  const res = await fetch(base + route, { method, headers: { Authorization: 'Bearer ' + token, ...headers },
    body: body === undefined ? undefined : JSON.stringify(body) });
  return { status: res.status, etag: res.headers.get('etag'), body: res.status === 304 ? null : await res.json() };
}

let browser;
try {
  // Two players on 2027-01-02: both start 1-1, one solves it in 4 moves, the other resets.
  const day = Date.UTC(2027, 0, 2) / 1000;
  const players = [];
  for (let i = 0; i < 2; ++i) players.push((await call('POST', '/v1/signin', '', {})).body);
  const event = (id, name, t) => ({ id, name, time: day + t, session: 'session-' + id.slice(0, 1) });
  assert.equal((await call('POST', '/v1/events', players[0].token, { events: [
    event('a1', 'board_started', 1), event('a2', 'playing_board_1-1', 2), event('a3', 'score', 30)] })).status, 200);
  assert.equal((await call('POST', '/v1/events', players[1].token, { events: [
    event('b1', 'board_started', 5), event('b2', 'playing_board_1-1', 6), event('b3', 'reset', 9)] })).status, 200);
  assert.equal((await call('PUT', '/v1/scores/LEVEL_1_1', players[0].token, { moves: 4 })).status, 200);
  assert.equal((await call('POST', '/v1/feedback', players[1].token,
    { id: 'fb1', message: 'The first level is too short', labels: ['android'], time: day + 10 })).status, 201);
  const before = await call('GET', '/v1/config', players[0].token);

  browser = await launch(playwright, chromium, { viewport: { width: 1280, height: 900 }, isMobile: false, hasTouch: false, deviceScaleFactor: 1 });
  const page = browser.context.pages()[0] || await browser.context.newPage();
  const outside = [];
  page.on('request', (r) => { if (!r.url().startsWith(base)) outside.push(r.url()); });
  await page.goto(base + '/console');
  await page.fill('#token', 'a-wrong-operator-token');
  await page.click('#signin');
  await page.waitForFunction(() => document.getElementById('signin-error').textContent !== '');
  assert.match(await page.textContent('#signin-error'), /operator token is not valid/);
  await page.fill('#token', OPERATOR);
  await page.click('#signin');
  await page.waitForSelector('body[data-ready="true"]');

  const cells = (selector) => page.$$eval(selector, (tds) => tds.map((td) => td.textContent));
  assert.deepEqual(await cells('#days tbody tr:first-child td'), ['2027-01-02', '2', '2']);
  assert.deepEqual(await cells('#funnel tbody tr[data-level="LEVEL_1_1"] td'), ['1-1', '2', '1', '1']);
  assert.deepEqual((await cells('#moves tbody tr[data-level="LEVEL_1_1"] td')).slice(0, 3), ['1-1', '2', '4']);
  assert.equal(await page.$$eval('#moves svg rect', (r) => r.length), 1, 'one bar: one player\'s best');
  assert.ok(await page.$$eval('#days-chart svg rect', (r) => r.length) >= 2);
  assert.match(await page.textContent('#totals'), /1 wins, 1 resets/);
  assert.equal(await page.textContent('#inbox .message'), 'The first level is too short');
  assert.equal(await page.textContent('#inbox .label'), 'android');

  // The operator sets the ad interval to 45 and saves.
  const row = page.locator('#config tbody tr', { has: page.locator('input.key[value="ads_reset_interval"]') });
  await row.locator('input.value').fill('45');
  await page.click('#config-save');
  await page.waitForFunction(() => /Saved/.test(document.getElementById('config-status').textContent));
  const after = await call('GET', '/v1/config', players[1].token, undefined, { 'If-None-Match': before.etag });
  assert.equal(after.status, 200, 'the old ETag no longer matches');
  assert.notEqual(after.etag, before.etag);
  assert.equal(after.body.values.ads_reset_interval, 45);
  assert.equal(after.body.values.realtime_db_enabled, 'true');
  assert.deepEqual(outside, [], 'the page loads nothing from elsewhere');
  console.log('console: figures shown, configuration edit served with ETag ' + after.etag);
} finally {
  if (browser) await browser.close();
  server.kill();
  rmSync(data, { recursive: true, force: true });
}
