// The site in headless Chromium as a phone (390 x 844 CSS pixels at 3x, touch): real
// touches through the DevTools protocol move the characters, progress lands in
// localStorage in its stored form and survives a reload, rotation keeps touches on the
// right cells, and the game plays offline once it has been opened.
//
// usage: node e2e.mjs SITE_DIR
import test from 'node:test';
import assert from 'node:assert/strict';
import { findChromium, loadPlaywright, serve, launch, state, framesPass, swipe, press } from './lib.mjs';

const siteDir = process.argv[2];
const chromium = findChromium();
const playwright = loadPlaywright();
const missing = !chromium ? 'Debian\'s chromium is not installed (scripts/setup installs it)'
  : !playwright ? 'playwright-core is not installed (scripts/setup runs npm ci in tests/web)' : null;
if (missing) console.log('SKIPPED: the browser tests need a browser: ' + missing);

// Level 1-1 is solved by these two swipes (column, row from the bottom-left, direction).
const FIRST_MOVE = { x: 5, y: 6, dir: 'left' };
const SECOND_MOVE = { x: 3, y: 11, dir: 'down' };
const SOLVED_1_1 = '{"value":[{"move":2,"level":101,"isBestMoved":true}]}';

async function waitForBoard(page, query = '?scene=4&level=101') {
  await page.goto(site.url + query);
  await page.waitForFunction(() => window.SlideLabWeb && window.Module && Module.calledRun &&
    SlideLabWeb.firstBoardFrame() !== null && SlideLabWeb.spritesReady(), null, { timeout: 20000 });
}

// The atlases and pictures of their own the page asked for before the performance mark, and
// after it.
async function picturesAround(page, mark) {
  return page.evaluate((name) => {
    const shown = performance.getEntriesByName(name)[0].startTime;
    const asked = SlideLabWeb.picturesAsked();
    return {
      before: asked.filter((p) => p.at <= shown).map((p) => p.file),
      after: asked.filter((p) => p.at > shown).map((p) => p.file),
    };
  }, mark);
}

