// The tool buttons and their keys as the desktop window has them: each button is named by its
// hint, which assistive technology reads too.
import { Command } from "./core";

export interface ToolButton {
  command: Command;
  id: string;
  hint: string;
}

// Left to right along the bottom panel, as on the desktop.
export const ToolButtons: ToolButton[] = [
  { command: Command.ChooseRectangle, id: "BtnHebi", hint: "長方形選択" },
  { command: Command.About, id: "BtnAbort", hint: "バージョン情報" },
  { command: Command.Help, id: "BtnHelp", hint: "ヘルプ" },
  { command: Command.Analyse, id: "BtnAuto", hint: "自動解析" },
  { command: Command.CreatorName, id: "BtnUty", hint: "作成者名変更" },
  { command: Command.Save, id: "BtnSave", hint: "完成形保存" },
  { command: Command.BrowseShapes, id: "BtnLoad", hint: "完成形閲覧" },
  { command: Command.ClearBoard, id: "BtnNew", hint: "初期表示" },
  { command: Command.TakeBack, id: "BtnBack", hint: "前に置いた駒削除" },
  { command: Command.Quit, id: "BtnQuit", hint: "アプリ終了" },
];

// Over the board picture.
export const AnswersButton: ToolButton = { command: Command.BrowseAnswers, id: "BtnEturan", hint: "全回答閲覧" };

// The commands' keys: Ctrl with a letter, or a plain key.
export function commandOfKey(event: KeyboardEvent): Command | null {
  if (event.altKey || event.metaKey) return null;
  if (!event.ctrlKey) {
    if (event.key === "F1") return Command.Help;
    if (event.key === "Backspace") return Command.TakeBack;
    if (event.key === "h" || event.key === "H") return Command.Hint;
    return null;
  }
  switch (event.key.toLowerCase()) {
    case "r": return Command.ChooseRectangle;
    case "i": return Command.About;
    case "a": return Command.Analyse;
    case "u": return Command.CreatorName;
    case "s": return Command.Save;
    case "l": return Command.BrowseShapes;
    case "n": return Command.ClearBoard;
    case "q": return Command.Quit;
    case "e": return Command.BrowseAnswers;
    case "m": return Command.Mirror;
    case "y": return Command.Redo;
    case "z": return event.shiftKey ? Command.Redo : Command.Undo;
    default: return null;
  }
}
