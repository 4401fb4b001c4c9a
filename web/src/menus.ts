// The menu bar: the desktop's four menus with their items, enabled as the game says each command
// acts, their keys shown beside them, opened by the pointer or by Alt and the title's letter, and
// walked by the arrows, Return, Escape and the items' letters, with the roles assistive technology
// reads for a menu bar.
import { entryOfMenuItem, keyMatches, keyText, type KeySpec } from "./commands";
import type { Command } from "./core";
import { Language, MainForm, caption, setCaption, tr } from "./i18n";

export interface MenuHost {
  acts(command: Command): boolean;
  run(command: Command): void;
  // The menu's quit: the window closes without the quit button's question.
  quit(): void;
  zoom(): number;
  setZoom(percent: number): void;
  language(): Language;
  chooseLanguage(language: Language): void;
  // The start cell's shape file, to download or to merge another into, once X is on a start cell.
  shapeFileChosen(): boolean;
  exportShapeFile(): void;
  importShapeFile(): void;
}

// The zoom levels in percent, as the desktop offers them.
export const ZoomLevels = [100, 150, 200, 300];

interface Item {
  id: string;
  // The marked caption in the language in use.
  caption: () => string;
  keys?: KeySpec[];
  enabled?: () => boolean;
  checked?: () => boolean;
  // The item's tool tip (the hint's only).
  tip?: () => string;
  run?: () => void;
  submenu?: Entry[];
  // A command's item: its keys are the command's, which the page handles itself.
  command?: boolean;
}
type Entry = Item | null;

interface Menu {
  id: string;
  title: string;
  items: Entry[];
}

function commandItem(host: MenuHost, id: string): Item {
  const entry = entryOfMenuItem(id);
  const item: Item = {
    id,
    caption: () => tr(MainForm, entry.caption!),
    keys: entry.keys,
    enabled: () => host.acts(entry.command),
    run: id === "mnuQuit" ? () => host.quit() : () => host.run(entry.command),
    command: true,
  };
  if (entry.hint && !entry.button) item.tip = () => tr(MainForm, entry.hint!);
  return item;
}

function zoomItems(host: MenuHost): Entry[] {
  const index = () => ZoomLevels.indexOf(host.zoom());
  const mnemonics = ["1", "5", "2", "3"];
  return [
    { id: "mnuZoomIn", caption: () => tr(MainForm, "拡大(&I)"),
      keys: [{ ctrl: true, shift: false, key: "+", anyShift: true }, { ctrl: true, shift: false, key: "=" }],
      enabled: () => index() + 1 < ZoomLevels.length, run: () => host.setZoom(ZoomLevels[index() + 1]) },
    { id: "mnuZoomOut", caption: () => tr(MainForm, "縮小(&O)"), keys: [{ ctrl: true, shift: false, key: "-" }],
      enabled: () => index() > 0, run: () => host.setZoom(ZoomLevels[index() - 1]) },
    null,
    ...ZoomLevels.map((percent, k): Item => ({
      id: `mnuZoom${percent}`,
      caption: () => `${percent}%(&${mnemonics[k]})`,
      keys: k === 0 ? [{ ctrl: true, shift: false, key: "0" }] : undefined,
      checked: () => host.zoom() === percent,
      run: () => host.setZoom(percent),
    })),
  ];
}

// Each language keeps its own name, so that a player who cannot read the one in use finds theirs.
function languageItem(host: MenuHost): Item {
  const choice = (id: string, name: string, language: Language): Item => ({
    id, caption: () => name, checked: () => host.language() === language, run: () => host.chooseLanguage(language),
  });
  return {
    id: "mnuLanguage",
    caption: () => tr(MainForm, "言語(&G)"),
    submenu: [choice("mnuJapanese", "日本語(&J)", Language.Japanese), choice("mnuEnglish", "&English", Language.English)],
  };
}

// The page's own items: the desktop keeps its shape files in a folder the player can reach.
function shapeFileItems(host: MenuHost): Entry[] {
  const text = (japanese: string, english: string) => () => (host.language() === Language.English ? english : japanese);
  return [
    { id: "mnuExport", caption: text("完成形ファイル書き出し(&E)...", "&Export Saved Boards..."),
      enabled: () => host.shapeFileChosen(), run: () => host.exportShapeFile() },
    { id: "mnuImport", caption: text("完成形ファイル読み込み(&I)...", "&Import Saved Boards..."),
      enabled: () => host.shapeFileChosen(), run: () => host.importShapeFile() },
  ];
}

