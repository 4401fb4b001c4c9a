// The page's texts in the player's language. Every text is written in Japanese, as the programs
// mark it, under the context the desktop's translation files file it under; English comes from
// those same files (translations/*_en.ts), read into a table when the page is built.
import table from "./generated/translations.json";
import type { GameText } from "./core";
import { Language } from "./generated/coreEnums";
export { Language };


const English: Record<string, Record<string, string>> = table.en;
let current = Language.Japanese;
const listeners: (() => void)[] = [];

export function language(): Language {
  return current;
}

// Puts `next` in use and has every listener set its texts again.
export function useLanguage(next: Language) {
  current = next;
  document.documentElement.lang = next === Language.English ? "en" : "ja";
  for (const listener of listeners) listener();
}

export function onLanguageChange(listener: () => void) {
  listeners.push(listener);
}

// The source as the language in use has it; the source itself where no translation gives one.
export function tr(context: string, source: string, ...args: string[]): string {
  let text = current === Language.English ? (English[context]?.[source] ?? source) : source;
  // Each %n once, filled after the translation, as the desktop's QString::arg does.
  args.forEach((arg, index) => {
    text = text.replace(`%${index + 1}`, () => arg);
  });
  return text;
}

export function gameText(text: GameText): string {
  if (text.source === "") return "";
  const args = text.secondArgument !== "" ? [text.argument, text.secondArgument] : text.argument !== "" ? [text.argument] : [];
  return tr(text.context, text.source, ...args);
}

// A caption with its mnemonic ("長方形選択(&R)...", "&Board Size..."): the text without the
// ampersand, and the letter after it.
export interface Caption {
  text: string;
  mnemonic: string;
  at: number;
}

export function caption(marked: string): Caption {
  const at = marked.search(/&[^&]/);
  if (at < 0) return { text: marked.replace(/&&/g, "&"), mnemonic: "", at: -1 };
  return { text: marked.slice(0, at) + marked.slice(at + 1), mnemonic: marked[at + 1].toLowerCase(), at };
}

// Fills `element` with a caption, its mnemonic underlined as a desktop menu shows it.
export function setCaption(element: HTMLElement, marked: string) {
  const { text, at } = caption(marked);
  element.replaceChildren();
  if (at < 0) {
    element.textContent = text;
    return;
  }
  const letter = document.createElement("u");
  letter.textContent = text[at];
  element.append(text.slice(0, at), letter, text.slice(at + 1));
}

export const MainForm = "kilu::TMainForm";
