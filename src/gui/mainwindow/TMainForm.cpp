// Main window start-up and close.
#include "mainwindow/TMainForm.h"

#include "draw/BoardSheets.h"
#include "files/Folders.h"
#include "files/SettingsFile.h"
#include "mainwindow/BoardFocus.h"
#include "platform/BesideWindows.h"
#include "platform/Picture.h"
#include "platform/Prompter.h"
#include "platform/RatioWatcher.h"
#include "platform/VisiblePlacement.h"
#include "platform/WindowPlaces.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QHelpEvent>
#include <QLayout>
#include <QMenu>
#include <QTimer>
#include <QToolTip>

namespace kilu {

TMainForm::TMainForm(Prompter& prompter, std::optional<std::uint32_t> randomSeed, const GameFolders& folders,
                     QWidget* parent)
    : QMainWindow(parent), m_prompter(&prompter), m_game(*this, SystemNow, randomSeed)
{
    FormCreate(folders);
}

TMainForm::TMainForm(Prompter& prompter, std::optional<std::uint32_t> randomSeed,
                     const std::filesystem::path& oneFolder, QWidget* parent)
    : TMainForm(prompter, randomSeed,
                ResolveFolders(SystemEnvironment,
                               ProgramFolder(QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString()),
                               oneFolder),
                parent)
{
}

TMainForm::TMainForm(Prompter& prompter, std::optional<std::uint32_t> randomSeed, const QString& oneFolder,
                     QWidget* parent)
    : TMainForm(prompter, randomSeed, std::filesystem::path(QFile::encodeName(oneFolder).toStdString()), parent)
{
}

TMainForm::TMainForm(const GameFolders& folders, QWidget* parent)
    : QMainWindow(parent), m_ownPrompter(std::make_unique<MessageBoxPrompter>(this, [this] { return MainImg; })),
      m_prompter(m_ownPrompter.get()), m_game(*this, SystemNow, std::nullopt)
{
    FormCreate(folders);
}

TMainForm::~TMainForm() = default;

void TMainForm::FormCreate(const GameFolders& folders)
{
    m_pictures = ScenePictures(SetChooserTitle);
    m_chooserTitle = ChooserTitle();
    setObjectName(QStringLiteral("MainForm"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    buildControls();
    m_beside = std::make_unique<BesideWindows>(*MainImg, QList<const QWidget*>{PanelPice, PanelSub});
    buildCommands();
    buildMenus();
    bindKeys();
    new BoardFocus(*this, *MainImg);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // The folders and the settings file; the window takes its place before it is shown.
    m_settingsPath = SettingsPath(folders.config);
    const SettingsReading reading = ReadSettings(m_settingsPath);
    m_settingsRead = reading.settings;
    m_settingsUnreadable = reading.unreadable;
    // Told once, over the window: the player's file stays as it is, and this game's choices are not kept.
    if (m_settingsUnreadable)
        QTimer::singleShot(0, this, [this] {
            const QString file = QFile::decodeName(m_settingsPath.c_str());
            // A folder named by a path the system refuses may well be there: "could not read" would
            // send the player looking for a damaged file.
            m_prompter->tell(
                PathTooLong(m_settingsPath)
                    ? tr("設定ファイル %1 のパスが長すぎて使えません。このゲームの設定は保存しません。").arg(file)
                    : tr("設定ファイル %1 を読めませんでした。このゲームの設定は保存しません。").arg(file));
        });
    const Settings& settings = m_settingsRead;
    m_game.start(folders, settings);
    // The zoom is the window's own: the game never sees it. So is the language, which the program
    // has put in use before the window was made.
    m_zoom = settings.zoom;
    m_savedLanguage = settings.language;
    noteDesignPlaces();
    applyScale();
    // Another screen may have room for another zoom.
    auto* watcher = new RatioWatcher(*this);
    connect(watcher, &RatioWatcher::ratioChanged, this, &TMainForm::applyScale);
    connect(watcher, &RatioWatcher::screenChanged, this, &TMainForm::applyScale);
    MoveVisibly(*this, m_game.positions().mainWindow, DialogPositions{}.mainWindow);
    // The board's description follows the pointer (TMainFormAccessible.cpp).
    MainImg->installEventFilter(this);
    retranslate();
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    FormCloseQuery();
    event->accept();
}

// Quitting must always be possible: a settings file that cannot be written is reported and the
// window closes all the same.
void TMainForm::FormCloseQuery()
{
    quitHelp();
    if (m_settingsUnreadable)
        return;
    NotePlace(m_game.positions().mainWindow, pos());
    Settings settings = m_game.settingsToKeep();
    settings.zoom = m_zoom;
    settings.language = m_savedLanguage;
    // The settings folder is made when the settings are first written.
    const std::filesystem::path folder = m_settingsPath.parent_path();
    if (!MakeFolder(folder)) {
        m_prompter->tell(tr("設定フォルダ %1 を作れませんでした。").arg(QFile::decodeName(folder.c_str())));
        return;
    }
    const QString file = QFile::decodeName(m_settingsPath.c_str());
    switch (SaveSettingsFile(m_settingsPath, settings, m_settingsRead)) {
    case SettingsSave::Saved:
        break;
    case SettingsSave::Failed:
        m_prompter->tell(tr("設定ファイル %1 に書き込めませんでした。").arg(file));
        break;
    case SettingsSave::NotSettings:
        m_prompter->tell(tr("%1 は設定ファイルではないので、書き換えませんでした。").arg(file));
        break;
    }
}

// The board picture's pointer, and the options menu's tool tips.
bool TMainForm::eventFilter(QObject* watched, QEvent* event)
{
    // The options menu shows the hint item's tool tip; an item that a tool button shows too has
    // the button's tip, which the menu does not show.
    if (watched == m_optionsMenu && event->type() == QEvent::ToolTip) {
        const QAction* item = m_optionsMenu->actionAt(static_cast<QHelpEvent*>(event)->pos());
        if (item && shownByButton(item)) {
            QToolTip::hideText();
            return true;
        }
    }
    // A pointer that leaves the board picture is over no cell.
    if (watched == MainImg && event->type() == QEvent::Leave)
        setDescribedCell(-1, -1);
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace kilu
