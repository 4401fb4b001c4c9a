// kilutool: solves boards given as text, writes the answer archives, and shows record files.
#include "files/Cp932.h"
#include "files/Folders.h"
#include "files/RecordBlocks.h"
#include "files/Version.h"
#include "model/RectConfig.h"
#include "tools/AnswerArchive.h"
#include "tools/BoardText.h"
#include "tools/BoardTextReader.h"
#include "tools/CompletionCollector.h"
#include "tools/IconFiles.h"
#include "tools/OutputBuffer.h"
#include "tools/ProgressReport.h"
#include "tools/RecordDump.h"
#include "tools/RecordDumper.h"
#include "tools/ReplaceFileSet.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <iostream>
#include <new>
#include <optional>
#include <span>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace {

// Turns a command line into one command and the command's outcome into the exit status. main
// passes the arguments to Run, which picks a command by name and argument count, and the number
// that command returns becomes the status unchanged. Results go to standard output through an
// OutputBuffer, whose final flush decides whether they count as written, while messages go to
// standard error. The commands that write files build all contents in memory first and hand them
// over in a single ReplaceFileSet call, so an earlier failure leaves existing files as they were.
constexpr int ExitFailed = 1;
constexpr int ExitUsage = 2;

// Shown alone on standard error by Usage, and on standard output by Help with HelpText right
// behind it. It has to end with a newline, so that the one HelpText starts with makes a blank line
// between them.
constexpr const char* UsageText =
    "usage: kilutool solve          read a board from standard input, print every completion\n"
    "       kilutool archive DIR    write the four answer archives into DIR\n"
    "       kilutool dump FILE      show a completed-shape file (*.ANS) or an answer archive\n"
    "       kilutool progress [DIR] how many answers of each start cell the saved boards in DIR\n"
    "                               (the game's data folder by default) have found\n"
    "       kilutool icons DIR NAME [SIZE...]\n"
    "                               write the program's icon as DIR/<SIZE>x<SIZE>/apps/NAME.png\n"
    "                               for each SIZE and DIR/scalable/apps/NAME.svg\n"
    "       kilutool --help | --version\n";

// The exit statuses and input limits told here are decided by the code of the commands, so a
// change there needs the same change in this text.
constexpr const char* HelpText =
    "\n"
    "The board text of solve: one line per row of the rectangle (3, 4, 5 or 6 lines of 20, 15,\n"
    "12 or 10 characters), each character a piece letter N Y V L U W F Z T P I X or '.' for an\n"
    "empty cell. Every letter present covers five cells in one of its piece's shapes, and X must\n"
    "be on the board. Blank lines and trailing white space are ignored. For example:\n"
    "\n"
    "    LLLLY.....\n"
    "    LXYYYY....\n"
    "    XXX.......\n"
    "    .X........\n"
    "    ..........\n"
    "    ..........\n"
    "\n"
    "solve prints each completion as the same kind of text, a blank line after each, then the\n"
    "number of completions; a line longer than 20 cells or a 7th row is refused at once.\n"
    "\n"
    "dump shows every whole record; records it cannot show, and a partial record at the end of\n"
    "the file, are reported on standard error.\n"
    "\n"
    "progress counts as the game with --dir DIR does: the saved boards VIDER*.ANS in DIR, the\n"
    "answer archives looked for in DIR first and then where the game finds its own; without DIR\n"
    "the saved boards of the game's data folder ($XDG_DATA_HOME/kilu). A start cell whose files\n"
    "cannot be read shows ? for its count.\n"
    "\n"
    "Exit status: 0 done; 1 a file or standard output could not be written, a file could not\n"
    "be read through, dump found records it cannot show, or progress found no archive or a\n"
    "file it cannot read, or DIR is no directory; 2 bad usage or input: a refused\n"
    "board, standard input that cannot be read, or a file dump does not know by its name,\n"
    "cannot open, or that is not a regular file.\n";

// Goes to standard error, so that a program reading the tool's output never takes the usage text
// for a result; Help prints the same text as a result, with status 0.
int Usage()
{
    std::cerr << UsageText;
    return ExitUsage;
}

// Bytes read from a file or standard input at a time.
constexpr std::size_t InputChunk = 1 << 16;

// Tells that standard output could not be written; the exit status for it.
int OutputFailed(const std::string& command, int error)
{
    // Help and Version pass an empty command, which gives "kilutool: cannot write"; with "dump" it
    // reads "kilutool dump: cannot write".
    std::cerr << "kilutool" << (command.empty() ? "" : " ") << command
              << ": cannot write standard output: " << std::strerror(error) << '\n';
    return ExitFailed;
}

