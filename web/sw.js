// The page's offline copy. Every file of this site the page fetches is kept, the newest copy winning (network
// first), and served from here when the network is off, so a second visit plays without one. The page's own
// small files are fetched at install: they load before the worker runs the page.
"use strict";
const CACHE = "vetgame";
const SHELL = [
  "./", "index.html", "page.js", "manifest.webmanifest", "icon.svg", "icon-192.png", "icon-512.png", "turn_phone.svg",
  "pictures/loading_background.svg", "pictures/loading_picture.svg", "pictures/loading_bar_frame.svg",
  "pictures/loading_bar_fill.svg", "pictures/loading_offline.svg",
];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(SHELL)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => event.waitUntil(self.clients.claim()));

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== location.origin) return;
  event.respondWith(
    fetch(request)
      .then((reply) => {
        if (reply.ok) {
          const copy = reply.clone();
          event.waitUntil(caches.open(CACHE).then((cache) => cache.put(request, copy)));
        }
        return reply;
      })
      .catch(() =>
        caches.match(request, {ignoreSearch: true})
          .then((kept) => kept || (request.mode === "navigate" ? caches.match("index.html") : Response.error()))));
});