// Polls a test of the test's own records (console lines the page wrote) until it holds.
async function until(test, what, timeout = 10000) {
  const end = Date.now() + timeout;
  while (!test()) {
    assert.ok(Date.now() < end, 'timed out: ' + what);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

function pieceAt(s, x, y) {
  return s.pieces.find((p) => p.tile && p.tile[0] === x && p.tile[1] === y && /player/i.test(p.asset));
}

// The canvas pixel under a CSS point, as [r, g, b].
function pixel(page, at) {
  return page.evaluate(({ x, y }) => {
    const canvas = document.getElementById('canvas');
    const ratio = canvas.width / canvas.clientWidth;
    const d = canvas.getContext('2d').getImageData(Math.round(x * ratio), Math.round(y * ratio), 1, 1).data;
    return [d[0], d[1], d[2]];
  }, at);
}
// The characters of 1-1 are red O's; floor tiles are pale blue-grey.
const reddish = ([r, g, b]) => r > 150 && r > g + 60 && r > b + 60;
// Once the canvas at a CSS point passes the test, looked at frame by frame.
async function drawn(page, at, test, what) {
  const end = Date.now() + 5000;
  for (let seen = await pixel(page, at); !test(seen); seen = await pixel(page, at)) {
    assert.ok(Date.now() < end, `${what}: ${JSON.stringify(seen)} at ${JSON.stringify(at)}`);
    await framesPass(page);
  }
}

// Every piece's position is its cell's, and the slide there (0.2 s of game time from then)
// is over.
async function settle(page) {
  const since = await page.waitForFunction(() => {
    const s = SlideLabWeb.state();
    return s.pieces.every((p) => !p.position || !p.tile ||
      (Math.abs(p.position[0] - p.tile[0] * 0.625) < 1e-3 && Math.abs(p.position[1] - p.tile[1] * 0.625) < 1e-3)) &&
      s.time;
  }, null, { timeout: 5000 }).then((h) => h.jsonValue());
  await page.waitForFunction((t) => SlideLabWeb.state().time >= t + 0.25, since, { timeout: 10000 });
}

// Once the game has seen the new screen size, a few more frames for the board to be laid
// out again. A fixed wait can be too short on a loaded machine, and a swipe would then
// aim at the old cells.
async function turned(page, width, height) {
  const frame = await page.waitForFunction(([w, h]) => {
    const s = SlideLabWeb.state();
    return s.screen.width === w * 3 && s.screen.height === h * 3 && s.frame;
  }, [width, height], { timeout: 10000 });
  const seen = await frame.jsonValue();
  await page.waitForFunction((f) => SlideLabWeb.state().frame >= f + 3, seen, { timeout: 10000 });
}

let site;
let browser;
let page;
let cdp;

test('the site in a phone browser', { skip: missing ? missing : false }, async (t) => {
  site = await serve(siteDir);
  browser = await launch(playwright, chromium);
  t.after(async () => { await browser.close(); site.stop(); });
  page = browser.context.pages()[0] || await browser.context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  const refused = [];
  page.on('response', (r) => { if (r.status() >= 400) refused.push(r.status() + ' ' + r.url()); });
  cdp = await browser.context.newCDPSession(page);
  // The canvas as it was when the page marked the board shown, to be looked at later.
  await page.addInitScript(() => {
    const mark = performance.mark.bind(performance);
    performance.mark = (name, ...rest) => {
      if (name === 'slidelab:board' && !window.boardMarked) {
        const source = document.getElementById('canvas');
        const copy = document.createElement('canvas');
        copy.width = source.width;
        copy.height = source.height;
        copy.getContext('2d').drawImage(source, 0, 0);
        window.boardMarked = copy;
      }
      return mark(name, ...rest);
    };
  });

  await t.test('loads, fills the screen at the device pixel ratio and shows the board', async () => {
    await waitForBoard(page);
    const size = await page.evaluate(() => [canvas.width, canvas.height]);
    assert.deepEqual(size, [390 * 3, 844 * 3]);
    const s = await state(page);
    assert.equal(s.scene, 'GAME');
    assert.equal(s.level, 101);
    assert.deepEqual(errors, []);
  });

  await t.test('the board\'s pictures come in one request, its scene\'s atlas', async () => {
    assert.deepEqual((await picturesAround(page, 'slidelab:board')).before, ['atlases/Game.webp']);
  });

  await t.test('the frame marked as the board shown already shows every character', async () => {
    const s = await state(page);
    const characters = s.pieces.filter((p) => /player/i.test(p.asset));
    assert.ok(characters.length > 0);
    for (const piece of characters) {
      const at = await page.evaluate(([x, y]) => SlideLabWeb.cellCenter(x, y), piece.tile);
      const seen = await page.evaluate(({ x, y }) => {
        const copy = window.boardMarked;
        const ratio = copy.width / document.getElementById('canvas').clientWidth;
        const d = copy.getContext('2d').getImageData(Math.round(x * ratio), Math.round(y * ratio), 1, 1).data;
        return [d[0], d[1], d[2]];
      }, at);
      assert.ok(reddish(seen), `the character on ${piece.tile} in the marked frame: ${JSON.stringify(seen)}`);
    }
  });

  await t.test('the manifest\'s icons are the size they say, a maskable one filling its square', async () => {
    const icons = await page.evaluate(async () => {
      const manifest = await (await fetch('manifest.webmanifest')).json();
      return Promise.all(manifest.icons.filter((icon) => icon.sizes !== 'any').map((icon) => new Promise((resolve) => {
        const image = new Image();
        image.onload = () => {
          const c = document.createElement('canvas');
          c.width = image.naturalWidth;
          c.height = image.naturalHeight;
          c.getContext('2d').drawImage(image, 0, 0);
          resolve({ ...icon, size: image.naturalWidth + 'x' + image.naturalHeight, corner: c.getContext('2d').getImageData(0, 0, 1, 1).data[3] });
        };
        image.onerror = () => resolve({ ...icon, size: 'none' });
        image.src = icon.src;
      })));
    });
    for (const icon of icons) assert.equal(icon.size, icon.sizes, icon.src);
    const maskable = icons.filter((icon) => icon.purpose.split(' ').includes('maskable'));
    assert.ok(maskable.length > 0, 'a maskable icon');
    // A mask may cut anywhere outside the middle: the picture fills the square to its corners.
    for (const icon of maskable) assert.equal(icon.corner, 255, icon.src + '\'s corner is opaque');
  });

  await t.test('a touch swipe slides the character it starts on', async () => {
    const before = await state(page);
    const piece = pieceAt(before, FIRST_MOVE.x, FIRST_MOVE.y);
    assert.ok(piece, 'a character stands on the first move\'s cell');
    const at = await page.evaluate(([x, y]) => SlideLabWeb.cellCenter(x, y), [FIRST_MOVE.x, FIRST_MOVE.y]);
    await drawn(page, at, reddish, 'the character is drawn on its cell');
    await swipe(page, cdp, FIRST_MOVE);
    await settle(page);
    const after = await state(page);
    assert.equal(pieceAt(after, FIRST_MOVE.x, FIRST_MOVE.y), undefined, 'the character left its cell');
    const moved = after.pieces.find((p) => /player/i.test(p.asset) && p.tile[1] === FIRST_MOVE.y &&
      p.tile[0] < FIRST_MOVE.x);
    assert.ok(moved, 'the character slid left along its row');
    assert.equal(after.score.currentMove, 1);
    // Both are granted by the browser some time after they are asked for.
    const sound = await page.waitForFunction(() => {
      const audio = SlideLabWeb.audio.state();
      return audio.unlocked && audio.context === 'running' && audio;
    }, null, { timeout: 5000 }).then((h) => h.jsonValue(),
      async () => assert.fail('the first touch unlocks Web Audio: ' + JSON.stringify(await page.evaluate(() => SlideLabWeb.audio.state()))));
    assert.ok(sound.unlocked);
    await page.waitForFunction(() => SlideLabWeb.awake(), null, { timeout: 5000 })
      .catch(() => assert.fail('the board holds a screen wake lock'));
    await drawn(page, at, (p) => !reddish(p), 'the old cell no longer shows it');
    const now = await page.evaluate(([x, y]) => SlideLabWeb.cellCenter(x, y), moved.tile);
    await drawn(page, now, reddish, 'it is drawn on its new cell');
  });

  await t.test('the sound pauses while the page is hidden and resumes when it is shown', async () => {
    // The page's visibility as a switch to another tab or app changes it.
    const setHidden = (hidden) => page.evaluate((h) => {
      Object.defineProperty(document, 'hidden', { configurable: true, get: () => h });
      Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (h ? 'hidden' : 'visible') });
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
    assert.equal((await page.evaluate(() => SlideLabWeb.audio.state())).context, 'running');
    await setHidden(true);
    await page.waitForFunction(() => SlideLabWeb.audio.state().context === 'suspended', null, { timeout: 5000 });
    await setHidden(false);
    await page.waitForFunction(() => SlideLabWeb.audio.state().context === 'running', null, { timeout: 5000 });
    await page.evaluate(() => { delete document.hidden; delete document.visibilityState; });
  });

  await t.test('the first visit fetches the warm-up worker once', async () => {
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 10000 });
    assert.deepEqual(site.served.filter((file) => /^\/warm_up\.js(\?|$)/.test(file)), ['/warm_up.js']);
  });

  await t.test('the game asks only for files the site has', async () => {
    // The swipe played the sliding sound; its file has had time to arrive.
    await page.waitForFunction(() => SlideLabWeb.audio.state().loaded > 0, null, { timeout: 5000 });
    assert.deepEqual(refused, []);
  });

  await t.test('solving 1-1 stores the progress in localStorage in its stored form', async () => {
    await swipe(page, cdp, SECOND_MOVE);
    await page.waitForFunction(() => SlideLabWeb.state().boardStatus === 'COMPLETED', null, { timeout: 5000 });
    await page.waitForFunction(() => localStorage.getItem('pref_game_save') !== null, null, { timeout: 5000 });
    assert.equal(await page.evaluate(() => localStorage.getItem('pref_game_save')), SOLVED_1_1);
  });

  await t.test('the page\'s state is the replay\'s dump less its log', async () => {
    const s = await state(page);
    assert.deepEqual(Object.keys(s), ['scene', 'frame', 'time', 'level', 'boardStatus', 'score', 'pieces', 'hint',
      'popups', 'prefs', 'events', 'urls', 'ui', 'audio', 'sceneName', 'screen']);
    assert.ok(s.events.includes('score'), 'the win was reported: ' + s.events.join(', '));
    assert.deepEqual(s.urls, []);
    assert.ok(s.ui.some((u) => u.path.endsWith('/BtnPause') && u.button), 'the board\'s buttons are listed');
    assert.ok(s.audio.sounds.includes('sliding-sfx'), 'the slides were heard: ' + s.audio.sounds.join(', '));
  });

  await t.test('a reload keeps the progress', async () => {
    await waitForBoard(page);
    const s = await state(page);
    assert.equal(s.prefs.pref_game_save, SOLVED_1_1);
    assert.equal(await page.evaluate(() => localStorage.getItem('pref_game_save')), SOLVED_1_1);
  });

  await t.test('after turning to landscape and back, swipes land on the right characters', async () => {
    await page.setViewportSize({ width: 844, height: 390 });
    await turned(page, 844, 390);
    assert.equal((await state(page)).screen.orientation, 2, 'landscape');
    // The backdrop keeps its shape and reaches far past the screen's edges; only the part
    // that shows is rasterised.
    await page.waitForFunction(() => SlideLabWeb.spritesReady() && SlideLabWeb.largestBitmap() > 0, null, { timeout: 5000 });
    const drawn = await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(() => {
      const canvas = document.getElementById('canvas');
      // A row and a column more where the picture's edge falls between pixels.
      done({ largest: SlideLabWeb.largestBitmap(), canvas: (canvas.width + 1) * (canvas.height + 1) });
    }))));
    assert.ok(drawn.largest <= drawn.canvas, `landscape: no picture rasterised beyond the screen: ${JSON.stringify(drawn)}`);
    await swipe(page, cdp, FIRST_MOVE);
    await settle(page);
    assert.equal(pieceAt(await state(page), FIRST_MOVE.x, FIRST_MOVE.y), undefined, 'landscape: the character slid');
    // The board's buttons stay on the screen, where a finger can press them.
    const buttons = await page.evaluate(() => SlideLabWeb.buttons());
    assert.ok(buttons.some((b) => b.endsWith('/BtnPause')), 'landscape: the board shows its buttons: ' + buttons.join(', '));
    for (const path of buttons) {
      const at = await page.evaluate((p) => SlideLabWeb.buttonCenter(p), path);
      assert.ok(at && at.x >= 0 && at.x <= 844 && at.y >= 0 && at.y <= 390, `landscape: ${path} is on the screen: ${JSON.stringify(at)}`);
    }
    await page.setViewportSize({ width: 390, height: 844 });
    await turned(page, 390, 844);
    await swipe(page, cdp, SECOND_MOVE);
    await page.waitForFunction(() => SlideLabWeb.state().boardStatus === 'COMPLETED', null, { timeout: 5000 });
  });

  await t.test('a swipe lifted in the frame the screen turns moves the character it started on', async () => {
    await waitForBoard(page);
    const at = await page.evaluate(([x, y]) => SlideLabWeb.cellCenter(x, y), [FIRST_MOVE.x, FIRST_MOVE.y]);
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [at] });
    for (let i = 1; i <= 4; ++i) {
      await framesPass(page);
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [{ x: at.x - 10 * i, y: at.y }] });
    }
    await framesPass(page);
    // The turn and the lift reach the page together: in one frame, or the lift a frame later.
    try {
      await Promise.all([page.setViewportSize({ width: 844, height: 390 }),
        cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] })]);
      await turned(page, 844, 390);
      await settle(page);
      const s = await state(page);
      assert.equal(s.score.currentMove, 1, 'the swipe is counted');
      assert.equal(pieceAt(s, FIRST_MOVE.x, FIRST_MOVE.y), undefined, 'the character slid');
      assert.ok(s.pieces.some((p) => /player/i.test(p.asset) && p.tile[1] === FIRST_MOVE.y && p.tile[0] < FIRST_MOVE.x),
        'to the left along its row');
    } finally {
      await page.setViewportSize({ width: 390, height: 844 });
      await turned(page, 390, 844);
    }
  });

  await t.test('on a desktop browser the mouse is one finger', async () => {
    await waitForBoard(page);
    const at = await page.evaluate(([x, y]) => SlideLabWeb.cellCenter(x, y), [FIRST_MOVE.x, FIRST_MOVE.y]);
    await page.mouse.move(at.x, at.y);
    await page.mouse.down();
    await page.mouse.move(at.x - 40, at.y, { steps: 4 });
    await page.mouse.up();
    await framesPass(page);
    await settle(page);
    assert.equal(pieceAt(await state(page), FIRST_MOVE.x, FIRST_MOVE.y), undefined);
  });

  await t.test('the page\'s safe-area insets are the engine\'s safe area', async () => {
    await cdp.send('Emulation.setSafeAreaInsetsOverride', { insets: { top: 47, bottom: 34, left: 0, right: 0 } });
    await waitForBoard(page);
    // Device pixels from the bottom-left corner.
    assert.deepEqual((await state(page)).screen.safeArea, [0, 34 * 3, 390 * 3, (844 - 47 - 34) * 3]);
    await cdp.send('Emulation.setSafeAreaInsetsOverride', { insets: {} });
  });

  await t.test('with the network cut after the first visit, a reload still plays', async () => {
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 10000 });
    // No server and no network: only what the service worker kept.
    site.stop();
    await browser.context.setOffline(true);
    await waitForBoard(page);
    assert.equal(await page.evaluate(() => fetch('index.html', { cache: 'no-store' }).then(() => 'served', () => 'unreachable')),
      'served', 'the service worker answers for the site');
    await swipe(page, cdp, FIRST_MOVE);
    await settle(page);
    assert.equal(pieceAt(await state(page), FIRST_MOVE.x, FIRST_MOVE.y), undefined);
    assert.deepEqual(errors, []);
  });
});

