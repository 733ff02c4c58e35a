// Keeps the game in the browser for visits without a network. The build lists the files of
// this version (their names carry their content's hash) and names the cache after them; the
// page registers this worker once all of them have arrived, so keeping them takes them from the
// browser's HTTP cache rather than downloading them again. Files of the version are answered
// from the cache; the page itself is asked of the network first, the kept one when there is
// none. A new version's cache replaces the old once it is complete.
'use strict';
const version = '@SKARROW_VERSION@';
const kept = @SKARROW_KEPT@;
const cacheName = 'skarrow-' + version;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(cacheName).then((cache) => cache.addAll(kept))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys().then((names) => Promise.all(names
    .filter((name) => name.startsWith('skarrow-') && name !== cacheName)
    .map((name) => caches.delete(name)))).then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== location.origin) return;
  if (request.mode === 'navigate') {
    event.respondWith(fetch(request).then((response) => {
      if (response.ok) {
        const copy = response.clone();
        caches.open(cacheName).then((cache) => cache.put('./', copy));
      }
      return response;
    }).catch(() => caches.match('./', { cacheName })));
    return;
  }
  event.respondWith(caches.match(request, { cacheName })
    .then((found) => found || fetch(request)));
});
