// Writes the board and palette pictures of a few fixed states of play, as the desktop window draws
// them, for the web edition's test to hold the page's canvases against: each state reached by the
// player's presses from a new game, at one, one and a half and two device pixels per design pixel. The pictures go
// as raw bytes (red, green, blue, alpha, row after row), and manifest.json names each with its size
// and the presses that lead to it (in design pixels, and for each scale in the device pixels of
// the picture pressed), which the page's test makes by the pointer.
// Usage: scene_picture_fixtures <folder>
#include "game/Game.h"
#include "game/GameView.h"
#include "model/RectConfig.h"
#include "pictures/SceneLayout.h"
#include "pictures/ScenePictures.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

using namespace kilu;

namespace {

// A press of the player's: the rectangle dialog's choice (after the rectangle button), a click on a
// design pixel of the board picture or on a palette cell, or the left button pressed on the board
// picture and the pointer moved on with it held.
enum class Kind { Rectangle, Click, Palette, Down, Move };
struct Press {
    Kind kind;
    int a = 0, b = 0;
};

struct State {
    const char* name;
    std::vector<Press> presses;
};

constexpr int CellX(int column)
{
    return 30 + 25 * column + 12;
}
constexpr int IconX(int o)
{
    return layout::ChooserLeft + layout::IconSize * (o % 4) + layout::IconSize / 2;
}
constexpr int IconY(int o)
{
    return layout::ChooserTop + layout::IconSize * (o / 4) + layout::IconSize / 2;
}

// X on its first start cell (1, 2) of the 6 x 10 board, then the presses of each state.
const Press PutX{Kind::Click, CellX(1), CellX(2)};
const std::vector<State> States{
    {"shipped", {}},
    {"start-3", {PutX, {Kind::Rectangle, 3}}},
    {"start-4", {PutX, {Kind::Rectangle, 4}}},
    {"start-5", {PutX, {Kind::Rectangle, 5}}},
    {"start-6", {PutX, {Kind::Rectangle, 6}}},
    // N put down by its icon and a click on the board.
    {"placed", {PutX, {Kind::Palette, 0}, {Kind::Click, IconX(0), IconY(0)}, {Kind::Click, CellX(1), CellX(4)}}},
    // N placed, L chosen and its sixth orientation marked.
    {"chooser-marked",
     {PutX,
      {Kind::Palette, 0},
      {Kind::Click, IconX(0), IconY(0)},
      {Kind::Click, CellX(1), CellX(4)},
      {Kind::Palette, 3},
      {Kind::Click, IconX(5), IconY(5)}}},
    // Z marked, picked up from its icon and carried over the board, to a place whose device pixels
    // lie on whole CSS pixels at every ratio, as a browser reports the pointer's place.
    {"carried",
     {PutX,
      {Kind::Palette, 7},
      {Kind::Click, IconX(0), IconY(0)},
      {Kind::Down, IconX(0), IconY(0)},
      {Kind::Move, CellX(6) + 3, CellX(3) - 3}}},
};

// The window's part: every scene drawn on its pictures by what differs from the one before.
class PictureView final : public GameView {
  public:
    explicit PictureView(double scale)
        : m_boardScale(ScenePictures::BoardScale(scale)), m_paletteScale(ScenePictures::PaletteScale(scale)),
          m_board(m_pictures.shippedBoard(m_boardScale)), m_palette(m_pictures.shippedPalette(m_paletteScale))
    {
    }

    void sceneChanged(const Scene& scene) override
    {
        m_pictures.drawBoard(m_board.view(), m_boardScale, m_scene, scene);
        m_pictures.drawPalette(m_palette.view(), m_paletteScale, m_scene, scene);
        m_scene = scene;
    }
    void browsersClosed() override {}
    void shapeStored() override {}
    bool ask(Question) override { return true; }
    void beep() override {}
    void folderUnusable(std::string_view, FolderProblem) override {}
    void fileInUse(std::string_view) override {}
    void fileNotOurs(std::string_view) override {}
    void fileTooLarge(std::string_view) override {}
    void showNow() override {}

    const Scene& scene() const { return m_scene; }
    const PixelScale& boardScale() const { return m_boardScale; }
    const PixelScale& paletteScale() const { return m_paletteScale; }
    const Bitmap& board() const { return m_board; }
    const Bitmap& palette() const { return m_palette; }

