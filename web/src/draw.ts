// The board picture and the palette drawn from the scene on canvases, at the screen's pixel ratio.
// For now these are plain fills in colours of the page's own: the game's own pictures (its start
// sheets, chooser icons and palette) are drawn by the shared drawing code once the page has it.
import type { ChooserTable, Core, Scene } from "./core";
import { PaletteLook } from "./core";
import {
  BoardOrigin,
  BoardPictureHeight,
  BoardPictureWidth,
  CellPitch,
  ChooserPanel,
  IconSize,
  PaletteCellSize,
  PaletteCount,
  PaletteHeight,
  PaletteStep,
  PaletteWidth,
  PieceLetters,
  SpriteAnchorInset,
  SquareSize,
  iconAt,
  squareAt,
} from "./layout";

// One colour a piece, N .. I, X: the colours the game's board picture paints them in.
export const PieceColours = [
  "#000080", "#008080", "#c000c0", "#0000ff", "#ff8000", "#00ff00",
  "#c00000", "#00ffff", "#008000", "#ff00ff", "#808080", "#ff0000",
];
const EmptyColour = "#ffffff";
const GridColour = "#000000";
const Ground = "#ffffff";
const PanelGrey = "#c0c0c0";

// Sizes a canvas to `width` x `height` design pixels at the screen's ratio and the zoom, and scales
// its context. The window's zoom is the CSS zoom of its client area, which shows the canvas at
// `width` x `height` design pixels times the zoom.
export function fitCanvas(canvas: HTMLCanvasElement, width: number, height: number, zoom: number) {
  const ratio = (window.devicePixelRatio || 1) * zoom;
  canvas.width = Math.round(width * ratio);
  canvas.height = Math.round(height * ratio);
  canvas.style.width = `${width}px`;
  canvas.style.height = `${height}px`;
  const context = canvas.getContext("2d")!;
  context.setTransform(ratio, 0, 0, ratio, 0, 0);
  context.imageSmoothingEnabled = false;
  return context;
}

function colourOfCell(code: number): string {
  const piece = PieceLetters.indexOf(String.fromCharCode(code));
  return piece >= 0 ? PieceColours[piece] : EmptyColour;
}

function drawShape(context: CanvasRenderingContext2D, core: Core, piece: number, orientation: number,
                   left: number, top: number, pitch: number, size: number) {
  const cells = core.shape(piece, orientation);
  if (cells === null) return;
  context.fillStyle = PieceColours[piece];
  for (const [dc, dr] of [[0, 0] as [number, number], ...cells])
    context.fillRect(left + pitch * dc, top + pitch * dr, size, size);
}

function drawChooser(context: CanvasRenderingContext2D, core: Core, scene: Scene, table: ChooserTable | null) {
  const { left, top, right, bottom } = ChooserPanel;
  context.fillStyle = PanelGrey;
  context.fillRect(left, top, right - left, bottom - top);
  if (scene.chooserPiece < 0 || table === null) return;
  const count = table.orientations[scene.chooserPiece];
  const pitch = 7;
  for (let o = 0; o < count; ++o) {
    const icon = iconAt(o);
    // The anchor is the shape's top cell of its first column: the shape is centred from its box.
    const cells = core.shape(scene.chooserPiece, o) ?? [];
    const rows = cells.map(([, dr]) => dr).concat(0);
    const columns = cells.map(([dc]) => dc).concat(0);
    const boxTop = Math.min(...rows);
    const width = (Math.max(...columns) + 1) * pitch;
    const height = (Math.max(...rows) - boxTop + 1) * pitch;
    drawShape(context, core, scene.chooserPiece, o, icon.x + (IconSize - width) / 2,
              icon.y + (IconSize - height) / 2 - boxTop * pitch, pitch, pitch - 1);
  }
  if (scene.markedOrientation >= 0) {
    const icon = iconAt(scene.markedOrientation);
    context.strokeStyle = "#ff0000";
    context.lineWidth = 1;
    context.strokeRect(icon.x + 2.5, icon.y + 2.5, IconSize - 5, IconSize - 5);
  }
}

export function drawBoard(canvas: HTMLCanvasElement, core: Core, scene: Scene, zoom: number) {
  const context = fitCanvas(canvas, BoardPictureWidth, BoardPictureHeight, zoom);
  const table = core.chooser(scene.rectKind);
  context.fillStyle = Ground;
  context.fillRect(0, 0, BoardPictureWidth, BoardPictureHeight);
  context.fillStyle = GridColour;
  context.fillRect(BoardOrigin, BoardOrigin, CellPitch * scene.width + 1, CellPitch * scene.height + 1);
  for (let column = 0; column < scene.width; ++column) {
    for (let row = 0; row < scene.height; ++row) {
      const code = scene.starsShown ? 0 : scene.board.charCodeAt(column * (scene.height + 1) + row);
      const square = squareAt(column, row);
      context.fillStyle = colourOfCell(code);
      context.fillRect(square.x, square.y, SquareSize, SquareSize);
    }
  }
  if (scene.starsShown) {
    context.fillStyle = "#000000";
    context.font = "16px sans-serif";
    context.textAlign = "center";
    context.textBaseline = "middle";
    for (const start of core.startCells(scene.rectKind)) {
      const square = squareAt(start.column, start.row);
      context.fillText("＊", square.x + SquareSize / 2, square.y + SquareSize / 2);
    }
  }
  drawChooser(context, core, scene, table);
  if (scene.hint.column >= 0) {
    const square = squareAt(scene.hint.column, scene.hint.row);
    context.strokeStyle = "#ff0000";
    context.lineWidth = 2;
    context.strokeRect(square.x + 3, square.y + 3, SquareSize - 6, SquareSize - 6);
  }
  if (scene.cursorShown) {
    const square = squareAt(scene.cursor.column, scene.cursor.row);
    context.strokeStyle = "#0000ff";
    context.lineWidth = 2;
    context.strokeRect(square.x - 1, square.y - 1, SquareSize + 2, SquareSize + 2);
  }
  const carried = scene.carried;
  if (carried.piece >= 0) {
    const anchor = carried.onCell ? squareAt(carried.cell.column, carried.cell.row)
                                  : { x: carried.point.x - SpriteAnchorInset, y: carried.point.y - SpriteAnchorInset };
    context.globalAlpha = 0.7;
    drawShape(context, core, carried.piece, carried.orientation, anchor.x, anchor.y, CellPitch, SquareSize);
    context.globalAlpha = 1;
  }
}

export function drawPalette(canvas: HTMLCanvasElement, scene: Scene, zoom: number) {
  const context = fitCanvas(canvas, PaletteWidth, PaletteHeight, zoom);
  context.fillStyle = PanelGrey;
  context.fillRect(0, 0, PaletteWidth, PaletteHeight);
  context.font = "bold 16px sans-serif";
  context.textAlign = "center";
  context.textBaseline = "middle";
  for (let k = 0; k < PaletteCount; ++k) {
    const look = scene.palette[k];
    const top = PaletteStep * k;
    const placed = look === PaletteLook.Placed;
    context.fillStyle = placed ? "#e0e0e0" : PieceColours[k];
    context.fillRect(0, top, PaletteCellSize, PaletteCellSize);
    if (look === PaletteLook.Selected) {
      context.strokeStyle = "#000000";
      context.lineWidth = 3;
      context.strokeRect(1.5, top + 1.5, PaletteCellSize - 3, PaletteCellSize - 3);
    }
    context.fillStyle = placed ? "#808080" : "#ffffff";
    context.fillText(PieceLetters[k], PaletteCellSize / 2, top + PaletteCellSize / 2);
  }
}
