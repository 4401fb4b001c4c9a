// What the page's tests share: the site served on 127.0.0.1 by a static server, one headless
// Chromium, and pages of it with the game started. A test file calls servePage() first; run as a
// file of its own (node --test runs every file of this folder) it does nothing.
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { after, before } from "node:test";
import { fileURLToPath } from "node:url";
import puppeteer from "puppeteer-core";

const here = path.dirname(fileURLToPath(import.meta.url));
export const site = process.env.KILU_SITE ?? path.resolve(here, "../../build-web/site");
const chromium = process.env.KILU_CHROMIUM ?? "/usr/bin/chromium";

let server;
let origin;
let browser;
let profile;

export function servePage() {
  before(startServing);
  after(stopServing);
}

// A static server for `folder` on 127.0.0.1, as the page is served: the server and its origin.
export async function serveFolder(folder) {
  const server = spawn("python3", ["-u", "-m", "http.server", "0", "--bind", "127.0.0.1", "--directory", folder], {
    stdio: ["ignore", "pipe", "ignore"],
  });
  const origin = await new Promise((resolve, reject) => {
    let seen = "";
    server.stdout.on("data", (chunk) => {
      seen += chunk;
      const port = /port (\d+)/.exec(seen);
      if (port) resolve(`http://127.0.0.1:${port[1]}`);
    });
    server.on("exit", (code) => reject(new Error(`the static server ended (${code})`)));
  });
  return { server, origin };
}

async function startServing() {
  ({ server, origin } = await serveFolder(site));
  profile = mkdtempSync(path.join(tmpdir(), "kilu-chromium-"));
  // Chromium refuses to run as root inside its sandbox; the network features it reaches out with
  // at start are of no use to a page on this machine.
  const args = ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
                "--disable-component-update", "--disable-sync"];
  if (process.getuid?.() === 0) args.push("--no-sandbox");
  browser = await puppeteer.launch({ executablePath: chromium, headless: true, args, userDataDir: profile });
}

async function stopServing() {
  await browser?.close();
  server?.kill();
  if (profile) rmSync(profile, { recursive: true, force: true });
}

// The page's message box, watched from inside the page (installed before the page's script runs):
// each box as it opens is noted in window.kiluBoxes.shown, as describeBox() gives it, and, while
// window.kiluBoxes.auto, answered at once: by the next of window.kiluBoxes.answers (はい unless
// false), OK for a message.
function watchBoxes() {
  const describe = (box) => ({
    caption: box.querySelector("#message-box-caption").textContent,
    text: box.querySelector("#message-box-text").textContent,
    icon: box.querySelector("#message-box-icon").dataset.icon,
    buttons: [...box.querySelectorAll("button")].map((b) => [b.textContent, b.getAttribute("aria-keyshortcuts")]),
    focus: document.activeElement?.id ?? "",
  });
  const boxes = { shown: [], answers: [], auto: true, describe: () => describe(document.getElementById("message-box")) };
  window.kiluBoxes = boxes;
  new MutationObserver((records) => {
    const box = document.getElementById("message-box");
    if (!box?.open || !records.some((record) => record.target === box && record.oldValue === null)) return;
    boxes.shown.push(describe(box));
    if (!boxes.auto) return;
    const answer = boxes.answers.shift();
    const button = box.querySelector("#message-box-ok") ?? box.querySelector(answer === false ? "#message-box-no" : "#message-box-yes");
    button.click();
  }).observe(document, { subtree: true, attributes: true, attributeFilter: ["open"], attributeOldValue: true });
}

// What watchBoxes noted on `page`: every box shown since the page loaded, or their texts; and the
// answers the next questions get.
export const boxesShown = (page) => page.evaluate(() => window.kiluBoxes.shown);
export const asked = async (page) => (await boxesShown(page)).map((box) => box.text);
export const answerNext = (page, ...answers) => page.evaluate((answers) => window.kiluBoxes.answers.push(...answers), answers);
// The boxes answered at once (true) or left for the test to answer (false).
export const answerBoxes = (page, auto) => page.evaluate((auto) => { window.kiluBoxes.auto = auto; }, auto);

// Has `page` watch its message box from every load on, and gives it nextDialog(): the text of the
// next box shown after the call.
export async function watchMessageBox(page) {
  await page.evaluateOnNewDocument(watchBoxes);
  page.nextDialog = async () => {
    const before = await page.evaluate(() => window.kiluBoxes.shown.length);
    await page.waitForFunction((before) => window.kiluBoxes.shown.length > before, {}, before);
    return page.evaluate((before) => window.kiluBoxes.shown[before].text, before);
  };
}

