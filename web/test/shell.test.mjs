// The page's shell in headless Chromium: the menu bar and its keys, the creator-name and About
// dialogs, the help beside the window, the zoom, the quit, and the whole page in English.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { test } from "node:test";
import {
  Moves,
  answerBoxes,
  answerNext,
  answerQuestion,
  asked,
  at,
  cellCentre,
  clickBoard,
  clickPalette,
  iconCentre,
  letterAt,
  message,
  openPage,
  pixel,
  playSolution,
  reload,
  scene,
  servePage,
} from "./support.mjs";

servePage();

// The menus as the desktop builds them: each item's id, caption as shown (the mnemonic's marker
// gone) and first key; "-" a separator.
const JapaneseMenus = [
  ["mnuFile", "ファイル(F)", [
    ["mnuSave", "完成形保存(S)...", "Ctrl+S"], "-", ["mnuExport", "完成形ファイル書き出し(E)...", ""],
    ["mnuImport", "完成形ファイル読み込み(I)...", ""], "-", ["mnuQuit", "終了(X)", ""]]],
  ["mnuView", "表示(V)", [
    ["mnuEturan", "完成形閲覧(L)...", "Ctrl+L"], "-", ["mnuNew", "盤のクリア(C)...", "Ctrl+N"], "-",
    ["mnuUndo", "元に戻す(Z)", "Ctrl+Z"], ["mnuRedo", "やり直し(Y)", "Ctrl+Shift+Z"], "-",
    ["mnuZoomIn", "拡大(I)", "Ctrl++"], ["mnuZoomOut", "縮小(O)", "Ctrl+-"], "-",
    ["mnuZoom100", "100%(1)", "Ctrl+0"], ["mnuZoom150", "150%(5)", ""], ["mnuZoom200", "200%(2)", ""],
    ["mnuZoom300", "300%(3)", ""], "-", ["mnuLanguage", "言語(G)", "▶"]]],
  ["mnuOptions", "オプション(O)", [
    ["mnuRect", "長方形選択(R)...", "Ctrl+R"], ["mnuUser", "ユーザー名変更(N)...", "Ctrl+U"], "-",
    ["mnuHint", "ヒント(H)", "H"]]],
  ["mnuHelpMenu", "ヘルプ(H)", [
    ["mnuMokuji", "目次(C)...", "F1"], ["mnuKeys", "キー操作一覧(K)...", ""], "-",
    ["mnuAbort", "バージョン情報(A)...", "Ctrl+I"]]],
];
const EnglishCaptions = {
  mnuFile: "File", mnuSave: "Save Board...", mnuExport: "Export Saved Boards...", mnuImport: "Import Saved Boards...",
  mnuQuit: "Exit", mnuView: "View", mnuEturan: "Saved Boards...",
  mnuNew: "Start Over...", mnuUndo: "Undo", mnuRedo: "Redo", mnuZoomIn: "Zoom In", mnuZoomOut: "Zoom Out",
  mnuLanguage: "Language", mnuOptions: "Options", mnuRect: "Board Size...", mnuUser: "Change Creator Name...",
  mnuHint: "Hint", mnuHelpMenu: "Help", mnuMokuji: "Contents...", mnuKeys: "Keyboard Shortcuts...",
  mnuAbort: "About Kilu...",
};
// The commands of the menus' items, by the core's Command numbers; the shape files' items act where
// the saved boards' browser does, once X is on a start cell.
const ItemCommands = { mnuSave: 6, mnuExport: 7, mnuImport: 7, mnuQuit: 15, mnuEturan: 7, mnuNew: 1, mnuUndo: 4, mnuRedo: 5, mnuRect: 0,
                       mnuUser: 11, mnuHint: 10, mnuMokuji: 13, mnuKeys: 14, mnuAbort: 12 };

const menuOf = (page, id) =>
  page.evaluate((id) => {
    const title = document.getElementById(id);
    const popup = document.getElementById(`${id}Popup`);
    const items = [...popup.children].map((child) =>
      child.classList.contains("separator")
        ? "-"
        : [child.id, child.querySelector(".label").textContent, child.querySelector(".key").textContent]);
    return [id, title.textContent, items];
  }, id);

