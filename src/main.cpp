// The game: reads the command line, sets up the application, shows the main window and runs until
// it closes.
#include "draw/ProgramIcons.h"
#include "files/Folders.h"
#include "files/Language.h"
#include "files/SettingsFile.h"
#include "files/Version.h"
#include "mainwindow/TMainForm.h"
#include "platform/DeferredIconStyle.h"
#include "platform/GameLanguage.h"
#include "platform/LogoutSignals.h"
#include "platform/PaintedMarker.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFile>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <vector>

namespace {

// The options, their descriptions and --help and --version, on `parser`.
void DescribeOptions(QCommandLineParser& parser)
{
    parser.setApplicationDescription(
        QStringLiteral("キルー: pack the twelve pentominoes into a rectangle, starting with X on a star.\n"
                       "Settings are kept in $XDG_CONFIG_HOME/kilu, saved boards in $XDG_DATA_HOME/kilu."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(QCommandLineOption(
        QStringLiteral("dir"),
        QStringLiteral("Keep the settings and saved boards in <folder>, and look there first for the answer archives "
                       "and the help file."),
        QStringLiteral("folder")));
    parser.addOption(
        QCommandLineOption(QStringLiteral("lang"),
                           QStringLiteral("Speak <language> for this run: ja (Japanese, the default) or en "
                                          "(English). The language chosen in the menu stays as it was."),
                           QStringLiteral("language")));
}

// Prints the help or the version and ends the program when the command line asks for one of them
// and nothing wrong. This needs no window system, so it comes before the application that opens
// one: with no display --help and --version still print. Anything else (a game, a wrong option,
// Qt's own options, which only the application knows, --help-all, which lists them) is left to
// the application's parser.
void AnswerHelpOrVersion(int argc, char* argv[])
{
    // On copies: the application takes its own options out of what it is given, and the game's
    // application is still to see them all.
    int count = argc;
    std::vector<char*> arguments(argv, argv + argc + 1);
    const QCoreApplication core(count, arguments.data());
    QCommandLineParser parser;
    DescribeOptions(parser);
    if (!parser.parse(QCoreApplication::arguments()))
        return;
    if (parser.isSet(QStringLiteral("help")) && !parser.isSet(QStringLiteral("help-all")))
        parser.showHelp();
    if (parser.isSet(QStringLiteral("version")))
        parser.showVersion();
}

}  // namespace

int main(int argc, char* argv[])
{
    // The program's name for the desktop and --version. No display name is set: the platform would
    // add it to every caption, and the game's title goes on its message boxes instead.
    QCoreApplication::setApplicationName(QStringLiteral("kilu"));
    QCoreApplication::setApplicationVersion(
        QString::fromUtf8(kilu::KiluVersion.data(), static_cast<qsizetype>(kilu::KiluVersion.size())));
    AnswerHelpOrVersion(argc, argv);

    QApplication app(argc, argv);
    // A logout (SIGTERM, SIGHUP) closes the game as its quit does, the settings written; one that
    // comes before the window is up waits for it.
    const kilu::LogoutSignals logout;
    QApplication::setDesktopFileName(QStringLiteral(KILU_APP_ID));
    QApplication::setWindowIcon(kilu::MakeWindowIcon());
    // The style Qt chose (the desktop's, or -style's), its menu bar arrow read only once drawn.
    QApplication::setStyle(new kilu::DeferredIconStyle(QApplication::style()));

    QCommandLineParser parser;
    DescribeOptions(parser);
    // A wrong option is told on the error stream; --help and --version print and end the program.
    parser.process(app);
    const QString dir = QStringLiteral("dir");
    const QString lang = QStringLiteral("lang");
    std::optional<kilu::Language> oneRun;
    if (parser.isSet(lang)) {
        oneRun = kilu::LanguageFromCode(parser.value(lang).toStdString());
        if (!oneRun) {
            std::fprintf(stderr, "kilu: unknown language '%s': use ja or en\n", qPrintable(parser.value(lang)));
            return 1;
        }
    }

    // The folders keep the file system's own bytes: Qt's text for a name that is not UTF-8 (a
    // Shift-JIS folder) names another file. The parser has checked the command line; the folder's
    // bytes come from what is left of it once Qt took its own options out.
    std::optional<std::filesystem::path> oneFolder;
    if (parser.isSet(dir))
        oneFolder = kilu::OneFolderArgument(argc, argv);
    const kilu::GameFolders folders = kilu::ResolveFolders(
        kilu::SystemEnvironment,
        kilu::ProgramFolder(QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString()), oneFolder);

    // The language the player chose last, whatever the desktop's; Japanese until one is chosen. The
    // window is made in it, and so are the buttons and menus Qt makes for it. The command line
    // above keeps the language of its own descriptions.
    kilu::UseLanguage(oneRun.value_or(kilu::LoadSettings(kilu::SettingsPath(folders.config)).language));

    // Its questions come in message boxes over the window, and its remarks from a clock-seeded generator.
    kilu::TMainForm form(folders);
    QObject::connect(&logout, &kilu::LogoutSignals::arrived, &form, &kilu::TMainForm::closeForLogout);
    form.show();
    // For timing the start from outside (bench/ui/start-times.py): a line once the board is drawn.
    if (qEnvironmentVariableIsSet("KILU_MARK_PAINTED"))
        kilu::MarkFirstPaint(form.findChild<QWidget*>(QStringLiteral("MainImg")));
    return QApplication::exec();
}
