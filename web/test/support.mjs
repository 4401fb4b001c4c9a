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

// A page of its own storage (a browser context), or another page of `context`, with the game
// started. The game's questions, prompts and messages are answered as `page.answers` says (Yes by
// default, a text for a prompt) and noted in `page.asked`, a prompt's given text in `page.offered`; `beforeStart` (a function and its arguments) runs in the page before
// its script does, at every load.
export async function openPage(context, ...beforeStart) {
  context ??= await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 1000, height: 700 });
  const errors = [];
  page.on("pageerror", (error) => errors.push(error.message));
  page.answers = [];
  page.asked = [];
  page.offered = [];
  // The text of the next question or message, once it is answered.
  const waiting = [];
  page.nextDialog = () => new Promise((resolve) => waiting.push(resolve));
  page.on("dialog", (dialog) => {
    page.asked.push(dialog.message());
    for (const resolve of waiting.splice(0)) resolve(dialog.message());
    if (dialog.type() === "prompt") page.offered.push(dialog.defaultValue());
    const answer = page.answers.shift();
    return answer === false ? dialog.dismiss() : dialog.accept(typeof answer === "string" ? answer : undefined);
  });
  if (beforeStart.length > 0) await page.evaluateOnNewDocument(...beforeStart);
  await page.goto(`${origin}/index.html`);
  await page.waitForSelector("body[data-ready=true]", { timeout: 20000 });
  assert.deepEqual(errors, []);
  return { page, context };
}

// A browser context of its own storage, with nothing cached; and the browser's own, the one
// context that is not incognito, where a page can be installed.
export const newContext = () => browser.createBrowserContext();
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

// The page's own はい/いいえ box, once it asks: its caption and text, and its buttons' captions and
// Alt letters; then answered by `how`, a key ("Enter", "Escape", "Alt+n") or a button's selector,
// after `meanwhile` (an async function of the page) has run with the box open.
export async function answerQuestion(page, how, meanwhile) {
  await page.waitForSelector("#question-dialog[open]");
  const asked = await page.$eval("#question-dialog", (dialog) => ({
    caption: dialog.querySelector(".caption").textContent,
    text: dialog.querySelector("#question-text").textContent,
    buttons: [...dialog.querySelectorAll("button")].map((b) => [b.textContent, b.getAttribute("aria-keyshortcuts")]),
    focus: document.activeElement.id,
  }));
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
  return asked;
}
