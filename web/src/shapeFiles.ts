// The ファイル menu's shape files: the start cell's saved boards downloaded as its VIDER*.ANS file,
// the very bytes the game keeps, and such a file from the desktop (or another browser) merged into
// them by the same-shape rule. Either says what became of it in a message box, as the desktop
// tells its file problems.
import type { Core, PageGame } from "./core";
import { Language, language, tr } from "./i18n";
import { ShapeImportResult as ImportResult } from "./generated/coreEnums";
import { BoxIcon, tell } from "./messageBox";


const NothingSaved = "まだ完成形が保存されていない！";
const ImportPath = "/import.ANS";

// Whether the game has a start cell whose boards the two items act on.
export function shapeFileChosen(game: PageGame): boolean {
  return game.shapeFile().name !== "";
}

export function exportShapeFile(core: Core, game: PageGame) {
  const { name, path } = game.shapeFile();
  if (name === "") return;
  let bytes: Uint8Array;
  try {
    bytes = core.FS.readFile(path);
  } catch {
    bytes = new Uint8Array();
  }
  if (bytes.length === 0) {
    void tell(tr("GameTexts", NothingSaved));
    return;
  }
  const link = document.createElement("a");
  link.href = URL.createObjectURL(new Blob([bytes as Uint8Array<ArrayBuffer>], { type: "application/octet-stream" }));
  link.download = name;
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 0);
}

// The page's own texts, in the language in use.
function importMessage(result: { result: number; added: number; alreadyStored: number }, from: string, into: string) {
  const english = language() === Language.English;
  switch (result.result as ImportResult) {
    case ImportResult.Merged: {
      const { added, alreadyStored: stored } = result;
      if (english)
        return `${added} saved boards read from ${from}.` +
               (stored > 0 ? ` ${stored} boards of shapes saved already were left out.` : "");
      return `${from} から完成形を ${added} 件読み込みました。` +
             (stored > 0 ? `同形が保存済みの ${stored} 件は読み込みませんでした。` : "");
    }
    case ImportResult.NotShapeFile:
      return english ? `${from} is no file of saved boards, so nothing was read.`
                     : `${from} は完成形ファイルではないので、読み込みませんでした。`;
    case ImportResult.DamagedTail:
      return english ? `The end of ${from} is damaged, so nothing was read.`
                     : `${from} は末尾が壊れているので、読み込みませんでした。`;
    case ImportResult.OtherStart:
      return english ? `${from} holds the boards of another start cell, so nothing was read. This start cell's file is ${into}.`
                     : `${from} は別の開始位置の完成形ファイルなので、読み込みませんでした。この開始位置のファイルは ${into} です。`;
    default:
      return english ? `${into} could not be written.` : `${into} に書き込めませんでした。`;
  }
}

// Merges the file the player picked; `stored` runs once what was added is in the browser's storage.
// Resolved once the player closed the message that tells what became of the file.
export async function importShapeFile(core: Core, game: PageGame, file: File, stored: () => Promise<void>) {
  const { name } = game.shapeFile();
  if (name === "") return;
  core.FS.writeFile(ImportPath, new Uint8Array(await file.arrayBuffer()));
  const result = game.importShapeFile(ImportPath, file.name);
  core.FS.unlink(ImportPath);
  if (result.added > 0) await stored();
  await tell(importMessage(result, file.name, name),
             result.result === ImportResult.Merged ? BoxIcon.Information : BoxIcon.Warning);
}
