// The page's canvases hold the desktop's pictures: for each fixed state of play written by the
// desktop build (scene_picture_fixtures: the start sheets of the four rectangles, a placed piece,
// the chooser with a mark and the palette with used pieces, a carried piece), the page is played
// to the same state by the pointer, and its board and palette canvases equal the desktop's
// pictures pixel for pixel, at one, one and a half and two device pixels per CSS pixel. So do the
// two browsers' boards (record_picture_fixtures: the saved boards' browser with none saved and with
// the test's shape file brought in, the answers' browser on an answer of the range). The tool
// buttons' canvases hold the desktop's glyphs in both looks (glyph_picture_fixtures), show the
// disabled one while their button is, and are drawn anew at another zoom.
// Usage: node --test web/test/  (the desktop build first; KILU_SCENE_PICTURES, KILU_RECORD_PICTURES
// and KILU_GLYPH_PICTURES name other folders of the pictures, KILU_SITE another site folder,
// KILU_CHROMIUM another browser).
import assert from "node:assert/strict";
import { createHash } from "node:crypto";
import { copyFileSync, existsSync, mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { before, test } from "node:test";
import { fileURLToPath } from "node:url";
import { newContext, pageUrl, servePage, watchMessageBox } from "./support.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const fixtures = process.env.KILU_SCENE_PICTURES ?? path.resolve(here, "../../build/scene-pictures");
const recordFixtures = process.env.KILU_RECORD_PICTURES ?? path.resolve(here, "../../build/record-pictures");
const glyphFixtures = process.env.KILU_GLYPH_PICTURES ?? path.resolve(here, "../../build/glyph-pictures");
// The shape file the desktop's browser pictures show the first board of.
const ShapeFile = path.join(here, "fixtures/VIDER6_1.ANS");

// The design size of each canvas.
const DesignSize = { board: [598, 332], palette: [30, 330] };

servePage();
before(() => {
  for (const folder of [fixtures, recordFixtures, glyphFixtures])
    assert.ok(existsSync(path.join(folder, "manifest.json")),
              `the desktop's pictures are missing from ${folder}: build the desktop project first (cmake --build build)`);
});

// The player's presses of a state, as the desktop's program made them on its window: each on the
// device pixel of its picture that the desktop's mapping gives the press's design pixel.
async function play(page, presses, points, ratio) {
  const board = await (await page.$("#board")).boundingBox();
  const palette = await (await page.$("#palette")).boundingBox();
  const on = (box, [x, y]) => [box.x + (x + 0.25) / ratio, box.y + (y + 0.25) / ratio];
  for (const [index, [kind, a]] of presses.entries()) {
    switch (kind) {
      case "rectangle":
        await page.click("#BtnHebi");
        await page.click(`#rectangle-dialog button[value="${a}"]`);
        break;
      case "click":
        await page.mouse.click(...on(board, points[index]));
        break;
      case "palette":
        await page.mouse.click(...on(palette, points[index]));
        break;
      case "down":
        await page.mouse.move(...on(board, points[index]));
        await page.mouse.down();
        break;
      case "move":
        await page.mouse.move(...on(board, points[index]), { steps: 4 });
        break;
      default:
        throw new Error(`a press the test does not know: ${kind}`);
    }
  }
}

// The canvas's size, its CSS size and the SHA-256 of its pixels (red, green, blue, alpha).
function canvasPicture(page, id) {
  return page.evaluate(async (id) => {
    const canvas = document.getElementById(id);
    const data = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
    const digest = new Uint8Array(await crypto.subtle.digest("SHA-256", data));
    return {
      width: canvas.width,
      height: canvas.height,
      cssWidth: parseFloat(canvas.style.width),
      cssHeight: parseFloat(canvas.style.height),
      hash: Array.from(digest, (byte) => byte.toString(16).padStart(2, "0")).join(""),
    };
  }, id);
}

// The canvas equals the desktop's picture `picture` of the fixtures in `folder`: its device pixels,
// its CSS size (one device pixel a pixel; the style keeps a few decimals), and every pixel.
async function assertShows(page, id, folder, picture, ratio, what) {
  const shown = await canvasPicture(page, id);
  assert.deepEqual([shown.width, shown.height], [picture.width, picture.height], `${what}'s device pixels`);
  for (const [css, device] of [[shown.cssWidth, picture.width], [shown.cssHeight, picture.height]])
    assert.ok(Math.abs(css - device / ratio) < 0.01, `${what}'s CSS size: ${css} for ${device / ratio}`);
  const expected = readFileSync(path.join(folder, picture.file));
  if (shown.hash !== createHash("sha256").update(expected).digest("hex"))
    assert.fail(`${what}: ${await difference(page, id, expected, picture.width)}`);
}

// Where the canvas first differs from the desktop's picture, and in how many pixels.
async function difference(page, id, expected, width) {
  const bytes = await page.evaluate((id) => {
    const canvas = document.getElementById(id);
    const data = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
    let text = "";
    for (let i = 0; i < data.length; i += 0x8000) text += String.fromCharCode(...data.subarray(i, i + 0x8000));
    return btoa(text);
  }, id);
  const shown = Buffer.from(bytes, "base64");
  let first = null;
  let count = 0;
  for (let i = 0; i < expected.length; i += 4) {
    if (shown.readUInt32BE(i) !== expected.readUInt32BE(i)) {
      count += 1;
      if (first === null) {
        const pixel = i / 4;
        first = `(${pixel % width}, ${Math.floor(pixel / width)}): ${[...shown.subarray(i, i + 4)]} for ` +
                `${[...expected.subarray(i, i + 4)]}`;
      }
    }
  }
  return `${count} pixels differ, the first at ${first}`;
}

const manifest = existsSync(path.join(fixtures, "manifest.json"))
  ? JSON.parse(readFileSync(path.join(fixtures, "manifest.json"), "utf8"))
  : { states: [] };

for (const ratio of [1, 1.5, 2]) {
  test(`the canvases show the desktop's pictures at ratio ${ratio}`, async (t) => {
    assert.ok(manifest.states.length > 0, "the desktop's pictures name their states");
    const context = await newContext();
    const page = await context.newPage();
    await page.setViewport({ width: 700, height: 460, deviceScaleFactor: ratio });
    const errors = [];
    page.on("pageerror", (error) => errors.push(error.message));
    page.on("dialog", (dialog) => dialog.accept());
    for (const state of manifest.states) {
      await t.test(state.name, async () => {
        await page.goto(pageUrl());
        await page.waitForSelector("body[data-ready=true]", { timeout: 20000 });
        const pictures = state.pictures.filter((p) => p.ratio === ratio);
        await play(page, state.presses, pictures[0].points, ratio);
        // The page reached the state the desktop's pictures show.
        const scene = await page.evaluate(() => window.kiluScene());
        assert.deepEqual(
          { width: scene.width, height: scene.height, starsShown: scene.starsShown, chooserPiece: scene.chooserPiece,
            markedOrientation: scene.markedOrientation, carried: scene.carried.piece, palette: scene.palette },
          state.scene);
        for (const picture of pictures) {
          const what = `${state.name}: the ${picture.canvas} canvas`;
          await assertShows(page, picture.canvas, fixtures, picture, ratio, what);
          // At a whole ratio the design size, at another the picture's own.
          if (Number.isInteger(ratio)) {
            const shown = await canvasPicture(page, picture.canvas);
            assert.deepEqual([shown.cssWidth, shown.cssHeight], DesignSize[picture.canvas], `${what}'s design size`);
          }
        }
        if (state.presses.some(([kind]) => kind === "down")) await page.mouse.up();
      });
    }
    assert.deepEqual(errors, []);
    await context.close();
  });
}

const records = existsSync(path.join(recordFixtures, "manifest.json"))
  ? JSON.parse(readFileSync(path.join(recordFixtures, "manifest.json"), "utf8"))
  : { pictures: [] };

for (const ratio of [1, 1.5, 2]) {
  test(`the browsers' boards show the desktop's pictures at ratio ${ratio}`, async () => {
    const pictures = new Map(records.pictures.filter((p) => p.ratio === ratio).map((p) => [p.name, p]));
    assert.deepEqual([...pictures.keys()].sort(), ["answers", "answers-none", "shapes"]);
    const context = await newContext();
    const page = await context.newPage();
    await page.setViewport({ width: 1000, height: 700, deviceScaleFactor: ratio });
    const errors = [];
    page.on("pageerror", (error) => errors.push(error.message));
    // The import's message is closed as it opens.
    await watchMessageBox(page);
    await page.goto(pageUrl());
    await page.waitForSelector("body[data-ready=true]", { timeout: 20000 });
    // X on the picture's start cell, on another rectangle first if it is not the one shown.
    const startOn = async ({ rectKind, column, row }) => {
      if ((await page.evaluate(() => window.kiluScene())).rectKind !== rectKind) {
        await page.click("#BtnHebi");
        await page.click(`#rectangle-dialog button[value="${rectKind}"]`);
      }
      const board = await (await page.$("#board")).boundingBox();
      await page.mouse.click(board.x + 30 + 25 * column + 12, board.y + 30 + 25 * row + 12);
      const reached = await page.evaluate(() => window.kiluScene());
      assert.deepEqual([reached.rectKind, reached.starsShown], [rectKind, false]);
    };
    const check = async (name) => {
      const picture = pictures.get(name);
      const what = `${name}: the ${picture.canvas} canvas`;
      await assertShows(page, picture.canvas, recordFixtures, picture, ratio, what);
      if (Number.isInteger(ratio)) {
        const shown = await canvasPicture(page, picture.canvas);
        assert.deepEqual([shown.cssWidth, shown.cssHeight], [picture.designWidth, picture.designHeight],
                         `${what}'s design size`);
      }
    };

    // The shape file brought in through the File menu, under its own name; its first board shown.
    await startOn(pictures.get("shapes"));
    const pick = mkdtempSync(path.join(tmpdir(), "kilu-pick-"));
    try {
      copyFileSync(ShapeFile, path.join(pick, path.basename(ShapeFile)));
      const [chooser] = await Promise.all([page.waitForFileChooser(), (async () => {
        await page.click("#mnuFile");
        await page.click("#mnuImport");
      })()]);
      const told = page.nextDialog();
      await chooser.accept([path.join(pick, path.basename(ShapeFile))]);
      await told;
    } finally {
      rmSync(pick, { recursive: true, force: true });
    }
    await page.click("#BtnLoad");
    await check("shapes");
    await page.click("#BtnLoad");

    // The answers' browser, stepped on by the arrow key to the answer the desktop's picture shows.
    await page.click("#BtnEturan");
    await page.waitForSelector("#ShowAll:not([hidden])");
    for (let k = 0; k < records.answerSteps; ++k) await page.keyboard.press("ArrowRight");
    assert.equal(await page.$eval("#ShowAllScrollBar1", (bar) => Number(bar.value)), pictures.get("answers").record);
    await check("answers");
    await page.click("#BtnEturan");

    // A start cell without answers: the rectangle alone.
    await startOn(pictures.get("answers-none"));
    await page.click("#BtnEturan");
    await page.waitForSelector("#ShowAll:not([hidden])");
    await check("answers-none");
    assert.deepEqual(errors, []);
    await context.close();
  });
}

const glyphManifest = existsSync(path.join(glyphFixtures, "manifest.json"))
  ? JSON.parse(readFileSync(path.join(glyphFixtures, "manifest.json"), "utf8"))
  : { glyphs: [] };

// Each glyph canvas of `button`: its size, CSS size, whether it shows and the SHA-256 of its pixels.
function glyphCanvases(page, button) {
  return page.evaluate(async (button) => {
    const element = document.getElementById(button);
    const out = { buttonDisabled: element.disabled };
    for (const look of ["normal", "disabled"]) {
      const canvas = element.querySelector(`canvas.${look}`);
      const data = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
      const digest = new Uint8Array(await crypto.subtle.digest("SHA-256", data));
      out[look] = {
        width: canvas.width,
        height: canvas.height,
        cssWidth: parseFloat(canvas.style.width),
        shown: getComputedStyle(canvas).display !== "none",
        hash: Array.from(digest, (byte) => byte.toString(16).padStart(2, "0")).join(""),
      };
    }
    return out;
  }, button);
}

// The page's glyphs of every button equal the desktop's of `factor` (design pixels times the zoom
// and the screen's ratio), in CSS pixels of the desktop's 28-pixel icon.
async function assertGlyphs(page, factor) {
  const glyphs = glyphManifest.glyphs.filter((g) => g.ratio === factor);
  assert.equal(glyphs.length, 11, `the desktop's glyphs at ${factor}`);
  for (const glyph of glyphs) {
    const shown = await glyphCanvases(page, glyph.button);
    for (const look of ["normal", "disabled"]) {
      const canvas = shown[look];
      const what = `${glyph.button}'s ${look} glyph at ${factor}`;
      assert.deepEqual([canvas.width, canvas.height], [glyph.width, glyph.height], `${what}: device pixels`);
      const bytes = readFileSync(path.join(glyphFixtures, glyph[look]));
      assert.equal(canvas.hash, createHash("sha256").update(bytes).digest("hex"), `${what}: pixels`);
      // One device pixel a pixel, but for the all-answers box, 32 design pixels shown in 28.
      const design = glyph.button === "BtnEturan" ? 32 : 28;
      assert.ok(Math.abs(canvas.cssWidth - (glyph.width / factor) * (28 / design)) < 0.01,
                `${what}: CSS width ${canvas.cssWidth}`);
      assert.equal(canvas.shown, (look === "disabled") === shown.buttonDisabled,
                   `${what}: shown while the button is ${shown.buttonDisabled ? "disabled" : "enabled"}`);
    }
  }
}

for (const ratio of [1, 1.5, 2]) {
  test(`the tool buttons show the desktop's glyphs at ratio ${ratio}, disabled as their buttons are`, async () => {
    const context = await newContext();
    const page = await context.newPage();
    await page.setViewport({ width: 700, height: 460, deviceScaleFactor: ratio });
    const errors = [];
    page.on("pageerror", (error) => errors.push(error.message));
    await page.goto(pageUrl());
    await page.waitForSelector("body[data-ready=true]", { timeout: 20000 });
    // Before X is down the saved boards' browser cannot open; after, it can.
    assert.equal(await page.evaluate(() => document.getElementById("BtnLoad").disabled), true);
    await assertGlyphs(page, ratio);
    const board = await (await page.$("#board")).boundingBox();
    await page.mouse.click(board.x + 30 + 25 + 12, board.y + 30 + 50 + 12);
    assert.equal(await page.evaluate(() => document.getElementById("BtnLoad").disabled), false);
    await assertGlyphs(page, ratio);
    assert.deepEqual(errors, []);
    await context.close();
  });
}

test("the tool buttons' glyphs are drawn anew for the zoom", async () => {
  const context = await newContext();
  const page = await context.newPage();
  await page.setViewport({ width: 1100, height: 700, deviceScaleFactor: 1 });
  await page.goto(pageUrl());
  await page.waitForSelector("body[data-ready=true]", { timeout: 20000 });
  // 150 % at ratio 1 draws what 100 % draws at ratio 1.5.
  await page.keyboard.down("Control");
  await page.keyboard.press("Equal");
  await page.keyboard.up("Control");
  assert.equal(await page.evaluate(() => document.getElementById("client").style.zoom), "1.5");
  await assertGlyphs(page, 1.5);
  await context.close();
});
