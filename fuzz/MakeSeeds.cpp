// Writes the starting corpora of the fuzz targets, each file built with the game's own writers.
#include "FixedBoards.h"
#include "files/AnswerFile.h"
#include "files/ProfileFile.h"
#include "files/SettingsFile.h"
#include "files/ShapeFile.h"
#include "files/UserName.h"
#include "model/BoardOps.h"
#include "tools/BoardText.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Set by main before any seed is written; every path below starts from it.
std::filesystem::path g_root;
// Failures are counted rather than fatal, so one file that cannot be written does not stop the
// others. main turns the count into the exit code.
int g_failures = 0;

void Write(const std::string& target, const std::string& name, const Bytes& bytes)
{
    const std::filesystem::path dir = g_root / target;
    std::error_code error;
    // The error is not looked at here: without the directory the file fails to open, and the test
    // of out below reports it.
    std::filesystem::create_directories(dir, error);
    std::ofstream out(dir / name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closed before the test, because buffered bytes may fail only when they are flushed.
    out.close();
    if (!out) {
        std::cerr << "make_fuzz_seeds: cannot write " << (dir / name).string() << '\n';
        ++g_failures;
    }
}

void Write(const std::string& target, const std::string& name, std::string_view text)
{
    Write(target, name, Bytes(text.begin(), text.end()));
}

void Append(Bytes& to, const Bytes& bytes)
{
    to.insert(to.end(), bytes.begin(), bytes.end());
}

// Takes an array of any fixed length, so the callers can append an encoded record whichever
// container holds it.
template <std::size_t N> void Append(Bytes& to, const std::array<std::uint8_t, N>& bytes)
{
    to.insert(to.end(), bytes.begin(), bytes.end());
}

// The board flipped top to bottom or left to right, walls where they were.
std::array<std::uint8_t, kilu::BoardSize> Mirrored(const kilu::GameState& state, bool topBottom)
{
    return kilu::MirroredBoard(state.Board, state.BoardWidth, state.BoardHeight,
                               topBottom ? kilu::BoardMirror::TopBottom : kilu::BoardMirror::LeftRight);
}

// Takes the state by value, so the name, flag and key set here stay out of the caller's game. The
// key must have at least four characters.
kilu::ShapeRecord Saved(kilu::GameState state, std::string_view key, bool byAnalysis)
{
    state.UserName = kilu::MakeUserName(kilu::DefaultUserName(kilu::Language::Japanese));
    state.SavedByAnalysis = byAnalysis;
    for (std::size_t k = 0; k < 4; ++k)
        state.AnswerKey[k] = key[k];
    // A fixed time keeps the clock out of the seeds.
    return kilu::MakeShapeRecord(state, kilu::LocalDateTime{2024, 5, 6, 7, 8});
}

void ShapeSeeds(const std::vector<kilu::GameState>& games)
{
    Bytes all;
    for (std::size_t k = 0; k < games.size(); ++k) {
        const kilu::GameState& game = games[k];
        Bytes one;
        // Boards 1 and 3 are marked as saved by analysis, 0 and 2 are not, so both values of the
        // flag occur.
        Append(one, kilu::EncodeShapeRecord(Saved(game, game.answerKeyText(), k % 2 == 1)));
        Write("shape_file", "board" + std::to_string(game.RectKind) + ".ANS", one);
        Append(all, one);
    }
    // Mirror images stored under the keys whose start cells count a mirror as the same board.
    const struct {
        // An index into games, which follows the order of FixedBoards.
        std::size_t game;
        std::string_view key;
        bool topBottom;
    } mirrors[] = {{0, "0301", true}, {1, "0406", false}, {2, "0505", true}, {3, "0601", false}};
    Bytes mirrored;
    for (const auto& m : mirrors) {
        kilu::GameState game = games[m.game];
        // Only the cells are flipped. The rest of the state stays as it was, and Saved then puts
        // in the key from the table.
        game.Board = Mirrored(game, m.topBottom);
        Append(mirrored, kilu::EncodeShapeRecord(Saved(game, m.key, false)));
    }
    Write("shape_file", "mirrors.ANS", mirrored);
    // A damaged record: a key no start cell has, an empty cell and a wall inside the board.
    kilu::ShapeRecord damaged = Saved(games[3], "06x9", false);
    // Changed in the finished record rather than in the game, so MakeShapeRecord still works from
    // a whole board.
    damaged.board[0] = kilu::EmptyCell;
    damaged.board[1] = kilu::WallCell;
    damaged.creator[20] = ' ';
    Append(all, kilu::EncodeShapeRecord(damaged));
    // The short tail an interrupted save leaves.
    all.insert(all.end(), 40, 'L');
    // Holds the four good records, the damaged one and then the tail, which has to be last to be
    // cut off by the end of the file.
    Write("shape_file", "several.ANS", all);
}

void AnswerSeeds(const std::vector<kilu::GameState>& games)
{
    for (const kilu::GameState& game : games) {
        const int kind = game.RectKind;
        Bytes file;
        Append(file, kilu::EncodeAnswerRecord(kind, 1, game.Board.data()));
        Append(file, kilu::EncodeAnswerRecord(kind, 2, Mirrored(game, true).data()));
        // 65535 is the largest number that fits in 16 bits.
        Append(file, kilu::EncodeAnswerRecord(kind, 65535, Mirrored(game, false).data()));
        // Five bytes that belong to no whole record, so the file does not end on a record's
        // border.
        file.insert(file.end(), 5, kilu::EmptyCell);
        Write("answer_file", "BKILU" + std::to_string(kind) + ".DAT", file);
    }
}

// Returns the text SaveSettings leaves in a file that held `before`. The file lives in the profile
// corpus folder, which must exist already; ProfileSeeds creates it first.
std::string SavedSettingsText(const kilu::Settings& settings, std::string_view before)
{
    const std::filesystem::path file = g_root / "profile" / kilu::SettingsFileName;
    {
        // The inner scope closes the stream, so `before` is on disk when SaveSettings opens the
        // file.
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << before;
    }
    if (!kilu::SaveSettings(file, settings)) {
        std::cerr << "make_fuzz_seeds: cannot save settings in " << file.string() << '\n';
        ++g_failures;
    }
    std::ifstream in(file, std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    in.close();
    std::error_code ignored;
    // Left in place, this working file would become a seed of the profile target.
    std::filesystem::remove(file, ignored);
    return text;
}

// A settings text serves both the profile target and the settings file's.
void WriteSettingsSeed(const std::string& name, std::string_view text)
{
    Write("profile", name, text);
    Write("settings", name, text);
}

void ProfileSeeds()
{
    std::error_code error;
    // Needed before the first save, which comes ahead of any Write that would make the folder.
    std::filesystem::create_directories(g_root / "profile", error);
    kilu::Settings settings;
    settings.userName = kilu::MakeUserName(kilu::DefaultUserName(kilu::Language::Japanese));
    WriteSettingsSeed("defaults.ini", SavedSettingsText(settings, ""));

    // The two ends of the signed 16-bit range.
    settings.positions.mainWindow = {-32768, 32767};
    settings.positions.showPat = {-5, 1200};
    // Leading blanks and quotes make a name that has to be quoted in the file to come back whole.
    settings.userName = kilu::MakeUserName("  \"quoted\" and spaced name");
    // The earlier text has a comment, a foreign section and LF line ends. Its [point] and LEFT
    // differ from the usual names only in case, so the save meets a value that is already there.
    WriteSettingsSeed("others.ini",
                      SavedSettingsText(settings, "; written by hand\n[Other]\nkey = some value\n\n[point]\nLEFT=1\n"));

    // Set through the profile itself, since these texts are not numbers Settings could hold:
    // hexadecimal forms, a minus zero, a prefix without digits.
    kilu::ProfileFile profile = kilu::ProfileFile::parse("[Point]\r\nTop=12a\r\n; the rest\r\n[User]\r\n");
    profile.setString("Point", "Left", "0x20");
    profile.setString("Point", "RectDlgLeft", "$7fff");
    profile.setString("Point", "RectDlgTop", "-0");
    // One more than the largest 32-bit signed integer, 2147483647.
    profile.setString("Point", "ShowAllLeft", "2147483648");
    profile.setString("Point", "ShowAllTop", "0X");
    // Longer than the 255 bytes readString returns, so reading it has to cut.
    profile.setString("User", "Name", std::string(300, '\x82'));
    WriteSettingsSeed("values.ini", profile.serialize());
    // Has a second [Point] with another Top, and a last line without a line end.
    WriteSettingsSeed("lf-only.ini", "[User]\nName=\x96\xbc\x96\xb3\n[Point]\nLeft=3\nTop=\"4\"\n[Point]\nTop=5");
}

void BoardSeeds(const std::vector<kilu::GameState>& games)
{
    for (const kilu::GameState& game : games) {
        const std::string rows = kilu::BoardRowsText(game.Board.data(), game.BoardWidth, game.BoardHeight);
        const std::string kind = std::to_string(game.RectKind);
        Write("board_text", "full" + kind + ".txt", rows);
        // One and two pieces taken off: the search has something left to do.
        std::string one = rows, two = rows, xOnly = rows;
        // Every piece covers five cells, so this board has 5 empty cells and the next, without L
        // and I, has 10.
        for (char& ch : one)
            ch = ch == 'L' ? '.' : ch;
        for (char& ch : two)
            ch = (ch == 'L' || ch == 'I') ? '.' : ch;
        // Leaves 5 of the 60 cells filled and eleven pieces free. That is over the board target's
        // limit of two, so it stops after the round trip and does not search.
        for (char& ch : xOnly)
            ch = (ch == '\n' || ch == 'X') ? ch : '.';
        Write("board_text", "one-free" + kind + ".txt", one);
        Write("board_text", "two-free" + kind + ".txt", two);
        Write("board_text", "x-only" + kind + ".txt", xOnly);
    }
    std::string crlf;
    // games[3] is the board of ten columns and six rows. Each row gains a trailing blank and a
    // CRLF: "LLLLYTTTPI\n" becomes "LLLLYTTTPI \r\n".
    for (char ch : kilu::BoardRowsText(games[3].Board.data(), 10, 6))
        crlf += ch == '\n' ? std::string(" \r\n") : std::string(1, ch);
    Write("board_text", "crlf.txt", "\n" + crlf + "\n\n");
    // The five X cells do not form the cross, and the first row has twelve cells where the others
    // have ten.
    Write("board_text", "bad-shape.txt", "XXLLLLYTTTPI\n.XYYYYTPPI\nX.XFWWTPPI\n");
}

// Resource names, an empty line, then the page (HelpFuzzer.cpp).
void HelpSeeds()
{
    // Some p and li elements are left open on purpose of the format: HTML allows their end tags to
    // be omitted, so nesting cannot be read from matching pairs alone.
    const std::string page = "<html><head><title>Help</title><style>td { padding: 2px; }</style></head><body>"
                             "<h1><a name=\"CONTENTS\"></a>Contents</h1><p>Text <b>bold <a href=\"#KEYS\">keys</a></b>"
                             "<br><img src=\"pic.png\"><ul><li>one<li>two</ul>"
                             "<table><tr><th>Key</th><td class=\"name\">F1</td></tr><tr><td>X</td></tr></table>"
                             "<p>end</body></html>";
    Write("help", "page.html", "pic.png\nsub/in.txt\n\n" + page);
    // Each name tries another way out of the folder: a parent path, a linked directory, a linked
    // file at the top and in sub, and the device by its path and by a link.
    Write("help", "outside.html", "../outside/secret\nout/secret\nsecret\nsub/up\n/dev/zero\nzero\n\n<p>x</p>");
    // A pipe, a file that is too large, a directory and two full URLs; only alias.png leads to a
    // regular file inside the folder.
    Write("help", "not-files.html", "pipe\nbig\nsub\nfile:///dev/zero\nhttp://host/pic.png\nalias.png\n\n<p>x</p>");
    std::string tables, lists, mixed;
    for (int k = 0; k < 12; ++k) {
        // Wraps the text so far, so all twelve tables are closed and lie inside one another. The
        // two strings below only grow at the end and close nothing: 24 open elements in lists, 60
        // in mixed.
        tables = "<table><tr><td>" + tables + "</td></tr></table>";
        lists += "<ul><li>";
        mixed += "<div><blockquote><span><dl><dt>";
    }
    // The two leading line breaks make the list of names empty, so everything after them is the
    // page.
    Write("help", "tables.html", "\n\n" + tables);
    Write("help", "lists.html", "\n\n" + lists + "deep");
    // Ends in table cells outside a table and in repeated p and li tags, whose start can close the
    // one before.
    Write("help", "mixed.html", "\n\n" + mixed + "<td><tr><p><p><li><li>");
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: make_fuzz_seeds DIR\n";
        return 2;
    }
    g_root = argv[1];
    std::vector<kilu::GameState> games;
    // Keeps the order of FixedBoards, which the seeds rely on when they pick games[3] or a
    // mirror's index. A board that does not parse aborts here, before anything is written.
    for (const kilu::FixedBoard& board : kilu::FixedBoards)
        games.push_back(kilu::FixedBoardState(board));
    ShapeSeeds(games);
    AnswerSeeds(games);
    ProfileSeeds();
    BoardSeeds(games);
    HelpSeeds();
    // 0 when every file was written, 1 when some failed; a wrong command line gave 2 above.
    return g_failures == 0 ? 0 : 1;
}
