// The game's rules for the page: a Game whose view hands every report to a JavaScript object, and
// its scene handed over as a plain JavaScript value, and drawn on the board and palette pictures as
// the desktop draws them. The page maps pointers and keys to the board cells, icons and palette
// cells itself, as the desktop window does, and calls in here with them.
#include "files/AnswerFile.h"
#include "files/AnswerProgress.h"
#include "files/Cp932.h"
#include "files/Folders.h"
#include "files/LocalDateTime.h"
#include "files/RegularFile.h"
#include "files/SettingsFile.h"
#include "files/ShapeFile.h"
#include "files/ShapeImport.h"
#include "files/Utf8.h"
#include "files/Version.h"
#include "game/Game.h"
#include "game/GameView.h"
#include "game/RuleTexts.h"
#include "game/Scene.h"
#include "model/Orientations.h"
#include "model/RectConfig.h"
#include "model/StartCells.h"
#include "pictures/ButtonGlyphPictures.h"
#include "pictures/RecordPictures.h"
#include "pictures/RgbaBytes.h"
#include "pictures/ScenePictures.h"

#include <algorithm>
#include <cstdint>
#include <emscripten/bind.h>
#include <emscripten/val.h>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kilu {
namespace {

using emscripten::val;

// The page holds the whole of a file the player picked to import already: whatever it hands over
// is read.
constexpr std::size_t MaxImportBytes = std::numeric_limits<std::size_t>::max() / 2;

val PointValue(ScreenPoint point)
{
    val value = val::object();
    value.set("x", point.x);
    value.set("y", point.y);
    return value;
}

val CellValue(BoardCell cell)
{
    val value = val::object();
    value.set("column", cell.column);
    value.set("row", cell.row);
    return value;
}

val TextValue(const GameText& text)
{
    val value = val::object();
    value.set("context", std::string(text.context));
    value.set("source", std::string(text.source));
    value.set("argument", text.argument);
    value.set("secondArgument", text.secondArgument);
    value.set("japanese", text.japanese());
    return value;
}

// The scene as the page draws it. The board goes over as the cells' letters, column by column
// (Board's bytes, cell (column, row) at column * (height + 1) + row).
val SceneValue(const Scene& scene)
{
    val value = val::object();
    value.set("rectKind", scene.rectKind);
    value.set("width", scene.width);
    value.set("height", scene.height);
    value.set("areaCleared", scene.areaCleared);
    value.set("starsShown", scene.starsShown);
    value.set("board", std::string(scene.board.begin(), scene.board.end()));
    val palette = val::array();
    for (const PaletteLook look : scene.palette)
        palette.call<void>("push", static_cast<int>(look));
    value.set("palette", palette);
    value.set("chooserPiece", scene.chooserPiece);
    value.set("markedOrientation", scene.markedOrientation);
    val carried = val::object();
    carried.set("piece", scene.carried.piece);
    carried.set("orientation", scene.carried.orientation);
    carried.set("onCell", scene.carried.onCell);
    carried.set("point", PointValue(scene.carried.point));
    carried.set("cell", CellValue(scene.carried.cell));
    value.set("carried", carried);
    value.set("hint", CellValue(scene.hint));
    value.set("cursor", CellValue(scene.cursor));
    value.set("cursorShown", scene.cursorShown);
    // -1 while the start cell offers no mirror, else the MirrorKind.
    value.set("mirror", scene.mirror ? static_cast<int>(*scene.mirror) : -1);
    value.set("message", TextValue(scene.message));
    val acting = val::array();
    for (const bool acts : scene.acting)
        acting.call<void>("push", acts);
    value.set("acting", acting);
    return value;
}

// A picture of the scene as the page puts it on a canvas: the bitmap, and its pixels as ImageData
// wants them (red, green, blue, alpha bytes) for the part that changed since the page last took it.
class PagePicture {
  public:
    void reset(Bitmap bitmap, const PixelScale& scale)
    {
        m_bitmap = std::move(bitmap);
        m_scale = scale;
        m_bytes.assign(static_cast<std::size_t>(m_bitmap.width()) * static_cast<std::size_t>(m_bitmap.height()) * 4, 0);
        m_changed = m_bitmap.rect();
    }
    PixelView view() { return m_bitmap.view(); }
    const PixelScale& scale() const { return m_scale; }
    void changed(const std::vector<PixelRect>& rects)
    {
        for (const PixelRect& rect : rects)
            add(m_scale.rect(rect));
    }