// Writes `text` to standard output; the exit status.
int Print(const std::string& command, std::string_view text)
{
    kilu::OutputBuffer out(STDOUT_FILENO);
    out.write(text);
    return out.flush() ? 0 : OutputFailed(command, out.error());
}

int Help()
{
    return Print("", std::string(UsageText) + HelpText);
}

int Version()
{
    return Print("", "kilutool " + std::string(kilu::KiluVersion) + '\n');
}

// Feeds standard input to the reader, lets the reader judge the board, then writes each completion
// as it is found, so memory does not grow with their number.
int Solve()
{
    // The board is taken as it comes, so that no input, however long, is held: a line or a row too
    // many for any board ends the reading at once.
    kilu::BoardTextReader reader;
    std::vector<char> chunk(InputChunk);
    for (;;) {
        const ssize_t got = ::read(STDIN_FILENO, chunk.data(), chunk.size());
        // A signal that arrives before any data makes read() fail with EINTR; nothing was taken
        // from the input, so the same read is simply tried again.
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            // Kept before anything is printed, since the stream's own calls may change errno.
            const int error = errno;
            std::cerr << "kilutool solve: cannot read standard input: " << std::strerror(error) << '\n';
            return ExitUsage;
        }
        // The end of the input and a refusal by the reader leave the loop the same way; finish()
        // below tells which it was.
        if (got == 0 || !reader.feed({chunk.data(), static_cast<std::size_t>(got)}))
            break;
    }
    kilu::GameState state;
    // An empty text means the board was accepted; `state` is to be used only after that check.
    const std::string problem = reader.finish(state);
    if (!problem.empty()) {
        std::cerr << "kilutool solve: " << problem << '\n';
        return ExitUsage;
    }
    kilu::OutputBuffer out(STDOUT_FILENO);
    const auto count = kilu::EnumerateCompletions(state, [&out](const kilu::GameState& done) {
        out.write(kilu::BoardRowsText(done.Board.data(), done.BoardWidth, done.BoardHeight));
        out.write("\n");
    });
    // The number is known only once the enumeration has returned, so it comes last.
    out.write(std::to_string(count) + " completions\n");
    return out.flush() ? 0 : OutputFailed("solve", out.error());
}

// `rectKind` must be one that FindRectConfig knows, since its result is dereferenced; Archive
// calls this for the archives built for kinds 3 to 6.
std::filesystem::path ArchivePath(const std::filesystem::path& directory, int rectKind)
{
    return directory / std::string(kilu::FindRectConfig(rectKind)->AnswerFileName);
}

int Archive(const std::filesystem::path& directory)
{
    std::error_code failed;
    // With the error code the call does not throw: a path that is missing or cannot be examined is
    // answered with false and told like any other path that is no directory.
    if (!std::filesystem::is_directory(directory, failed)) {
        std::cerr << "kilutool archive: " << directory.string() << " is not a directory\n";
        return ExitFailed;
    }
    // All four are built and checked before anything is written.
    std::vector<kilu::AnswerArchive> archives;
    // Cleared instead of returning at once, so that one run names every archive that failed.
    bool allMatch = true;
    for (int kind = 3; kind <= 6; ++kind) {
        archives.push_back(kilu::BuildAnswerArchive(kind));
        if (!archives.back().error.empty()) {
            std::cerr << "kilutool archive: " << archives.back().error << '\n';
            allMatch = false;
        }
    }
    if (!allMatch) {
        std::cerr << "kilutool archive: no archive written\n";
        return ExitFailed;
    }
    // All four are written and checked before any is replaced, and a failure leaves the old four.
    std::vector<kilu::NewFileContent> files;
    // Each entry's `bytes` is a span into the archive, not a copy, so `archives` must stay alive
    // and unchanged until ReplaceFileSet returns.
    for (const kilu::AnswerArchive& archive : archives)
        files.push_back({ArchivePath(directory, archive.rectKind), archive.bytes});
    std::string error;
    if (!kilu::ReplaceFileSet(files, error)) {
        std::cerr << "kilutool archive: " << error << '\n';
        return ExitFailed;
    }
    std::string report;
    for (const kilu::AnswerArchive& archive : archives) {
        long long answers = 0;
        for (const auto& start : archive.starts)
            answers += start.found;
        report += "wrote " + ArchivePath(directory, archive.rectKind).string() + ": " + std::to_string(answers) +
                  " answers, " + std::to_string(archive.bytes.size()) + " bytes\n";
    }
    // The new archives are in place by now; a report that cannot be printed gives ExitFailed but
    // does not undo them.
    return Print("archive", report);
}

// What a file that is not a regular file is, for a message.
const char* KindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return "a directory";
    if (S_ISFIFO(mode))
        return "a named pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "a device";
    if (S_ISSOCK(mode))
        return "a socket";
    return "neither a file nor a directory";
}

