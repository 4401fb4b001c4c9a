// The settings file in the browser's local storage: read at start, written as the desktop writes
// it, with the desktop's own lines kept.
import assert from "node:assert/strict";
import { test } from "node:test";
import { asked, cellCentre, clickBoard, openPage, reload, servePage } from "./support.mjs";

servePage();

const StorageKey = "kilu/ZUVAD16.INI";
const stored = (page) => page.evaluate((key) => localStorage.getItem(key), StorageKey);

test("the settings kept in the storage come back at the next start", async (t) => {
  const desktop = "[Point]\nLeft=12\nTop=34\nRectDlgLeft=1\nRectDlgTop=2\nUserDlgLeft=3\nUserDlgTop=4\n" +
    "AbotDlgLeft=5\nAbotDlgTop=6\n[User]\nName=Taro                \n[Other]\nKey=1\n";
  // The places the desktop starts with and its default creator name, code page 932 a byte a character.
  const points = "[Point]\r\nLeft=10\r\nTop=10\r\nRectDlgLeft=175\r\nRectDlgTop=120\r\nUserDlgLeft=155\r\n" +
    "UserDlgTop=140\r\nAbotDlgLeft=150\r\nAbotDlgTop=110\r\n\r\n[User]\r\n" +
    "Name=\x96\xbc\x96\xb3\x82\xb5\x82\xb3\x82\xf1          \r\n";
  const cases = [
    { what: "no file yet: a new file of the desktop's sections", file: null, zoom: 150, language: 1,
      expect: `${points}\r\n[View]\r\nZoom=150\r\n\r\n[Language]\r\nName=en\r\n` },
    { what: "a desktop file: its places, name, other lines and line ends stay", file: desktop, zoom: 200, language: 0,
      expect: `${desktop}\n[View]\nZoom=200\n` },
    { what: "a file the page reads its zoom and language from", zoom: 300, language: 1, read: { zoom: 300, language: 1 },
      file: "[View]\r\nZoom=300\r\n[Language]\r\nName=en\r\n",
      // Started in English, the game offers the English default name, as the desktop does.
      expect: `[View]\r\nZoom=300\r\n[Language]\r\nName=en\r\n\r\n${points.replace(/Name=.*\r\n$/, "Name=Anonymous           \r\n")}` },
  ];
  for (const { what, file, zoom, language, read, expect } of cases) {
    await t.test(what, async () => {
      // The desktop's file is in the storage before the first start only.
      const { page, context } = await openPage(undefined, (key, file) => {
        if (file !== null && !sessionStorage.getItem("seeded")) {
          localStorage.setItem(key, file);
          sessionStorage.setItem("seeded", "1");
        }
      }, StorageKey, file);
      if (read) assert.deepEqual(await page.evaluate(() => ({ ...window.kiluSettings })), read);
      await page.evaluate((zoom, language) => {
        Object.assign(window.kiluSettings, { zoom, language });
        window.kiluKeepSettings();
      }, zoom, language);
      const written = await stored(page);
      assert.equal(written, expect);
      await reload(page);
      assert.deepEqual(await page.evaluate(() => ({ ...window.kiluSettings })), { zoom, language });
      // Leaving the page writes the file again; nothing changed, so it stays byte for byte.
      await page.goto("about:blank");
      const again = (await openPage(context)).page;
      assert.equal(await stored(again), written);
      await context.close();
    });
  }
});

test("a stored value that is no settings file is said and left as it is", async () => {
  const junk = "this is not a settings file\n";
  const { page, context } = await openPage(undefined, (key, junk) => localStorage.setItem(key, junk), StorageKey, junk);
  await page.evaluate(() => window.kiluKeepSettings());
  assert.deepEqual(await asked(page), ["ZUVAD16.INI は設定ファイルではないので、書き換えませんでした。"]);
  assert.equal(await stored(page), junk);
  await context.close();
});

test("the creator name typed in its dialog is kept in code page 932 and offered again after a reload", async () => {
  const { page, context } = await openPage();
  await clickBoard(page, cellCentre(1, 2));
  await page.click("#BtnUty");
  await page.$eval("#EditUser", (field) => { field.value = "太郎"; });
  await page.click("#BtnOk");
  // 太郎 in code page 932, padded with spaces to 20 bytes.
  assert.ok((await stored(page)).includes("[User]\r\nName=\x91\xbe\x98\x59                \r\n"));
  await reload(page);
  await clickBoard(page, cellCentre(1, 2));
  await page.click("#BtnUty");
  assert.equal(await page.$eval("#EditUser", (field) => field.value), "太郎                ");
  await context.close();
});
