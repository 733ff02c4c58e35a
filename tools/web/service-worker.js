// Keeps the game in the browser for visits without a network. The build lists the files of
// this version (their names carry their content's hash) and names the cache after them; the
// page registers this worker once all of them have arrived, so keeping them takes them from the
// browser's HTTP cache rather than downloading them again.
// A cache holds one version whole or is not used: the page kept is the one that names this
// version, and a last entry ("whole") is written only once every file is in. An install cut
// short leaves no whole cache, and the worker before it goes on starting its own version.
// The page itself is asked of the network first and never stored from there (it may be a newer
// version than this worker's files); without a network the newest whole version starts.
'use strict';
const version = '@SKARROW_VERSION@';
const kept = @SKARROW_KEPT@;
// The files with a gzip copy (NAME.gz), which the page asks for where the host compresses
// nothing: kept as whichever of the two the page fetched, found in the HTTP cache.
const packed = @SKARROW_PACKED@;
const cacheName = 'skarrow-' + version;
const wholeMark = 'whole';

async function keepThisVersion() {
  const cache = await caches.open(cacheName);
  try {
    const response = await fetch('./', { cache: 'no-cache' });
    const page = response.ok ? await response.text() : '';
    if (!page.includes(`<meta name="skarrow-version" content="${version}">`))
      throw new Error('the server has another version of the page now');
    await cache.put('./', new Response(page, { headers: response.headers }));
    await cache.addAll(kept.filter((name) => name !== './' && !packed.includes(name)));
    for (const name of packed) await keepEither(cache, name);
    await cache.put(wholeMark, new Response(JSON.stringify({ version, at: Date.now() })));
  } catch (e) {
    await caches.delete(cacheName);
    throw e;
  }
}

// NAME or NAME.gz, whichever the browser has already; the smaller copy from the network else.
async function keepEither(cache, name) {
  for (const copy of [name + '.gz', name]) {
    const there = await fetch(copy, { cache: 'only-if-cached', mode: 'same-origin' }).catch(() => null);
    if (there && there.ok) return cache.put(copy, there);
  }
  const response = await fetch(name + '.gz');
  if (!response.ok) throw new Error(`the server answered ${response.status} for ${name}.gz`);
  return cache.put(name + '.gz', response);
}

// A file kept only as its gzip copy, inflated (unless the host sent it as gzip on the wire, and
// the browser inflated it already).
async function inflated(copy) {
  if (copy.headers.get('Content-Encoding')) return new Response(copy.body, { headers: copy.headers });
  const headers = new Headers(copy.headers);
  headers.delete('Content-Length');
  return new Response(copy.body.pipeThrough(new DecompressionStream('gzip')), { headers });
}

// The caches holding a version whole, the newest first.
async function wholeCaches() {
  const found = [];
  for (const name of await caches.keys()) {
    if (!name.startsWith('skarrow-')) continue;
    const mark = await (await caches.open(name)).match(wholeMark);
    if (mark) found.push({ name, at: (await mark.json()).at });
  }
  return found.sort((a, b) => b.at - a.at).map((c) => c.name);
}

self.addEventListener('install', (event) => {
  event.waitUntil(keepThisVersion().then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys().then((names) => Promise.all(names
    .filter((name) => name.startsWith('skarrow-') && name !== cacheName)
    .map((name) => caches.delete(name)))).then(() => self.clients.claim()));
});

async function keptPage() {
  for (const name of await wholeCaches()) {
    const page = await (await caches.open(name)).match('./');
    if (page) return page;
  }
  return Response.error();
}

// A file of this version, else of any whole version (names carry their content's hash, so a
// copy under the same name is the same file), as kept or inflated from its kept gzip copy; else
// from the network.
async function keptFile(request) {
  const gzipCopy = request.url + '.gz';
  const others = (await wholeCaches()).filter((name) => name !== cacheName);
  for (const name of [cacheName, ...others]) {
    if (!(await caches.has(name))) continue;
    const cache = await caches.open(name);
    const found = await cache.match(request);
    if (found) return found;
    const copy = await cache.match(gzipCopy);
    if (copy) return inflated(copy);
  }
  return fetch(request);
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== location.origin) return;
  if (request.mode === 'navigate') {
    event.respondWith(fetch(request).catch(() => keptPage()));
    return;
  }
  event.respondWith(keptFile(request));
});
