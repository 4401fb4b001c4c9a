// The saved boards' and the answers' browsers beside the window: the desktop's captions and texts,
// the boards painted, the scroll bar's steps and keys, the found count and 未発見のみ.
import assert from "node:assert/strict";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { after, test } from "node:test";
import { fileURLToPath } from "node:url";
import { cellCentre, clickBoard, openPage, servePage } from "./support.mjs";

servePage();

const here = path.dirname(fileURLToPath(import.meta.url));
// The desktop's file of the first 6x10 answer of start 1, saved by its default name.
const Desktop = readFileSync(path.join(here, "fixtures/VIDER6_1.ANS"));
const folder = mkdtempSync(path.join(tmpdir(), "kilu-browsers-"));
after(() => rmSync(folder, { recursive: true, force: true }));

// The left-right mirror of the desktop's board, by another creator on another day.
const Mirrored = Buffer.from(Desktop);
for (let c = 0; c < 10; ++c) Desktop.copy(Mirrored, 43 + 7 * c, 43 + 7 * (9 - c), 43 + 7 * (9 - c) + 7);
Mirrored.write("Hanako              \0", 0, "latin1");
Mirrored.write("2025/12/31 23:59", 26, "latin1");

async function importFile(page, bytes) {
  const file = path.join(mkdtempSync(path.join(folder, "pick-")), "VIDER6_1.ANS");
  writeFileSync(file, bytes);
  const [chooser] = await Promise.all([page.waitForFileChooser(), (async () => {
    await page.click("#mnuFile");
    await page.click("#mnuImport");
  })()]);
  const told = page.nextDialog();
  await chooser.accept([file]);
  return told;
}

const text = (page, id) => page.$eval(`#${id}`, (element) => element.textContent);
const shown = (page, id) => page.$eval(`#${id}`, (element) => !element.hidden);

// The colour of design pixel (x, y) of a browser's picture.
function pixel(page, id, [x, y]) {
  return page.evaluate((id, x, y) => {
    const canvas = document.getElementById(id);
    const ratio = canvas.width / parseFloat(canvas.style.width);
    const data = canvas.getContext("2d").getImageData(Math.floor(x * ratio), Math.floor(y * ratio), 1, 1).data;
    return [data[0], data[1], data[2]];
  }, id, x, y);
}

test("the saved boards' browser: the desktop's texts, each board painted, the keys, and its command closing it", async () => {
  const { page, context } = await openPage();
  await clickBoard(page, cellCentre(1, 2));
  await importFile(page, Buffer.concat([Desktop, Mirrored]));
  await page.click("#BtnLoad");
  assert.equal(await shown(page, "ShowPat"), true);
  assert.equal(await text(page, "ShowPatCaption"), "完成形閲覧 KILU6*10");
  assert.equal(await text(page, "PanelNam"), "No.1  完成者 : 名無しさん          ");
  assert.equal(await text(page, "PanelDate"), "作成日時 : 2024/03/07 09:05");
  // Cell (0, 0) is L's, (9, 0) I's; the line between two squares silver.
  assert.deepEqual(await pixel(page, "PatImg", [11, 11]), [0, 0, 255]);
  assert.deepEqual(await pixel(page, "PatImg", [9 * 25 + 11, 11]), [128, 128, 128]);
  assert.deepEqual(await pixel(page, "PatImg", [24, 11]), [192, 192, 192]);
  await page.keyboard.press("ArrowRight");
  assert.equal(await text(page, "PanelNam"), "No.2  完成者 : Hanako              ");
  assert.equal(await text(page, "PanelDate"), "作成日時 : 2025/12/31 23:59");
  assert.deepEqual(await pixel(page, "PatImg", [11, 11]), [128, 128, 128]);
  // The last record is the end: another step stays there.
  await page.keyboard.press("ArrowRight");
  assert.equal(await text(page, "PanelNam"), "No.2  完成者 : Hanako              ");
  await page.keyboard.press("Home");
  assert.equal(await text(page, "PanelNam"), "No.1  完成者 : 名無しさん          ");
  // The command again closes it; Escape in it closes it as its own button does.
  await page.click("#BtnLoad");
  assert.equal(await shown(page, "ShowPat"), false);
  await page.click("#BtnLoad");
  await page.keyboard.press("Escape");
  assert.equal(await shown(page, "ShowPat"), false);
  assert.equal(await page.evaluate(() => document.activeElement.id), "board");
  await context.close();
});

