// The page's level worker: makes the levels the game asks for off the page's thread. A request
// is {id, request}, its text "VISIT SEED_HIGH SEED_LOW MIN MAX MOLECULE"; the answer {id, text},
// the level's text or "error: " and why none could be made. Failing to start, it answers
// {failed} once.
'use strict';

let ready = null;
const pending = [];
self.Module = {
  locateFile: (name) => name,
  onRuntimeInitialized: () => {
    ready = Module.cwrap('slidelab_answer_level_request', 'string', ['string']);
    for (const request of pending.splice(0)) answer(request);
  },
  onAbort: (what) => postMessage({ failed: String(what) }),
};

function answer({ id, request }) {
  postMessage({ id, text: ready(String(request)) });
}

self.onmessage = (message) => {
  if (ready) answer(message.data);
  else pending.push(message.data);
};

try {
  importScripts('slidelab-level-worker.js');
} catch (error) {
  postMessage({ failed: String(error && error.message || error) });
}