// The menu's item states after opening it, and the menu closed again.
async function itemStates(page, menu) {
  await page.click(`#${menu}`);
  const states = await page.$$eval(`#${menu}Popup > .item`, (items) =>
    Object.fromEntries(items.map((item) => [item.id, item.getAttribute("aria-disabled") === "false"])));
  await page.keyboard.press("Escape");
  return states;
}

async function openMenuItem(page, menu, item) {
  await page.click(`#${menu}`);
  await page.click(`#${item}`);
}

// A page of Japanese, kana or kanji, in a text.
const JapaneseText = /[\p{Script=Hiragana}\p{Script=Katakana}\p{Script=Han}\u3000-\u303f\uff01-\uff60]/u;

test("the menus have the desktop's titles, items, separators and keys, named for assistive technology", async () => {
  const { page, context } = await openPage();
  for (const expected of JapaneseMenus) assert.deepEqual(await menuOf(page, expected[0]), expected);
  // The underlined letter is the mnemonic, as a desktop menu shows it.
  assert.equal(await page.$eval("#mnuRect .label u", (u) => u.textContent), "R");
  const roles = await page.evaluate(() => ({
    bar: document.getElementById("menubar").getAttribute("role"),
    title: document.getElementById("mnuFile").getAttribute("role"),
    popup: document.getElementById("mnuFilePopup").getAttribute("role"),
    zoom: document.getElementById("mnuZoom100").getAttribute("role"),
    keys: document.getElementById("mnuRedo").getAttribute("aria-keyshortcuts"),
  }));
  assert.deepEqual(roles, { bar: "menubar", title: "menuitem", popup: "menu", zoom: "menuitemradio",
                            keys: "Ctrl+Shift+Z Ctrl+Y" });
  await context.close();
});

test("the menus' items act as the game says their commands do, and a disabled one does nothing", async () => {
  const { page, context } = await openPage();
  const expectAsScene = async (what) => {
    const acting = (await scene(page)).acting;
    const states = {};
    for (const menu of ["mnuFile", "mnuView", "mnuOptions", "mnuHelpMenu"]) Object.assign(states, await itemStates(page, menu));
    for (const [item, command] of Object.entries(ItemCommands))
      assert.equal(states[item], acting[command], `${what}: ${item} enabled as its command acts`);
    return states;
  };
  let states = await expectAsScene("at the start");
  assert.equal(states.mnuUndo, false);
  assert.equal(states.mnuZoomOut, false, "no zoom below 100%");
  assert.equal(states.mnuZoomIn, true);
  // The clear board's item is disabled at the start: its click asks nothing.
  await openMenuItem(page, "mnuView", "mnuNew");
  assert.deepEqual(await asked(page), []);
  assert.equal(await page.$eval("#mnuViewPopup", (popup) => popup.hidden), false, "the menu stays open");
  await page.keyboard.press("Escape");

  await clickBoard(page, cellCentre(1, 2));
  await clickPalette(page, 0);
  await clickBoard(page, iconCentre(0));
  await clickBoard(page, cellCentre(1, 4));
  states = await expectAsScene("with X and N down");
  assert.equal(states.mnuUndo, true);
  // Undo and redo from the menu take N off and put it back.
  await openMenuItem(page, "mnuView", "mnuUndo");
  assert.equal(letterAt(await scene(page), 1, 4), "\\");
  await openMenuItem(page, "mnuView", "mnuRedo");
  assert.equal(letterAt(await scene(page), 1, 4), "N");
  assert.equal(await page.evaluate(() => document.activeElement.id), "board", "the board has the keys again");
  await context.close();
});

