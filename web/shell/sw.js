// Keeps the page playable offline: the page's own files are kept on install, the data
// packages the page used are kept as it asks, and everything is answered from the cache
// first. A new build has a new version, and its install replaces the old cache.
'use strict';
const VERSION = '@VERSION@';
const CACHE = 'starlane-' + VERSION;
const SHELL = ['./', 'index.html', 'loader.js', 'manifest.webmanifest', 'starlane.js',
  'starlane.wasm', 'packs.json', 'icons/starlane-64.png', 'icons/starlane-192.png',
  'icons/starlane-512.png'];

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    await cache.addAll(SHELL);
    // The start package too: every screen needs it.
    const index = await (await cache.match('packs.json')).json();
    await cache.addAll(index.packs.filter((p) => p.load === 'start').map((p) => p.file));
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const key of await caches.keys())
      if (key.startsWith('starlane-') && key !== CACHE) await caches.delete(key);
    await self.clients.claim();
  })());
});

// The page names the packages it loaded (its pictures' set depends on its screen).
self.addEventListener('message', (event) => {
  const files = event.data && event.data.keep;
  if (!Array.isArray(files)) return;
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    for (const f of files) if (!(await cache.match(f))) await cache.add(f).catch(() => {});
  })());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    const hit = await cache.match(request, { ignoreSearch: true });
    if (hit) return hit;
    const response = await fetch(request);
    if (response.ok && /\/data-[^/]*\.bin$/.test(new URL(request.url).pathname))
      cache.put(request, response.clone());
    return response;
  })());
});
