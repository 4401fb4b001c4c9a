// The page: loads the game's core, keeps the player's files in the browser, draws each scene the
// game reports and hands it the player's presses, keys and commands.
import type { CommandStep, Core, PageGame, PageView, Scene } from "./core";
import { Command, PlayKey, Question, WindowStep, startCore } from "./core";
import { AnswersButtonId, ToolButtonIds, entryOfButton, entryOfKey, keyText } from "./commands";
import { HelpContentsAnchor, HelpKeysAnchor, HelpPanel, editUserName, setAboutVersion, showAboutBox,
         translateMarkup } from "./dialogs";
import { BoxIcon, askYesNo, messageBoxOpen, tell } from "./messageBox";
import { drawMarks, drawPictures, pictureScale } from "./draw";
import { addGlyphCanvases, drawGlyph } from "./glyphs";
import { Language, MainForm, gameText, language, onLanguageChange, tr, useLanguage } from "./i18n";
import { IconSize, PieceLetters, PaletteCount, iconAt, paletteCellAt, pressAt } from "./layout";
import { AnswerBrowser, BrowserKind, ShapeBrowser } from "./browsers";
import { exportShapeFile, importShapeFile, shapeFileChosen } from "./shapeFiles";
import { SettingsFolder, keepSettings, pageSettings, readPageSettings, restoreSettings } from "./settings";
import { MenuBar, ZoomLevels } from "./menus";

// The player's saved boards live here in the core's file system, kept in IndexedDB (the settings
// file in the local storage, settings.ts); the read-only data (answer archives) in the shared folder.
const SaveFolder = "/kilu";
const SharedFolder = "/share";

const board = document.getElementById("board") as HTMLCanvasElement;
const marks = document.getElementById("board-marks") as HTMLCanvasElement;
const chooserTitle = document.getElementById("chooser-title") as HTMLElement;
const ChooserTitleContext = "kilu::BuiltinPictures";
const ChooserTitle = "駒方向選択";
const palette = document.getElementById("palette") as HTMLCanvasElement;
const message = document.getElementById("message") as HTMLElement;
const mirrorButton = document.getElementById("MirrBtn") as HTMLButtonElement;
const rectangleDialog = document.getElementById("rectangle-dialog") as HTMLDialogElement;
const client = document.getElementById("client") as HTMLElement;

let core: Core;
let game: PageGame;
let scene: Scene | null = null;
let menus: MenuBar;
// Whether the page takes the player's presses, keys and commands: once the saved boards are read.
let playing = false;
let help: HelpPanel;
let shapeBrowser: ShapeBrowser;
let answerBrowser: AnswerBrowser;
// The window's zoom as a factor (the View menu's levels in percent).
let zoom = 1;

function syncFiles(populate: boolean): Promise<void> {
  return new Promise((resolve) =>
    core.FS.syncfs(populate, (error) => {
      if (error) console.warn("the saved boards could not be synchronised with the browser's storage", error);
      resolve();
    }),
  );
}

function show(next: Scene) {
  scene = next;
  // Once X is down, the rectangle's answers may be asked for.
  if (!next.starsShown) void fetchArchive(next.rectKind).then(() => archiveReady.add(next.rectKind));
  drawPictures(game, board, palette, zoom);
  drawMarks(game, marks, board, next);
  message.textContent = gameText(next.message);
  for (const id of [...ToolButtonIds, AnswersButtonId])
    (document.getElementById(id) as HTMLButtonElement).disabled = !next.acting[entryOfButton(id).command];
  showMirror(next);
  menus?.refresh();
}

// Hidden until the start cell offers a mirror; then its caption names it.
function showMirror(next: Scene) {
  mirrorButton.hidden = next.mirror < 0;
  if (next.mirror < 0) {
    mirrorButton.setAttribute("aria-label", tr(MainForm, "反転"));
    mirrorButton.setAttribute("aria-description", tr(MainForm, "盤の駒組みを反転します"));
    return;
  }
  const leftRight = next.mirror === 0;
  mirrorButton.textContent = tr(MainForm, leftRight ? "左右反転" : "前後反転");
  mirrorButton.setAttribute("aria-label", mirrorButton.textContent);
  mirrorButton.setAttribute("aria-description",
                            tr(MainForm, leftRight ? "盤の駒組みを左右に反転します" : "盤の駒組みを前後に反転します"));
}

