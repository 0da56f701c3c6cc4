// The headless replay plays 1-1 against a real slidelab-server: the server's database then
// holds the game's events in the order the game sent them, each once, and the score, and the
// console's figures count them. Then the server goes down mid-level and comes back: the
// outbox in the game's data folder holds what was made meanwhile and sends it, nothing lost
// or doubled.
// usage: node play_against_server.mjs SLIDELAB_SERVER SLIDELAB
import test from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync, readFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { startServer, query } from '../web/lib.mjs';

const [serverProgram, gameProgram] = process.argv.slice(2);
const OPERATOR = 'play-test-operator-token';
// From the main menu (its dependency check, sign-in and configuration fetch) through the
// level book to 1-1, which two swipes solve.
const TO_1_1 = ['frames 3', 'click Canvas/SafeArea/UiView/BtnPlay', 'frames 30',
  'click Canvas/SafeArea/LevelBookView/FrontCard/PaperCard/ContainerRows/Row1/BtnStart', 'frames 60'];
const FIRST_MOVE = 'swipe 5 6 left';
const SOLVE = [FIRST_MOVE, 'swipe 3 11 down', 'frames 30'];

const folders = [];
function folder(name) {
  const dir = mkdtempSync(path.join(tmpdir(), 'slidelab-' + name + '-'));
  folders.push(dir);
  return dir;
}
test.after(() => folders.forEach((dir) => rmSync(dir, { recursive: true, force: true })));

const serverAt = (data, port = 0) =>
  startServer(serverProgram, data, { port, env: { SLIDELAB_OPERATOR_TOKEN: OPERATOR } });

// One replay from the main menu with the game's data in `dataDir`; its dump.
function play(dataDir, serverUrl, lines) {
  const script = path.join(dataDir, 'script.txt');
  const dump = path.join(dataDir, 'dump.json');
  writeFileSync(script, lines.join('\n') + '\n');
  execFileSync(gameProgram, ['--headless', '--scene', '1', '--data-dir', dataDir,
    '--server', serverUrl, '--script', script, '--dump', dump], { stdio: ['ignore', 'ignore', 'inherit'] });
  return JSON.parse(readFileSync(dump, 'utf8'));
}

const serverDb = (data) => path.join(data, 'slidelab-server.db');
// The events the server stored, in the order it stored them.
const storedEvents = (data) => query(serverDb(data), 'SELECT event_id, name, sent_at FROM events ORDER BY rowid');
const outboxSize = (dataDir) => query(path.join(dataDir, 'slidelab.db'), 'SELECT count(*) AS n FROM outbox')[0].n;

async function figures(server) {
  const res = await fetch(server.url + '/console/api/figures', { headers: { Authorization: 'Bearer ' + OPERATOR } });
  assert.equal(res.status, 200);
  return res.json();
}

function assertStoredOnceInOrder(events, sent) {
  assert.deepEqual(events.map((e) => e.name), sent, 'the server holds the events sent, in order');
  assert.equal(new Set(events.map((e) => e.event_id)).size, events.length, 'no event twice');
  for (let i = 1; i < events.length; ++i) assert.ok(events[i].sent_at >= events[i - 1].sent_at, 'times in order');
}

test('the replay solves 1-1: the server holds its events in order, its score, and the console counts them', async () => {
  const data = folder('server');
  const server = await serverAt(data);
  try {
    const game = folder('game');
    const dump = play(game, server.url, [...TO_1_1, ...SOLVE]);
    assert.equal(dump.boardStatus, 'COMPLETED', 'the two swipes solve 1-1');
    assert.ok(dump.events.includes('playing_board_1-1') && dump.events.includes('score'), dump.events.join(', '));
    assertStoredOnceInOrder(storedEvents(data), dump.events);
    assert.deepEqual(query(serverDb(data), 'SELECT level, last_moves, best_moves FROM scores'),
      [{ level: 'LEVEL_1_1', last_moves: 2, best_moves: 2 }]);
    assert.equal(outboxSize(game), 0, 'everything acknowledged leaves the outbox');

    const shown = await figures(server);
    const level = shown.levels.find((row) => row.level === 'LEVEL_1_1');
    assert.ok(level && level.started === 1 && level.solved === 1 && level.median === 2, JSON.stringify(shown.levels));
  } finally {
    await server.stop();
  }
});

test('the server down in the middle of a level and back: the outbox sends the rest, nothing lost or doubled', async () => {
  const data = folder('server');
  let server = await serverAt(data);
  const game = folder('game');
  const before = play(game, server.url, [...TO_1_1, FIRST_MOVE, 'frames 10']);
  const url = server.url;
  await server.stop();

  // Without the server's configuration online scores stay off: this win stays on the machine.
  const during = play(game, url, [...TO_1_1, ...SOLVE]);
  assert.equal(during.boardStatus, 'COMPLETED');
  const waiting = outboxSize(game);
  assert.ok(waiting > 0, 'what was made while the server was down waits in the outbox');
  assert.ok(during.log.some((l) => l.level === 'warning' && /^server: no answer/.test(l.text)),
    JSON.stringify(during.log));

  server = await serverAt(data, server.port);
  try {
    const after = play(game, url, [...TO_1_1, ...SOLVE]);
    assert.equal(outboxSize(game), 0);
    assertStoredOnceInOrder(storedEvents(data), [...before.events, ...during.events, ...after.events]);
    assert.deepEqual(query(serverDb(data), 'SELECT level, last_moves FROM scores'), [{ level: 'LEVEL_1_1', last_moves: 2 }]);
  } finally {
    await server.stop();
  }
});