test("the answers' browser: the range, the finds, the mark and 未発見のみ", async () => {
  const { page, context } = await openPage();
  await clickBoard(page, cellCentre(1, 2));
  await page.click("#BtnEturan");
  await page.waitForSelector("#ShowAll:not([hidden])");
  assert.equal(await text(page, "ShowAllCaption"), "全解答閲覧 KILU6*10");
  assert.equal(await text(page, "PanelNo"), "閲覧番号: 1 (1-442)");
  assert.equal(await text(page, "PanelFound"), "発見 0 / 442");
  assert.equal(await text(page, "PanelFoundMark"), "");
  assert.deepEqual(await pixel(page, "AllImg", [11, 11]), [0, 0, 255]);
  // The desktop's board is answer 1: once brought in, it counts and bears the mark.
  await importFile(page, Desktop);
  assert.equal(await text(page, "PanelFound"), "発見 1 / 442");
  assert.equal(await text(page, "PanelFoundMark"), "発見済み");
  const cases = [
    { keys: ["ArrowRight"], number: 2 },
    { keys: ["PageDown"], number: 7 },
    { keys: ["End"], number: 442 },
    { keys: ["Home"], number: 1 },
    // Ticked by its key, the box makes the steps skip the one found: back from 2 there is none.
    { keys: ["Alt+KeyU", "ArrowRight"], number: 2 },
    { keys: ["ArrowLeft"], number: 2 },
    { keys: ["Home"], number: 2 },
    { keys: ["PageDown"], number: 7 },
  ];
  await page.focus("#ShowAllScrollBar1");
  for (const { keys, number } of cases) {
    for (const key of keys) {
      const [modifier, name] = key.includes("+") ? key.split("+") : [null, key];
      if (modifier) await page.keyboard.down(modifier);
      await page.keyboard.press(name);
      if (modifier) await page.keyboard.up(modifier);
    }
    assert.equal(await text(page, "PanelNo"), `閲覧番号: ${number} (1-442)`, keys.join(" "));
  }
  assert.equal(await text(page, "PanelFoundMark"), "");
  await page.click("#ShowAllBtnOk");
  assert.equal(await shown(page, "ShowAll"), false);
  await context.close();
});

test("each rectangle's answers' browser fetches its archive and shows the start cell's range", async (t) => {
  const cases = [
    { what: "4x15 start 1", rect: "4", cell: [2, 1], caption: "全解答閲覧 KILU4*15", no: "閲覧番号: 1 (1-145)",
      found: "発見 0 / 145" },
    { what: "3x20 start 1", rect: "3", cell: [2, 1], caption: "全解答閲覧 KILU3*20", no: "閲覧番号: 1 (1-2)",
      found: "発見 0 / 2" },
    { what: "3x20 start 2, with no answers of its own", rect: "3", cell: [3, 1], caption: "全解答閲覧 KILU3*20",
      no: "この位置の解答はありまへん", found: "", disabled: true },
    { what: "6x10 start 7", rect: "6", cell: [4, 2], caption: "全解答閲覧 KILU6*10", no: "閲覧番号: 2003 (2003-2339)",
      found: "発見 0 / 337" },
  ];
  const { page, context } = await openPage();
  for (const { what, rect, cell, caption, no, found, disabled } of cases) {
    await t.test(what, async () => {
      await page.click("#BtnHebi");
      await page.click(`#rectangle-dialog button[value="${rect}"]`);
      await clickBoard(page, cellCentre(...cell));
      await page.click("#BtnEturan");
      await page.waitForSelector("#ShowAll:not([hidden])");
      assert.equal(await text(page, "ShowAllCaption"), caption);
      assert.equal(await text(page, "PanelNo"), no);
      assert.equal(await text(page, "PanelFound"), found);
      assert.equal(await page.$eval("#ShowAllScrollBar1", (bar) => bar.disabled), disabled === true);
      // A new rectangle closes it, as on the desktop.
      await page.click("#BtnHebi");
      await page.click('#rectangle-dialog button[value=""]');
      await page.click("#BtnNew");
      assert.equal(await shown(page, "ShowAll"), false);
    });
  }
  await context.close();
});

test("both browsers, open when the language switches, speak English", async () => {
  const { page, context } = await openPage();
  await clickBoard(page, cellCentre(1, 2));
  await importFile(page, Desktop);
  await page.click("#BtnLoad");
  await page.click("#BtnEturan");
  await page.waitForSelector("#ShowAll:not([hidden])");
  await page.click("#mnuView");
  await page.click("#mnuLanguage");
  await page.click("#mnuEnglish");
  const texts = await page.evaluate(() =>
    Object.fromEntries(["ShowPatCaption", "PanelNam", "PanelDate", "ShowPatBtnOk", "ShowAllCaption", "PanelNo", "PanelFound",
                        "PanelFoundMark", "ShowAllBtnOk"].map((id) => [id, document.getElementById(id).textContent])
      .concat([["ChkUnfound", document.getElementById("ChkUnfound").parentElement.textContent]])));
  assert.deepEqual(texts, {
    ShowPatCaption: "Saved Boards KILU6*10", PanelNam: "No.1  By: 名無しさん          ", PanelDate: "Date: 2024/03/07 09:05",
    ShowPatBtnOk: "Close", ShowAllCaption: "All Answers KILU6*10", PanelNo: "Answer No. 1 (1-442)",
    PanelFound: "Found 1/442", PanelFoundMark: "Found", ShowAllBtnOk: "Close", ChkUnfound: "Unfound only",
  });
  await context.close();
});