// Opens `path` for reading, or gives -1 and says why in `error`. It opens without blocking, since a
// named pipe would wait in open() until a writer comes, and keeps only a regular file.
int OpenRegularFile(const std::string& path, std::string& error)
{
    int fd;
    do
        fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        error = path + ": cannot open: " + std::strerror(errno);
        return -1;
    }
    // The open descriptor is examined, not the path, so the file checked is the very one that will
    // be read, even if the name comes to mean another file meanwhile.
    struct stat info = {};
    if (::fstat(fd, &info) != 0)
        error = path + ": cannot open: " + std::strerror(errno);
    else if (!S_ISREG(info.st_mode))
        error = path + ": not a regular file (" + KindOf(info.st_mode) + ")";
    else
        return fd;
    ::close(fd);
    // Both refusals come here after the descriptor is closed; on success the caller owns it and
    // has to close it.
    return -1;
}

int Dump(const std::string& path)
{
    // The name alone decides, before the file is opened, and the target found here sets the record
    // size for everything below.
    const kilu::DumpTarget target = kilu::ClassifyDumpFile(path);
    if (target.kind == kilu::DumpKind::Unknown) {
        std::cerr << "kilutool dump: " << path
                  << ": not a completed-shape file (*.ANS) or an answer archive (BKILU320.DAT .. BKILU610.DAT)\n";
        return ExitUsage;
    }
    std::string error;
    const int fd = OpenRegularFile(path, error);
    if (fd < 0) {
        std::cerr << "kilutool dump: " << error << '\n';
        return ExitUsage;
    }

    // Record by record, holding one block of the file and one of each output, so that a file of any
    // size is shown in constant memory, and the dump ends as soon as an output takes no more.
    kilu::RecordDumper dumper(target, [](std::string_view text) { return kilu::Cp932ToUtf8(text); });
    const std::size_t recordSize = dumper.recordSize();
    kilu::OutputBuffer out(STDOUT_FILENO), err(STDERR_FILENO);
    kilu::DumpOutput shown;
    // Problems and boards go out in the file's order, even when both outputs are one terminal.
    const auto pass = [&] {
        // Problems go before text because one add() may yield both: a shown record that ends a run
        // of zero records brings the run's line with it, and the run came first in the file. Each
        // side flushes the other's buffer before filling its own, so normally only one of the two
        // holds anything.
        for (const std::string& problem : shown.problems) {
            if (out.pending())
                out.flush();
            err.write("kilutool dump: " + problem + '\n');
        }
        if (!shown.text.empty()) {
            if (err.pending())
                err.flush();
            out.write(shown.text);
        }
        shown.problems.clear();
        shown.text.clear();
        // False once either output has failed, which ends both loops below.
        return !out.failed() && !err.failed();
    };

    kilu::RecordBlocks blocks(fd, recordSize, -1, InputChunk);
    std::size_t tail = 0;
    int readError = 0;
    bool going = true;
    while (going) {
        const kilu::RecordBlocks::Step step = blocks.next();
        if (step == kilu::RecordBlocks::Step::End) {
            tail = blocks.tailBytes();
            break;
        }
        if (step == kilu::RecordBlocks::Step::Error) {
            readError = blocks.error();
            break;
        }
        // A hole arrives as a count instead of bytes. pass() is not called here, so whatever this
        // leaves in `shown` goes out with the next pass.
        if (step == kilu::RecordBlocks::Step::Zeros)
            dumper.addZeroRecords(blocks.zeroRecords(), shown);
        const std::span<const std::uint8_t> records = blocks.records();
        // The step assumes that a block holds whole records only; bytes left over at the end of
        // the file are counted by tailBytes() instead. For example, records of 100 bytes in a
        // block of 300 are taken at 0, 100 and 200.
        for (std::size_t used = 0; going && used < records.size(); used += recordSize) {
            dumper.add(records.data() + used, shown);
            going = pass();
        }
    }
    ::close(fd);
    // finish() stands for the true end of the file, so it is left out when reading broke off or an
    // output failed.
    if (going && readError == 0) {
        dumper.finish(tail, shown);
        pass();
    }
    out.flush();
    err.flush();
    if (out.failed())
        return OutputFailed("dump", out.error());
    // No message here, as standard error is the very output that failed; only the status can tell.
    if (err.failed())
        return ExitFailed;
    if (readError != 0) {
        std::cerr << "kilutool dump: cannot read " << path << " through: " << std::strerror(readError) << '\n';
        return ExitFailed;
    }
    return dumper.anyProblem() ? ExitFailed : 0;
}