test('the scenes on a phone', { skip: missing ? missing : false }, async (t) => {
  const server = await serve(siteDir);
  const third = await launch(playwright, chromium);
  t.after(async () => { await third.close(); server.stop(); });
  const p = third.context.pages()[0] || await third.context.newPage();
  const c = await third.context.newCDPSession(p);
  // Every scene of the build list the game passes through, frame by frame.
  await p.addInitScript(() => {
    window.__scenes = [];
    const watch = () => {
      if (window.SlideLabWeb && window.Module && Module.calledRun) {
        const scene = SlideLabWeb.state().sceneName;
        if (scene && window.__scenes[window.__scenes.length - 1] !== scene) window.__scenes.push(scene);
      }
      requestAnimationFrame(watch);
    };
    requestAnimationFrame(watch);
  });

  await t.test('consent, splash and menu lead to the level book', async () => {
    await p.goto(server.url);
    await press(p, c, 'Canvas/SafeArea/PopupEuropeConsent/Root/Panel/BtnYes');
    await p.waitForFunction(() => SlideLabWeb.state().scene === 'MENU', null, { timeout: 15000 });
    await press(p, c, 'Canvas/SafeArea/UiView/BtnPlay');
    await p.waitForFunction(() => SlideLabWeb.state().sceneName === 'LevelBook' && window.__scenes.length === 4,
      null, { timeout: 15000 });
    assert.equal((await state(p)).scene, 'LEVEL');
    assert.deepEqual(await p.evaluate(() => window.__scenes), ['Consent', 'Splash', 'MainMenu', 'LevelBook']);
    // Each scene waited for its pictures: no frame was drawn with one missing.
    await p.waitForFunction(() => SlideLabWeb.scenesShown().LevelBook !== undefined, null, { timeout: 10000 });
    assert.deepEqual(Object.keys(await p.evaluate(() => SlideLabWeb.scenesShown())).sort(), ['Consent', 'LevelBook', 'MainMenu', 'Splash']);
    assert.equal(await p.evaluate(() => SlideLabWeb.draftFrames()), 0);
    // The consent window's pictures came in one request, and each later scene's in its atlas:
    // none drew a picture that no atlas holds.
    const asked = await picturesAround(p, 'slidelab:shown:Consent');
    assert.deepEqual(asked.before, ['atlases/Consent.webp']);
    assert.deepEqual(asked.after.filter((file) => !file.startsWith('atlases/')), []);
    assert.equal(await p.evaluate(() => localStorage.getItem('personalised_ads')) !== null, true,
      'the consent answer is stored');
  });

  await t.test('the back action opens the quit alert', async () => {
    await p.goto(server.url);
    await p.waitForFunction(() => SlideLabWeb.state().scene === 'MENU', null, { timeout: 15000 });
    await p.goBack();
    await p.waitForFunction(() => SlideLabWeb.state().popups.some((w) => w.window === 'ALERT_QUIT' && !w.destroyed),
      null, { timeout: 5000 });
    // The window is asked for first and built a frame later, with its buttons.
    await p.waitForFunction(() => SlideLabWeb.buttons().some((b) => b.endsWith('PopupAlertAppQuit/Panel/BtnQuit')),
      null, { timeout: 5000 });
    assert.equal(new URL(p.url()).origin, new URL(server.url).origin, 'the page stays');
  });
});

