// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
// Keeps the whole site, so the game plays offline after the first visit. Any change to the site's
// content names a new cache; the old one is dropped once the new one is in place.
'use strict';
const CACHE = 'quindle-@QUINDLE_SITE_HASH@';
const FILES = [
    './', 'index.html', 'quindle.js', 'quindle.wasm',
    'fonts/QuindleSans-Regular.woff2', 'fonts/QuindleSans-Bold.woff2',
    'manifest.webmanifest', 'quindle-32.png', 'quindle-256.png',
];

self.addEventListener('install', event => {
    event.waitUntil(caches.open(CACHE).then(cache => cache.addAll(FILES))
        .then(() => self.skipWaiting()));
});

self.addEventListener('activate', event => {
    event.waitUntil(caches.keys().then(names => Promise.all(
        names.filter(name => name !== CACHE).map(name => caches.delete(name))))
        .then(() => self.clients.claim()));
});

// A language's catalogue is fetched only by a player who speaks it, and the page asks for it to be
// kept then, with the faces of its letters where it has faces of its own, so that the game speaks
// it offline too.
const LANGUAGE_FACES = '@QUINDLE_LANGUAGE_FACES@'.split(' ').filter(Boolean);

function keptWith(catalogue) {
    const language = catalogue.slice('locale/'.length, -'.mo'.length);
    return [catalogue, ...LANGUAGE_FACES.filter(face => face.endsWith(`-${language}.woff2`))];
}

self.addEventListener('message', event => {
    const wanted = event.data && event.data.keep;
    if (typeof wanted === 'string' && /^locale\/[A-Za-z_]+\.mo$/.test(wanted)) {
        event.waitUntil(caches.open(CACHE).then(cache => Promise.all(keptWith(wanted).map(
            file => cache.match(file).then(kept => kept || cache.add(file))))));
    }
});

self.addEventListener('fetch', event => {
    if (event.request.method !== 'GET') {
        return;
    }
    event.respondWith(caches.match(event.request, {ignoreSearch: true})
        .then(cached => cached || fetch(event.request)));
});
