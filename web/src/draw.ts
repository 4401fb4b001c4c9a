// The board picture and the palette on their canvases: the core draws them as the desktop does
// and hands over each picture's pixels; the page puts the part that changed on its canvas, device
// pixel for device pixel, and sizes the canvas to the picture's design size in CSS pixels. Over
// the board lie what the desktop draws over its picture too: the chooser's title in the page's
// font, the hint's disc and the keyboard's frame.
import type { PageGame, Picture, Scene } from "./core";
import { SquareSize, squareAt } from "./layout";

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
// picture's size changed. The canvas shows the picture one device pixel a pixel, as the desktop's
// window does: its CSS size is the picture's device size over the screen's ratio and the zoom (the
// window's zoom is the CSS zoom of its client area). Where the whole pitch of a cell does not come
// out at the design size times the scale, the picture is a little larger or smaller than its
// place, which clips it or shows the ground beside it, as on the desktop.
export function put(canvas: HTMLCanvasElement, picture: Picture, zoom: number) {
  const context = canvas.getContext("2d")!;
  let { x, y, w, h } = picture;
  if (canvas.width !== picture.width || canvas.height !== picture.height) {
    canvas.width = picture.width;
    canvas.height = picture.height;
    [x, y, w, h] = [0, 0, picture.width, picture.height];
  }
  const scale = pictureScale(zoom);
  canvas.style.width = `${picture.width / scale}px`;
  canvas.style.height = `${picture.height / scale}px`;
  if (w <= 0 || h <= 0) return;
  // The core's memory is a plain ArrayBuffer (the core runs without threads).
  const bytes = new Uint8ClampedArray(picture.pixels.buffer as ArrayBuffer, picture.pixels.byteOffset,
                                      picture.pixels.length);
  context.putImageData(new ImageData(bytes, picture.width, picture.height), 0, 0, x, y, w, h);
}

export function drawPictures(game: PageGame, board: HTMLCanvasElement, palette: HTMLCanvasElement, zoom: number) {
  // Each view over the core's memory is used before the next call into the core.
  put(board, game.boardPicture(), zoom);
  put(palette, game.palettePicture(), zoom);
}

// The marks over the board picture, on a canvas of its own of the picture's size that lies over
// it, each in the device pixels of its design place: the hint's disc in the middle of its cell's
// square, the keyboard's frame round its cell, rings as wide as a grid line's half.
export function drawMarks(game: PageGame, canvas: HTMLCanvasElement, board: HTMLCanvasElement, scene: Scene) {
  canvas.width = board.width;
  canvas.height = board.height;
  canvas.style.width = board.style.width;
  canvas.style.height = board.style.height;
  const context = canvas.getContext("2d")!;
  context.clearRect(0, 0, canvas.width, canvas.height);
  if (scene.hint.column >= 0) {
    const square = squareAt(scene.hint.column, scene.hint.row);
    const margin = (SquareSize - HintDiscSize) / 2;
    const disc = game.boardDeviceRect(square.x + margin, square.y + margin, square.x + margin + HintDiscSize,
                                      square.y + margin + HintDiscSize);
    context.fillStyle = HintColour;
    context.beginPath();
    context.ellipse(disc.x + disc.w / 2, disc.y + disc.h / 2, disc.w / 2, disc.h / 2, 0, 0, 2 * Math.PI);
    context.fill();
  }
  if (scene.cursorShown) {
    const square = squareAt(scene.cursor.column, scene.cursor.row);
    const frame = game.boardDeviceRect(square.x - CursorGridLines, square.y - CursorGridLines,
                                       square.x + SquareSize + CursorGridLines, square.y + SquareSize + CursorGridLines);
    const unit = game.boardDeviceLength(1);
    context.fillStyle = CursorOuter;
    context.fillRect(frame.x, frame.y, frame.w, frame.h);
    context.fillStyle = CursorInner;
    context.fillRect(frame.x + 2 * unit, frame.y + 2 * unit, frame.w - 4 * unit, frame.h - 4 * unit);
    context.clearRect(frame.x + 3 * unit, frame.y + 3 * unit, frame.w - 6 * unit, frame.h - 6 * unit);
  }
}