// Every text of the window, the dialogs and the help in the language in use.
function retranslate() {
  document.title = tr(MainForm, "キルー KILU16W.EXE");
  board.setAttribute("aria-label", tr(MainForm, "盤面"));
  palette.setAttribute("aria-label", tr(MainForm, "駒パレット"));
  message.setAttribute("aria-label", tr(MainForm, "メッセージ欄"));
  // The chooser's title, set over its band of the board picture as the desktop sets it on the panel:
  // the Japanese characters spread evenly, a translation one line about the same middle.
  const title = tr(ChooserTitleContext, ChooserTitle);
  chooserTitle.textContent = title;
  chooserTitle.classList.toggle("spread", title === ChooserTitle);
  for (const id of [...ToolButtonIds, AnswersButtonId]) {
    const entry = entryOfButton(id);
    const button = document.getElementById(id) as HTMLButtonElement;
    const hint = tr(MainForm, entry.hint!);
    button.title = entry.keys.length ? `${hint} (${keyText(entry.keys[0])})` : hint;
    button.setAttribute("aria-label", hint);
    button.setAttribute("aria-description", tr(MainForm, entry.description!));
  }
  translateMarkup(document);
  setAboutVersion(core.version());
  menus.retranslate();
  help.retranslate();
  shapeBrowser.retranslate();
  answerBrowser.retranslate();
  if (scene) show(scene);
}

function chooseLanguage(next: Language) {
  useLanguage(next);
  // The default creator name and the analysis' name are the language's too.
  game.useLanguage(next);
  // Kept in the settings file as the page is left.
  pageSettings.language = next;
  menus.refresh();
}

function setZoom(percent: number) {
  if (!ZoomLevels.includes(percent) || percent / 100 === zoom) return;
  zoom = percent / 100;
  client.style.zoom = String(zoom);
  pageSettings.zoom = percent;
  // The pictures are drawn anew for the zoom, as the desktop draws them.
  redrawPictures();
  menus.refresh();
}

// The board, the palette and the tool buttons' glyphs drawn anew for the zoom and the screen's
// ratio.
function redrawPictures() {
  game.setPictureScale(pictureScale(zoom));
  drawGlyphs();
  if (scene) show(scene);
}

// Whether the buttons show their glyphs yet: as the page starts they are drawn once the board is
// on the screen.
let glyphsDrawn = false;
function drawGlyphs() {
  const scale = pictureScale(zoom);
  for (const id of [...ToolButtonIds, AnswersButtonId])
    drawGlyph(game, document.getElementById(id) as HTMLButtonElement, entryOfButton(id).glyph!, scale);
  glyphsDrawn = true;
}

// Once the browser has shown the next frame; a page out of sight, which shows none, goes on after a
// while all the same.
function afterNextFrame(): Promise<void> {
  return new Promise((resolve) => {
    requestAnimationFrame(() => setTimeout(resolve));
    setTimeout(resolve, 100);
  });
}

// The page cannot close a tab it did not open: where the browser keeps it, the window is put away.
function closeWindow() {
  window.close();
  document.getElementById("page")!.hidden = true;
  document.body.dataset.closed = "true";
}

let audio: AudioContext | null = null;
function beep() {
  audio ??= new AudioContext();
  const tone = audio.createOscillator();
  tone.frequency.value = 880;
  tone.connect(audio.destination);
  tone.start();
  tone.stop(audio.currentTime + 0.08);
}

const view: PageView = {
  sceneChanged: show,
  browsersClosed() {
    shapeBrowser.hide();
    answerBrowser.hide();
  },
  // The board is in the core's file; it is kept once the browser's storage has it too, which the
  // page's body counts in data-stored.
  shapeStored() {
    answerBrowser.refreshProgress();
    void syncFiles(false).then(() => {
      document.body.dataset.stored = String(Number(document.body.dataset.stored ?? 0) + 1);
    });
  },
  // Every question in the page's own box, which leaves the page running meanwhile; the box is
  // modal, so the game hears of nothing else until the answer. The save's question with the
  // question icon, the others with the information icon, as on the desktop.
  ask(question, text) {
    const icon = question === Question.SaveBoard ? BoxIcon.Question : BoxIcon.Information;
    void askYesNo(tr("GameTexts", text), icon).then((yes) => follow(game.answer(yes)));
  },
  beep,
  // By the core's FolderProblem numbers: it cannot be made, its path is too long, it cannot be written.
  folderUnusable(folder, problem) {
    const texts = ["保存フォルダ %1 を作れませんでした。", "保存フォルダ %1 のパスが長すぎて使えません。", "保存フォルダ %1 に書き込めませんでした。"];
    void tell(tr(MainForm, texts[problem] ?? texts[2], folder));
  },
  fileProblem(kind, file) {
    const texts: Record<string, string> = {
      inUse: "%1 は他のプログラムが使っているため書き込めませんでした。",
      notOurs: "%1 は完成形のファイルではないので、保存しませんでした。",
      tooLarge: "%1 は完成形のファイルとしては大きすぎるので、読みませんでした。",
    };
    void tell(tr(MainForm, texts[kind] ?? texts.notOurs, file));
  },
  showNow() {},
};

