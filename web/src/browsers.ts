// The two record browsers beside the window, as the desktop's TShowPat and TShowAll show them: the
// saved boards of the start cell and the answers of the start cell's range, one at a time, with
// the same captions, places, scroll bar steps and keys; the answers' one with the player's finds
// ("発見 k / N"), the mark of a found answer and 未発見のみ. They are modeless: the window keeps
// its keys while one is open.
import type { AnswerProgress, BrowserTexts, PageGame } from "./core";
import { put } from "./draw";
import { caption, setCaption, tr } from "./i18n";
import { BrowserKind } from "./generated/coreEnums";
export { BrowserKind };

const MarkColour = "#cc0000";

interface Place {
  left: number;
  top: number;
  width: number;
  height: number;
}

function place(element: HTMLElement, { left, top, width, height }: Place) {
  Object.assign(element.style, { left: `${left}px`, top: `${top}px`, width: `${width}px`, height: `${height}px` });
}

// One browser's frame: the caption bar, the client area of the rectangle's size, the picture,
// the scroll bar and "閉る(&C)".
abstract class RecordBrowser {
  readonly frame = document.createElement("section");
  protected readonly client = document.createElement("div");
  protected readonly picture = document.createElement("canvas");
  protected readonly scroll = document.createElement("input");
  protected readonly close = document.createElement("button");
  private readonly title = document.createElement("div");
  protected texts: BrowserTexts | null = null;
  // Whether a record is shown: its board is the one the core read for this browser last.
  protected hasBoard = false;
  // The picture's size in design pixels, the desktop's browser's.
  protected pictureSize = { width: 0, height: 0 };

  constructor(readonly kind: BrowserKind, id: string, protected readonly game: PageGame,
              private readonly closedByPlayer: (kind: BrowserKind) => void) {
    this.frame.id = id;
    this.frame.className = "record-browser";
    this.frame.setAttribute("role", "dialog");
    this.frame.setAttribute("aria-modal", "false");
    this.frame.hidden = true;
    this.title.className = "browser-caption";
    this.title.id = `${id}Caption`;
    this.frame.setAttribute("aria-labelledby", this.title.id);
    this.client.className = "browser-client";
    this.scroll.type = "range";
    this.scroll.id = `${id}ScrollBar1`;
    this.close.id = `${id}BtnOk`;
    this.frame.append(this.title, this.client);
    this.client.append(this.picture);
    this.close.addEventListener("click", () => this.closeByPlayer());
    this.scroll.addEventListener("keydown", (event) => this.scrollKey(event));
    this.scroll.addEventListener("input", () => this.show(Number(this.scroll.value)));
    this.frame.addEventListener("keydown", (event) => {
      if (event.key === "Escape" || (event.altKey && caption(tr("kilu::RecordBrowser", "閉る(&C)")).mnemonic === event.key.toLowerCase())) {
        event.preventDefault();
        this.closeByPlayer();
      } else {
        this.altKey(event);
      }
      // The window's keys are the window's: a browser's stay its own.
      event.stopPropagation();
    });
    document.getElementById("page")!.appendChild(this.frame);
  }

  isOpen() {
    return !this.frame.hidden;
  }

  // Built afresh for the game's start cell, showing the first record of its range.
  protected openOver(first: number, last: number, hasRecords: boolean) {
    const texts = this.game.browserTexts();
    this.texts = texts;
    this.hasBoard = false;
    this.client.style.width = `${texts.clientWidth}px`;
    this.client.style.height = `${texts.clientHeight}px`;
    this.scroll.min = String(first);
    this.scroll.max = String(Math.max(first, last));
    this.scroll.value = String(first);
    this.scroll.disabled = !hasRecords;
    this.frame.hidden = false;
    this.retranslate();
    if (hasRecords) this.show(first);
    else this.redraw();
    this.scroll.focus();
  }

  hide() {
    this.frame.hidden = true;
  }

  private closeByPlayer() {
    this.hide();
    this.closedByPlayer(this.kind);
  }

  retranslate() {
    if (!this.texts) return;
    this.title.textContent = tr("kilu::RecordBrowser", this.kind === BrowserKind.Shapes ? this.texts.shapeCaption
                                                                                        : this.texts.answerCaption);
    setCaption(this.close, tr("kilu::RecordBrowser", "閉る(&C)"));
    this.showTexts();
  }

  // The picture the core draws as the desktop's browser does, one device pixel a pixel for the
  // screen's ratio: the browsers lie beside the window's client area and, as on the desktop, keep
  // their size at every zoom of the window.
  redraw() {
    if (!this.texts || this.frame.hidden) return;
    const { width, height } = this.pictureSize;
    const picture = this.game.browserPicture(this.kind, this.hasBoard, width, height, window.devicePixelRatio || 1);
    put(this.picture, picture, 1);
  }

