// Lets the page start without a connection once it has been played: every file the page asks
// for is fetched from the network first (so an update is never hidden behind an old copy) and
// kept; when the network cannot answer, the kept copy is used.
'use strict';
var KEPT = 'gillbound-page';

self.addEventListener('install', function () { self.skipWaiting(); });
self.addEventListener('activate', function (event) { event.waitUntil(self.clients.claim()); });

self.addEventListener('fetch', function (event) {
  var request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(fetch(request).then(function (response) {
    if (response.ok) {
      var copy = response.clone();
      event.waitUntil(caches.open(KEPT).then(function (kept) { return kept.put(request, copy); }));
    }
    return response;
  }).catch(function (failure) {
    return caches.match(request).then(function (kept) { return kept || Promise.reject(failure); });
  }));
});
