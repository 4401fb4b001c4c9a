// The settings file (name, zoom, language) kept in the browser's local storage: put into the core's
// file system before the game starts, and back into the storage each time the game writes it, as
// the desktop writes it when it quits. The storage holds the file's own bytes, code page 932, one
// character a byte, so the file the page keeps is the file the desktop reads.
import type { Core, PageGame } from "./core";
import { MainForm, tr } from "./i18n";
import { SettingsSave } from "./generated/coreEnums";
import { tell } from "./messageBox";

export const SettingsFolder = "/settings";
const SettingsFile = `${SettingsFolder}/ZUVAD16.INI`;
const StorageKey = "kilu/ZUVAD16.INI";


// The zoom in percent and the language (0 Japanese, 1 English) the page shows; the page changes
// them and calls keepSettings.
export const pageSettings = { zoom: 100, language: 0 };

function bytesOf(text: string): Uint8Array {
  const bytes = new Uint8Array(text.length);
  for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i) & 0xff;
  return bytes;
}

function textOf(bytes: Uint8Array): string {
  let text = "";
  for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
  return text;
}

// The file as the storage has it now (another page of the same site may have written it since).
function restoreFile(core: Core) {
  const stored = localStorage.getItem(StorageKey);
  if (stored !== null) core.FS.writeFile(SettingsFile, bytesOf(stored));
}

// Before the game starts: the folder, and the file when the storage has one.
export function restoreSettings(core: Core) {
  core.FS.mkdir(SettingsFolder);
  restoreFile(core);
}

// After the game started: the zoom and language it read.
export function readPageSettings(game: PageGame) {
  Object.assign(pageSettings, game.settings());
}

// Writes the settings as the desktop does at its end: what this page changed laid over the file
// as the storage holds it now. A stored value that is no settings file is left as it is, and said.
export function keepSettings(core: Core, game: PageGame) {
  restoreFile(core);
  const outcome = game.keepSettings(pageSettings.zoom, pageSettings.language);
  if (outcome === SettingsSave.NotSettings) {
    void tell(tr(MainForm, "%1 は設定ファイルではないので、書き換えませんでした。", "ZUVAD16.INI"));
    return;
  }
  try {
    if (outcome !== SettingsSave.Saved) throw new Error(`the core could not write ${SettingsFile}`);
    localStorage.setItem(StorageKey, textOf(core.FS.readFile(SettingsFile)));
  } catch (error) {
    console.warn(error);
    void tell(tr(MainForm, "設定ファイル %1 に書き込めませんでした。", "ZUVAD16.INI"));
  }
}
