// The site's service worker: it keeps every file of the site (the page, the program, the string
// tables, the font, the help book) in a cache named by the build, and answers the site's requests
// from that cache, so that the page opens, and its help book too, without a network.
// scripts/web/offline.mjs writes BUILD (a hash of every file of the site) and FILES above this
// text, so that a new build is a new worker: the browser installs it at the next visit, it takes
// over at once and deletes the caches of older builds, and the visit after that is the new build
// throughout, never a page of one build with files of another.
/* global BUILD, FILES */
const CACHE = `zymvera-${BUILD}`;

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    // From the server, past the browser's HTTP cache, which may still hold an older build.
    await cache.addAll(FILES.map((f) => new Request(f, { cache: 'reload' })));
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith('zymvera-') && name !== CACHE) await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== self.location.origin) return;
  // The page's address may carry a language (?lang=es): the file is the same. (Matched in the
  // build's cache without opening it: a worker replaced while it answers must not make again
  // the cache its successor deleted.)
  event.respondWith(caches.match(request, { cacheName: CACHE, ignoreSearch: true })
    .then((kept) => kept || fetch(request)));
});