test('the browser\'s language', { skip: missing ? missing : false }, async (t) => {
  const server = await serve(siteDir);
  const german = await launch(playwright, chromium, { locale: 'de-DE' });
  t.after(async () => { await german.close(); server.stop(); });
  const p = german.context.pages()[0] || await german.context.newPage();

  await t.test('a German browser shows the game in German', async () => {
    await p.goto(server.url + '?scene=1');
    const label = 'Canvas/SafeArea/UiView/BtnPlay/Label';
    const text = await p.waitForFunction((path) => {
      if (!window.SlideLabWeb || !window.Module || !Module.calledRun) return null;
      const item = (SlideLabWeb.state().ui || []).find((u) => u.path === path);
      return item ? item.text : null;
    }, label, { timeout: 15000 });
    assert.equal(await text.jsonValue(), 'Spielen');
  });
});

test('bad input in the browser', { skip: missing ? missing : false }, async (t) => {
  const server = await serve(siteDir);
  // Without service workers, so that what the test refuses to serve stays refused.
  const second = await launch(playwright, chromium, { serviceWorkers: 'block' });
  t.after(async () => { await second.close(); server.stop(); });
  const context = second.context;

  await t.test('refused storage: the game plays on in memory, says so once, and keeps what is stored', async () => {
    const stored = '{"value":[{"move":2,"level":101,"isBestMoved":true},{"move":9,"level":102,"isBestMoved":false}]}';
    const p = await context.newPage();
    await p.goto(server.url + 'manifest.webmanifest');
    await p.evaluate((text) => localStorage.setItem('pref_game_save', text), stored);
    // As private browsing does: every use of localStorage throws.
    await p.addInitScript(() => {
      const refuse = () => { throw new DOMException('refused', 'SecurityError'); };
      window.__storedGetItem = Storage.prototype.getItem;
      Storage.prototype.getItem = refuse;
      Storage.prototype.setItem = refuse;
    });
    const warnings = [];
    p.on('console', (m) => { if (/memory only/.test(m.text())) warnings.push(m.text()); });
    await p.goto(server.url + '?scene=4&level=101');
    await p.waitForFunction(() => window.SlideLabWeb && SlideLabWeb.firstBoardFrame() !== null && SlideLabWeb.spritesReady());
    const c = await context.newCDPSession(p);
    await swipe(p, c, FIRST_MOVE);
    await settle(p);
    await swipe(p, c, SECOND_MOVE);
    await p.waitForFunction(() => SlideLabWeb.state().boardStatus === 'COMPLETED', null, { timeout: 5000 });
    await until(() => warnings.length > 0, 'the page says it keeps preferences in memory');
    // The save after the win has been tried, and said nothing more.
    await framesPass(p, 10);
    assert.equal(warnings.length, 1, 'said once: ' + warnings.join(' | '));
    assert.equal(await p.evaluate(() => window.__storedGetItem.call(localStorage, 'pref_game_save')), stored);
    await p.close();
  });

  // A page of the site with localStorage holding `items` alone, its console lines kept.
  async function withStorage(items) {
    const p = await context.newPage();
    await p.goto(server.url + 'manifest.webmanifest');
    await p.evaluate((entries) => {
      localStorage.clear();
      for (const [key, value] of entries) localStorage.setItem(key, value);
    }, Object.entries(items));
    const lines = [];
    p.on('console', (m) => lines.push(m.type() + ' ' + m.text()));
    await p.goto(server.url + '?scene=4&level=101');
    await p.waitForFunction(() => window.SlideLabWeb && SlideLabWeb.firstBoardFrame() !== null);
    return { p, lines };
  }
  const TYPES = 'slidelab_pref_types';
  const SAVED_102 = '{"value":[{"move":9,"level":102,"isBestMoved":false}]}';

  await t.test('a damaged storage index is rebuilt from the keys present, and said', async () => {
    const { p, lines } = await withStorage({ pref_game_save: SAVED_102, personalised_ads: '0',
      [TYPES]: '{"pref_game_save":"string","personalised_ads":"int"' });
    const s = await p.evaluate(() => SlideLabWeb.state());
    assert.equal(s.prefs.pref_game_save, SAVED_102, 'the progress is read');
    assert.equal(s.prefs.personalised_ads, 0, 'the consent answer is read');
    await until(() => lines.some((l) => /rebuilt/.test(l)), 'the rebuilt index is said');
    const said = lines.filter((l) => /rebuilt/.test(l));
    assert.equal(said.length, 1);
    assert.match(said[0], /^warning .*"slidelab_pref_types" could not be read \(it held ".*personalised_ads.*"\); it is rebuilt from the 2 keys found: .*"pref_game_save" \(string\)/);
    assert.ok(!lines.some((l) => /memory only|refuses/.test(l)), 'storage is not said to be refused: ' + lines.join(' | '));
    assert.deepEqual(JSON.parse(await p.evaluate((key) => localStorage.getItem(key), TYPES)),
      { pref_game_save: 'string', personalised_ads: 'int' });
    // And the game goes on writing it.
    const c = await context.newCDPSession(p);
    await swipe(p, c, FIRST_MOVE);
    await settle(p);
    await swipe(p, c, SECOND_MOVE);
    await p.waitForFunction((text) => localStorage.getItem('pref_game_save') === text,
      '{"value":[{"move":9,"level":102,"isBestMoved":false},{"move":2,"level":101,"isBestMoved":true}]}', { timeout: 5000 });
    await p.close();
  });

  await t.test('a saved game its index entry does not let us read is kept aside, with an error naming it', async () => {
    const cases = [
      { name: 'no entry', index: '{"personalised_ads":"int"}', why: /does not list it/ },
      { name: 'an int', index: '{"pref_game_save":"int","personalised_ads":"int"}', why: /lists it as "int"/ },
      { name: 'no index', index: null, why: /does not list it/ },
    ];
    for (const { name, index, why } of cases) {
      const items = { pref_game_save: SAVED_102, personalised_ads: '1' };
      if (index !== null) items[TYPES] = index;
      const { p, lines } = await withStorage(items);
      await until(() => lines.some((l) => /^error /.test(l)), name + ': an error is said');
      const errors = lines.filter((l) => /^error /.test(l));
      assert.equal(errors.length, 1, name + ': ' + errors.join(' | '));
      assert.match(errors[0], /"pref_game_save" could not be read/, name);
      assert.match(errors[0], why, name);
      assert.match(errors[0], /kept under "pref_game_save_unreadable"/, name);
      assert.equal((await p.evaluate(() => SlideLabWeb.state())).prefs.pref_game_save_unreadable, SAVED_102, name);
      // The next win writes the save anew; what was there stays kept.
      const c = await context.newCDPSession(p);
      await swipe(p, c, FIRST_MOVE);
      await settle(p);
      await swipe(p, c, SECOND_MOVE);
      await p.waitForFunction((text) => localStorage.getItem('pref_game_save') === text, SOLVED_1_1, { timeout: 5000 });
      assert.equal(await p.evaluate(() => localStorage.getItem('pref_game_save_unreadable')), SAVED_102, name);
      await p.close();
    }
  });

  // Pictures that do not load (the board's atlas) are drawn from their SVG; one with neither
  // is said once and left out, and the board still plays.
  for (const { lost, said } of [
    { lost: ['picture'], said: 0 },
    { lost: ['picture', 'svg'], said: 1 },
  ]) {
    await t.test(`a character without its ${lost.join(' and ')}: said ${said} times, the board still plays`, async () => {
      const p = await context.newPage();
      await p.route('**/atlases/Game.webp', (route) => route.fulfill({ status: 404, body: '' }));
      if (lost.includes('svg')) {
        await p.route('**/sprites.json', async (route) => {
          const response = await route.fetch();
          const sprites = await response.json();
          delete sprites['player-o'];
          await route.fulfill({ response, json: sprites });
        });
      }
      const warnings = [];
      p.on('console', (m) => { if (/player-o/.test(m.text())) warnings.push(m.text()); });
      await p.goto(server.url + '?scene=4&level=101');
      await p.waitForFunction(() => window.SlideLabWeb && SlideLabWeb.firstBoardFrame() !== null);
      const c = await context.newCDPSession(p);
      const at = await p.evaluate(([x, y]) => SlideLabWeb.cellCenter(x, y), [FIRST_MOVE.x, FIRST_MOVE.y]);
      if (said === 0) await drawn(p, at, reddish, 'the character is drawn from its SVG');
      else await until(() => warnings.length > 0, 'the missing picture is said');
      await swipe(p, c, FIRST_MOVE);
      await settle(p);
      assert.equal(pieceAt(await p.evaluate(() => SlideLabWeb.state()), FIRST_MOVE.x, FIRST_MOVE.y), undefined);
      assert.equal(warnings.length, said, warnings.join(' | '));
      await p.close();
    });
  }

  await t.test('the day\'s level is made in the level worker; without one, on the page, said once', async () => {
    for (const { worker, warnings } of [
      { worker: true, warnings: [] },
      { worker: false, warnings: [/^warning \[warning\] The level worker failed \(.+\): levels are made on the frame$/] },
    ]) {
      const p = await context.newPage();
      await p.goto(server.url + 'manifest.webmanifest');
      await p.evaluate(() => localStorage.clear());
      const asked = [];
      p.on('request', (r) => { if (/level_worker\.js$/.test(r.url())) asked.push(r.url()); });
      if (!worker) await p.route(/level_worker\.js$/, (route) => route.fulfill({ status: 404, body: '' }));
      const lines = [];
      p.on('console', (m) => lines.push(m.type() + ' ' + m.text()));
      await p.goto(server.url);
      const c = await context.newCDPSession(p);
      await press(p, c, 'Canvas/SafeArea/PopupEuropeConsent/Root/Panel/BtnYes');
      await p.waitForFunction(() => SlideLabWeb.state().scene === 'MENU', null, { timeout: 15000 });
      await press(p, c, 'Canvas/SafeArea/UiView/BtnDaily');
      await until(() => lines.some((l) => /Level made: \d+ moves, proven optimal/.test(l)), 'the level is made');
      assert.equal(asked.length, 1, 'the worker is fetched once');
      const said = lines.filter((l) => /level worker/.test(l));
      assert.equal(said.length, warnings.length, said.join(' | '));
      warnings.forEach((pattern, k) => assert.match(said[k], pattern));
      await p.close();
    }
  });

  await t.test('a browser without WebAssembly gets a page that says what it needs', async () => {
    const p = await context.newPage();
    const errors = [];
    p.on('pageerror', (error) => errors.push(error.message));
    p.on('console', (message) => { if (message.type() === 'error') errors.push(message.text()); });
    await p.addInitScript(() => { delete window.WebAssembly; });
    await p.goto(server.url);
    await p.waitForFunction(() => document.body.className === 'ended');
    await p.waitForLoadState('load');
    assert.match(await p.textContent('#message'), /has no WebAssembly\. It needs a current browser with JavaScript and WebAssembly/);
    assert.deepEqual(errors, []);
    await p.close();
  });
});

