// The fixed places on the board picture and the palette, in design pixels, as the desktop window
// lays them out; and the board cell, chooser icon or palette cell under a point.
import type { ChooserTable, Scene } from "./core";

export const CellPitch = 25;
export const BoardOrigin = 30;
export const SquareSize = 23;

export const ChooserLeft = 400;
export const ChooserTop = 220;
export const IconSize = 40;

export const PaletteCount = 11;
export const PaletteStep = 30;

export const PieceLetters = "NYVLUWFZTPIX";
export const PieceI = 10;

// The top-left corner of cell (column, row)'s square inside its grid lines.
export function squareAt(column: number, row: number): { x: number; y: number } {
  return { x: BoardOrigin + 1 + CellPitch * column, y: BoardOrigin + 1 + CellPitch * row };
}

export function iconAt(orientation: number): { x: number; y: number } {
  return { x: ChooserLeft + IconSize * (orientation % 4), y: ChooserTop + IconSize * Math.floor(orientation / 4) };
}

// The chooser's icons of the scene's piece, as a rectangle (right and bottom exclusive); null without.
export function chooserArea(scene: Scene, table: ChooserTable | null) {
  if (scene.chooserPiece < 0 || table === null) return null;
  if (scene.chooserPiece === PieceI)
    return { left: ChooserLeft, top: ChooserTop, right: ChooserLeft + table.iChooserWidth, bottom: ChooserTop + IconSize };
  const rows = table.rows[scene.chooserPiece] === 2 ? 2 : 1;
  return { left: ChooserLeft, top: ChooserTop, right: 559, bottom: ChooserTop + IconSize * rows };
}

// What lies under design pixel (x, y) of the board picture: a cell of the rectangle, an icon.
export function pressAt(scene: Scene, table: ChooserTable | null, x: number, y: number) {
  let column = -1;
  let row = -1;
  // The rectangle's picture ends one pixel short of its last grid line, as the desktop's does.
  const right = BoardOrigin + CellPitch * scene.width - 1;
  const bottom = BoardOrigin + CellPitch * scene.height - 1;
  if (x >= BoardOrigin && x < right && y >= BoardOrigin && y < bottom) {
    column = Math.floor((x - BoardOrigin) / CellPitch);
    row = Math.floor((y - BoardOrigin) / CellPitch);
  }
  let orientation = -1;
  const area = chooserArea(scene, table);
  if (area && x >= area.left && x < area.right && y >= area.top && y < area.bottom)
    orientation = 4 * Math.floor((y - ChooserTop) / IconSize) + Math.floor((x - ChooserLeft) / IconSize);
  return { column, row, orientation, x: Math.round(x), y: Math.round(y) };
}

export function paletteCellAt(y: number): number {
  return y < 0 ? -1 : Math.floor(y / PaletteStep);
}
