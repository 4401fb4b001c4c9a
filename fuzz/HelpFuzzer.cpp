// Fuzz target: the help window's loader of pictures, style sheets and pages, and the bound on a
// page's nesting. The input's first lines, up to an empty one, are resource names (URLs, at most
// eight); the rest is the page.
#include "FuzzCheck.h"
#include "FuzzScratch.h"
#include "OffscreenGui.h"
#include "help/HelpNesting.h"
#include "help/HelpResources.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using kilu::FuzzCheck;

// The help's folder: two files that may be loaded, beside a named pipe, a file past the limit and
// links to a file outside, to /dev/zero and to the folder's own picture.
constexpr std::string_view Picture = "inside picture";
constexpr std::string_view Nested = "inside sub folder";
// Differs from the two texts a load may return, so a load that got out of the folder shows by its
// bytes alone.
constexpr std::string_view Secret = "outside secret";

void WriteText(const std::filesystem::path& file, std::string_view text)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    FuzzCheck(static_cast<bool>(out), "the help folder of the fuzz target is written");
}

struct HelpFolder {
    // Must stay declared before folder, whose initializer calls scratch.dir(): members are built
    // in the order they are declared.
    kilu::FuzzScratch scratch;
    std::filesystem::path folder = scratch.dir() / "help";

    HelpFolder()
    {
        const std::filesystem::path outside = scratch.dir() / "outside";
        std::filesystem::create_directories(folder / "sub");
        std::filesystem::create_directories(outside);
        WriteText(folder / "pic.png", Picture);
        WriteText(folder / "sub" / "in.txt", Nested);
        WriteText(outside / "secret", Secret);
        // One byte past the limit, the smallest file that is too large.
        WriteText(folder / "big", std::string(kilu::HelpResourceLimit + 1, 'B'));
        // Nothing writes to this pipe, so a reader that simply opened it would block and hang the
        // target.
        FuzzCheck(::mkfifo((folder / "pipe").c_str(), 0600) == 0, "the named pipe is made");
        std::filesystem::create_symlink(outside / "secret", folder / "secret");
        // A relative link is resolved from the directory that holds it, so help/out leads to the
        // outside folder and "out/secret" reaches the secret through a linked directory.
        std::filesystem::create_symlink("../outside", folder / "out");
        // Reading /dev/zero never reaches an end, so a loader that followed this link without a
        // bound would not finish.
        std::filesystem::create_symlink("/dev/zero", folder / "zero");
        // This link stays inside the folder. Loading it or refusing it both pass, since its bytes
        // are those of Picture.
        std::filesystem::create_symlink("pic.png", folder / "alias.png");
        std::filesystem::create_symlink(outside / "secret", folder / "sub" / "up");
    }
};

void CheckLoads(kilu::HelpResources& resources, std::string_view names)
{
    int count = 0;
    // At most eight names are tried, which bounds the work for one input.
    while (!names.empty() && count++ < 8) {
        const std::size_t end = names.find('\n');
        const std::string_view name = names.substr(0, end);
        // The last name may have no line break. npos + 1 would wrap to 0 and remove nothing, so
        // that case drops all that is left.
        names.remove_prefix(end == std::string_view::npos ? names.size() : end + 1);
        const std::optional<QByteArray> bytes =
            resources.load(QUrl(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()))));
        // A refusal passes for any name, even for pic.png: the check is about what gets out, not
        // about what must load.
        if (!bytes)
            continue;
        const std::string_view got(bytes->constData(), static_cast<std::size_t>(bytes->size()));
        FuzzCheck(got == Picture || got == Nested, "only a regular file inside the help's folder is loaded");
    }
}

// Bounds the page, measures the result and bounds it again: the second pass must change nothing,
// or the limit would depend on how often it is applied.
void CheckNesting(const QString& page)
{
    const QString bounded = kilu::BoundHelpNesting(page);
    const kilu::HelpNesting nesting = kilu::MeasureHelpNesting(bounded);
    FuzzCheck(nesting.elements <= kilu::HelpNestingLimit, "a bounded page nests no deeper than the limit");
    FuzzCheck(nesting.tables <= kilu::HelpTableNestingLimit, "a bounded page nests no more tables than the limit");
    FuzzCheck(kilu::BoundHelpNesting(bounded) == bounded, "a bounded page is left as it is");
    // Nothing was cut, so both measurements are of the same text and must agree.
    if (bounded == page) {
        const kilu::HelpNesting before = kilu::MeasureHelpNesting(page);
        FuzzCheck(before.elements == nesting.elements && before.tables == nesting.tables,
                  "a page left whole is measured as it was");
    }
    // As the browser reads the page the help window gives it.
    const QString shown = kilu::BoundHelpPage(page);
    // The page shown may differ from the bounded one only when the table depth read from the
    // latter is over the limit by more than one.
    FuzzCheck(shown == bounded || kilu::ReadTableDepth(bounded) > kilu::HelpTableNestingLimit + 1,
              "a page the browser reads within the limit keeps its tables");
    FuzzCheck(kilu::ReadTableDepth(shown) <= kilu::HelpTableNestingLimit + 1,
              "the browser reads the page shown with no more tables inside one another than the limit");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Runs for every input, but only the first call creates the application.
    kilu::StartOffscreenGui();
    // Built on the first input and shared by the rest, so the links and the large file are made
    // once. Its scratch directory goes when statics are destroyed at exit.
    static const HelpFolder help;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find("\n\n");
    // A new loader for each input, so a crash can be repeated from that input alone.
    kilu::HelpResources resources;
    resources.setFolder(help.folder);
    CheckLoads(resources, input.substr(0, split));
    // Without an empty line the whole input serves both as names and as page. For "pic.png\n\n<p>"
    // split is 7 and the page starts at 9.
    const std::string_view page = split == std::string_view::npos ? input : input.substr(split + 2);
    CheckNesting(QString::fromUtf8(page.data(), static_cast<qsizetype>(page.size())));
    return 0;
}
