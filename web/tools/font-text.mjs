// Writes every character the page can show in its own font: the printable ASCII (names, numbers),
// the texts of its markup and scripts, and both languages of the translation table, one file of
// text for pyftsubset to cut the Mincho font down to.
// Usage: node font-text.mjs OUTPUT.txt TRANSLATIONS.json FILE...
import { readFileSync, writeFileSync } from "node:fs";

const [output, translations, ...files] = process.argv.slice(2);
const characters = new Set();
const add = (text) => {
  for (const character of text) if (character >= " ") characters.add(character);
};
for (let code = 0x20; code < 0x7f; ++code) characters.add(String.fromCharCode(code));
for (const file of files) add(readFileSync(file, "utf8"));
for (const table of Object.values(JSON.parse(readFileSync(translations, "utf8")).en))
  for (const [source, english] of Object.entries(table)) add(source + english);
writeFileSync(output, [...characters].sort().join(""));