// A dialog of the page is open: the window takes no keys of its own.
function dialogOpen(): boolean {
  return document.querySelector("dialog[open]") !== null;
}

// The answer archives, one a rectangle, fetched as a game on the rectangle first needs one: the
// all-answers browser and the count of finds a save tells.
const ArchiveNames: Record<number, string> = { 3: "BKILU320.DAT", 4: "BKILU415.DAT", 5: "BKILU512.DAT", 6: "BKILU610.DAT" };
const archives = new Map<number, Promise<void>>();
const archiveReady = new Set<number>();
function fetchArchive(rectKind: number): Promise<void> {
  let fetched = archives.get(rectKind);
  if (!fetched) {
    const name = ArchiveNames[rectKind];
    fetched = fetch(`answers/${name}`)
      .then((response) => (response.ok ? response.arrayBuffer() : Promise.reject(new Error(response.statusText))))
      .then((bytes) => core.FS.writeFile(`${SharedFolder}/${name}`, new Uint8Array(bytes)))
      .catch((error) => {
        // The game tells a missing archive as the desktop does; it is fetched again next time.
        console.warn(`the answer archive ${name} could not be fetched`, error);
        archives.delete(rectKind);
      });
    archives.set(rectKind, fetched);
  }
  return fetched;
}

function runCommand(command: Command) {
  // A command that comes while the message box is open (one that waited for its archive) is
  // dropped, as a modal box holds back every other.
  if (!playing || !scene?.acting[command] || messageBoxOpen()) return;
  if ((command === Command.BrowseAnswers || command === Command.Save) && !archiveReady.has(scene.rectKind)) {
    const rectKind = scene.rectKind;
    void fetchArchive(rectKind).then(() => {
      archiveReady.add(rectKind);
      runCommand(command);
    });
    return;
  }
  follow(game.run(command));
}

// What the page does after a command or an answer.
function follow(step: CommandStep) {
  switch (step.step) {
    case WindowStep.OpenShapeBrowser:
      shapeBrowser.open(step.records);
      break;
    case WindowStep.CloseShapeBrowser:
      shapeBrowser.hide();
      break;
    case WindowStep.OpenAnswerBrowser:
      answerBrowser.open(step.archive, step.hasAnswers);
      break;
    case WindowStep.CloseAnswerBrowser:
      answerBrowser.hide();
      break;
    case WindowStep.OpenRectangleDialog:
      rectangleDialog.showModal();
      break;
    case WindowStep.OpenCreatorNameDialog:
      editUserName(game.userName(), (name) => {
        const unusable = game.setUserName(name);
        if (unusable === "") keepSettings(core, game);
        return unusable;
      }, () => board.focus());
      break;
    case WindowStep.OpenAboutBox:
      showAboutBox(core.version(), () => board.focus());
      break;
    case WindowStep.OpenHelp:
      help.show(HelpContentsAnchor);
      break;
    case WindowStep.OpenHelpKeys:
      help.show(HelpKeysAnchor);
      break;
    case WindowStep.CloseWindow:
      closeWindow();
      break;
    default:
      break;
  }
}

// The rectangle dialog's buttons act as they are pressed (its form's submit), Escape as its cancel.
rectangleDialog.querySelector("form")!.addEventListener("submit", (event) => {
  const kind = Number((event.submitter as HTMLButtonElement | null)?.value ?? "");
  if (kind >= 3 && kind <= 6) game.applyRectangle(kind);
  game.rectangleDialogClosed();
});
rectangleDialog.addEventListener("cancel", () => game.rectangleDialogClosed());

// The device pixel of a picture's canvas under a mouse event, wherever the pointer is: the canvas
// shows the picture one device pixel a pixel.
function devicePoint(canvas: HTMLCanvasElement, event: MouseEvent) {
  const box = canvas.getBoundingClientRect();
  return {
    x: Math.round(((event.clientX - box.left) * canvas.width) / box.width),
    y: Math.round(((event.clientY - box.top) * canvas.height) / box.height),
  };
}

