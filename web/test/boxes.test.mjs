// The page's message box: every question of the game and every message of the game and the page
// in it, with the desktop's caption, text, buttons and icon; answered by its buttons and keys as the
// desktop's are; in English after the switch; the page held back while it is open.
import assert from "node:assert/strict";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { after, test } from "node:test";
import { fileURLToPath } from "node:url";
import {
  answerBoxes,
  answerQuestion,
  cellCentre,
  clickBoard,
  clickPalette,
  message,
  openPage,
  playSolution,
  scene,
  servePage,
} from "./support.mjs";

servePage();

const here = path.dirname(fileURLToPath(import.meta.url));
const folder = mkdtempSync(path.join(tmpdir(), "kilu-boxes-"));
after(() => rmSync(folder, { recursive: true, force: true }));

const Caption = "キルー ZUVAD16.EXE";
const YesNo = [["はい(Y)", "Alt+Y"], ["いいえ(N)", "Alt+N"]];
const Ok = [["OK", null]];

async function menuItem(page, menu, item) {
  await page.click(`#${menu}`);
  await page.click(`#${item}`);
}
const placeX = (page) => clickBoard(page, cellCentre(1, 2));
const focused = (page) => page.evaluate(() => document.activeElement?.id ?? "");
const pageHidden = (page) => page.$eval("#page", (element) => element.hidden);

// Picks `bytes` as the file `name` for the import item.
async function importFile(page, name, bytes) {
  const file = path.join(mkdtempSync(path.join(folder, "pick-")), name);
  writeFileSync(file, bytes);
  const [chooser] = await Promise.all([page.waitForFileChooser(), menuItem(page, "mnuFile", "mnuImport")]);
  await chooser.accept([file]);
}

// The name dialog with a name code page 932 cannot hold, confirmed.
async function refusedName(page) {
  await page.click("#BtnUty");
  await page.$eval("#EditUser", (field) => { field.value = "Ta\u{1F600}ro"; });
  await page.click("#BtnOk");
}

// Each row on a fresh page: `set` lays the game out, `open` makes the box open, which shows `text`
// with `icon` and `buttons` and is answered by `answer` (a key or a button); the focus is then
// back on `focus` (the board by default) and `then` checks what the answer did.
const rows = [
  ...[["Enter", true], ["Escape", false], ["Alt+y", true], ["Alt+n", false], ["#message-box-no", false],
      ["#message-box-yes", true]].map(([answer, cleared]) => ({
    what: `clear the board, ${answer}`, set: placeX, open: (page) => page.click("#BtnNew"),
    text: "現在の駒組みが失われますがいいですか？", icon: "information", buttons: YesNo, answer,
    then: async (page) => {
      const now = await scene(page);
      assert.equal(now.starsShown, cleared, "the start cells again after はい only");
      assert.equal(now.board.includes("X"), !cleared);
    },
  })),
  ...[["Enter", true], ["Escape", false]].map(([answer, quits]) => ({
    what: `quit, ${answer}`, set: placeX, open: (page) => page.click("#BtnQuit"),
    text: "もう止めちゃうの？", icon: "information", buttons: YesNo, answer, focus: quits ? null : "board",
    then: async (page) => assert.equal(await pageHidden(page), quits),
  })),
  ...[["Enter", true], ["Alt+n", false], ["Escape", false]].map(([answer, stored]) => ({
    what: `save, ${answer}`, set: playSolution, open: (page) => page.click("#BtnSave"),
    text: "完成形保存しますか？", icon: "question", buttons: YesNo, answer,
    then: async (page, told) => {
      if (stored) await page.waitForSelector("body[data-stored='1']");
      else await new Promise((resolve) => setTimeout(resolve, 300));
      assert.equal(await page.evaluate(() => document.body.dataset.stored), stored ? "1" : undefined);
      assert.equal(await message(page), stored ? "保存しました（発見 1 / 442）" : told, "いいえ says nothing");
    },
  })),
  {
    what: "export with nothing saved", set: placeX, open: (page) => menuItem(page, "mnuFile", "mnuExport"),
    text: "まだ完成形が保存されていない！", icon: "warning", buttons: Ok, answer: "Enter",
  },
  {
    what: "import of a file that is no shape file", set: placeX,
    open: (page) => importFile(page, "VIDER6_1.ANS", Buffer.from("no boards in here\n")),
    text: "VIDER6_1.ANS は完成形ファイルではないので、読み込みませんでした。", icon: "warning", buttons: Ok, answer: "Escape",
  },
  {
    what: "import merged", set: placeX,
    open: (page) => importFile(page, "VIDER6_1.ANS", readFileSync(path.join(here, "fixtures/VIDER6_1.ANS"))),
    text: "VIDER6_1.ANS から完成形を 1 件読み込みました。", icon: "information", buttons: Ok, answer: "#message-box-ok",
  },
  {
    what: "a name code page 932 cannot hold, over its dialog", set: placeX, open: refusedName,
    text: "この文字は名前に使えまへん！\n「\u{1F600}」", icon: "warning", buttons: Ok, answer: "Enter", focus: "EditUser",
    then: async (page) => {
      assert.equal(await page.$eval("#user-dialog", (dialog) => dialog.open), true, "the name's dialog stays open");
      assert.deepEqual(await page.$eval("#EditUser", (field) => [field.selectionStart, field.selectionEnd]), [2, 4]);
    },
  },
  {
    what: "a stored value that is no settings file",
    start: [() => localStorage.setItem("kilu/ZUVAD16.INI", "not settings\n")],
    open: (page) => page.evaluate(() => window.kiluKeepSettings()),
    text: "ZUVAD16.INI は設定ファイルではないので、書き換えませんでした。", icon: "warning", buttons: Ok, answer: "Escape",
  },
];