// A page of its own storage (a browser context), or another page of `context`, with the game
// started and its message box watched (watchMessageBox). The browser's own boxes are not the
// page's: any is noted in `page.browserBoxes` and dismissed. `beforeStart` (a function and its
// arguments) runs in the page before its script does, at every load.
export async function openPage(context, ...beforeStart) {
  context ??= await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 1000, height: 700 });
  const errors = [];
  page.on("pageerror", (error) => errors.push(error.message));
  page.browserBoxes = [];
  page.on("dialog", (dialog) => {
    page.browserBoxes.push(dialog.message());
    return dialog.dismiss();
  });
  await watchMessageBox(page);
  if (beforeStart.length > 0) await page.evaluateOnNewDocument(...beforeStart);
  await page.goto(`${origin}/index.html`);
  await page.waitForSelector("body[data-ready=true]", { timeout: 20000 });
  assert.deepEqual(errors, []);
  return { page, context };
}

// A browser context of its own storage, with nothing cached; and the browser's own, the one
// context that is not incognito, where a page can be installed.
export const newContext = () => browser.createBrowserContext();
// The page's address, for a test that opens it in a page set up its own way.
export const pageUrl = () => `${origin}/index.html`;
export const defaultContext = () => browser.defaultBrowserContext();

export async function reload(page) {
  await page.reload();
  await page.waitForSelector("body[data-ready=true]");
}

export const scene = (page) => page.evaluate(() => window.kiluScene());
export const message = (page) => page.$eval("#message", (element) => element.textContent);

// Design pixels of the board picture: a cell's centre, a chooser icon's centre.
export const cellCentre = (column, row) => [30 + 25 * column + 12, 30 + 25 * row + 12];
export const iconCentre = (o) => [400 + 40 * (o % 4) + 20, 220 + 40 * Math.floor(o / 4) + 20];

export async function at(page, selector, [x, y]) {
  const box = await (await page.$(selector)).boundingBox();
  return [box.x + x, box.y + y];
}
export async function clickBoard(page, point) {
  const [x, y] = await at(page, "#board", point);
  await page.mouse.click(x, y);
}
export async function clickPalette(page, piece) {
  const [x, y] = await at(page, "#palette", [15, 30 * piece + 15]);
  await page.mouse.click(x, y);
}

// The first 6x10 answer with X on start 1 (centre (1, 2)), row by row, and the moves that lay it:
// piece (palette order), orientation, and the column and row of the anchor, the piece's first cell
// in column order.
export const Solution = ["LLLLYTTTPI", "LXYYYYTPPI", "XXXFWWTPPI", "VXFFFWWZZI", "VNNNFUWUZI", "VVVNNUUUZZ"];
export const Moves = [
  [0, 0, 1, 4], [1, 2, 2, 1], [2, 2, 0, 3], [3, 1, 0, 0], [4, 3, 5, 4], [5, 0, 4, 2],
  [6, 7, 2, 3], [7, 0, 7, 3], [8, 0, 5, 0], [9, 1, 7, 1], [10, 1, 9, 0],
];

// X on start 1 and the first `count` moves of Solution (all of them by default) laid by clicks.
export async function playSolution(page, count = Moves.length) {
  await clickBoard(page, cellCentre(1, 2));
  for (const [piece, orientation, column, row] of Moves.slice(0, count)) {
    await clickPalette(page, piece);
    await clickBoard(page, iconCentre(orientation));
    await clickBoard(page, cellCentre(column, row));
  }
}

// The letter the scene has on cell (column, row).
export const letterAt = (s, column, row) => s.board[column * (s.height + 1) + row];

// The colour of design pixel (x, y) of a canvas as drawn, at the page's pixel ratio and zoom.
export function pixel(page, id, [x, y]) {
  return page.evaluate(
    (id, x, y) => {
      const canvas = document.getElementById(id);
      const ratio = canvas.width / parseFloat(canvas.style.width);
      const data = canvas.getContext("2d").getImageData(Math.floor(x * ratio), Math.floor(y * ratio), 1, 1).data;
      return [data[0], data[1], data[2]];
    },
    id, x, y,
  );
}

// The page's message box, once it is open, as watchBoxes describes it; then answered by `how`, a
// key ("Enter", "Escape", "Alt+n") or a button's selector, after `meanwhile` (an async function
// of the page) has run with the box open. The page answers none itself (answerBoxes(page, false)).
export async function answerQuestion(page, how, meanwhile) {
  await page.waitForSelector("#message-box[open]");
  const shown = await page.evaluate(() => window.kiluBoxes.describe());
  if (meanwhile) await meanwhile(page);
  if (how.startsWith("#")) {
    await page.click(how);
  } else if (how.startsWith("Alt+")) {
    await page.keyboard.down("Alt");
    await page.keyboard.press(how.slice(4));
    await page.keyboard.up("Alt");
  } else {
    await page.keyboard.press(how);
  }
  return shown;
}
