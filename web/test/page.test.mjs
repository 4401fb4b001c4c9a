// The web edition in headless Chromium: the page served as a static site, the core started, the
// game played by the pointer and by keys, the commands and their questions, the hint and the
// analysis, a board saved and still there after a reload.
// Usage: node --test web/test/  (web/build.sh first; KILU_SITE names another site folder, KILU_CHROMIUM
// another browser).
import assert from "node:assert/strict";
import { test } from "node:test";
import {
  Moves,
  Solution,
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
  reload,
  scene,
  servePage,
} from "./support.mjs";

servePage();

// The texts the game shows, as the core has them.
const ChooseStartFirst = "駒Ｘを置く位置を＊から選択して下さい。";
const ChooseStart = "駒Ｘを置く位置を＊から選択";
const DoesNotFit = "置けませんよ！";
const ClearBoardQuestion = "現在の駒組みが失われますがいいですか？";
const BoardStoredAlready = "同形が保存済みです";
const AnalysisDone = "解析終了しました。";
const SaveCompletionQuestion = "保存しますか？";
const GoOnQuestion = "解析を続けますか";

const Letters = "NYVLUWFZTPI";
// The colours the board picture paints the pieces in, its empty squares and its grid lines.
const Empty = [0, 0, 0];
const Grid = [192, 192, 192];
const Ground = [255, 255, 255];
const Colours = {
  N: [0, 0, 128], Y: [0, 128, 128], V: [192, 0, 192], L: [0, 0, 255], U: [255, 128, 0], W: [0, 255, 0],
  F: [192, 0, 0], Z: [0, 255, 255], T: [0, 128, 0], P: [255, 0, 255], I: [128, 128, 128], X: [255, 0, 0],
};

async function expectSolution(page, what) {
  const s = await scene(page);
  for (let row = 0; row < 6; ++row) {
    let letters = "";
    for (let column = 0; column < 10; ++column) letters += letterAt(s, column, row);
    assert.equal(letters, Solution[row], `${what}: row ${row} of the board`);
  }
  for (let row = 0; row < 6; ++row)
    for (let column = 0; column < 10; ++column)
      assert.deepEqual(await pixel(page, "board", cellCentre(column, row)), Colours[Solution[row][column]],
                       `${what}: the picture of cell (${column}, ${row})`);
}

// X and the first `count` moves, the last of all dragged.
async function playByPointer(page, count = Moves.length) {
  await clickBoard(page, cellCentre(1, 2));
  for (const [index, [piece, orientation, column, row]] of Moves.slice(0, count).entries()) {
    await clickPalette(page, piece);
    await clickBoard(page, iconCentre(orientation));
    if (index === Moves.length - 1) {
      // The last piece is dragged: pressed on its marked icon, moved, released on the board.
      const [fromX, fromY] = await at(page, "#board", iconCentre(orientation));
      const [toX, toY] = await at(page, "#board", cellCentre(column, row));
      await page.mouse.move(fromX, fromY);
      await page.mouse.down();
      await page.mouse.move(toX, toY, { steps: 4 });
      const carried = (await scene(page)).carried;
      assert.equal(carried.piece, piece, "the dragged piece follows the pointer");
      await page.mouse.up();
    } else {
      await clickBoard(page, cellCentre(column, row));
    }
  }
}

// The save's question is answered Yes (openPage); the message panel then tells what became of it.
async function save(page) {
  await page.click("#BtnSave");
  await page.waitForFunction(() => document.getElementById("message").textContent !== "");
}

test("the page starts the game: its title, the X start question, the pictures and their names", async () => {
  const { page, context } = await openPage();
  assert.equal(await page.title(), "キルー KILU16W.EXE");
  assert.equal(await message(page), ChooseStartFirst);
  // The 6x10 board's grid and an empty square; the palette's first icon shows N in its colour.
  assert.deepEqual(await pixel(page, "board", [30, 30]), Grid);
  assert.deepEqual(await pixel(page, "board", [42, 42]), Empty);
  assert.deepEqual(await pixel(page, "palette", [5, 11]), Colours.N);
  const tree = await page.accessibility.snapshot({ interestingOnly: false });
  const names = [];
  const walk = (node) => {
    if (node.name) names.push(`${node.role}:${node.name}`);
    (node.children ?? []).forEach(walk);
  };
  walk(tree);
  for (const expected of ["image:盤面", "image:駒パレット", "status:メッセージ欄", "button:長方形選択", "button:完成形保存",
                          "button:前に置いた駒削除", "button:全回答閲覧"])
    assert.ok(names.includes(expected), `the accessibility tree names ${expected}: ${names.join(", ")}`);
  await context.close();
});

