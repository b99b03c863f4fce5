// The game offline: the page's files are cached when the game first runs,
// and served from that cache from then on, network or not. Every build has
// its own version (web/package.py writes it in), so a new build installs
// its files beside the old ones and, once it takes over, deletes the old
// cache whole: a phone never mixes the files of two builds.
'use strict';
const version = '@VERSION@';
const files = /*@FILES@*/ [];
const cacheName = `outwit-${version}`;

self.addEventListener('install', (event) => {
  // Revalidated, not fetched twice: the page has just downloaded them.
  event.waitUntil(caches.open(cacheName)
    .then((cache) => cache.addAll(files.map((file) => new Request(file, { cache: 'no-cache' }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith('outwit-') && name !== cacheName)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  // The page's own address carries its options (?scene=...): the same page.
  event.respondWith(caches.open(cacheName)
    .then((cache) => cache.match(request, { ignoreSearch: true }))
    .then((cached) => cached || fetch(request)));
});
