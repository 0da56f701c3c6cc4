// The game's code compiled off the page's main thread, then its start-up run once more here
// with the page faked, while the page runs it for real. The browser compiles each wasm
// function on its first call, on the thread that calls it; the page gets this worker's
// module, so what is compiled here is shared, and the page's main thread finds most of its
// start-up code ready. Nothing done here reaches the page: the worker has no canvas,
// storage, sound or network of the game's.
'use strict';

const compiled = WebAssembly.compileStreaming(fetch('slidelab-web.wasm', { credentials: 'same-origin' }))
  .catch(() => fetch('slidelab-web.wasm', { credentials: 'same-origin' }).then((response) => {
    if (!response.ok) throw new Error(response.status + ' ' + response.statusText);
    return response.arrayBuffer();
  }).then((bytes) => WebAssembly.compile(bytes)));

// Sent as soon as it is compiled: a message from the page would wait until the page's busy
// main thread has seen this script start. The page's query comes as this worker's name, not
// in its address, which stays the one the offline copy fetches: one download, not two.
const failed = (error) => {
  postMessage({ error: String(error && error.message || error) });
  throw error;
};
const shared = compiled.then((module) => {
  try {
    postMessage({ module });
  } catch (error) {
    failed(error);  // a module that cannot be shared: the page compiles its own
  }
  return module;
}, failed);
// The game's script is read and run while the wasm still streams in, so that the start-up
// begins the moment the module is there.
warmUp(shared, self.name);

function warmUp(moduleReady, query) {
  const options = new URLSearchParams(query);
  // Enough frames for the first scene to be built and drawn; then the worker ends.
  const FRAMES = 20;
  const LIFETIME_MS = 5000;
  let frames = 0;
  const idle = () => {};
  const target = { addEventListener: idle, removeEventListener: idle, getBoundingClientRect: () => ({ left: 0, top: 0 }) };
  // What the game's script reads of the page.
  self.window = self;
  self.document = { currentScript: null, title: '', querySelector: () => target };
  self.devicePixelRatio = 3;
  self.screen = {};
  self.requestAnimationFrame = (tick) => {
    if (++frames <= FRAMES) setTimeout(() => tick(performance.now()), 0); else close();
    return frames;
  };
  // The page side of the backend (web_runtime.js), doing nothing: a phone-sized screen, the
  // scene and level the page asked for, storage refused.
  self.SlideLabWeb = {
    readScreen(heap32, index) { heap32.set([1170, 2532, 0, 0, 1170, 2532, 0], index); },
    takeBack: () => false,
    startOption(name, fallback) {
      const value = parseInt(options.get(name), 10);
      return Number.isFinite(value) ? value : fallback;
    },
    prefs: { load: () => null, apply: () => false },
    audio: { playSound: idle, playMusic: idle, stopMusic: idle, setMusicMuted: idle },
    registerSprite: idle,
    present: idle,
    keepAwake: idle,
    openURL: idle,
    quit: () => close(),
    frameDone: idle,
    sceneChanged: idle,
    mark: idle,
    log: idle,
  };
  self.Module = {
    print: idle,
    printErr: idle,
    onAbort: () => close(),
    instantiateWasm(imports, receive) {
      moduleReady.then((module) => WebAssembly.instantiate(module, imports)
        .then((instance) => receive(instance, module))).catch(() => close());
      return {};
    },
  };
  setTimeout(() => close(), LIFETIME_MS);
  try {
    importScripts('slidelab-web.js');
  } catch (error) {
    close();
  }
}