// The design pixel of the board picture under a mouse event, by the picture's own mapping.
function boardPoint(event: MouseEvent) {
  const device = devicePoint(board, event);
  const at = game.boardDesignPoint(device.x, device.y);
  return pressAt(scene!, core.chooser(scene!.rectKind), at.x, at.y);
}

// Which picture took the press whose release is to come: the release goes to it wherever it lands.
let boardHeld = 0;
let paletteHeld = 0;

board.addEventListener("mousedown", (event) => {
  event.preventDefault();
  if (!playing) return;
  board.focus();
  boardHeld |= 1 << event.button;
  const at = boardPoint(event);
  game.boardPress(event.button, at.column, at.row, at.orientation, at.x, at.y, event.detail === 2);
});
palette.addEventListener("mousedown", (event) => {
  event.preventDefault();
  if (!playing) return;
  board.focus();
  const held = (event.buttons & ~(1 << [0, 2, 1][event.button])) !== 0;
  paletteHeld |= 1 << event.button;
  const piece = paletteCellAt(game.paletteDesignY(devicePoint(palette, event).y));
  game.palettePress(event.button, piece, held, event.detail === 2);
});
window.addEventListener("mouseup", (event) => {
  const bit = 1 << event.button;
  if (boardHeld & bit) {
    boardHeld &= ~bit;
    const at = boardPoint(event);
    game.boardRelease(event.button, at.column, at.row, at.orientation, at.x, at.y);
  }
  if (paletteHeld & bit) {
    paletteHeld &= ~bit;
    game.paletteRelease(event.button);
  }
});
window.addEventListener("mousemove", (event) => {
  if (!scene) return;
  const at = boardPoint(event);
  if (event.target === board || boardHeld) game.boardMove(at.column, at.row, at.orientation, at.x, at.y);
});
for (const canvas of [board, palette]) canvas.addEventListener("contextmenu", (event) => event.preventDefault());

// Keyboard play: arrows, Return/Enter/Space, Escape, a piece's letter, an orientation's digit.
function playKeyOf(event: KeyboardEvent): [PlayKey, number] | null {
  switch (event.key) {
    case "ArrowLeft": return [PlayKey.Left, 0];
    case "ArrowRight": return [PlayKey.Right, 0];
    case "ArrowUp": return [PlayKey.Up, 0];
    case "ArrowDown": return [PlayKey.Down, 0];
    case "Enter":
    case " ": return [PlayKey.Press, 0];
    case "Escape": return [PlayKey.Cancel, 0];
    default:
      break;
  }
  if (event.ctrlKey || event.altKey || event.metaKey) return null;
  if (/^[1-8]$/.test(event.key)) return [PlayKey.Orientation, Number(event.key) - 1];
  const piece = PieceLetters.indexOf(event.key.toUpperCase());
  return event.key.length === 1 && piece >= 0 && piece < PaletteCount ? [PlayKey.Piece, piece] : null;
}

window.addEventListener("keydown", (event) => {
  if (!playing || dialogOpen() || menus.isOpen()) return;
  const entry = entryOfKey(event);
  if (entry !== null) {
    event.preventDefault();
    if (!event.repeat || entry.repeats) runCommand(entry.command);
    return;
  }
  if (menus.runShortcut(event)) {
    event.preventDefault();
    return;
  }
  const play = playKeyOf(event);
  if (play === null) return;
  event.preventDefault();
  const [key, value] = play;
  const icon = iconAt(value);
  game.keyPress(key, value, event.repeat, icon.x + IconSize / 2, icon.y + IconSize / 2);
});

// The import item's file picker.
const importFile = document.getElementById("import-file") as HTMLInputElement;
importFile.addEventListener("change", () => {
  const file = importFile.files?.[0];
  importFile.value = "";
  if (file)
    void importShapeFile(core, game, file, () => syncFiles(false)).then(() => {
      answerBrowser.refreshProgress();
      board.focus();
    });
});

function makeButton(id: string, parent: HTMLElement) {
  const element = document.createElement("button");
  element.id = id;
  element.className = "tool";
  const command = entryOfButton(id).command;
  // As on the desktop, a button's press leaves the keys with the board.
  element.addEventListener("mousedown", (event) => event.preventDefault());
  element.addEventListener("click", () => runCommand(command));
  addGlyphCanvases(element);
  parent.appendChild(element);
}

