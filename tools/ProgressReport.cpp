// Counting the found answers of every start cell, the way the all-answers browser counts them.
#include "tools/ProgressReport.h"

#include "files/AnswerProgress.h"
#include "files/ShapeFile.h"
#include "model/RectConfig.h"
#include "model/StartCells.h"

#include <set>
#include <system_error>

namespace kilu {
namespace {

// An unknown count hides `found` but keeps the total: Count(false, 12, 40) gives "? of 40 found".
std::string Count(bool known, int found, int answers)
{
    return (known ? std::to_string(found) : std::string("?")) + " of " + std::to_string(answers) + " found\n";
}

}  // namespace

ProgressReportText ProgressReport(const GameFolders& folders)
{
    ProgressReportText report;
    // 3x20 keeps one shape file for every start: a file that cannot be read is told once.
    std::set<std::filesystem::path> told;
    const auto tell = [&](const std::filesystem::path& file, const std::string& what) {
        if (told.insert(file).second)
            report.problems.push_back(file.string() + ": " + what);
    };
    // A folder that cannot be searched keeps every file in it from being read: it is what is told.
    std::error_code error;
    const bool folderUnreadable = std::filesystem::is_directory(folders.data, error) && !FolderSearchable(folders.data);
    for (int kind = 3; kind <= 6; ++kind) {
        const RectConfig& config = *FindRectConfig(kind);
        const std::filesystem::path archive = FindSharedFile(folders.shared, config.AnswerFileName);
        if (archive.empty())
            report.problems.push_back("no answer archive " + std::string(config.AnswerFileName) + " found");
        std::string lines;
        bool allKnown = true;
        int found = 0, answers = 0;
        for (const StartCell& start : StartCellsOf(kind)) {
            const std::filesystem::path shapes = folders.data / ShapeFileNameOf(start);
            const AnswerProgress progress = ReadAnswerProgress(start, shapes, archive);
            if (progress.shapeFileTooLarge)
                tell(shapes, "holds more than " + std::to_string(MaxShapeRecords) +
                                 " records, more than any file of saved boards; not read");
            else if (progress.shapeFileUnreadable && folderUnreadable)
                tell(folders.data, "the folder cannot be read");
            else if (progress.shapeFileUnreadable)
                tell(shapes, "cannot be read");
            if (progress.archiveUnreadable && !archive.empty())
                tell(archive, "cannot be read through");
            const bool known = !progress.shapeFileUnreadable && !progress.archiveUnreadable;
            allKnown = allKnown && known;
            found += progress.foundCount;
            answers += progress.answerCount();
            lines += "  start " + std::to_string(start.position) + ": " +
                     Count(known, progress.foundCount, progress.answerCount());
        }
        report.text += std::to_string(config.BoardHeight) + "x" + std::to_string(config.BoardWidth) + ": " +
                       Count(allKnown, found, answers) + lines;
    }
    return report;
}

}  // namespace kilu
