// Writes the site's service worker (sw.js) from its source, with the list of the site's files it
// keeps for play without a network and a version made of their contents: every file of the folder
// but the worker itself and the script's source map.
// Usage: node service-worker.mjs SOURCE SITE_FOLDER
import { createHash } from "node:crypto";
import { readFileSync, readdirSync, writeFileSync } from "node:fs";
import path from "node:path";

const [source, site] = process.argv.slice(2);
const files = readdirSync(site, { recursive: true, withFileTypes: true })
  .filter((entry) => entry.isFile())
  .map((entry) => path.relative(site, path.join(entry.parentPath ?? entry.path, entry.name)).split(path.sep).join("/"))
  .filter((name) => name !== "sw.js" && !name.endsWith(".map"))
  .sort();
const hash = createHash("sha256");
for (const name of files) hash.update(name).update("\0").update(readFileSync(path.join(site, name)));
const worker = readFileSync(source, "utf8")
  .replace('["__FILES__"]', JSON.stringify(files))
  .replace("__VERSION__", hash.digest("hex").slice(0, 16));
writeFileSync(path.join(site, "sw.js"), worker);