    // { width, height, pixels: the bytes over the heap, x, y, w, h: the part to put }; the part is
    // empty when nothing changed.
    val take()
    {
        const DeviceRect part = m_changed.intersected(m_bitmap.rect());
        for (int y = part.y; y < part.bottom(); ++y) {
            const Colour* in = m_bitmap.row(y);
            std::uint8_t* out = m_bytes.data() + (static_cast<std::size_t>(y) * m_bitmap.width() + part.x) * 4;
            for (int x = part.x; x < part.right(); ++x, out += 4) {
                const Colour pixel = in[x];
                out[0] = static_cast<std::uint8_t>(pixel >> 16);
                out[1] = static_cast<std::uint8_t>(pixel >> 8);
                out[2] = static_cast<std::uint8_t>(pixel);
                // The pictures are opaque; the carried piece's masks leave the alpha byte of no use.
                out[3] = 0xFF;
            }
        }
        m_changed = {};
        val value = val::object();
        value.set("width", m_bitmap.width());
        value.set("height", m_bitmap.height());
        value.set("pixels", val(emscripten::typed_memory_view(m_bytes.size(), m_bytes.data())));
        value.set("x", part.x);
        value.set("y", part.y);
        value.set("w", part.width);
        value.set("h", part.height);
        return value;
    }

  private:
    void add(const DeviceRect& rect)
    {
        if (rect.isEmpty())
            return;
        if (m_changed.isEmpty()) {
            m_changed = rect;
            return;
        }
        const int left = std::min(m_changed.x, rect.x), top = std::min(m_changed.y, rect.y);
        const int right = std::max(m_changed.right(), rect.right());
        const int bottom = std::max(m_changed.bottom(), rect.bottom());
        m_changed = {left, top, right - left, bottom - top};
    }

    Bitmap m_bitmap;
    PixelScale m_scale;
    std::vector<std::uint8_t> m_bytes;
    DeviceRect m_changed;
};

// The board picture and the palette of the scenes reported, drawn by what differs from the scene
// drawn before. The chooser's title is the page's, set over the picture in its own font.
class PagePictures {
  public:
    PagePictures() { setScale(1.0); }

    // The pictures drawn anew for `scale` (the screen's pixel ratio times the zoom); at the scale
    // they have, they stay as they are.
    void setScale(double scale)
    {
        if (scale == m_drawnScale)
            return;
        m_drawnScale = scale;
        const PixelScale board = ScenePictures::BoardScale(scale);
        const PixelScale palette = ScenePictures::PaletteScale(scale);
        m_pictures.boardRedrawn();
        m_board.reset(m_pictures.shippedBoard(board), board);
        m_palette.reset(m_pictures.shippedPalette(palette), palette);
        draw(Scene{}, m_scene);
    }
    void show(const Scene& scene)
    {
        draw(m_scene, scene);
        m_scene = scene;
    }
    val board() { return m_board.take(); }
    val palette() { return m_palette.take(); }
    const PixelScale& boardScale() const { return m_board.scale(); }
    const PixelScale& paletteScale() const { return m_palette.scale(); }
    double scale() const { return m_drawnScale; }

  private:
    void draw(const Scene& from, const Scene& to)
    {
        std::vector<PixelRect> changed;
        m_pictures.drawBoard(m_board.view(), m_board.scale(), from, to, &changed);
        m_board.changed(changed);
        changed.clear();
        m_pictures.drawPalette(m_palette.view(), m_palette.scale(), from, to, &changed);
        m_palette.changed(changed);
    }