function menusOf(host: MenuHost): Menu[] {
  const c = (id: string) => commandItem(host, id);
  return [
    { id: "mnuFile", title: "ファイル(&F)", items: [c("mnuSave"), null, ...shapeFileItems(host), null, c("mnuQuit")] },
    { id: "mnuView", title: "表示(&V)",
      items: [c("mnuEturan"), null, c("mnuNew"), null, c("mnuUndo"), c("mnuRedo"), null, ...zoomItems(host), null,
              languageItem(host)] },
    { id: "mnuOptions", title: "オプション(&O)", items: [c("mnuRect"), c("mnuUser"), null, c("mnuHint")] },
    { id: "mnuHelpMenu", title: "ヘルプ(&H)", items: [c("mnuMokuji"), c("mnuKeys"), null, c("mnuAbort")] },
  ];
}

export class MenuBar {
  private readonly menus: Menu[];
  private readonly titles: HTMLButtonElement[] = [];
  private readonly popups: HTMLElement[] = [];
  // Every item's element, for its texts and state.
  private readonly elements = new Map<Item, HTMLElement>();
  private open = -1;
  private openSub: HTMLElement | null = null;

  constructor(private readonly bar: HTMLElement, host: MenuHost,
              private readonly restoreFocus: () => void) {
    this.menus = menusOf(host);
    bar.setAttribute("role", "menubar");
    this.menus.forEach((menu, index) => {
      const title = document.createElement("button");
      title.id = menu.id;
      title.className = "menu-title";
      title.setAttribute("role", "menuitem");
      title.setAttribute("aria-haspopup", "menu");
      title.setAttribute("aria-expanded", "false");
      title.tabIndex = -1;
      title.addEventListener("mousedown", (event) => {
        event.preventDefault();
        if (this.open === index) this.close();
        else this.show(index, false);
      });
      title.addEventListener("mouseenter", () => {
        if (this.open >= 0 && this.open !== index) this.show(index, false);
      });
      const popup = this.makePopup(menu.items, `${menu.id}Popup`);
      popup.setAttribute("aria-labelledby", menu.id);
      const holder = document.createElement("div");
      holder.className = "menu-holder";
      holder.append(title, popup);
      bar.appendChild(holder);
      this.titles.push(title);
      this.popups.push(popup);
    });
    document.addEventListener("mousedown", (event) => {
      if (this.open >= 0 && !bar.contains(event.target as Node)) this.close();
    });
    // Before the page's own keys, so that an open menu has every key.
    window.addEventListener("keydown", (event) => this.key(event), true);
    this.retranslate();
    this.refresh();
  }

  isOpen(): boolean {
    return this.open >= 0;
  }

  // The key of an item that is no command's (the zoom's), acted on; whether it was one.
  runShortcut(event: KeyboardEvent): boolean {
    for (const item of this.elements.keys()) {
      if (item.command || !item.keys?.some((key) => keyMatches(key, event))) continue;
      if (item.enabled ? item.enabled() : true) item.run?.();
      return true;
    }
    return false;
  }

  private makePopup(entries: Entry[], id: string): HTMLElement {
    const popup = document.createElement("div");
    popup.id = id;
    popup.className = "menu";
    popup.tabIndex = -1;
    popup.setAttribute("role", "menu");
    popup.hidden = true;
    for (const entry of entries) {
      if (entry === null) {
        const line = document.createElement("div");
        line.className = "separator";
        line.setAttribute("role", "separator");
        popup.appendChild(line);
        continue;
      }
      const element = document.createElement("div");
      element.id = entry.id;
      element.className = "item";
      element.tabIndex = -1;
      element.setAttribute("role", entry.checked ? "menuitemradio" : "menuitem");
      const label = document.createElement("span");
      label.className = "label";
      const key = document.createElement("span");
      key.className = "key";
      element.append(label, key);
      if (entry.keys?.length) {
        key.textContent = keyText(entry.keys[0]);
        element.setAttribute("aria-keyshortcuts", entry.keys.map((k) => keyText(k).replace(/\+\+$/, "+Plus")).join(" "));
      }
      if (entry.submenu) {
        element.setAttribute("aria-haspopup", "menu");
        element.setAttribute("aria-expanded", "false");
        key.textContent = "▶";
        const sub = this.makePopup(entry.submenu, `${entry.id}Popup`);
        sub.classList.add("submenu");
        element.appendChild(sub);
        element.addEventListener("mouseenter", () => this.showSub(element));
      } else {
        element.addEventListener("mouseenter", () => {
          if (!element.closest(".submenu")) this.hideSub();
          element.focus();
        });
      }
      element.addEventListener("mousedown", (event) => event.preventDefault());
      element.addEventListener("click", (event) => {
        event.stopPropagation();
        this.activate(entry, element);
      });
      this.elements.set(entry, element);
      popup.appendChild(element);
    }
    return popup;
  }

  // The captions in the language in use (a change of language calls this).
  retranslate() {
    this.menus.forEach((menu, index) => setCaption(this.titles[index], tr(MainForm, menu.title)));
    for (const [item, element] of this.elements) {
      setCaption(element.querySelector(".label") as HTMLElement, item.caption());
      if (item.tip) element.title = item.tip();
    }
  }

  // The items' enabling and ticks, as the game and the page are now (each new scene calls this).
  refresh() {
    this.update(this.bar);
  }