// The pictures are drawn anew for the screen's pixel ratio whenever it changes (another screen, the
// browser's own zoom).
function followPixelRatio() {
  const ratio = window.devicePixelRatio || 1;
  matchMedia(`(resolution: ${ratio}dppx)`).addEventListener(
    "change",
    () => {
      redrawPictures();
      shapeBrowser.redraw();
      answerBrowser.redraw();
      followPixelRatio();
    },
    { once: true },
  );
}

async function boot() {
  core = await startCore();
  // For the page's tests, which print where the time to the first board goes: the core started,
  // then the game started with its first scene drawn; the board counts as drawn (below) once the
  // page's texts are set too.
  performance.mark("kilu-core-started");
  core.FS.mkdir(SaveFolder);
  core.FS.mount(core.FS.filesystems.IDBFS, {}, SaveFolder);
  core.FS.mkdir(SharedFolder);
  const tools = document.getElementById("tools")!;
  for (const id of ToolButtonIds) makeButton(id, tools);
  makeButton(AnswersButtonId, document.getElementById("board-area")!);
  mirrorButton.addEventListener("click", () => runCommand(Command.Mirror));
  menus = new MenuBar(document.getElementById("menubar")!, {
    acts: (command) => scene?.acting[command] ?? false,
    run: runCommand,
    quit: closeWindow,
    zoom: () => Math.round(zoom * 100),
    setZoom,
    language,
    chooseLanguage,
    shapeFileChosen: () => game !== undefined && shapeFileChosen(game),
    exportShapeFile: () => exportShapeFile(core, game),
    importShapeFile: () => importFile.click(),
  }, () => board.focus());
  help = new HelpPanel("help", () => board.focus());
  const browserClosed = (kind: BrowserKind) => {
    game.browserClosed(kind);
    board.focus();
  };
  restoreSettings(core);
  game = new core.PageGame(view);
  // The board and the palette first, for the zoom; the buttons' glyphs below.
  game.setPictureScale(pictureScale(zoom));
  game.start(SettingsFolder, SaveFolder, SharedFolder);
  performance.mark("kilu-game-started");
  shapeBrowser = new ShapeBrowser(game, browserClosed);
  answerBrowser = new AnswerBrowser(game, browserClosed);
  readPageSettings(game);
  // The desktop writes its settings as it quits; a page is left without a word.
  window.addEventListener("pagehide", () => keepSettings(core, game));
  onLanguageChange(retranslate);
  // The zoom and the language the settings file names.
  setZoom(pageSettings.zoom);
  if (pageSettings.language === Language.English) chooseLanguage(Language.English);
  else retranslate();
  // The game reported its first scene as it started; the page's texts drew it again in its language.
  if (!scene) show(game.scene());
  followPixelRatio();
  // For the page's tests: the time from the navigation to the first board drawn.
  performance.mark("kilu-board-drawn");
  board.focus();
  // The board is on the screen a frame sooner than the glyphs of the buttons beside it, which the
  // page then draws, unless a zoom of the settings drew them already.
  const glyphs = afterNextFrame().then(() => {
    if (!glyphsDrawn) drawGlyphs();
  });
  // The game starts without the saved boards, which it reads only when a command asks for them:
  // the board is drawn while the browser's storage is read, and the player plays once it has been.
  await syncFiles(true);
  await glyphs;
  playing = true;
  document.body.dataset.ready = "true";
  // Once loaded, the page plays without a network and can be installed as an app.
  if ("serviceWorker" in navigator)
    navigator.serviceWorker.register("sw.js").catch((error) => console.warn("no play without a network:", error));
}

// For the page's tests: the scene as last drawn, and the settings kept as a change of them keeps them.
(window as unknown as { kiluScene: () => Scene | null }).kiluScene = () => scene;
Object.assign(window, { kiluSettings: pageSettings, kiluKeepSettings: () => keepSettings(core, game) });

// A page that cannot start (a browser without WebAssembly, a file of the site missing) says so in
// its own box, in both languages, since the settings naming the player's one were not read yet.
function startFailed(error: unknown) {
  console.error("the game could not start:", error);
  document.body.dataset.failed = "true";
  void tell("ゲームを始められませんでした。このブラウザーで WebAssembly が動かないか、ページのファイルを読めませんでした。\n" +
            "The game could not start: this browser cannot run WebAssembly, or a file of the page could not be read.");
}

boot().catch(startFailed);