    ScenePictures m_pictures;
    PagePicture m_board, m_palette;
    Scene m_scene;
    double m_drawnScale = 0.0;
};

// Every report goes to the page object's method of the same name; a question waits for its answer.
// The scene is drawn on the pictures before the page hears of it.
class PageView final : public GameView {
  public:
    explicit PageView(val page) : m_page(std::move(page)) {}

    PagePictures& pictures() { return m_pictures; }
    const PagePictures& pictures() const { return m_pictures; }

    void sceneChanged(const Scene& scene) override
    {
        m_pictures.show(scene);
        m_page.call<void>("sceneChanged", SceneValue(scene));
    }
    void browsersClosed() override { m_page.call<void>("browsersClosed"); }
    void shapeStored() override { m_page.call<void>("shapeStored"); }
    // The page cannot hold the game while the player thinks: it shows every question in its own
    // box, by its Question number and its Japanese text, and hands the answer to PageGame::answer
    // when the player gives it. (The game puts its questions through askOrLeaveOpen only.)
    bool ask(Question question) override { return askOrLeaveOpen(question).value_or(false); }
    std::optional<bool> askOrLeaveOpen(Question question) override
    {
        m_page.call<void>("ask", static_cast<int>(question), std::string(texts::QuestionText(question)));
        return std::nullopt;
    }
    void beep() override { m_page.call<void>("beep"); }
    void folderUnusable(std::string_view folder, FolderProblem problem) override
    {
        m_page.call<void>("folderUnusable", std::string(folder), static_cast<int>(problem));
    }
    void fileInUse(std::string_view file) override { fileProblem("inUse", file); }
    void fileNotOurs(std::string_view file) override { fileProblem("notOurs", file); }
    void fileTooLarge(std::string_view file) override { fileProblem("tooLarge", file); }
    void showNow() override { m_page.call<void>("showNow"); }

  private:
    void fileProblem(const char* kind, std::string_view file)
    {
        m_page.call<void>("fileProblem", std::string(kind), std::string(file));
    }

    val m_page;
    PagePictures m_pictures;
};

// What the page does after a command or an answer.
val StepValue(const CommandStep& step)
{
    val value = val::object();
    value.set("step", static_cast<int>(step.step));
    value.set("records", static_cast<double>(step.records));
    value.set("hasAnswers", step.hasAnswers);
    value.set("archive", step.archive.string());
    return value;
}

PointerButton ButtonOf(int button)
{
    // The DOM's MouseEvent.button numbers.
    switch (button) {
    case 0:
        return PointerButton::Left;
    case 1:
        return PointerButton::Middle;
    case 2:
        return PointerButton::Right;
    default:
        return PointerButton::Other;
    }
}

BoardPress PressOf(int column, int row, int orientation, int x, int y)
{
    return {column, row, orientation, {static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)}};
}

// The game of one page. Its files live in the page's file system: the settings file in
// `configFolder` and the saved boards in `saveFolder` (the page keeps both in the browser's
// storage); the read-only data, such as the answer archives, in `sharedFolder`.
class PageGame {
  public:
    explicit PageGame(val page) : m_view(std::move(page)), m_game(m_view, SystemNow, std::nullopt) {}

    void start(const std::string& configFolder, const std::string& saveFolder, const std::string& sharedFolder)
    {
        const GameFolders folders{configFolder, saveFolder, {sharedFolder}};
        m_settingsPath = SettingsPath(folders.config);
        m_settingsRead = LoadSettings(m_settingsPath);
        m_game.start(folders, m_settingsRead);
    }
    // The settings the page started with that are the page's own: the zoom in percent and the
    // Language.
    val settings() const
    {
        val value = val::object();
        value.set("zoom", m_settingsRead.zoom);
        value.set("language", static_cast<int>(m_settingsRead.language));
        return value;
    }
    // The creator name as the game holds it (20 bytes, padded), in UTF-8.
    std::string userName() const
    {
        return Cp932ToUtf8(FieldText(m_game.state().UserName.data(), m_game.state().UserName.size()));
    }
    // Writes the settings file as the desktop does when it quits, with the page's zoom and language:
    // only what this page changed since it started is laid over the file as it is now. The
    // SettingsSave.
    int keepSettings(int zoom, int language)
    {
        Settings settings = m_game.settingsToKeep();
        settings.zoom = zoom;
        settings.language = static_cast<Language>(language);
        return static_cast<int>(SaveSettingsFile(m_settingsPath, settings, m_settingsRead));
    }
    val scene() const { return SceneValue(m_game.scene()); }

