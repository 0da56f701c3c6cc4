// Keeps the game's files so that it plays without a network once it has been opened.
// The build fills in the version and the file list.
'use strict';

const CACHE = 'slidelab-@VERSION@';
const FILES = @FILES@;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith('slidelab-') && n !== CACHE)
      .map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

// The game's own files from the cache first (they change only with a new version); the
// page itself with any query (?scene=...) is the same cached page.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  // The game's server, even one under this origin, is asked afresh every time.
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin ||
      request.headers.has('Authorization')) return;
  const navigation = request.mode === 'navigate';
  event.respondWith(caches.open(CACHE).then((cache) =>
    cache.match(navigation ? './' : request, { ignoreSearch: navigation }).then((hit) =>
      hit || fetch(request).then((response) => {
        if (response.ok && !navigation) cache.put(request, response.clone());
        return response;
      }).catch(() => hit || Response.error()))));
});
