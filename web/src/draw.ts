// The board picture and the palette on their canvases: the core draws them as the desktop does
// and hands over each picture's pixels; the page puts the part that changed on its canvas, device
// pixel for device pixel, and sizes the canvas to the picture's design size in CSS pixels. Over
// the board lie what the desktop draws over its picture too: the chooser's title in the page's
// font, the hint's disc and the keyboard's frame.
import type { PageGame, Picture, Scene } from "./core";
import { BoardPictureHeight, BoardPictureWidth, PaletteHeight, PaletteWidth, SquareSize, squareAt } from "./layout";

// The hint's disc, in the middle of its cell's square; the keyboard's frame round its cell, two
// rings of grid-line width outside and one inside, as the desktop's.
const HintDiscSize = 11;
const HintColour = "#ffffff";
const CursorOuter = "#ffff00";
const CursorInner = "#000000";
const CursorGridLines = 2;

// The device pixels a picture is drawn at for one CSS pixel: the screen's ratio times the zoom.
export function pictureScale(zoom: number) {
  return (window.devicePixelRatio || 1) * zoom;
}

// Puts the changed part of `picture` on `canvas`, sized anew (and so wholly drawn) when the
// picture's size changed. The canvas's CSS size is its design size: the window's zoom is the CSS
// zoom of its client area, which shows it at the picture's device pixels.
function put(canvas: HTMLCanvasElement, picture: Picture, width: number, height: number) {
  const context = canvas.getContext("2d")!;
  let { x, y, w, h } = picture;
  if (canvas.width !== picture.width || canvas.height !== picture.height) {
    canvas.width = picture.width;
    canvas.height = picture.height;
    [x, y, w, h] = [0, 0, picture.width, picture.height];
  }
  canvas.style.width = `${width}px`;
  canvas.style.height = `${height}px`;
  if (w <= 0 || h <= 0) return;
  // The core's memory is a plain ArrayBuffer (the core runs without threads).
  const bytes = new Uint8ClampedArray(picture.pixels.buffer as ArrayBuffer, picture.pixels.byteOffset,
                                      picture.pixels.length);
  context.putImageData(new ImageData(bytes, picture.width, picture.height), 0, 0, x, y, w, h);
}

export function drawPictures(game: PageGame, board: HTMLCanvasElement, palette: HTMLCanvasElement) {
  // Each view over the core's memory is used before the next call into the core.
  put(board, game.boardPicture(), BoardPictureWidth, BoardPictureHeight);
  put(palette, game.palettePicture(), PaletteWidth, PaletteHeight);
}

// The marks over the board picture, on a canvas of its own that lies over it.
export function drawMarks(canvas: HTMLCanvasElement, scene: Scene, zoom: number) {
  const ratio = pictureScale(zoom);
  canvas.width = Math.round(BoardPictureWidth * ratio);
  canvas.height = Math.round(BoardPictureHeight * ratio);
  canvas.style.width = `${BoardPictureWidth}px`;
  canvas.style.height = `${BoardPictureHeight}px`;
  const context = canvas.getContext("2d")!;
  context.setTransform(ratio, 0, 0, ratio, 0, 0);
  context.clearRect(0, 0, BoardPictureWidth, BoardPictureHeight);
  if (scene.hint.column >= 0) {
    const square = squareAt(scene.hint.column, scene.hint.row);
    const margin = (SquareSize - HintDiscSize) / 2;
    context.fillStyle = HintColour;
    context.beginPath();
    context.arc(square.x + margin + HintDiscSize / 2, square.y + margin + HintDiscSize / 2, HintDiscSize / 2, 0,
                2 * Math.PI);
    context.fill();
  }
  if (scene.cursorShown) {
    const square = squareAt(scene.cursor.column, scene.cursor.row);
    const left = square.x - CursorGridLines;
    const top = square.y - CursorGridLines;
    const side = SquareSize + 2 * CursorGridLines;
    context.fillStyle = CursorOuter;
    context.fillRect(left, top, side, side);
    context.fillStyle = CursorInner;
    context.fillRect(left + 2, top + 2, side - 4, side - 4);
    context.clearRect(left + 3, top + 3, side - 6, side - 6);
  }
}
