// The page's service worker: every file of the site kept in one cache when it installs, and each
// request of the site answered from there, so that the page, once loaded, plays without a network.
// The build writes the list of files and a version that changes with any of them; a new version
// is a new cache, and the old one goes once the new one is in use.
const Files = ["__FILES__"];
const Cache = "kilu-__VERSION__";

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(Cache).then((cache) => cache.addAll(Files)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((name) => name.startsWith("kilu-") && name !== Cache).map((name) => caches.delete(name))))
      .then(() => self.clients.claim()),
  );
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  // The site's folder itself is its index page.
  const url = new URL(request.url);
  const wanted = url.pathname.endsWith("/") ? new URL("index.html", url) : url;
  event.respondWith(
    caches.open(Cache).then((cache) =>
      cache.match(wanted.href, { ignoreSearch: true }).then((kept) => kept ?? fetch(request))),
  );
});