test("a menu opens with Alt and its letter and is walked by keys", async (t) => {
  // Each case from a fresh page with X on start 1; `then` is what the page shows afterwards.
  const cases = [
    { what: "an item's letter", keys: ["Alt+o", "r"], then: { dialog: "rectangle-dialog" } },
    { what: "the arrows and Return", keys: ["Alt+h", "ArrowDown", "Enter"], then: { help: "KEYS" } },
    { what: "the first item with Return", keys: ["Alt+h", "Enter"], then: { help: "CONTENTS" } },
    { what: "right to the next menu, wrapping round", keys: ["Alt+h", "ArrowRight", "ArrowRight", "ArrowDown", "Enter"],
      then: { question: "現在の駒組みが失われますがいいですか？" } },
    { what: "Escape", keys: ["Alt+f", "Escape"], then: {} },
    // Last: the language chosen is kept for the next start.
    { what: "the submenu's letters", keys: ["Alt+v", "g", "e"], then: { language: "en" } },
  ];
  const { page, context } = await openPage();
  for (const { what, keys, then } of cases) {
    await t.test(what, async () => {
      await page.evaluate(() => localStorage.clear());
      await reload(page);
      await clickBoard(page, cellCentre(1, 2));
      await answerNext(page, false);
      for (const key of keys) {
        const [modifier, name] = key.includes("+") ? key.split("+") : [null, key];
        if (modifier) await page.keyboard.down(modifier);
        await page.keyboard.press(name);
        if (modifier) await page.keyboard.up(modifier);
      }
      const shown = await page.evaluate(() => ({
        dialog: document.querySelector("dialog[open]")?.id,
        help: document.getElementById("help").hidden ? undefined : new URL(document.getElementById("help-frame").src).hash.slice(1),
        language: document.documentElement.lang === "en" ? "en" : undefined,
        menuOpen: [...document.querySelectorAll(".menu")].some((menu) => !menu.hidden),
        focus: document.activeElement.id,
      }));
      assert.equal(shown.menuOpen, false, "the menu closes");
      assert.equal(shown.dialog, then.dialog);
      assert.equal(shown.help, then.help);
      assert.equal(shown.language, then.language);
      assert.deepEqual(await asked(page), then.question ? [then.question] : []);
      if (!then.dialog && !then.help) assert.equal(shown.focus, "board");
    });
  }
  await context.close();
});

test("the creator-name dialog shows the name, refuses a character code page 932 cannot hold, and its cancel keeps the old", async () => {
  const { page, context } = await openPage();
  await clickBoard(page, cellCentre(1, 2));
  await page.keyboard.down("Control");
  await page.keyboard.press("u");
  await page.keyboard.up("Control");
  const opened = await page.evaluate(() => ({
    open: document.getElementById("user-dialog").open,
    caption: document.getElementById("user-caption").textContent,
    label: document.getElementById("EditUser").getAttribute("aria-label"),
    focus: document.activeElement.id,
    buttons: [...document.querySelectorAll("#user-dialog button")].map((b) => [b.textContent, b.getAttribute("aria-keyshortcuts")]),
  }));
  assert.deepEqual(opened, { open: true, caption: "ユーザー名変更", label: "作成者名", focus: "EditUser",
                             buttons: [["決定(O)", "Alt+O"], ["中止(C)", "Alt+C"]] });
  const shown = await page.$eval("#EditUser", (field) => field.value);
  // The game's keys stay with the dialog while it is open, and Alt with a button's letter presses
  // the button rather than opening a menu.
  await page.keyboard.type("nami");
  assert.equal((await scene(page)).chooserPiece, -1, "N is not chosen by the name's letter");
  await page.keyboard.down("Alt");
  await page.keyboard.press("c");
  await page.keyboard.up("Alt");
  assert.equal(await page.$eval("#user-dialog", (d) => d.open), false);
  assert.equal(await page.$eval("#mnuOptionsPopup", (popup) => popup.hidden), true, "no menu opened");

  await page.click("#BtnUty");
  assert.equal(await page.$eval("#EditUser", (field) => field.value), shown, "the cancel kept the name");
  // A character code page 932 cannot hold is refused, named, and selected for the player to change.
  await page.$eval("#EditUser", (field) => { field.value = "Ta\u{1F600}ro"; });
  await page.click("#BtnOk");
  assert.deepEqual(await asked(page), ["この文字は名前に使えまへん！\n「\u{1F600}」"]);
  assert.deepEqual(await page.$eval("#EditUser", (field) => [field.selectionStart, field.selectionEnd,
                                                             field.closest("dialog").open]), [2, 4, true]);
  await page.$eval("#EditUser", (field) => { field.value = "Taro"; });
  await page.keyboard.press("Enter");
  assert.equal(await page.$eval("#user-dialog", (d) => d.open), false, "OK closes the dialog");
  assert.equal(await page.evaluate(() => document.activeElement.id), "board");
  await page.click("#BtnUty");
  assert.equal(await page.$eval("#EditUser", (field) => field.value.trimEnd()), "Taro", "the name taken");
  await context.close();
});