test("X goes down on a starred cell only", async (t) => {
  const cases = [
    { what: "start 1", cell: [1, 2], placed: [[0, 2], [1, 1], [1, 2], [1, 3], [2, 2]] },
    { what: "start 7", cell: [4, 2], placed: [[3, 2], [4, 1], [4, 2], [4, 3], [5, 2]] },
    { what: "a cell without a star", cell: [0, 0], placed: null },
  ];
  const { page, context } = await openPage();
  for (const { what, cell, placed } of cases) {
    await t.test(what, async () => {
      await reload(page);
      await clickBoard(page, cellCentre(...cell));
      const s = await scene(page);
      if (placed === null) {
        // The press empties the message panel and nothing else changes.
        assert.equal(s.starsShown, true);
        assert.equal(await message(page), "");
        assert.deepEqual(await pixel(page, "board", [31 + 25 * cell[0], 31 + 25 * cell[1]]), Empty);
        return;
      }
      assert.equal(s.starsShown, false);
      assert.notEqual(await message(page), ChooseStartFirst);
      for (const [column, row] of placed) {
        assert.equal(letterAt(s, column, row), "X", `X on (${column}, ${row})`);
        assert.deepEqual(await pixel(page, "board", cellCentre(column, row)), Colours.X);
      }
    });
  }
  await context.close();
});

test("the rectangle dialog starts a game on the rectangle chosen; its cancel keeps the game", async (t) => {
  const cases = [
    { button: "3", width: 20, height: 3 },
    { button: "4", width: 15, height: 4 },
    { button: "5", width: 12, height: 5 },
    { button: "", width: 10, height: 6, kept: true },
  ];
  const { page, context } = await openPage();
  for (const { button, width, height, kept } of cases) {
    await t.test(`${width}x${height}${kept ? ", cancelled" : ""}`, async () => {
      await reload(page);
      await clickBoard(page, cellCentre(1, 2));
      await page.click("#BtnHebi");
      await page.click(`#rectangle-dialog button[value="${button}"]`);
      const s = await scene(page);
      assert.deepEqual([s.width, s.height], [width, height]);
      assert.equal(s.starsShown, !kept, "a new game shows the start cells");
      if (!kept) assert.equal(await message(page), ChooseStart);
      // The last cell of the rectangle lies inside the grid; past it lies the ground.
      assert.deepEqual(await pixel(page, "board", [31 + 25 * (width - 1), 31 + 25 * (height - 1)]), Empty);
      assert.deepEqual(await pixel(page, "board", [30 + 25 * (width - 1), 42 + 25 * (height - 1)]), Grid);
      assert.deepEqual(await pixel(page, "board", [30 + 25 * width + 3, 30 + 25 * height + 3]), Ground);
    });
  }
  await context.close();
});

test("clearing the board asks first: No keeps the pieces, Yes shows the start cells again", async () => {
  const { page, context } = await openPage();
  await clickBoard(page, cellCentre(1, 2));
  await answerNext(page, false);
  await page.click("#BtnNew");
  assert.deepEqual(await asked(page), [ClearBoardQuestion]);
  assert.equal((await scene(page)).starsShown, false);
  assert.deepEqual(await pixel(page, "board", cellCentre(1, 2)), Colours.X);
  await answerNext(page, true);
  await page.click("#BtnNew");
  assert.equal((await asked(page)).length, 2);
  assert.equal((await scene(page)).starsShown, true);
  // The square's corner: its centre holds the star.
  assert.deepEqual(await pixel(page, "board", [30 + 25 + 3, 30 + 50 + 3]), Empty);
  await context.close();
});

test("a game by the pointer: a refusal, take back, the whole board, saved and kept across a reload", async () => {
  const { page, context } = await openPage();
  await clickBoard(page, cellCentre(1, 2));
  // I lying across row 2 does not fit over the X.
  await clickPalette(page, 10);
  await clickBoard(page, iconCentre(0));
  await clickBoard(page, cellCentre(0, 2));
  assert.equal(await message(page), DoesNotFit);
  assert.equal((await scene(page)).palette[10], 1, "I stays chosen after the refusal");
  await page.keyboard.press("Escape");
  // A piece put down and taken back leaves its cells empty and its palette cell free.
  await clickPalette(page, 0);
  await clickBoard(page, iconCentre(0));
  await clickBoard(page, cellCentre(1, 4));
  assert.equal(letterAt(await scene(page), 1, 4), "N");
  await page.click("#BtnBack");
  let s = await scene(page);
  assert.equal(letterAt(s, 1, 4), "\\");
  assert.equal(s.palette[0], 0);
  assert.deepEqual(await pixel(page, "board", cellCentre(1, 4)), Empty);

  await reload(page);
  await playByPointer(page);
  await expectSolution(page, "played by the pointer");
  s = await scene(page);
  assert.deepEqual(s.palette, Array(11).fill(2), "every palette cell shows its piece placed");
  await save(page);
  assert.notEqual(await message(page), BoardStoredAlready);
  await page.waitForSelector("body[data-stored='1']");

  // Another page of the same browser storage finds the board saved: the same board is refused.
  await page.close();
  const again = (await openPage(context)).page;
  await playByPointer(again);
  await save(again);
  assert.equal(await message(again), BoardStoredAlready);
  await context.close();
});