  private update(popup: HTMLElement) {
    for (const [item, element] of this.elements) {
      if (!popup.contains(element)) continue;
      const enabled = item.enabled ? item.enabled() : true;
      element.setAttribute("aria-disabled", String(!enabled));
      if (item.checked) element.setAttribute("aria-checked", String(item.checked()));
    }
  }

  private show(index: number, focusFirst: boolean) {
    this.close(false);
    this.open = index;
    this.titles[index].setAttribute("aria-expanded", "true");
    this.titles[index].classList.add("open");
    const popup = this.popups[index];
    this.update(popup);
    popup.hidden = false;
    if (focusFirst) this.step(popup, 1);
    else popup.focus();
  }

  close(restore = true) {
    this.hideSub();
    if (this.open < 0) return;
    this.titles[this.open].setAttribute("aria-expanded", "false");
    this.titles[this.open].classList.remove("open");
    this.popups[this.open].hidden = true;
    this.open = -1;
    if (restore) this.restoreFocus();
  }

  private showSub(element: HTMLElement) {
    const sub = element.querySelector(".submenu") as HTMLElement;
    if (this.openSub === sub) return;
    this.hideSub();
    this.update(sub);
    sub.hidden = false;
    element.setAttribute("aria-expanded", "true");
    this.openSub = sub;
  }

  private hideSub() {
    if (!this.openSub) return;
    this.openSub.hidden = true;
    this.openSub.parentElement!.setAttribute("aria-expanded", "false");
    this.openSub = null;
  }

  private activate(item: Item, element: HTMLElement) {
    if (item.submenu) {
      this.showSub(element);
      this.step(element.querySelector(".submenu") as HTMLElement, 1);
      return;
    }
    if (element.getAttribute("aria-disabled") === "true") return;
    this.close();
    item.run?.();
  }

  // The popup the keys walk: the open submenu, else the open menu.
  private current(): HTMLElement {
    return this.openSub ?? this.popups[this.open];
  }

  private items(popup: HTMLElement): HTMLElement[] {
    return [...popup.children].filter((child) => child.classList.contains("item")) as HTMLElement[];
  }

  private step(popup: HTMLElement, by: number) {
    const items = this.items(popup);
    if (items.length === 0) return;
    const at = items.indexOf(document.activeElement as HTMLElement);
    const next = at < 0 ? (by > 0 ? 0 : items.length - 1) : (at + by + items.length) % items.length;
    items[next].focus();
  }

  private itemOf(element: HTMLElement): Item | undefined {
    for (const [item, shown] of this.elements) if (shown === element) return item;
    return undefined;
  }

  private key(event: KeyboardEvent) {
    if (this.open < 0) {
      // Alt and a menu's letter opens it, as on the desktop; in an open dialog the letter is the
      // dialog's own button's.
      if (!event.altKey || event.ctrlKey || event.metaKey || document.querySelector("dialog[open]")) return;
      const index = this.menus.findIndex((menu) => caption(tr(MainForm, menu.title)).mnemonic === event.key.toLowerCase());
      if (index < 0) return;
      event.preventDefault();
      event.stopPropagation();
      this.show(index, true);
      return;
    }
    event.preventDefault();
    event.stopPropagation();
    const popup = this.current();
    switch (event.key) {
      case "Escape":
        if (this.openSub) {
          const parent = this.openSub.parentElement as HTMLElement;
          this.hideSub();
          parent.focus();
        } else {
          this.close();
        }
        return;
      case "ArrowDown":
        this.step(popup, 1);
        return;
      case "ArrowUp":
        this.step(popup, -1);
        return;
      case "ArrowLeft":
      case "ArrowRight": {
        const focused = document.activeElement as HTMLElement;
        if (event.key === "ArrowRight" && focused?.getAttribute("aria-haspopup") === "menu" && focused.classList.contains("item")) {
          this.activate(this.itemOf(focused)!, focused);
          return;
        }
        if (event.key === "ArrowLeft" && this.openSub) {
          const parent = this.openSub.parentElement as HTMLElement;
          this.hideSub();
          parent.focus();
          return;
        }
        const count = this.menus.length;
        this.show((this.open + (event.key === "ArrowRight" ? 1 : count - 1)) % count, true);
        return;
      }
      case "Enter":
      case " ": {
        const focused = document.activeElement as HTMLElement;
        const item = focused ? this.itemOf(focused) : undefined;
        if (item) this.activate(item, focused);
        return;
      }
      default:
        break;
    }
    if (event.key === "Alt") {
      this.close();
      return;
    }
    // An item's letter chooses it.
    const letter = event.key.toLowerCase();
    for (const element of this.items(popup)) {
      const item = this.itemOf(element)!;
      if (caption(item.caption()).mnemonic === letter) {
        element.focus();
        this.activate(item, element);
        return;
      }
    }
  }
}