test("the About box shows the program, its version and its icon; OK closes it", async () => {
  const version = /^project\(kilu VERSION ([0-9.]+)/m.exec(readFileSync(new URL("../../CMakeLists.txt", import.meta.url), "utf8"))[1];
  const { page, context } = await openPage();
  await clickBoard(page, cellCentre(1, 2));
  await openMenuItem(page, "mnuHelpMenu", "mnuAbort");
  await page.waitForFunction(() => document.getElementById("ProgramIcon").complete);
  const box = await page.evaluate(() => {
    const icon = document.getElementById("ProgramIcon");
    const canvas = document.createElement("canvas");
    canvas.width = canvas.height = 32;
    const context = canvas.getContext("2d");
    context.drawImage(icon, 0, 0);
    const at = (x, y) => [...context.getImageData(x, y, 1, 1).data.slice(0, 3)];
    return {
      open: document.getElementById("about-dialog").open,
      texts: ["about-caption", "ProductName", "Version", "License", "Comments", "OKButton"].map(
        (id) => document.getElementById(id).textContent),
      size: [icon.naturalWidth, icon.naturalHeight],
      // The mosaic's squares: red top-left, magenta in the middle, the cut square top-right blue
      // above its diagonal and magenta below.
      pixels: [at(2, 2), at(16, 16), at(30, 1), at(22, 9)],
    };
  });
  assert.deepEqual(box, {
    open: true,
    texts: ["バージョン情報", "キルー VIDER.EXE", `Version ${version}`, "MIT License", "パズルファンに捧ぐ", "OK"],
    size: [32, 32],
    pixels: [[255, 0, 0], [255, 0, 255], [0, 0, 255], [255, 0, 255]],
  });
  await page.keyboard.press("Enter");
  assert.equal(await page.$eval("#about-dialog", (d) => d.open), false);
  await context.close();
});

test("the help opens beside the window at its topic, in the language in use", async (t) => {
  const cases = [
    { what: "F1", open: (page) => page.keyboard.press("F1"), anchor: "CONTENTS" },
    { what: "the help button", open: (page) => page.click("#BtnHelp"), anchor: "CONTENTS" },
    { what: "the keys' item", open: (page) => openMenuItem(page, "mnuHelpMenu", "mnuKeys"), anchor: "KEYS" },
  ];
  const { page, context } = await openPage();
  const shown = () =>
    page.evaluate(() => {
      const frame = document.getElementById("help-frame");
      const target = frame.contentDocument.getElementsByName(new URL(frame.src).hash.slice(1))[0];
      return {
        hidden: document.getElementById("help").hidden,
        file: new URL(frame.src).pathname,
        title: document.getElementById("help-title").textContent,
        // The topic's heading at the top of the panel.
        atTop: Math.abs(target.getBoundingClientRect().top) < 30,
      };
    });
  for (const { what, open, anchor } of cases) {
    await t.test(what, async () => {
      await reload(page);
      await open(page);
      await page.waitForFunction((anchor) => {
        const frame = document.getElementById("help-frame");
        return frame.contentDocument?.readyState === "complete" && frame.contentDocument.getElementsByName(anchor).length > 0;
      }, {}, anchor);
      assert.deepEqual(await shown(), { hidden: false, file: "/help/Redad16.html", title: "キルー ヘルプ", atTop: true });
      const [x] = await at(page, "#help", [0, 0]);
      const [right] = await at(page, "#client", [632, 0]);
      assert.ok(x >= right, "the help lies beside the window, not over the board");
    });
  }
  // A new language shows the other file at the same topic; the close button puts it away.
  await openMenuItem(page, "mnuView", "mnuLanguage");
  await page.click("#mnuEnglish");
  await page.waitForFunction(() => document.getElementById("help-frame").contentDocument?.title === "Kilu Help" &&
                                    document.getElementById("help-frame").contentDocument.getElementsByName("KEYS").length);
  assert.deepEqual(await shown(), { hidden: false, file: "/help/Redad16_en.html", title: "Kilu Help", atTop: true });
  await page.click("#help-close");
  assert.equal(await page.$eval("#help", (help) => help.hidden), true);
  await context.close();
});

test("the zoom's keys and items scale the window, which plays at the zoom and keeps it", async (t) => {
  // The board picture's width in device pixels at each zoom, as the desktop draws it.
  const BoardPixels = { 100: 598, 150: 909, 200: 1196, 300: 1794 };
  const cases = [
    { what: "Ctrl+=", act: (page) => page.keyboard.press("Equal"), ctrl: true, percent: 150 },
    { what: "Ctrl++", act: (page) => page.keyboard.press("NumpadAdd"), ctrl: true, percent: 200 },
    { what: "Ctrl+-", act: (page) => page.keyboard.press("Minus"), ctrl: true, percent: 150 },
    { what: "300%", act: (page) => openMenuItem(page, "mnuView", "mnuZoom300"), percent: 300 },
    { what: "Ctrl+0", act: (page) => page.keyboard.press("Digit0"), ctrl: true, percent: 100 },
    { what: "200%", act: (page) => openMenuItem(page, "mnuView", "mnuZoom200"), percent: 200 },
  ];
  const { page, context } = await openPage();
  for (const { what, act, ctrl, percent } of cases) {
    await t.test(what, async () => {
      if (ctrl) await page.keyboard.down("Control");
      await act(page);
      if (ctrl) await page.keyboard.up("Control");
      const zoom = percent / 100;
      const place = await (await page.$("#board-area")).boundingBox();
      assert.deepEqual([place.width, place.height], [598 * zoom, 332 * zoom]);
      // The desktop's board mapping: one whole pitch a cell, round(25 * zoom) pixels; the canvas
      // shows them one device pixel each.
      assert.equal(await page.$eval("#board", (canvas) => canvas.width), BoardPixels[percent],
                   "drawn at the zoom's pixels");
      const box = await (await page.$("#board")).boundingBox();
      assert.equal(box.width, BoardPixels[percent], "one device pixel a pixel");
      assert.equal(await page.$eval(`#mnuZoom${percent}`, (item) => item.getAttribute("aria-checked")), "true");
    });
  }
  // At 200%, a click on a cell's zoomed place puts X there; a reload keeps the zoom.
  const box = await (await page.$("#board")).boundingBox();
  const [x, y] = cellCentre(1, 2);
  await page.mouse.click(box.x + 2 * x, box.y + 2 * y);
  assert.equal(letterAt(await scene(page), 1, 2), "X");
  assert.deepEqual(await pixel(page, "board", cellCentre(1, 2)), [255, 0, 0]);
  await reload(page);
  assert.equal(await page.$eval("#board", (canvas) => canvas.width), 598 * 2);
  await context.close();
});

test("the quit button asks first and puts the window away; the menu's quit asks nothing", async () => {
  const { page, context } = await openPage();
  await clickBoard(page, cellCentre(1, 2));
  await answerNext(page, false);
  await page.click("#BtnQuit");
  assert.deepEqual(await asked(page), ["もう止めちゃうの？"]);
  assert.equal(await page.$eval("#page", (p) => p.hidden), false, "No keeps the game");
  await openMenuItem(page, "mnuFile", "mnuQuit");
  assert.equal((await asked(page)).length, 1);
  assert.equal(await page.$eval("#page", (p) => p.hidden), true);
  await context.close();
});

// Every text of the page a player can see or hear: the shown text, and the names, descriptions
// and tool tips of every element, the menus' hidden items among them.
const pageTexts = (page) =>
  page.evaluate(() => {
    const texts = [document.title, document.getElementById("page").innerText];
    for (const element of document.querySelectorAll("*")) {
      for (const name of ["aria-label", "aria-description", "title"]) if (element.getAttribute(name)) texts.push(element.getAttribute(name));
      if (element.closest(".menu, dialog")) texts.push(element.textContent);
    }
    // The language's own name stays in its language, as on the desktop.
    return texts.map((text) => text.replaceAll("日本語(J)", "")).filter((text) => text.trim() !== "");
  });

async function expectEnglish(page, what) {
  for (const text of await pageTexts(page))
    assert.doesNotMatch(text, JapaneseText, `${what}: "${text}" is in English`);
}

test("in English throughout after the switch: menus, buttons, dialogs, messages, questions; kept by a reload", async () => {
  const { page, context } = await openPage();
  await openMenuItem(page, "mnuView", "mnuLanguage");
  await page.click("#mnuEnglish");
  assert.equal(await message(page), "Please pick a star for the X piece.");
  assert.equal(await page.title(), "Kilu KILU16W.EXE");
  for (const [id, caption] of Object.entries(EnglishCaptions))
    assert.equal(await page.$eval(`#${id} .label, #${id}.menu-title`, (e) => e.textContent), caption, id);
  assert.equal(await page.$eval("#mnuEnglish", (item) => item.getAttribute("aria-checked")), "true");
  const names = await page.evaluate(() =>
    ["board", "palette", "message", "BtnHebi", "BtnBack", "BtnEturan"].map((id) => document.getElementById(id).getAttribute("aria-label")));
  assert.deepEqual(names, ["Board", "Piece palette", "Message panel", "Board Size", "Take Back Last Piece", "All Answers"]);
  assert.equal(await page.$eval("#BtnSave", (b) => b.title), "Save Board (Ctrl+S)");
  await expectEnglish(page, "at the start");

  // A refusal, the dialogs, the hint and the analysis' questions, all in English.
  await clickBoard(page, cellCentre(1, 2));
  await clickPalette(page, 10);
  await clickBoard(page, iconCentre(0));
  await clickBoard(page, cellCentre(0, 2));
  assert.equal(await message(page), "It won't go there!");
  await page.keyboard.press("Escape");
  for (const [button, dialog] of [["#BtnHebi", "rectangle-dialog"], ["#BtnUty", "user-dialog"], ["#BtnAbort", "about-dialog"]]) {
    await page.click(button);
    assert.equal(await page.$eval(`#${dialog}`, (d) => d.open), true, dialog);
    await expectEnglish(page, dialog);
    await page.keyboard.press("Escape");
  }
  assert.deepEqual(await page.$$eval("#rectangle-dialog button", (buttons) => buttons.map((b) => b.textContent)),
                   ["3 × 20", "4 × 15", "5 × 12", "6 × 10", "Cancel"]);
  await reload(page);
  assert.equal(await message(page), "Please pick a star for the X piece.", "the language is kept");
  await playSolution(page, Moves.length - 1);
  await expectEnglish(page, "a board with one piece to go");
  await answerBoxes(page, false);
  await page.click("#BtnAuto");
  const buttons = [["Yes", "Alt+Y"], ["No", "Alt+N"]];
  assert.deepEqual([await answerQuestion(page, "Escape"), await answerQuestion(page, "Escape")],
                   ["Save it?", "Keep analysing?"].map((text) =>
                     ({ caption: "Kilu ZUVAD16.EXE", text, icon: "information", buttons, focus: "message-box-yes" })));
  await answerBoxes(page, true);
  await page.waitForFunction(() => document.getElementById("message").textContent === "Analysis finished.");
  await page.keyboard.press("h");
  assert.equal(await message(page), "Ways to finish this board: 1");
  await page.keyboard.press("Enter");
  await page.click("#BtnSave");
  assert.deepEqual(await asked(page), ["Save it?", "Keep analysing?", "Save the finished board?"]);
  await expectEnglish(page, "the board saved");
  // Back to Japanese from the menu, by the language's own name.
  await openMenuItem(page, "mnuView", "mnuLanguage");
  await page.click("#mnuJapanese");
  assert.equal(await page.$eval("#mnuSave .label", (e) => e.textContent), "完成形保存(S)...");
  assert.equal(await page.title(), "キルー KILU16W.EXE");
  await context.close();
});

test("the page's own messages follow the language: a stored value that is no settings file, in English", async () => {
  const { page, context } = await openPage(undefined, () => {
    if (!sessionStorage.getItem("seeded")) localStorage.setItem("kilu/ZUVAD16.INI", "not settings\n");
    sessionStorage.setItem("seeded", "1");
  });
  await openMenuItem(page, "mnuView", "mnuLanguage");
  await page.click("#mnuEnglish");
  await page.evaluate(() => window.kiluKeepSettings());
  assert.deepEqual(await asked(page), ["ZUVAD16.INI is not a settings file, so it was not written over."]);
  await context.close();
});