test('typing on a phone', { skip: missing ? missing : false }, async (t) => {
  const server = await serve(siteDir);
  const phone = await launch(playwright, chromium, { serviceWorkers: 'block' });
  t.after(async () => { await phone.close(); server.stop(); });
  const p = phone.context.pages()[0] || await phone.context.newPage();
  const c = await phone.context.newCDPSession(p);
  const box = () => p.evaluate(() => {
    const element = SlideLabWeb.textInput && SlideLabWeb.textInput.element();
    return element && { value: element.value, focused: document.activeElement === element };
  });

  await t.test('the feedback window puts a focused text box under its field', async () => {
    await p.goto(server.url + '?scene=4&level=101');
    await p.waitForFunction(() => window.SlideLabWeb && window.Module && Module.calledRun &&
      SlideLabWeb.firstBoardFrame() !== null, null, { timeout: 20000 });
    await press(p, c, 'Canvas/SafeArea/GameUiView/BtnPause');
    await press(p, c, 'PopupCanvas/PopupMain/PopupPause/Panel/BtnFeedback');
    await p.waitForFunction(() => SlideLabWeb.textInput.element() !== null, null, { timeout: 10000 });
    // A finger on the field lands on the text box, as it does to open a phone's keyboard.
    const at = await p.evaluate(() => {
      const r = SlideLabWeb.textInput.element().getBoundingClientRect();
      return { x: r.left + r.width / 2, y: r.top + r.height / 2, width: r.width, height: r.height };
    });
    assert.ok(at.width > 100 && at.height > 100, 'the box covers the field: ' + JSON.stringify(at));
    await c.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [at] });
    await c.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    assert.deepEqual(await box(), { value: '', focused: true });
  });

  await t.test('keys, Backspace, a composition and Enter send the message with its label', async () => {
    await p.keyboard.type('Lovely levels, more pleasd');
    await p.keyboard.press('Backspace');
    await p.keyboard.insertText('e! Tr\u00e8s ');
    // A paste, as the phone's clipboard does it.
    await phone.context.grantPermissions(['clipboard-read', 'clipboard-write']);
    await p.evaluate(() => navigator.clipboard.writeText('bien '));
    await p.keyboard.press('ControlOrMeta+V');
    // An input method composes a character, shown by the game but not yet typed, then
    // commits it.
    await c.send('Input.imeSetComposition', { text: '\u304b', selectionStart: 1, selectionEnd: 1 });
    await p.waitForFunction(() => SlideLabWeb.textInput.composition() === '\u304b', null, { timeout: 5000 });
    await c.send('Input.insertText', { text: '\u304b' });
    await p.waitForFunction(() => SlideLabWeb.textInput.composition() === '', null, { timeout: 5000 });
    assert.equal((await box()).value, 'Lovely levels, more please! Tr\u00e8s bien \u304b');
    await p.keyboard.press('Enter');
    await p.waitForFunction(() => SlideLabWeb.feedback().length > 0, null, { timeout: 5000 });
    assert.deepEqual(await p.evaluate(() => SlideLabWeb.feedback()),
      [{ message: 'Lovely levels, more please! Tr\u00e8s bien \u304b', labels: ['android'] }]);
    assert.ok(!(await state(p)).popups.some((w) => w.window === 'ALERT_QUIT' && !w.destroyed),
      'Backspace in the box is not the back key');
  });

  await t.test('the sent form takes the box and its keyboard away; the thank-you closes', async () => {
    await p.waitForFunction(() => SlideLabWeb.textInput.element() === null, null, { timeout: 5000 });
    assert.ok(await p.evaluate(() => document.getElementById('text-input').style.display === 'none' &&
      document.activeElement !== document.getElementById('text-input')));
    await press(p, c, 'FeedbackWidget/BtnDone');
  });

  await t.test('the box keeps what the field keeps: no more than its 2000 bytes', async () => {
    await press(p, c, 'Canvas/SafeArea/GameUiView/BtnPause');
    await press(p, c, 'PopupCanvas/PopupMain/PopupPause/Panel/BtnFeedback');
    await p.waitForFunction(() => SlideLabWeb.textInput.element() !== null, null, { timeout: 10000 });
    assert.deepEqual(await box(), { value: '', focused: true }, 'a new message starts empty');
    // 1999 bytes, then a two-byte letter that does not fit and the rest of a paste.
    await p.keyboard.insertText('x'.repeat(1999) + '\u00e9 and more');
    await p.waitForFunction(() => SlideLabWeb.textInput.element().value.length === 1999, null, { timeout: 5000 });
    await press(p, c, 'FeedbackWidget/BtnClose');
    await p.waitForFunction(() => SlideLabWeb.textInput.element() === null, null, { timeout: 5000 });
    assert.equal((await p.evaluate(() => SlideLabWeb.feedback())).length, 1, 'closing sends nothing');
  });
});
