// The tool buttons' glyphs: the core draws each at the pictures' scale as the desktop draws it, in
// its normal and its disabled look, and the page puts both on canvases of the button, one device
// pixel a pixel; the style shows the one the button's state asks for, as a desktop tool button
// shows its icon's normal or disabled pixmap.
import type { PageGame } from "./core";
import { ButtonGlyph } from "./core";

// The desktop's buttons show their glyphs in icons of 28 design pixels: the all-answers box, 32,
// scaled down to that.
const IconSize = 28;

const Looks = [["normal", false], ["disabled", true]] as const;

export function addGlyphCanvases(button: HTMLButtonElement) {
  for (const [look] of Looks) {
    const canvas = document.createElement("canvas");
    canvas.className = `glyph ${look}`;
    canvas.setAttribute("aria-hidden", "true");
    button.appendChild(canvas);
  }
}

// Draws `glyph` on the button's two canvases at `scale` device pixels per design pixel (the
// screen's ratio times the zoom, whose CSS zoom is the client area's).
export function drawGlyph(game: PageGame, button: HTMLButtonElement, glyph: ButtonGlyph, scale: number) {
  for (const [look, disabled] of Looks) {
    const canvas = button.querySelector(`canvas.${look}`) as HTMLCanvasElement;
    const picture = game.buttonGlyph(glyph, disabled);
    canvas.width = picture.width;
    canvas.height = picture.height;
    const shown = Math.min(1, IconSize / picture.designSize);
    canvas.style.width = `${(picture.width * shown) / scale}px`;
    canvas.style.height = `${(picture.height * shown) / scale}px`;
    // A copy: the view over the core's memory is good until the next call into it.
    const bytes = new Uint8ClampedArray(picture.pixels);
    canvas.getContext("2d")!.putImageData(new ImageData(bytes, picture.width, picture.height), 0, 0);
  }
}
