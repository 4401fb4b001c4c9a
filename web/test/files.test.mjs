// The player's shape files through the ファイル menu: the page's saved boards downloaded as the
// file the desktop writes, a desktop file merged in, and files refused with nothing stored or lost.
import assert from "node:assert/strict";
import { mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { after, test } from "node:test";
import { fileURLToPath } from "node:url";
import { cellCentre, clickBoard, message, openPage, playSolution, reload, servePage } from "./support.mjs";

servePage();

const here = path.dirname(fileURLToPath(import.meta.url));
// What the desktop's game writes for the first 6x10 tiling saved by its default name on
// 2024/03/07 09:05 (the native test of the import checks it is).
const Desktop = readFileSync(path.join(here, "fixtures/VIDER6_1.ANS"));
const DateAt = 26;
const DateEnd = 42;
const folder = mkdtempSync(path.join(tmpdir(), "kilu-files-"));
after(() => rmSync(folder, { recursive: true, force: true }));

const masked = (bytes) => Buffer.concat([bytes.subarray(0, DateAt), Buffer.alloc(DateEnd - DateAt, "*"), bytes.subarray(DateEnd)]);

async function menuItem(page, id) {
  await page.click("#mnuFile");
  await page.click(`#${id}`);
}

// The file the export item downloads.
async function exported(page, into) {
  const session = await page.browser().target().createCDPSession();
  await session.send("Browser.setDownloadBehavior", {
    behavior: "allow", downloadPath: into, eventsEnabled: true, browserContextId: page.browserContext().id,
  });
  const done = new Promise((resolve) =>
    session.on("Browser.downloadProgress", (event) => event.state === "completed" && resolve()));
  await menuItem(page, "mnuExport");
  await done;
  await session.detach();
  const [name] = readdirSync(into);
  return { name, bytes: readFileSync(path.join(into, name)) };
}

// Picks `bytes` as the file `name` for the import item; the message it gives.
async function imported(page, name, bytes) {
  const file = path.join(mkdtempSync(path.join(folder, "pick-")), name);
  writeFileSync(file, bytes);
  const [chooser] = await Promise.all([page.waitForFileChooser(), menuItem(page, "mnuImport")]);
  const told = page.nextDialog();
  await chooser.accept([file]);
  return told;
}

test("a board saved in the page downloads as the file the desktop writes for it", async () => {
  const { page, context } = await openPage();
  await playSolution(page);
  await page.click("#BtnSave");
  await page.waitForSelector("body[data-stored='1']");
  // The rectangle's archive was fetched for the save: it tells the start cell's finds.
  assert.equal(await message(page), "保存しました（発見 1 / 442）");
  const file = await exported(page, mkdtempSync(path.join(folder, "export-")));
  assert.equal(file.name, "VIDER6_1.ANS");
  assert.match(file.bytes.subarray(DateAt, DateEnd).toString("latin1"), /^\d{4}\/\d\d\/\d\d \d\d:\d\d$/);
  assert.deepEqual(masked(file.bytes), masked(Desktop));
  await context.close();
});

test("the desktop's file is merged in once, kept across a reload, and downloads byte for byte", async () => {
  const { page, context } = await openPage();
  await clickBoard(page, cellCentre(1, 2));
  assert.equal(await imported(page, "VIDER6_1.ANS", Desktop), "VIDER6_1.ANS から完成形を 1 件読み込みました。");
  await reload(page);
  await clickBoard(page, cellCentre(1, 2));
  assert.equal(await imported(page, "VIDER6_1.ANS", Desktop),
               "VIDER6_1.ANS から完成形を 0 件読み込みました。同形が保存済みの 1 件は読み込みませんでした。");
  assert.deepEqual((await exported(page, mkdtempSync(path.join(folder, "export-")))).bytes, Desktop);
  await context.close();
});

test("a file refused: its message, and the boards stored before are all there", async (t) => {
  const cases = [
    { what: "not a shape file", name: "notes.txt", bytes: Buffer.from("[Point]\r\nLeft=10\r\n"),
      told: "notes.txt は完成形ファイルではないので、読み込みませんでした。" },
    { what: "a damaged tail", name: "VIDER6_1.ANS", bytes: Buffer.concat([Desktop, Buffer.from("\r\nnotes\r\n")]),
      told: "VIDER6_1.ANS は末尾が壊れているので、読み込みませんでした。" },
    { what: "another start cell's name", name: "VIDER6_2.ANS", bytes: Desktop,
      told: "VIDER6_2.ANS は別の開始位置の完成形ファイルなので、読み込みませんでした。この開始位置のファイルは VIDER6_1.ANS です。" },
  ];
  // The mirror of the desktop's board by another creator is stored first; every refusal leaves it.
  const { page, context } = await openPage();
  await clickBoard(page, cellCentre(1, 2));
  const mirrored = Buffer.from(Desktop);
  for (let c = 0; c < 10; ++c) Desktop.copy(mirrored, 43 + 7 * c, 43 + 7 * (9 - c), 43 + 7 * (9 - c) + 7);
  mirrored.write("Hanako              ", 0, "latin1");
  assert.match(await imported(page, "VIDER6_1.ANS", mirrored), /1 件読み込みました/);
  for (const { what, name, bytes, told } of cases) {
    await t.test(what, async () => {
      assert.equal(await imported(page, name, bytes), told);
      assert.deepEqual((await exported(page, mkdtempSync(path.join(folder, "export-")))).bytes, mirrored);
    });
  }
  await context.close();
});