    void boardPress(int button, int column, int row, int orientation, int x, int y, bool secondOfDoubleClick)
    {
        m_game.boardPress(ButtonOf(button), PressOf(column, row, orientation, x, y), secondOfDoubleClick);
    }
    void boardRelease(int button, int column, int row, int orientation, int x, int y)
    {
        m_game.boardRelease(ButtonOf(button), PressOf(column, row, orientation, x, y));
    }
    void boardMove(int column, int row, int orientation, int x, int y)
    {
        m_game.boardMove(PressOf(column, row, orientation, x, y));
    }
    void palettePress(int button, int piece, bool otherButtonsHeld, bool secondOfDoubleClick)
    {
        m_game.palettePress(ButtonOf(button), piece, otherButtonsHeld, secondOfDoubleClick);
    }
    void paletteRelease(int button) { m_game.paletteRelease(ButtonOf(button)); }
    // `key` is a PlayKey; (x, y) the icon's centre for an Orientation key.
    void keyPress(int key, int value, bool autoRepeat, int x, int y)
    {
        m_game.keyPress({static_cast<PlayKey>(key),
                         value,
                         autoRepeat,
                         {static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)}});
    }

    // The player's answer to the question the game left open; the game goes on from there, and the
    // page does what the step says (as after run).
    val answer(bool yes) { return StepValue(m_game.answer(yes)); }
    // The Question waiting for the player's answer, or -1 while none waits.
    int openQuestion() const
    {
        const std::optional<Question> question = m_game.openQuestion();
        return question ? static_cast<int>(*question) : -1;
    }

    bool commandAvailable(int command) const { return m_game.commandAvailable(static_cast<Command>(command)); }
    // What the page does next: the WindowStep and what it needs for it.
    val run(int command) { return StepValue(m_game.run(static_cast<Command>(command))); }
    void applyRectangle(int rectKind) { m_game.applyRectangle(rectKind); }
    void rectangleDialogClosed() { m_game.rectangleDialogClosed(); }
    // The creator-name dialog's OK with the name as the page typed it (UTF-8): the characters code
    // page 932 cannot hold, each once (UTF-8), and the name kept only when there are none.
    std::string setUserName(const std::string& name)
    {
        const Cp932Encoding encoded = Utf8ToCp932Checked(name);
        std::string unusable;
        for (const char32_t c : encoded.unencodable)
            AppendUtf8(c, unusable);
        if (unusable.empty())
            m_game.setUserName(encoded.bytes);
        return unusable;
    }
    void useLanguage(int language) { m_game.useLanguage(static_cast<Language>(language)); }
    void browserClosed(int browser) { m_game.browserClosed(static_cast<Browser>(browser)); }

    // The pictures for the screen's pixel ratio times the zoom, and the part of each that changed
    // since the page last put it on its canvas.
    void setPictureScale(double scale) { m_view.pictures().setScale(scale); }
    val boardPicture() { return m_view.pictures().board(); }
    val palettePicture() { return m_view.pictures().palette(); }
    // A tool button's glyph (a ButtonGlyph), in its normal or its disabled look, at the pictures'
    // scale as the desktop draws it: { width, height, designSize (its side in design pixels),
    // pixels: red, green, blue, alpha bytes over the heap, good until the next call }.
    val buttonGlyph(int glyph, bool disabled)
    {
        const auto which = static_cast<ButtonGlyph>(std::clamp(glyph, 0, ButtonGlyphCount - 1));
        const double scale = m_view.pictures().scale();
        const Bitmap bitmap = disabled ? DrawDisabledButtonGlyph(which, scale) : DrawButtonGlyph(which, scale);
        m_glyphBytes = RgbaBytesOf(bitmap.view());
        val value = val::object();
        value.set("width", bitmap.width());
        value.set("height", bitmap.height());
        value.set("designSize", ButtonGlyphSize(which));
        value.set("pixels", val(emscripten::typed_memory_view(m_glyphBytes.size(), m_glyphBytes.data())));
        return value;
    }
    // The start cell's shape file, once X is on a start cell: its name and its path in the page's
    // file system; empty before.
    val shapeFile() const
    {
        val value = val::object();
        const bool chosen = m_game.commandAvailable(Command::BrowseShapes);
        value.set("name", chosen ? m_game.state().ShapeFileName.str() : std::string());
        value.set("path", chosen ? ShapeFilePath(m_game.state()).string() : std::string());
        return value;
    }
    // Merges the shape file the page put at `path`, which came as `name`, into the start cell's own
    // (ShapeImport.h): the ShapeImportResult and the records added and left out.
    val importShapeFile(const std::string& path, const std::string& name) const
    {
        // A file the page cannot read imports as an empty one: no shape file.
        const std::string read = ReadRegularFile(path, MaxImportBytes).value_or(std::string());
        const std::vector<std::uint8_t> bytes(read.begin(), read.end());
        const ShapeImport import = ImportShapeFile(ShapeFilePath(m_game.state()), name, bytes);
        val value = val::object();
        value.set("result", static_cast<int>(import.result));
        value.set("added", static_cast<double>(import.added));
        value.set("alreadyStored", static_cast<double>(import.alreadyStored));
        return value;
    }

    // What the two browsers show of the game's start cell: the captions, the rectangle and the
    // answer range.
    val browserTexts() const
    {
        const GameState& state = m_game.state();
        val value = val::object();
        value.set("shapeCaption", state.ShapeBrowserCaption.str());
        value.set("answerCaption", state.AnswerBrowserCaption.str());
        value.set("width", state.BoardWidth);
        value.set("height", state.BoardHeight);
        value.set("clientWidth", state.BrowserClientWidth);
        value.set("clientHeight", state.BrowserClientHeight);
        value.set("buttonTop", state.BrowserButtonTop);
        value.set("answerFirst", state.AnswerFirst);
        value.set("answerLast", state.AnswerLast);
        value.set("rangeText", state.AnswerRangeText.str());
        return value;
    }
    // Saved board n of the start cell's shape file: creator and date in UTF-8; null when it cannot
    // be read. Its board is kept for browserPicture.
    val shapeRecord(double n)
    {
        const std::optional<ShapeRecord> record =
            ReadShapeRecord(ShapeFilePath(m_game.state()), static_cast<long long>(n));
        if (!record)
            return val::null();
        keepShown(Browser::Shapes, record->board.data());
        val value = val::object();
        value.set("creator", Cp932ToUtf8(FieldText(record->creator.data(), record->creator.size())));
        value.set("date", Cp932ToUtf8(FieldText(record->date.data(), record->date.size())));
        return value;
    }
    // Answer p of the archive at `archive`: its number; null when it cannot be read. Its board is
    // kept for browserPicture.
    val answerRecord(const std::string& archive, double p)
    {
        m_game.answerShown();
        const std::optional<AnswerRecord> record =
            ReadAnswerRecord(archive, m_game.state().RectKind, static_cast<long long>(p));
        if (!record)
            return val::null();
        keepShown(Browser::Answers, record->board.data());
        val value = val::object();
        value.set("number", record->number);
        return value;
    }
    // Which answers of the start cell the saved boards have found (AnswerProgress), read now.
    val answerProgress(const std::string& archive)
    {
        const GameState& state = m_game.state();
        const int position = (state.AnswerKey[2] - '0') * 10 + (state.AnswerKey[3] - '0');
        const StartCell* start = FindStartCell(state.RectKind, position);
        m_progress = start ? ReadAnswerProgress(*start, ShapeFilePath(state), archive) : AnswerProgress{};
        val value = val::object();
        value.set("first", m_progress.first);
        value.set("answers", m_progress.answerCount());
        value.set("found", m_progress.foundCount);
        value.set("shapeFileUnreadable", m_progress.shapeFileUnreadable);
        value.set("shapeFileTooLarge", m_progress.shapeFileTooLarge);
        value.set("allFound", m_progress.allFound());
        return value;
    }
    bool answerFound(double record) const { return m_progress.isFound(static_cast<long long>(record)); }
    // The answer not yet found `steps` away from `from` (StepUnfound), of the progress read last.
    double stepUnfound(double from, int steps) const
    {
        return static_cast<double>(StepUnfound(m_progress, static_cast<long long>(from), steps));
    }
    // The design pixel of the board picture that holds device pixel (x, y) of it, and the row of the
    // palette's, by the pictures' own mappings, as the desktop finds the pointer's place.
    val boardDesignPoint(int x, int y) const
    {
        const PixelScale& scale = m_view.pictures().boardScale();
        val point = val::object();
        point.set("x", scale.designX(x));
        point.set("y", scale.designY(y));
        return point;
    }
    int paletteDesignY(int y) const { return m_view.pictures().paletteScale().designY(y); }
    // Where design rectangle left..right-1, top..bottom-1 of the board picture lies in its device
    // pixels { x, y, w, h }, for what the page draws over the picture; and a line's width there.
    val boardDeviceRect(int left, int top, int right, int bottom) const
    {
        const DeviceRect rect = m_view.pictures().boardScale().rect(left, top, right, bottom);
        val value = val::object();
        value.set("x", rect.x);
        value.set("y", rect.y);
        value.set("w", rect.width);
        value.set("h", rect.height);
        return value;
    }
    int boardDeviceLength(int length) const { return m_view.pictures().boardScale().length(length); }

    // A browser's picture, `designWidth` x `designHeight` pixels, for `ratio` device pixels per
    // pixel, as the desktop's browser draws it: the board last read for it by shapeRecord or
    // answerRecord when `withBoard`, else the rectangle alone. { width, height, pixels, x, y, w, h }
    // as boardPicture gives it, the whole picture to put.
    val browserPicture(int browser, bool withBoard, int designWidth, int designHeight, double ratio)
    {
        const std::size_t kind = browser == static_cast<int>(Browser::Answers) ? 1 : 0;
        const GameState& state = m_game.state();
        const std::vector<std::uint8_t>& board = m_shownBoards[kind];
        const bool shown = withBoard && board.size() == BoardBytes(state);
        const PixelScale scale = RecordPictureScale(ratio);
        m_browserPictures[kind].reset(RecordPicture(scale, designWidth, designHeight, shown ? board.data() : nullptr,
                                                    state.BoardWidth, state.BoardHeight),
                                      scale);
        return m_browserPictures[kind].take();
    }

  private:
    static std::size_t BoardBytes(const GameState& state)
    {
        return static_cast<std::size_t>(state.BoardWidth) * static_cast<std::size_t>(state.BoardHeight + 1);
    }
    // The board a browser shows, in its file layout, for its picture.
    void keepShown(Browser browser, const std::uint8_t* board)
    {
        const GameState& state = m_game.state();
        m_shownBoards[browser == Browser::Answers ? 1 : 0].assign(board, board + BoardBytes(state));
    }

    PageView m_view;
    Game m_game;
    std::filesystem::path m_settingsPath;
    Settings m_settingsRead;
    AnswerProgress m_progress;
    std::vector<std::uint8_t> m_shownBoards[2];
    PagePicture m_browserPictures[2];
    std::vector<std::uint8_t> m_glyphBytes;
};

