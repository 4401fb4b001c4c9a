// The game's rules as the WebAssembly core hands them over (web/core/PageGame.cpp): the scene, the
// game's calls and the page's answers to it, and the tables the pictures are laid out from.

// The core's numbers the page passes; written from its headers when the page is built.
export { ButtonGlyph, Command, PaletteLook, PlayKey, Question, WindowStep } from "./generated/coreEnums";
import type { ButtonGlyph, Command, PaletteLook, PlayKey, Question, WindowStep } from "./generated/coreEnums";

export interface Cell {
  column: number;
  row: number;
}

export interface Point {
  x: number;
  y: number;
}

export interface GameText {
  context: string;
  source: string;
  argument: string;
  secondArgument: string;
  japanese: string;
}


export interface Scene {
  rectKind: number;
  width: number;
  height: number;
  areaCleared: boolean;
  starsShown: boolean;
  // The board's bytes as characters: cell (column, row) at column * (height + 1) + row.
  board: string;
  palette: PaletteLook[];
  chooserPiece: number;
  markedOrientation: number;
  carried: { piece: number; orientation: number; onCell: boolean; point: Point; cell: Cell };
  hint: Cell;
  cursor: Cell;
  cursorShown: boolean;
  // -1 without a mirror, 0 left-right, 1 top-bottom.
  mirror: number;
  message: GameText;
  acting: boolean[];
}


// A glyph the core drew: its size in device pixels and in design pixels, and its pixels (red,
// green, blue, alpha bytes) as a view over the core's memory, good until the next call into it.
export interface GlyphPicture {
  width: number;
  height: number;
  designSize: number;
  pixels: Uint8Array;
}

export interface CommandStep {
  step: WindowStep;
  records: number;
  hasAnswers: boolean;
  archive: string;
}


// What the game calls on the page. A question waits for the player's answer: the page hands it to
// PageGame.answer once the player gave it.
export interface PageView {
  sceneChanged(scene: Scene): void;
  browsersClosed(): void;
  shapeStored(): void;
  ask(question: Question, text: string): void;
  beep(): void;
  folderUnusable(folder: string, problem: number): void;
  fileProblem(kind: string, file: string): void;
  showNow(): void;
}

// A picture the core drew: its size in device pixels, its pixels (red, green, blue, alpha bytes,
// row after row) as a view over the core's memory, good until the next call into the core, and
// the part that changed since the page last took it (empty when none).
export interface Picture {
  width: number;
  height: number;
  pixels: Uint8Array;
  x: number;
  y: number;
  w: number;
  h: number;
}

export interface PageGame {
  start(configFolder: string, saveFolder: string, sharedFolder: string): void;
  // The zoom (percent) and language (0 Japanese, 1 English) the settings file gave at start.
  settings(): { zoom: number; language: number };
  userName(): string;
  // The SettingsSave.
  keepSettings(zoom: number, language: number): number;
  scene(): Scene;
  boardPress(button: number, column: number, row: number, orientation: number, x: number, y: number,
             secondOfDoubleClick: boolean): void;
  boardRelease(button: number, column: number, row: number, orientation: number, x: number, y: number): void;
  boardMove(column: number, row: number, orientation: number, x: number, y: number): void;
  palettePress(button: number, piece: number, otherButtonsHeld: boolean, secondOfDoubleClick: boolean): void;
  paletteRelease(button: number): void;
  keyPress(key: PlayKey, value: number, autoRepeat: boolean, x: number, y: number): void;
  commandAvailable(command: Command): boolean;
  // The player's answer to the question the game waits on, and what the page does then; the
  // question waiting (-1 for none).
  answer(yes: boolean): CommandStep;
  openQuestion(): number;
  run(command: Command): CommandStep;
  applyRectangle(rectKind: number): void;
  rectangleDialogClosed(): void;
  // The characters of `name` code page 932 cannot hold; the name is taken only when there are none.
  setUserName(name: string): string;
  userName(): string;
  useLanguage(language: number): void;
  browserClosed(browser: number): void;
  // The pictures for the screen's pixel ratio times the zoom.
  setPictureScale(scale: number): void;
  boardPicture(): Picture;
  palettePicture(): Picture;
  // A tool button's glyph at the pictures' scale, in its normal or its disabled look.
  buttonGlyph(glyph: ButtonGlyph, disabled: boolean): GlyphPicture;
  // The design pixel under device pixel (x, y) of the board picture, the row of the palette's; a
  // design rectangle of the board picture in its device pixels, a design length there.
  boardDesignPoint(x: number, y: number): Point;
  paletteDesignY(y: number): number;
  boardDeviceRect(left: number, top: number, right: number, bottom: number): { x: number; y: number; w: number; h: number };
  boardDeviceLength(length: number): number;
  shapeFile(): { name: string; path: string };
  importShapeFile(path: string, name: string): { result: number; added: number; alreadyStored: number };
  browserTexts(): BrowserTexts;
  shapeRecord(n: number): { creator: string; date: string } | null;
  answerRecord(archive: string, p: number): { number: number } | null;
  // A browser's picture (BrowserKind) for `ratio` device pixels per pixel, `width` x `height` design
  // pixels: the board the last shapeRecord or answerRecord read for it, or with `withBoard` false
  // the rectangle alone.
  browserPicture(browser: number, withBoard: boolean, width: number, height: number, ratio: number): Picture;
  answerProgress(archive: string): AnswerProgress;
  answerFound(record: number): boolean;
  stepUnfound(from: number, steps: number): number;
}

export interface BrowserTexts {
  shapeCaption: string;
  answerCaption: string;
  width: number;
  height: number;
  clientWidth: number;
  clientHeight: number;
  buttonTop: number;
  answerFirst: number;
  answerLast: number;
  rangeText: string;
}

export interface AnswerProgress {
  first: number;
  answers: number;
  found: number;
  shapeFileUnreadable: boolean;
  shapeFileTooLarge: boolean;
  allFound: boolean;
}

export interface ChooserTable {
  orientations: number[];
  rows: number[];
  iChooserWidth: number;
}

// The parts of emscripten's file system the page uses.
export interface FileSystem {
  mkdir(path: string): void;
  mount(type: unknown, options: object, path: string): void;
  syncfs(populate: boolean, done: (error: unknown) => void): void;
  writeFile(path: string, data: Uint8Array): void;
  readFile(path: string): Uint8Array;
  unlink(path: string): void;
  filesystems: { IDBFS: unknown };
}

export interface Core {
  PageGame: new (view: PageView) => PageGame;
  startCells(rectKind: number): Cell[];
  shape(piece: number, orientation: number): [number, number][] | null;
  chooser(rectKind: number): ChooserTable | null;
  version(): string;
  FS: FileSystem;
}

// kilu-core.js, loaded by its own script tag before the page's script, defines the factory; the
// page's first script began fetching and compiling the core's code (index.html).
declare global {
  // eslint-disable-next-line no-var
  var KiluCore: (options?: object) => Promise<Core>;
  // eslint-disable-next-line no-var
  var kiluCode: Promise<WebAssembly.Module>;
}

// The core, started with the code compiled meanwhile.
export function startCore(): Promise<Core> {
  return new Promise((resolve, reject) => {
    const instantiateWasm = (imports: WebAssembly.Imports, receive: (instance: WebAssembly.Instance) => void) => {
      kiluCode.then((code) => WebAssembly.instantiate(code, imports)).then(receive, reject);
      return {};
    };
    KiluCore({ instantiateWasm }).then(resolve, reject);
  });
}
