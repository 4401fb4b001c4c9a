// The page's dialogs and the help panel: their texts in the language in use, the creator-name
// dialog with its refusal of characters code page 932 cannot hold, the About box and the help,
// read from the same help files as the desktop's, beside the window.
import { Language, caption, language, setCaption, tr } from "./i18n";
import { tell } from "./messageBox";

// The texts of the page's own markup: data-text (the caption, with its mnemonic, which Alt presses
// in an open dialog), data-label and data-description, each "context|Japanese source".
export function translateMarkup(root: ParentNode) {
  const source = (value: string) => {
    const at = value.indexOf("|");
    return tr(value.slice(0, at), value.slice(at + 1));
  };
  for (const element of root.querySelectorAll<HTMLElement>("[data-text]")) {
    const text = source(element.dataset.text!);
    setCaption(element, text);
    const { mnemonic } = caption(text);
    element.dataset.mnemonic = mnemonic;
    if (mnemonic) element.setAttribute("aria-keyshortcuts", `Alt+${mnemonic.toUpperCase()}`);
    else element.removeAttribute("aria-keyshortcuts");
  }
  for (const element of root.querySelectorAll<HTMLElement>("[data-label]"))
    element.setAttribute("aria-label", source(element.dataset.label!));
  for (const element of root.querySelectorAll<HTMLElement>("[data-description]"))
    element.setAttribute("aria-description", source(element.dataset.description!));
}

// Alt and a button's underlined letter presses it in the dialog open, as on the desktop: in the
// message box when it is open over another dialog.
document.addEventListener("keydown", (event) => {
  const dialog = document.querySelector("#message-box[open]") ?? document.querySelector("dialog[open]");
  if (!dialog || !event.altKey || event.ctrlKey || event.metaKey) return;
  const letter = event.key.toLowerCase();
  const button = [...dialog.querySelectorAll<HTMLButtonElement>("button[data-mnemonic]")].find(
    (candidate) => candidate.dataset.mnemonic === letter);
  if (!button) return;
  event.preventDefault();
  event.stopPropagation();
  button.click();
}, true);

// A character as the refusal shows it: itself when it has a glyph of its own, else its code, since
// a space, a joiner or a lone mark would show as nothing between the brackets.
function shown(character: string): string {
  if (/^[\p{N}\p{L}\p{P}\p{S}]$/u.test(character)) return character;
  return `U+${character.codePointAt(0)!.toString(16).toUpperCase().padStart(4, "0")}`;
}

export function unusableCharactersText(characters: string): string {
  const list = [...characters].map((c) => `「${shown(c)}」`).join("");
  return tr("kilu::TUserDlg", "この文字は名前に使えまへん！\n%1", list);
}

// The creator-name dialog: OK hands the name to `take`, which returns the characters the name
// cannot hold (empty once it took the name); the dialog stays open while there are any.
export function editUserName(current: string, take: (name: string) => string, closed: () => void) {
  const dialog = document.getElementById("user-dialog") as HTMLDialogElement;
  const field = document.getElementById("EditUser") as HTMLInputElement;
  const form = dialog.querySelector("form")!;
  field.value = current;
  const submit = (event: SubmitEvent) => {
    if ((event.submitter as HTMLButtonElement | null)?.value === "") return;
    // An empty name keeps the one there is, as the desktop's dialog does.
    if (field.value === "") return;
    const unusable = take(field.value);
    if (unusable === "") return;
    event.preventDefault();
    // Then the player changes the name where it stands, beginning at the first character named.
    void tell(unusableCharactersText(unusable)).then(() => {
      const first = [...unusable][0];
      const at = field.value.indexOf(first);
      field.focus();
      if (at >= 0) field.setSelectionRange(at, at + first.length);
    });
  };
  form.addEventListener("submit", submit);
  dialog.addEventListener("close", () => {
    form.removeEventListener("submit", submit);
    closed();
  }, { once: true });
  dialog.showModal();
  field.select();
}

export function showAboutBox(version: string, closed: () => void) {
  const dialog = document.getElementById("about-dialog") as HTMLDialogElement;
  setAboutVersion(version);
  dialog.addEventListener("close", closed, { once: true });
  dialog.showModal();
  (document.getElementById("OKButton") as HTMLButtonElement).focus();
}

export function setAboutVersion(version: string) {
  (document.getElementById("Version") as HTMLElement).textContent = tr("kilu::TAboutBox", "Version %1", version);
}

// The desktop's help files (Redad16.eve, Redad16_en.eve), as the page's build copies them: named
// .html, so that any static server gives them as pages.
export const HelpFileName = "Redad16.html";
export const EnglishHelpFileName = "Redad16_en.html";
export const HelpContentsAnchor = "CONTENTS";
export const HelpKeysAnchor = "KEYS";

// The help panel, at topic `anchor` of the help in the language in use.
export class HelpPanel {
  private readonly panel = document.getElementById("help") as HTMLElement;
  private readonly frame = document.getElementById("help-frame") as HTMLIFrameElement;
  private readonly title = document.getElementById("help-title") as HTMLElement;
  private topic = HelpContentsAnchor;

  constructor(private readonly folder: string, private readonly closed: () => void) {
    document.getElementById("help-close")!.addEventListener("click", () => this.hide());
    this.frame.addEventListener("load", () => this.showTitle());
    this.panel.addEventListener("keydown", (event) => {
      if (event.key === "Escape") this.hide();
    });
  }

  isOpen(): boolean {
    return !this.panel.hidden;
  }

  show(anchor: string) {
    this.topic = anchor;
    const file = language() === Language.English ? EnglishHelpFileName : HelpFileName;
    this.panel.hidden = false;
    const next = new URL(`${this.folder}/${file}#${anchor}`, document.baseURI).href;
    if (this.frame.src === next) this.frame.contentWindow?.location.replace(next);
    else this.frame.src = next;
    this.showTitle();
  }

  hide() {
    if (this.panel.hidden) return;
    this.panel.hidden = true;
    this.closed();
  }

  // A new language shows the other file, at the topic it was opened at.
  retranslate() {
    if (this.isOpen()) this.show(this.topic);
    else this.showTitle();
  }

  private showTitle() {
    let title = "";
    try {
      title = this.frame.contentDocument?.title ?? "";
    } catch {
      title = "";
    }
    const text = title !== "" && !this.frame.src.endsWith("about:blank") ? title : tr("kilu::HelpWindow", "キルー ヘルプ");
    this.title.textContent = text;
    this.frame.title = text;
    (document.getElementById("help-close") as HTMLElement).setAttribute("aria-label", "×");
  }
}