  private:
    ScenePictures m_pictures;
    PixelScale m_boardScale, m_paletteScale;
    Bitmap m_board, m_palette;
    Scene m_scene;
};

// What lies under design pixel (x, y) of the board picture, as the window finds it.
BoardPress PressAt(const Scene& scene, int x, int y)
{
    BoardPress press;
    press.point = {static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
    const RectConfig* config = FindRectConfig(scene.rectKind);
    if (config && config->BoardRect.contains(x, y)) {
        press.column = (x - 30) / 25;
        press.row = (y - 30) / 25;
    }
    if (layout::ChooserRectOf(scene).contains(x, y))
        press.orientation =
            4 * ((y - layout::ChooserTop) / layout::IconSize) + (x - layout::ChooserLeft) / layout::IconSize;
    return press;
}

void Play(Game& game, const PictureView& view, const Press& press)
{
    switch (press.kind) {
    case Kind::Rectangle:
        game.run(Command::ChooseRectangle);
        game.applyRectangle(press.a);
        game.rectangleDialogClosed();
        break;
    case Kind::Click:
        game.boardPress(PointerButton::Left, PressAt(view.scene(), press.a, press.b));
        game.boardRelease(PointerButton::Left, PressAt(view.scene(), press.a, press.b));
        break;
    case Kind::Palette:
        game.palettePress(PointerButton::Left, press.a);
        game.paletteRelease(PointerButton::Left);
        break;
    case Kind::Down:
        game.boardPress(PointerButton::Left, PressAt(view.scene(), press.a, press.b));
        break;
    case Kind::Move:
        game.boardMove(PressAt(view.scene(), press.a, press.b));
        break;
    }
}

LocalDateTime FixedClock()
{
    return {};
}

bool Write(const std::filesystem::path& file, const Bitmap& picture)
{
    std::vector<char> bytes;
    bytes.reserve(static_cast<std::size_t>(picture.width()) * static_cast<std::size_t>(picture.height()) * 4);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const Colour pixel = picture.pixel(x, y);
            // Opaque, as the window shows its pictures.
            for (const int shift : {16, 8, 0})
                bytes.push_back(static_cast<char>((pixel >> shift) & 0xFF));
            bytes.push_back(static_cast<char>(0xFF));
        }
    std::ofstream out(file, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

const char* KindName(Kind kind)
{
    switch (kind) {
    case Kind::Rectangle:
        return "rectangle";
    case Kind::Click:
        return "click";
    case Kind::Palette:
        return "palette";
    case Kind::Down:
        return "down";
    case Kind::Move:
        return "move";
    }
    return "";
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: scene_picture_fixtures <folder>\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    std::filesystem::create_directories(folder / "home", error);
    if (error) {
        std::fprintf(stderr, "cannot create %s\n", folder.string().c_str());
        return 1;
    }
    const GameFolders folders{folder / "home", folder / "home", {}};
    std::ostringstream manifest;
    manifest << "{\"states\": [\n";
    bool ok = true;
    for (std::size_t s = 0; s < States.size(); ++s) {
        const State& state = States[s];
        manifest << "  {\"name\": \"" << state.name << "\", \"presses\": [";
        for (std::size_t p = 0; p < state.presses.size(); ++p)
            manifest << (p ? ", " : "") << "[\"" << KindName(state.presses[p].kind) << "\", " << state.presses[p].a
                     << ", " << state.presses[p].b << "]";
        manifest << "], \"pictures\": [";
        bool first = true;
        Scene reached;
        for (const double ratio : {1.0, 1.5, 2.0}) {
            PictureView view(ratio);
            // Where each press lands in device pixels of its picture: the page's test presses there.
            std::ostringstream points;
            for (std::size_t p = 0; p < state.presses.size(); ++p) {
                const Press& press = state.presses[p];
                const PixelScale& scale = press.kind == Kind::Palette ? view.paletteScale() : view.boardScale();
                const int x = press.kind == Kind::Palette ? 15 : press.a;
                const int y = press.kind == Kind::Palette ? 30 * press.a + 15 : press.b;
                points << (p ? ", " : "") << "[" << scale.x(x) << ", " << scale.y(y) << "]";
            }
            char ratioName[16];
            std::snprintf(ratioName, sizeof ratioName, "%g", ratio);
            Game game(view, FixedClock, 1u);
            game.start(folders, Settings{});
            for (const Press& press : state.presses)
                Play(game, view, press);
            reached = view.scene();
            for (const auto& [which, picture] :
                 {std::pair{"board", &view.board()}, std::pair{"palette", &view.palette()}}) {
                const std::string file = std::string(state.name) + "-" + which + "@" + ratioName + ".rgba";
                ok = Write(folder / file, *picture) && ok;
                manifest << (first ? "" : ", ") << "{\"canvas\": \"" << which << "\", \"ratio\": " << ratio
                         << ", \"file\": \"" << file << "\", \"width\": " << picture->width()
                         << ", \"height\": " << picture->height() << ", \"points\": [" << points.str() << "]}";
                first = false;
            }
        }
        // What the state shows, for the page's test to know it reached the same.
        manifest << "], \"scene\": {\"width\": " << reached.width << ", \"height\": " << reached.height
                 << ", \"starsShown\": " << (reached.starsShown ? "true" : "false")
                 << ", \"chooserPiece\": " << reached.chooserPiece
                 << ", \"markedOrientation\": " << reached.markedOrientation
                 << ", \"carried\": " << reached.carried.piece << ", \"palette\": [";
        for (std::size_t k = 0; k < reached.palette.size(); ++k)
            manifest << (k ? ", " : "") << static_cast<int>(reached.palette[k]);
        manifest << "]}}" << (s + 1 < States.size() ? "," : "") << "\n";
    }
    manifest << "]}\n";
    std::ofstream out(folder / "manifest.json");
    out << manifest.str();
    return ok && out ? 0 : 1;
}