// What the page needs to lay out and draw a rectangle's pictures, from the tables the rules use.

// The starred cells of the rectangle, in position order.
val StartCellsValue(int rectKind)
{
    val cells = val::array();
    for (const StartCell& start : StartCellsOf(rectKind))
        cells.call<void>("push", CellValue({start.column, start.row}));
    return cells;
}

// The four cells of an orientation beside its anchor, as [columns right, rows down]; null when the
// piece has no such orientation.
val ShapeValue(int piece, int orientation)
{
    const OrientShape* shape = FindShape(piece, orientation);
    if (shape == nullptr)
        return val::null();
    val cells = val::array();
    for (const CellStep step : shape->cells) {
        val cell = val::array();
        cell.call<void>("push", step.dc);
        cell.call<void>("push", step.dr);
        cells.call<void>("push", cell);
    }
    return cells;
}

// Per piece: how many orientations the rectangle's chooser offers and in how many rows; and the
// width of I's one row.
val ChooserValue(int rectKind)
{
    const RectConfig* config = FindRectConfig(rectKind);
    val value = val::object();
    if (config == nullptr)
        return val::null();
    val counts = val::array();
    val rows = val::array();
    const auto maxima = OrientMaxFor(rectKind);
    const auto rowCounts = ChooserRowsFor(rectKind);
    for (int k = 0; k < PieceCount; ++k) {
        counts.call<void>("push", maxima[static_cast<std::size_t>(k)] + 1);
        rows.call<void>("push", rowCounts[static_cast<std::size_t>(k)]);
    }
    value.set("orientations", counts);
    value.set("rows", rows);
    value.set("iChooserWidth", config->IChooserWidth);
    return value;
}

}  // namespace
}  // namespace kilu

