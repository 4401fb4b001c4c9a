// The page: loads the game's core, keeps the player's files in the browser, draws each scene the
// game reports and hands it the player's presses, keys and commands.
import type { Core, PageGame, PageView, Scene } from "./core";
import { Command, PlayKey, WindowStep } from "./core";
import { AnswersButton, ToolButtons, commandOfKey, type ToolButton } from "./commands";
import { drawBoard, drawPalette } from "./draw";
import { IconSize, PieceLetters, PaletteCount, iconAt, paletteCellAt, pressAt } from "./layout";
import { SettingsFolder, keepSettings, pageSettings, readPageSettings, restoreSettings } from "./settings";

// The player's saved boards live here in the core's file system, kept in IndexedDB (the settings
// file in the local storage, settings.ts); the read-only data (answer archives) in the shared folder.
const SaveFolder = "/kilu";
const SharedFolder = "/share";

const board = document.getElementById("board") as HTMLCanvasElement;
const palette = document.getElementById("palette") as HTMLCanvasElement;
const message = document.getElementById("message") as HTMLElement;
const mirrorButton = document.getElementById("MirrBtn") as HTMLButtonElement;
const rectangleDialog = document.getElementById("rectangle-dialog") as HTMLDialogElement;

let core: Core;
let game: PageGame;
let scene: Scene | null = null;
const zoom = 1;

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
  drawBoard(board, core, next, zoom);
  drawPalette(palette, next, zoom);
  message.textContent = next.message.japanese;
  for (const button of [...ToolButtons, AnswersButton])
    (document.getElementById(button.id) as HTMLButtonElement).disabled = !next.acting[button.command];
  mirrorButton.hidden = next.mirror < 0;
  mirrorButton.textContent = next.mirror === 1 ? "前後反転" : "左右反転";
  mirrorButton.setAttribute("aria-label", next.mirror < 0 ? "反転" : mirrorButton.textContent);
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
  browsersClosed() {},
  // The board is in the core's file; it is kept once the browser's storage has it too, which the
  // page's body counts in data-stored.
  shapeStored() {
    void syncFiles(false).then(() => {
      document.body.dataset.stored = String(Number(document.body.dataset.stored ?? 0) + 1);
    });
  },
  ask: (_question, text) => window.confirm(text),
  beep,
  folderUnusable(folder) {
    window.alert(`${folder}`);
  },
  fileProblem(_kind, file) {
    window.alert(`${file}`);
  },
  showNow() {},
};

function runCommand(command: Command) {
  const step = game.run(command);
  switch (step.step) {
    case WindowStep.OpenRectangleDialog:
      rectangleDialog.showModal();
      break;
    case WindowStep.OpenCreatorNameDialog: {
      const name = window.prompt("作成者名", game.userName());
      if (name !== null) {
        game.setUserName(name);
        keepSettings(core, game);
      }
      break;
    }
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

// The design pixel of the board picture under a mouse event, wherever the pointer is.
function boardPoint(event: MouseEvent) {
  const box = board.getBoundingClientRect();
  const x = (event.clientX - box.left) / zoom;
  const y = (event.clientY - box.top) / zoom;
  return pressAt(scene!, core.chooser(scene!.rectKind), x, y);
}

// Which picture took the press whose release is to come: the release goes to it wherever it lands.
let boardHeld = 0;
let paletteHeld = 0;

board.addEventListener("mousedown", (event) => {
  event.preventDefault();
  board.focus();
  boardHeld |= 1 << event.button;
  const at = boardPoint(event);
  game.boardPress(event.button, at.column, at.row, at.orientation, at.x, at.y, event.detail === 2);
});
palette.addEventListener("mousedown", (event) => {
  event.preventDefault();
  board.focus();
  const held = (event.buttons & ~(1 << [0, 2, 1][event.button])) !== 0;
  paletteHeld |= 1 << event.button;
  const box = palette.getBoundingClientRect();
  const piece = paletteCellAt((event.clientY - box.top) / zoom);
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
  if (!scene || rectangleDialog.open) return;
  const command = commandOfKey(event);
  if (command !== null) {
    event.preventDefault();
    if (scene.acting[command] && (!event.repeat || command === Command.TakeBack || command === Command.Undo ||
                                  command === Command.Redo))
      runCommand(command);
    return;
  }
  const play = playKeyOf(event);
  if (play === null) return;
  event.preventDefault();
  const [key, value] = play;
  const icon = iconAt(value);
  game.keyPress(key, value, event.repeat, icon.x + IconSize / 2, icon.y + IconSize / 2);
});

function makeButton(button: ToolButton, parent: HTMLElement) {
  const element = document.createElement("button");
  element.id = button.id;
  element.className = "tool";
  element.title = button.hint;
  element.setAttribute("aria-label", button.hint);
  element.textContent = button.hint.slice(0, 2);
  element.addEventListener("click", () => runCommand(button.command));
  parent.appendChild(element);
}

async function boot() {
  core = await KiluCore();
  core.FS.mkdir(SaveFolder);
  core.FS.mount(core.FS.filesystems.IDBFS, {}, SaveFolder);
  await syncFiles(true);
  core.FS.mkdir(SharedFolder);
  const tools = document.getElementById("tools")!;
  for (const button of ToolButtons) makeButton(button, tools);
  makeButton(AnswersButton, document.getElementById("board-area")!);
  mirrorButton.addEventListener("click", () => runCommand(Command.Mirror));
  restoreSettings(core);
  game = new core.PageGame(view);
  game.start(SettingsFolder, SaveFolder, SharedFolder);
  readPageSettings(game);
  // The desktop writes its settings as it quits; a page is left without a word.
  window.addEventListener("pagehide", () => keepSettings(core, game));
  show(game.scene());
  board.focus();
  document.body.dataset.ready = "true";
}

// For the page's tests: the scene as last drawn, and the settings kept as a change of them keeps them.
(window as unknown as { kiluScene: () => Scene | null }).kiluScene = () => scene;
Object.assign(window, { kiluSettings: pageSettings, kiluKeepSettings: () => keepSettings(core, game) });

void boot();
