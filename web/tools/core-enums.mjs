// Writes the core's enumerations the page passes numbers of as TypeScript const enums, read from
// the C++ headers, so the page's numbers cannot drift from the core's.
// Usage: node core-enums.mjs OUT.ts SOURCE-ROOT
import { readFileSync, writeFileSync } from "node:fs";
import path from "node:path";

// Header under src/core, the C++ name, the page's name.
const Enums = [
  ["game/Command.h", "Command", "Command"],
  ["game/Command.h", "WindowStep", "WindowStep"],
  ["game/Command.h", "Browser", "BrowserKind"],
  ["game/Scene.h", "PaletteLook", "PaletteLook"],
  ["game/Scene.h", "MirrorKind", "MirrorKind"],
  ["game/PlayInput.h", "PlayKey", "PlayKey"],
  ["game/GameView.h", "FolderProblem", "FolderProblem"],
  ["game/GameView.h", "Question", "Question"],
  ["files/Language.h", "Language", "Language"],
  ["files/SettingsFile.h", "SettingsSave", "SettingsSave"],
  ["files/ShapeImport.h", "ShapeImportResult", "ShapeImportResult"],
  ["pictures/ButtonGlyphPictures.h", "ButtonGlyph", "ButtonGlyph"],
];

const [out, root] = process.argv.slice(2);
if (!out || !root) {
  console.error("usage: core-enums.mjs OUT.ts SOURCE-ROOT");
  process.exit(2);
}

// The enumerators of `enum class name` in the header's text, in order; the core numbers them
// from 0 without gaps, and an enumerator with a value of its own is refused rather than guessed.
function enumerators(text, name, where) {
  const found = new RegExp(`enum\\s+class\\s+${name}\\b[^{;]*\\{([^}]*)\\}`).exec(text);
  if (!found) throw new Error(`${where}: no enum class ${name}`);
  const body = found[1].replace(/\/\/[^\n]*/g, "").replace(/\/\*[\s\S]*?\*\//g, "");
  const names = body.split(",").map((s) => s.trim()).filter((s) => s !== "");
  for (const item of names) {
    if (!/^[A-Za-z_]\w*$/.test(item)) throw new Error(`${where}: ${name}: "${item}" is not a plain enumerator`);
  }
  return names;
}

let ts = "// Written by web/tools/core-enums.mjs from the core's headers; not edited by hand.\n";
for (const [header, cppName, tsName] of Enums) {
  const file = path.join(root, "src/core", header);
  const names = enumerators(readFileSync(file, "utf8"), cppName, file);
  ts += `\n// ${cppName} in src/core/${header}.\nexport const enum ${tsName} {\n`;
  ts += names.map((item, value) => `  ${item} = ${value},\n`).join("");
  ts += "}\n";
}
writeFileSync(out, ts);