EMSCRIPTEN_BINDINGS(kilu_page)
{
    using kilu::PageGame;
    emscripten::class_<PageGame>("PageGame")
        .constructor<emscripten::val>()
        .function("start", &PageGame::start)
        .function("settings", &PageGame::settings)
        .function("userName", &PageGame::userName)
        .function("keepSettings", &PageGame::keepSettings)
        .function("scene", &PageGame::scene)
        .function("boardPress", &PageGame::boardPress)
        .function("boardRelease", &PageGame::boardRelease)
        .function("boardMove", &PageGame::boardMove)
        .function("palettePress", &PageGame::palettePress)
        .function("paletteRelease", &PageGame::paletteRelease)
        .function("keyPress", &PageGame::keyPress)
        .function("commandAvailable", &PageGame::commandAvailable)
        .function("answer", &PageGame::answer)
        .function("openQuestion", &PageGame::openQuestion)
        .function("run", &PageGame::run)
        .function("applyRectangle", &PageGame::applyRectangle)
        .function("rectangleDialogClosed", &PageGame::rectangleDialogClosed)
        .function("setUserName", &PageGame::setUserName)
        .function("useLanguage", &PageGame::useLanguage)
        .function("browserClosed", &PageGame::browserClosed)
        .function("setPictureScale", &PageGame::setPictureScale)
        .function("boardPicture", &PageGame::boardPicture)
        .function("palettePicture", &PageGame::palettePicture)
        .function("buttonGlyph", &PageGame::buttonGlyph)
        .function("shapeFile", &PageGame::shapeFile)
        .function("importShapeFile", &PageGame::importShapeFile)
        .function("browserTexts", &PageGame::browserTexts)
        .function("shapeRecord", &PageGame::shapeRecord)
        .function("answerRecord", &PageGame::answerRecord)
        .function("browserPicture", &PageGame::browserPicture)
        .function("answerProgress", &PageGame::answerProgress)
        .function("answerFound", &PageGame::answerFound)
        .function("stepUnfound", &PageGame::stepUnfound)
        .function("boardDesignPoint", &PageGame::boardDesignPoint)
        .function("paletteDesignY", &PageGame::paletteDesignY)
        .function("boardDeviceRect", &PageGame::boardDeviceRect)
        .function("boardDeviceLength", &PageGame::boardDeviceLength);
    emscripten::function("startCells", &kilu::StartCellsValue);
    emscripten::function("shape", &kilu::ShapeValue);
    emscripten::function("chooser", &kilu::ChooserValue);
    emscripten::function(
        "version", +[] { return std::string(kilu::KiluVersion); });
}