  // The record the scroll bar moves to by a key, from `from`; the step size by the key.
  protected target(from: number, steps: number): number {
    return from + steps;
  }

  private scrollKey(event: KeyboardEvent) {
    const page = this.pageStep();
    const all = Number(this.scroll.max) - Number(this.scroll.min) + 1;
    const steps: Record<string, number> = {
      ArrowLeft: -1, ArrowUp: -1, ArrowRight: 1, ArrowDown: 1, PageUp: -page, PageDown: page, Home: -all, End: all,
    };
    const step = steps[event.key];
    if (step === undefined || event.altKey || event.ctrlKey) return;
    event.preventDefault();
    const from = Number(this.scroll.value);
    const to = Math.min(Number(this.scroll.max), Math.max(Number(this.scroll.min), this.target(from, step)));
    if (to === from) return;
    this.scroll.value = String(to);
    this.show(to);
  }

  protected altKey(_event: KeyboardEvent) {}
  protected abstract pageStep(): number;
  protected abstract show(record: number): void;
  protected abstract showTexts(): void;
}

const ShowPat = "kilu::TShowPat";
const ShowAll = "kilu::TShowAll";

export class ShapeBrowser extends RecordBrowser {
  private readonly panelNam = document.createElement("div");
  private readonly panelDate = document.createElement("div");
  private shown: { number: number; creator: string; date: string } | null = null;

  constructor(game: PageGame, closed: (kind: BrowserKind) => void) {
    super(BrowserKind.Shapes, "ShowPat", game, closed);
    this.panelNam.id = "PanelNam";
    this.panelDate.id = "PanelDate";
    this.picture.id = "PatImg";
    this.client.append(this.panelNam, this.panelDate, this.scroll, this.close);
  }

  // Laid out for 120 pixels per inch, shown at the page's 96: the client area and the picture are
  // the rectangle's pixels, the rest scaled.
  open(records: number) {
    const texts = this.game.browserTexts();
    const s = (v: number) => Math.round((v * 96) / 120);
    this.shown = null;
    this.client.style.fontSize = `${s(17)}px`;
    place(this.panelNam, { left: s(30), top: s(2), width: s(316), height: s(28) });
    this.picture.style.left = `${s(30)}px`;
    this.picture.style.top = `${s(37)}px`;
    this.pictureSize = { width: texts.width * 25, height: texts.height * 25 };
    place(this.panelDate, { left: s(30), top: texts.buttonTop - 28, width: s(306), height: s(28) });
    place(this.scroll, { left: s(30), top: texts.buttonTop, width: s(178), height: s(32) });
    place(this.close, { left: s(220), top: texts.buttonTop, width: s(93), height: s(32) });
    this.openOver(0, records - 1, records > 0);
  }

  protected pageStep() {
    return 1;
  }

  protected show(n: number) {
    const record = this.game.shapeRecord(n);
    if (record === null) return;
    this.hasBoard = true;
    this.shown = { number: n + 1, creator: record.creator, date: record.date };
    this.redraw();
    this.showTexts();
  }

  protected showTexts() {
    if (!this.shown) return;
    this.panelNam.textContent = tr(ShowPat, "No.%1  完成者 : %2", String(this.shown.number), this.shown.creator);
    this.panelDate.textContent = tr(ShowPat, "作成日時 : %1", this.shown.date);
    this.scroll.setAttribute("aria-valuetext", this.panelNam.textContent);
  }
}

export class AnswerBrowser extends RecordBrowser {
  private readonly panelNo = document.createElement("div");
  private readonly panelFound = document.createElement("div");
  private readonly unfound = document.createElement("label");
  private readonly box = document.createElement("input");
  private readonly boxText = document.createElement("span");
  private readonly mark = document.createElement("div");
  private archive = "";
  private hasAnswers = false;
  private progress: AnswerProgress | null = null;
  private shown: { record: number; number: number } | null = null;

  constructor(game: PageGame, closed: (kind: BrowserKind) => void) {
    super(BrowserKind.Answers, "ShowAll", game, closed);
    this.panelNo.id = "PanelNo";
    this.panelFound.id = "PanelFound";
    this.box.type = "checkbox";
    this.box.id = "ChkUnfound";
    this.mark.id = "PanelFoundMark";
    this.mark.style.color = MarkColour;
    this.picture.id = "AllImg";
    this.unfound.append(this.box, this.boxText);
    this.client.append(this.panelNo, this.scroll, this.close, this.panelFound, this.unfound, this.mark);
    // Ticked, the box hands the keys back to the scroll bar, so that the next arrow steps at once.
    this.box.addEventListener("change", () => {
      if (!this.scroll.disabled) this.scroll.focus();
    });
  }