test("each question and message in the page's box: caption, text, buttons, icon, and what its answer does", async (t) => {
  for (const row of rows) {
    await t.test(row.what, async () => {
      const { page, context } = await openPage(undefined, ...(row.start ?? []));
      if (row.set) await row.set(page);
      await answerBoxes(page, false);
      const before = await focused(page);
      const told = await message(page);
      await row.open(page);
      const shown = await answerQuestion(page, row.answer);
      assert.deepEqual(shown, { caption: Caption, text: row.text, icon: row.icon, buttons: row.buttons,
                                focus: row.buttons === Ok ? "message-box-ok" : "message-box-yes" });
      assert.equal(await page.$eval("#message-box", (box) => box.open), false, "the answer closes the box");
      if (row.focus !== null) assert.equal(await focused(page), row.focus ?? before, "the focus is back where it was");
      await row.then?.(page, told);
      assert.deepEqual(page.browserBoxes, [], "nothing in the browser's own boxes");
      await context.close();
    });
  }
});

test("the box is an alert dialog named by its caption and described by its text, its icon hidden", async () => {
  const { page, context } = await openPage();
  await placeX(page);
  await answerBoxes(page, false);
  await page.click("#BtnQuit");
  await page.waitForSelector("#message-box[open]");
  const box = await page.$("#message-box");
  const node = await page.accessibility.snapshot({ root: box, interestingOnly: false });
  assert.equal(node.role, "alertdialog");
  assert.equal(node.name, Caption);
  assert.equal(node.description, "もう止めちゃうの？");
  assert.equal(await page.$eval("#message-box-icon svg", (icon) => icon.getAttribute("aria-hidden")), "true");
  const buttons = [];
  const walk = (at) => {
    if (at.role === "button") buttons.push(at.name);
    for (const child of at.children ?? []) walk(child);
  };
  walk(node);
  assert.deepEqual(buttons, ["はい(Y)", "いいえ(N)"]);
  await context.close();
});

test("in English after the switch: the caption, the buttons and their Alt letters, the texts", async () => {
  const { page, context } = await openPage();
  await menuItem(page, "mnuView", "mnuLanguage");
  await page.click("#mnuEnglish");
  await placeX(page);
  await answerBoxes(page, false);
  await page.click("#BtnNew");
  assert.deepEqual(await answerQuestion(page, "Alt+n"), {
    caption: "Kilu ZUVAD16.EXE", text: "The pieces on the board will be lost. Go ahead?", icon: "information",
    buttons: [["Yes", "Alt+Y"], ["No", "Alt+N"]], focus: "message-box-yes",
  });
  assert.equal((await scene(page)).starsShown, false, "Alt+N is No");
  await page.click("#BtnNew");
  await answerQuestion(page, "Alt+y");
  assert.equal((await scene(page)).starsShown, true, "Alt+Y is Yes");
  await placeX(page);
  await menuItem(page, "mnuFile", "mnuExport");
  assert.deepEqual(await answerQuestion(page, "Enter"), {
    caption: "Kilu ZUVAD16.EXE", text: "No boards saved yet!", icon: "warning", buttons: [["OK", null]],
    focus: "message-box-ok",
  });
  await context.close();
});

test("while the box is open the page takes nothing else: clicks, the game's keys, shortcuts, the menus", async () => {
  const { page, context } = await openPage();
  await placeX(page);
  // A piece chosen, its orientations offered: the digits and the board would act on them.
  await clickPalette(page, 0);
  await answerBoxes(page, false);
  await page.click("#BtnQuit");
  await page.waitForSelector("#message-box[open]");
  const waiting = await scene(page);
  await clickBoard(page, cellCentre(5, 3));
  await clickPalette(page, 3);
  // A tool button clear of the box, beside the window.
  const [toolButton, messageBox] = [await (await page.$("#BtnHebi")).boundingBox(), await (await page.$("#message-box")).boundingBox()];
  assert.ok(toolButton.x + toolButton.width < messageBox.x, "the question stands beside the window");
  await page.mouse.click(toolButton.x + toolButton.width / 2, toolButton.y + toolButton.height / 2);
  for (const key of ["h", "t", "ArrowLeft", "2"]) await page.keyboard.press(key);
  for (const [modifier, key] of [["Control", "z"], ["Control", "n"], ["Alt", "f"]]) {
    await page.keyboard.down(modifier);
    await page.keyboard.press(key);
    await page.keyboard.up(modifier);
  }
  await page.click("#mnuFile").catch(() => {});
  const now = await page.evaluate(() => ({
    open: document.getElementById("message-box").open,
    text: document.getElementById("message-box-text").textContent,
    menuOpen: [...document.querySelectorAll(".menu")].some((menu) => !menu.hidden),
    focus: document.activeElement.id,
  }));
  assert.deepEqual(now, { open: true, text: "もう止めちゃうの？", menuOpen: false, focus: "message-box-yes" });
  assert.deepEqual(await scene(page), waiting, "the game as the question left it");
  // Tab walks the box's own buttons only.
  await page.keyboard.press("Tab");
  assert.equal(await focused(page), "message-box-no");
  await page.keyboard.press("Enter");
  assert.equal(await page.$eval("#message-box", (box) => box.open), false);
  assert.deepEqual(await scene(page), waiting, "いいえ keeps the game");
  assert.equal(await pageHidden(page), false);
  await context.close();
});
