// The commands as the desktop window has them, one entry each: the tool button and the menu item
// that show it, with the button's glyph, its hint, description, caption and keys. The texts are
// the Japanese sources, translated where they are shown (context kilu::TMainForm).
import { ButtonGlyph, Command } from "./core";

// A key as the desktop names it ("Ctrl+R", "F1"): `key` is the KeyboardEvent's key, compared
// without case; `anyShift` for a key typed with or without Shift.
export interface KeySpec {
  ctrl: boolean;
  shift: boolean;
  key: string;
  anyShift?: boolean;
}

export interface CommandEntry {
  command: Command;
  button?: string;
  glyph?: ButtonGlyph;
  menuItem?: string;
  hint?: string;
  description?: string;
  caption?: string;
  keys: KeySpec[];
  repeats?: boolean;
}

const ctrl = (key: string, shift = false): KeySpec => ({ ctrl: true, shift, key });
const plain = (key: string): KeySpec => ({ ctrl: false, shift: false, key });

// The plain keys play (piece letters, 1-8, arrows, Enter, Space, Escape), so the commands take
// Ctrl and function keys; Backspace is the take-back's and H the hint's. Only the take-back, undo
// and redo repeat while their key is held.
export const CommandTable: CommandEntry[] = [
  { command: Command.ChooseRectangle, button: "BtnHebi", glyph: ButtonGlyph.Hebi, menuItem: "mnuRect", hint: "長方形選択",
    description: "盤の長方形を選び直し、新しいゲームを始めます", caption: "長方形選択(&R)...", keys: [ctrl("R")] },
  { command: Command.About, button: "BtnAbort", glyph: ButtonGlyph.Abort, menuItem: "mnuAbort", hint: "バージョン情報",
    description: "バージョン情報を表示します", caption: "バージョン情報(&A)...", keys: [ctrl("I")] },
  { command: Command.Help, button: "BtnHelp", glyph: ButtonGlyph.Help, menuItem: "mnuMokuji", hint: "ヘルプ",
    description: "ヘルプの目次を開きます", caption: "目次(&C)...", keys: [plain("F1")] },
  { command: Command.Keys, menuItem: "mnuKeys", caption: "キー操作一覧(&K)...", keys: [] },
  { command: Command.Analyse, button: "BtnAuto", glyph: ButtonGlyph.Auto, hint: "自動解析", description: "今の駒組みから完成形を自動で探します",
    keys: [ctrl("A")] },
  { command: Command.CreatorName, button: "BtnUty", glyph: ButtonGlyph.Uty, menuItem: "mnuUser", hint: "作成者名変更",
    description: "完成形に記録する作成者名を変更します", caption: "ユーザー名変更(&N)...", keys: [ctrl("U")] },
  { command: Command.Save, button: "BtnSave", glyph: ButtonGlyph.Save, menuItem: "mnuSave", hint: "完成形保存",
    description: "完成した盤を完成形として保存します", caption: "完成形保存(&S)...", keys: [ctrl("S")] },
  { command: Command.BrowseShapes, button: "BtnLoad", glyph: ButtonGlyph.Load, menuItem: "mnuEturan", hint: "完成形閲覧",
    description: "保存した完成形を閲覧します", caption: "完成形閲覧(&L)...", keys: [ctrl("L")] },
  { command: Command.ClearBoard, button: "BtnNew", glyph: ButtonGlyph.New, menuItem: "mnuNew", hint: "初期表示",
    description: "盤をクリアし、駒Ｘを置く位置からやり直します", caption: "盤のクリア(&C)...", keys: [ctrl("N")] },
  { command: Command.TakeBack, button: "BtnBack", glyph: ButtonGlyph.Back, hint: "前に置いた駒削除", description: "最後に置いた駒を盤から取り除きます",
    keys: [plain("Backspace")], repeats: true },
  { command: Command.Quit, button: "BtnQuit", glyph: ButtonGlyph.Quit, hint: "アプリ終了", description: "キルーを終了します", keys: [ctrl("Q")] },
  { command: Command.BrowseAnswers, button: "BtnEturan", glyph: ButtonGlyph.Eturan, hint: "全回答閲覧", description: "この開始位置の全回答を閲覧します",
    keys: [ctrl("E")] },
  // The file menu's quit asks nothing, so it is not the quit button's command and has no key.
  { command: Command.Quit, menuItem: "mnuQuit", caption: "終了(&X)", keys: [] },
  // Of the menu items only the hint has a tool tip of its own.
  { command: Command.Hint, menuItem: "mnuHint", hint: "この形から完成できる数と、次に置く駒と場所", caption: "ヒント(&H)",
    keys: [plain("H")] },
  { command: Command.Undo, menuItem: "mnuUndo", caption: "元に戻す(&Z)", keys: [ctrl("Z")], repeats: true },
  { command: Command.Redo, menuItem: "mnuRedo", caption: "やり直し(&Y)", keys: [ctrl("Z", true), ctrl("Y")], repeats: true },
  { command: Command.Mirror, button: "MirrBtn", keys: [ctrl("M")] },
];

// The tool buttons left to right along the bottom panel, as on the desktop; the answers' button
// lies over the board picture and the mirror's is the board's own.
export const ToolButtonIds = ["BtnHebi", "BtnAbort", "BtnHelp", "BtnAuto", "BtnUty", "BtnSave", "BtnLoad", "BtnNew",
                              "BtnBack", "BtnQuit"];
export const AnswersButtonId = "BtnEturan";

export function entryOfButton(id: string): CommandEntry {
  return CommandTable.find((entry) => entry.button === id)!;
}

export function entryOfMenuItem(id: string): CommandEntry {
  return CommandTable.find((entry) => entry.menuItem === id)!;
}

// A key's name as the desktop's menus and tool tips show it.
export function keyText(key: KeySpec): string {
  const name = key.key.length === 1 ? key.key.toUpperCase() : key.key;
  return `${key.ctrl ? "Ctrl+" : ""}${key.shift ? "Shift+" : ""}${name}`;
}

export function keyMatches(key: KeySpec, event: KeyboardEvent): boolean {
  if (event.altKey || event.metaKey || event.ctrlKey !== key.ctrl) return false;
  if (!key.anyShift && event.shiftKey !== key.shift) return false;
  return event.key.toLowerCase() === key.key.toLowerCase();
}

// The command entry a key gives, or null: the menu's quit has no key, so the button's entry answers.
export function entryOfKey(event: KeyboardEvent): CommandEntry | null {
  return CommandTable.find((entry) => entry.keys.some((key) => keyMatches(key, event))) ?? null;
}