  open(archive: string, hasAnswers: boolean) {
    const texts = this.game.browserTexts();
    this.archive = archive;
    this.hasAnswers = hasAnswers;
    this.shown = null;
    this.client.style.fontSize = "15px";
    this.picture.style.left = "25px";
    this.picture.style.top = "30px";
    this.pictureSize = { width: texts.clientWidth - 60, height: texts.clientHeight - 60 };
    place(this.panelNo, { left: 25, top: texts.buttonTop - 28, width: 248, height: 22 });
    place(this.scroll, { left: 25, top: texts.buttonTop, width: 145, height: 26 });
    place(this.close, { left: 180, top: texts.buttonTop, width: 76, height: 26 });
    place(this.unfound, { left: 150, top: 3, width: 123, height: 24 });
    place(this.mark, { left: 278, top: texts.buttonTop - 28, width: Math.max(0, Math.min(texts.clientWidth - 278, 62)),
                       height: 22 });
    this.refreshProgress();
    this.openOver(texts.answerFirst, texts.answerLast, hasAnswers);
  }

  // Counts the player's finds again (a board was saved or brought in); the answer shown stays.
  refreshProgress() {
    this.progress = this.hasAnswers ? this.game.answerProgress(this.archive) : null;
    this.showTexts();
  }

  protected pageStep() {
    return 5;
  }

  private skipsFound() {
    const p = this.progress;
    return this.box.checked && !this.box.disabled && !this.unfound.hidden && p !== null && p.found < p.answers;
  }

  protected target(from: number, steps: number) {
    return this.skipsFound() ? this.game.stepUnfound(from, steps) : from + steps;
  }

  protected altKey(event: KeyboardEvent) {
    if (event.altKey && caption(tr(ShowAll, "未発見のみ(&U)")).mnemonic === event.key.toLowerCase()) {
      event.preventDefault();
      this.box.click();
    }
  }

  protected show(p: number) {
    const record = this.game.answerRecord(this.archive, p);
    if (record === null) return;
    this.hasBoard = true;
    this.shown = { record: p, number: record.number };
    this.redraw();
    this.showTexts();
  }

  protected showTexts() {
    if (!this.texts) return;
    if (!this.hasAnswers) this.panelNo.textContent = tr(ShowAll, "この位置の解答はありまへん");
    else if (this.shown)
      this.panelNo.textContent = tr(ShowAll, "閲覧番号: %1 %2", String(this.shown.number), this.texts.rangeText);
    this.scroll.setAttribute("aria-valuetext", this.panelNo.textContent ?? "");
    this.showProgress();
    const found = this.shown !== null && this.game.answerFound(this.shown.record);
    this.mark.textContent = found ? tr(ShowAll, "発見済み") : "";
    this.mark.setAttribute("aria-label", tr(ShowAll, "発見の印"));
  }

  private showProgress() {
    const p = this.progress;
    const answers = p?.answers ?? 0;
    const total = String(answers);
    const known = p !== null && answers > 0 && !p.shapeFileUnreadable;
    const all = known && p.allFound;
    let text = "";
    if (answers === 0) text = "";
    else if (p!.shapeFileTooLarge) text = tr(ShowAll, "発見 ? / %1　ファイル過大", total);
    else if (!known) text = tr(ShowAll, "発見 ? / %1", total);
    else if (all) text = tr(ShowAll, "発見 %1 / %2　全部発見！", String(p.found), total);
    else text = tr(ShowAll, "発見 %1 / %2", String(p.found), total);
    this.panelFound.textContent = text;
    this.panelFound.setAttribute("aria-label", tr(ShowAll, "発見数"));
    // With every answer found there is none left to step to: the box gives its place to the text.
    const wide = all || (answers > 0 && p!.shapeFileTooLarge);
    place(this.panelFound, { left: 25, top: 4, width: wide ? 248 : 120, height: 22 });
    this.unfound.hidden = wide;
    this.box.disabled = !known;
    setCaption(this.boxText, tr(ShowAll, "未発見のみ(&U)"));
    this.box.setAttribute("aria-label", tr(ShowAll, "未発見のみ"));
    this.box.setAttribute("aria-description", tr(ShowAll, "スクロールバーと矢印キーで、まだ発見していない解答だけを順に見ます"));
  }
}
