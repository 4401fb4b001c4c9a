// Reads the game's translations (translations/*_en.ts, Qt's XML) into one JSON table for the page:
// { "en": { context: { source: translation } } }, every source the Japanese text as the programs
// mark it. Usage: node translations.mjs OUTPUT.json TS_FILE...
import { readFileSync, writeFileSync } from "node:fs";

const Entities = { amp: "&", lt: "<", gt: ">", quot: '"', apos: "'" };

function decode(text) {
  return text.replace(/&(#x[0-9a-fA-F]+|#[0-9]+|[a-z]+);/g, (whole, name) => {
    if (name[0] === "#")
      return String.fromCodePoint(name[1] === "x" ? parseInt(name.slice(2), 16) : parseInt(name.slice(1), 10));
    if (!(name in Entities)) throw new Error(`unknown entity ${whole}`);
    return Entities[name];
  });
}

const [output, ...files] = process.argv.slice(2);
if (!output || files.length === 0) {
  console.error("usage: node translations.mjs OUTPUT.json TS_FILE...");
  process.exit(2);
}
const english = {};
for (const file of files) {
  const xml = readFileSync(file, "utf8");
  for (const [, body] of xml.matchAll(/<context>([\s\S]*?)<\/context>/g)) {
    const context = decode(/<name>([\s\S]*?)<\/name>/.exec(body)[1]);
    const table = (english[context] ??= {});
    for (const [, message] of body.matchAll(/<message>([\s\S]*?)<\/message>/g)) {
      const source = /<source>([\s\S]*?)<\/source>/.exec(message);
      const translation = /<translation(?:\s[^>]*)?>([\s\S]*?)<\/translation>/.exec(message);
      // An unfinished message has no English yet: the page shows its source, as the desktop does.
      if (!source || !translation || /<translation[^>]*type="(unfinished|obsolete|vanished)"/.test(message))
        continue;
      table[decode(source[1])] = decode(translation[1]);
    }
  }
}
writeFileSync(output, JSON.stringify({ en: english }));