// An unset `directory` means the game's data folder. Of `program`, the name the tool was started
// by, only the folder part is used; it is empty for a plain "kilutool".
int Progress(const std::optional<std::filesystem::path>& directory, const std::filesystem::path& program)
{
    std::error_code failed;
    if (directory && !std::filesystem::is_directory(*directory, failed)) {
        std::cerr << "kilutool progress: " << directory->string() << " is not a directory\n";
        return ExitFailed;
    }
    // The tool lies beside the game, installed or in the build tree, and finds the archives as it does.
    const kilu::GameFolders folders =
        kilu::ResolveFolders(kilu::SystemEnvironment, kilu::ProgramFolder(program.parent_path()), directory);
    const kilu::ProgressReportText report = kilu::ProgressReport(folders);
    // The report is printed even when there are problems, and their lines follow it; a failed
    // print takes precedence in the status, though both failures give 1.
    const int printed = Print("progress", report.text);
    for (const std::string& problem : report.problems)
        std::cerr << "kilutool progress: " << problem << '\n';
    if (printed != 0)
        return printed;
    return report.problems.empty() ? 0 : ExitFailed;
}

// `args` is what follows the command's name and must hold at least DIR and NAME, which Run makes
// sure of. "icons out kilu 16 32" arrives as out, kilu, 16, 32, so the sizes start at index 2;
// with none given, `sizes` stays empty.
int Icons(const std::vector<std::string>& args)
{
    std::vector<int> sizes;
    for (std::size_t k = 2; k < args.size(); ++k) {
        // Every size is checked before the first folder is made, so a mistyped one leaves nothing
        // behind.
        const std::optional<int> size = kilu::IconSize(args[k]);
        if (!size) {
            std::cerr << "kilutool icons: not an icon size (3 to 4096): " << args[k] << '\n';
            return ExitUsage;
        }
        sizes.push_back(*size);
    }
    const std::vector<kilu::IconFile> files = kilu::ProgramIconFiles(args[0], args[1], sizes);
    std::vector<kilu::NewFileContent> contents;
    for (const kilu::IconFile& file : files) {
        std::error_code failed;
        std::filesystem::create_directories(file.path.parent_path(), failed);
        // The error code is tested, not the call's result, which is also false when the folder
        // already exists.
        if (failed) {
            std::cerr << "kilutool icons: cannot create " << file.path.parent_path().string() << ": "
                      << failed.message() << '\n';
            return ExitFailed;
        }
        // Another span: `files` owns the bytes and has to outlive the ReplaceFileSet call.
        contents.push_back({file.path, file.bytes});
    }
    std::string error;
    if (!kilu::ReplaceFileSet(contents, error)) {
        std::cerr << "kilutool icons: " << error << '\n';
        return ExitFailed;
    }
    return 0;
}

// The argument count is tested before args[0] is read, so an empty command line falls through to
// Usage, as does a known command with the wrong number of arguments.
int Run(const std::vector<std::string>& args, const std::filesystem::path& program)
{
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h"))
        return Help();
    if (args.size() == 1 && args[0] == "--version")
        return Version();
    if (args.size() == 1 && args[0] == "solve")
        return Solve();
    if (args.size() == 2 && args[0] == "archive")
        return Archive(args[1]);
    if (args.size() == 2 && args[0] == "dump")
        return Dump(args[1]);
    if (args.size() == 1 && args[0] == "progress")
        return Progress(std::nullopt, program);
    if (args.size() == 2 && args[0] == "progress")
        return Progress(std::filesystem::path(args[1]), program);
    if (args.size() >= 3 && args[0] == "icons")
        return Icons({args.begin() + 1, args.end()});
    return Usage();
}

// Said without allocating, since the memory has run out.
void SayOutOfMemory()
{
    // A view of a literal and a bare write() need no heap, unlike a string or a stream; the result
    // is dropped because there is nowhere left to report a failure.
    constexpr std::string_view message = "kilutool: out of memory\n";
    [[maybe_unused]] const ssize_t ignored = ::write(STDERR_FILENO, message.data(), message.size());
}

}  // namespace

int main(int argc, char** argv)
{
    try {
        return Run(std::vector<std::string>(argv + 1, argv + argc), argc > 0 ? argv[0] : "kilutool");
    } catch (const std::bad_alloc&) {
        // This handler must stand before the one for std::exception, the base of std::bad_alloc,
        // which would otherwise catch it and print through a stream.
        SayOutOfMemory();
    } catch (const std::exception& failure) {
        std::cerr << "kilutool: " << failure.what() << '\n';
    }
    // Reached only after one of the handlers above; a command that returns normally has its status
    // returned from within the try.
    return ExitFailed;
}