test("the hint on a board with one piece to go: one completion, I chosen and marked, Return puts it down", async () => {
  const { page, context } = await openPage();
  await playByPointer(page, Moves.length - 1);
  await page.keyboard.press("h");
  assert.equal(await message(page), "この形から完成できるのは 1 通り");
  const s = await scene(page);
  assert.deepEqual(s.hint, { column: 9, row: 0 });
  assert.deepEqual([s.chooserPiece, s.markedOrientation], [10, 1]);
  await page.keyboard.press("Enter");
  await expectSolution(page, "the hint's piece put down");
  await context.close();
});

test("the analysis asks in the page's box at the completion it finds and gives the player's board back", async (t) => {
  // While the box waits the game hears of nothing: a click on the board, the palette and a tool
  // button, the game's keys and a tool button's shortcut. (Return and Space are the box's own: the
  // clicks leave the focus on its button.)
  const meddle = async (page) => {
    await new Promise((resolve) => setTimeout(resolve, 300));
    await clickBoard(page, cellCentre(9, 0));
    await clickPalette(page, 0);
    await page.click("#BtnBack");
    for (const key of ["h", "ArrowLeft", "1"]) await page.keyboard.press(key);
    await page.keyboard.down("Control");
    await page.keyboard.press("z");
    await page.keyboard.up("Control");
  };
  const rows = [
    { what: "いいえ twice by the buttons", answers: ["#message-box-no", "#message-box-no"], stored: false },
    { what: "Escape, then Alt+N", answers: ["Escape", "Alt+n"], stored: false },
    { what: "はい by Return keeps the completion, then Alt+N", answers: ["Enter", "Alt+n"], stored: true },
    { what: "Alt+Y, then いいえ", answers: ["Alt+y", "#message-box-no"], stored: true },
    { what: "each answered after a while, the page meddled with meanwhile", answers: ["#message-box-no", "#message-box-no"],
      meanwhile: meddle, stored: false },
  ];
  for (const { what, answers, meanwhile, stored } of rows) {
    await t.test(what, async () => {
      const { page, context } = await openPage();
      await playByPointer(page, Moves.length - 1);
      const before = await scene(page);
      await answerBoxes(page, false);
      await page.click("#BtnAuto");
      const shown = [];
      for (const how of answers) {
        shown.push(await answerQuestion(page, how, meanwhile && (async () => {
          const waiting = await scene(page);
          await meanwhile(page);
          assert.deepEqual(await scene(page), waiting, "the game is as the question left it");
          assert.equal(await page.evaluate(() => document.getElementById("message-box").open), true);
        })));
      }
      const buttons = [["はい(Y)", "Alt+Y"], ["いいえ(N)", "Alt+N"]];
      assert.deepEqual(shown, [SaveCompletionQuestion, GoOnQuestion].map((text) =>
        ({ caption: "キルー ZUVAD16.EXE", text, icon: "information", buttons, focus: "message-box-yes" })));
      await page.waitForFunction((done) => document.getElementById("message").textContent === done, {}, AnalysisDone);
      assert.equal(await page.$eval("#message-box", (d) => d.open), false);
      assert.deepEqual(page.browserBoxes, [], "nothing asked through the browser's own boxes");
      const after = await scene(page);
      assert.equal(after.board, before.board);
      assert.deepEqual(after.palette, before.palette);
      assert.deepEqual(await pixel(page, "board", cellCentre(9, 0)), Empty);
      if (stored) await page.waitForSelector("body[data-stored='1']");
      else assert.equal(await page.evaluate(() => document.body.dataset.stored), undefined);
      await context.close();
    });
  }
});

test("the same game by keys alone", async () => {
  const { page, context } = await openPage();
  let cursor = [0, 0];
  const cursorTo = async ([column, row]) => {
    for (; cursor[0] < column; ++cursor[0]) await page.keyboard.press("ArrowRight");
    for (; cursor[0] > column; --cursor[0]) await page.keyboard.press("ArrowLeft");
    for (; cursor[1] < row; ++cursor[1]) await page.keyboard.press("ArrowDown");
    for (; cursor[1] > row; --cursor[1]) await page.keyboard.press("ArrowUp");
  };
  // The first arrow shows the frame on the first cell.
  await page.keyboard.press("ArrowDown");
  assert.equal((await scene(page)).cursorShown, true);
  await cursorTo([1, 2]);
  await page.keyboard.press("Enter");
  for (const [index, [piece, orientation, column, row]] of Moves.entries()) {
    await page.keyboard.press(Letters[piece].toLowerCase());
    await page.keyboard.press(String(orientation + 1));
    // The last piece is carried: its number again picks it up, Space puts it down at the frame.
    if (index === Moves.length - 1) await page.keyboard.press(String(orientation + 1));
    await cursorTo([column, row]);
    await page.keyboard.press(index === Moves.length - 1 ? "Space" : "Enter");
  }
  await expectSolution(page, "played by keys");
  await context.close();
});
