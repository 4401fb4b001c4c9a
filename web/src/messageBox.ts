// The page's one message box, as the desktop's: the program's title as its caption, an icon beside
// the text, and the desktop's buttons in their order — はい and いいえ for a question, はい the default
// (Return) and いいえ Escape's; OK alone for a message, the default and Escape's. Alt and a button's
// underlined letter presses it (dialogs.ts). The box is modal: the page under it takes no clicks,
// and the window no keys while a dialog is open. Each answer comes once the box has closed and the
// focus is back where it was, so that what the answer leads to may open the box again; a box asked
// for while one is open opens after it.
import { caption, setCaption, tr } from "./i18n";

export const enum BoxIcon {
  Information = "information",
  Question = "question",
  Warning = "warning",
}

// The desktop's button texts (GameMessageBox) and its caption (the application's title).
const ButtonContext = "kilu::GameMessageBox";
const Buttons = { yes: "はい(&Y)", no: "いいえ(&N)", ok: "OK" } as const;
type ButtonName = keyof typeof Buttons;

interface Request {
  text: string;
  icon: BoxIcon;
  buttons: ButtonName[];
  escape: ButtonName;
  answered: (button: ButtonName) => void;
}

const dialog = document.getElementById("message-box") as HTMLDialogElement;
const captionElement = document.getElementById("message-box-caption") as HTMLElement;
const textElement = document.getElementById("message-box-text") as HTMLElement;
const iconElement = document.getElementById("message-box-icon") as HTMLElement;
const buttonRow = document.getElementById("message-box-buttons") as HTMLElement;

const waiting: Request[] = [];
let shown: Request | null = null;
let focusBefore: HTMLElement | null = null;

export function messageBoxOpen(): boolean {
  return shown !== null;
}

// A Yes/No question; true for はい.
export function askYesNo(text: string, icon: BoxIcon): Promise<boolean> {
  return new Promise((resolve) =>
    request({ text, icon, buttons: ["yes", "no"], escape: "no", answered: (button) => resolve(button === "yes") }));
}

// A message with OK; resolved once it was closed.
export function tell(text: string, icon = BoxIcon.Warning): Promise<void> {
  return new Promise((resolve) => request({ text, icon, buttons: ["ok"], escape: "ok", answered: () => resolve() }));
}

function request(next: Request) {
  waiting.push(next);
  if (!shown) showNext();
}

function showNext() {
  const next = waiting.shift();
  if (!next) return;
  shown = next;
  focusBefore = document.activeElement instanceof HTMLElement ? document.activeElement : null;
  captionElement.textContent = tr("kilu::Prompter", "キルー ZUVAD16.EXE");
  textElement.textContent = next.text;
  iconElement.replaceChildren(iconPicture(next.icon));
  iconElement.dataset.icon = next.icon;
  buttonRow.replaceChildren(...next.buttons.map((name) => makeButton(name)));
  dialog.style.inset = "";
  dialog.style.margin = "";
  dialog.showModal();
  if (next.buttons.includes("yes")) placeBesideWindow();
  // The first button is the default, as the desktop's.
  (buttonRow.firstElementChild as HTMLButtonElement).focus();
}

function makeButton(name: ButtonName): HTMLButtonElement {
  const button = document.createElement("button");
  button.type = "button";
  button.id = `message-box-${name}`;
  const text = tr(ButtonContext, Buttons[name]);
  setCaption(button, text);
  const { mnemonic } = caption(text);
  if (mnemonic) {
    button.dataset.mnemonic = mnemonic;
    button.setAttribute("aria-keyshortcuts", `Alt+${mnemonic.toUpperCase()}`);
  }
  button.addEventListener("click", () => close(name));
  return button;
}

function close(button: ButtonName) {
  const request = shown;
  if (!request) return;
  shown = null;
  dialog.close();
  if (focusBefore?.isConnected) focusBefore.focus();
  focusBefore = null;
  request.answered(button);
  // What the answer led to may have asked already; else the next one waiting.
  if (!shown) showNext();
}

// A question is about the board, which stays in sight while the player answers: the box opens
// beside the window, at its top, where the page has room; else in the middle, as a message does.
function placeBesideWindow() {
  const main = document.getElementById("window")!.getBoundingClientRect();
  const left = main.right + 8;
  if (left + dialog.offsetWidth > document.documentElement.clientWidth) return;
  dialog.style.inset = `${Math.max(main.top, 0)}px auto auto ${left}px`;
  dialog.style.margin = "0";
}

// A press on the box but on its buttons, or on the page under it, leaves the focus on the button
// that has it.
dialog.addEventListener("mousedown", (event) => {
  if (!(event.target as Element).closest("button")) event.preventDefault();
});

// Escape closes the box by its escape button. The browser may close the box at a second Escape
// without asking (no cancel event): it is answered the same.
dialog.addEventListener("cancel", (event) => {
  event.preventDefault();
  if (shown) close(shown.escape);
});
dialog.addEventListener("close", () => {
  if (shown && !dialog.open) close(shown.escape);
});

// The icons, drawn small and plain in the manner of the desktop's: a round one with "i" or "?", a
// yellow triangle with "!".
const SvgSpace = "http://www.w3.org/2000/svg";

function shape(name: string, attributes: Record<string, string | number>): SVGElement {
  const element = document.createElementNS(SvgSpace, name);
  for (const [key, value] of Object.entries(attributes)) element.setAttribute(key, String(value));
  return element;
}

function iconPicture(icon: BoxIcon): SVGElement {
  const picture = shape("svg", { width: 32, height: 32, viewBox: "0 0 32 32", "aria-hidden": "true" });
  if (icon === BoxIcon.Warning) {
    picture.append(
      shape("path", { d: "M16 2 L30.5 28.5 H1.5 Z", fill: "#ffd800", stroke: "#000000", "stroke-width": 1.5,
                      "stroke-linejoin": "round" }),
      shape("rect", { x: 14.5, y: 10, width: 3, height: 11, fill: "#000000" }),
      shape("rect", { x: 14.5, y: 23, width: 3, height: 3, fill: "#000000" }),
    );
    return picture;
  }
  picture.append(shape("circle", { cx: 16, cy: 16, r: 14, fill: "#ffffff", stroke: "#000080", "stroke-width": 2 }));
  if (icon === BoxIcon.Information) {
    picture.append(
      shape("rect", { x: 14.5, y: 7, width: 3, height: 3, fill: "#000080" }),
      shape("rect", { x: 14.5, y: 12, width: 3, height: 13, fill: "#000080" }),
    );
  } else {
    picture.append(
      shape("path", { d: "M11 12 A5 5 0 1 1 18.5 16.3 C16.8 17.3 16 18 16 20.5", fill: "none", stroke: "#000080",
                      "stroke-width": 3, "stroke-linecap": "square" }),
      shape("rect", { x: 14.5, y: 23, width: 3, height: 3, fill: "#000080" }),
    );
  }
  return picture;
}
