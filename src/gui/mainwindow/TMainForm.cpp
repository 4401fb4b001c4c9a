// Main window start-up and close, the message panel, and the board, chooser and palette resets.
#include "mainwindow/TMainForm.h"

#include "draw/BoardPainter.h"
#include "draw/BuiltinPictures.h"
#include "model/RectConfig.h"
#include "platform/Canvas.h"
#include "platform/Picture.h"
#include "platform/Prompter.h"
#include "platform/VisiblePlacement.h"
#include "files/SettingsFile.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QToolButton>

#include <algorithm>

namespace kilu {
namespace {

constexpr PixelRect ChooserPanelRect{395, 189, 565, 304};
constexpr PixelRect ChooserPanelSource{0, 0, 169, 115};
constexpr PixelRect PaletteColumn{0, 0, 29, 329};

// Where each rectangle's empty board lies in the start picture sheet.
PixelRect StartPictureSource(int rectKind)
{
    switch (rectKind) {
    case 3:
        return {0, 0, 499, 74};
    case 4:
        return {0, 75, 374, 174};
    case 5:
        return {0, 175, 299, 299};
    default:
        return {0, 300, 249, 449};
    }
}

std::int16_t ToInt16(int value)
{
    return static_cast<std::int16_t>(std::clamp(value, -32768, 32767));
}

}  // namespace

TMainForm::TMainForm(Prompter& prompter, std::optional<std::uint32_t> randomSeed, const QString& programDir,
                     QWidget* parent)
    : QMainWindow(parent), m_prompter(&prompter)
{
    Build(programDir, randomSeed);
}

TMainForm::TMainForm(QWidget* parent)
    : QMainWindow(parent), m_ownPrompter(std::make_unique<MessageBoxPrompter>(this)), m_prompter(m_ownPrompter.get())
{
    Build(QString(), std::nullopt);
}

void TMainForm::Build(const QString& programDir, std::optional<std::uint32_t> randomSeed)
{
    m_startPictures = MakeStartPictures();
    m_chooserPanel = MakeChooserPanel();
    m_orientIcons = MakeOrientIconSheet();
    m_paletteIcons = MakePaletteIcons();
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("キルー KILU16W.EXE"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    BuildControls();
    BuildMenus();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    FormCreate(programDir, randomSeed);
}

TMainForm::~TMainForm() = default;

void TMainForm::FormCreate(const QString& programDir, std::optional<std::uint32_t> randomSeed)
{
    // The program directory and the settings file; the window takes its place before it is shown.
    const QString dir = programDir.isEmpty() ? QDir::currentPath() : programDir;
    m_state.ProgramDir.assign(dir.toStdString());
    m_settingsPath = SettingsPath(std::filesystem::path(QFile::encodeName(dir).toStdString()));
    const Settings settings = LoadSettings(m_settingsPath);
    m_state.Positions = settings.positions;
    m_state.UserName = settings.userName;
    MoveVisibly(*this, m_state.Positions.mainWindow, DialogPositions{}.mainWindow);

    BtnEturan->show();

    m_state.SelectedPiece = NoPiece;
    m_state.SelectedOrientation = NoPiece;
    m_state.ChooserPiece = NoPiece;
    m_state.RectKind = 6;
    SetUpRectangle(m_state);

    // The piece colours need no filling: they are constants of the painter.
    m_random = randomSeed ? RandomSource(*randomSeed) : RandomSource();

    m_state.CanFlipLeftRight = false;
    m_state.CanFlipTopBottom = false;
    ShapeBrowserOpen = false;
    AnswerBrowserOpen = false;
    m_state.PlayPhase = Phase::StartCell;

    // Nothing is drawn: the built-in pictures already show the empty 6x10 board, chooser and palette.
    SetPanelText(QStringLiteral("駒Ｘを置く位置を＊から選択して下さい。"));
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
    QuitHelp();
    m_state.Positions.mainWindow = ScreenPoint{ToInt16(pos().x()), ToInt16(pos().y())};
    Settings settings;
    settings.positions = m_state.Positions;
    settings.userName = m_state.UserName;
    if (!SaveSettings(m_settingsPath, settings))
        m_prompter->tell(QStringLiteral("設定ファイル %1 に書き込めませんでした。")
                             .arg(QFile::decodeName(m_settingsPath.string().c_str())));
}

// Notes which buttons are held over the palette, so a second button pressed during a press is
// told apart from a new press.
bool TMainForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ImgPice) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
            m_paletteButtons = static_cast<QMouseEvent*>(event)->buttons();
            break;
        default:
            break;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TMainForm::SetPanelText(const QString& text)
{
    if (MsgPanel->text() != text)
        MsgPanel->setText(text);
}

QString TMainForm::PanelText() const
{
    return MsgPanel->text();
}

void TMainForm::PaintMainBoard()
{
    PaintBoard(MainImg->image(), m_state);
    RefreshMainImg(m_state.BoardRect);
}

void TMainForm::IntVect()
{
    ClearChooser();
    CopyRect(MainImg->image(), m_state.BoardRect, m_startPictures, StartPictureSource(m_state.RectKind));
    RefreshMainImg(m_state.BoardRect);
}

void TMainForm::ClearChooser()
{
    CopyRect(MainImg->image(), ChooserPanelRect, m_chooserPanel, ChooserPanelSource);
    RefreshMainImg(ChooserPanelRect);
}

void TMainForm::ResetPalette()
{
    m_state.PieceState.fill(PieceFree);
    m_state.ChooserPiece = NoPiece;
    m_state.SelectedPiece = NoPiece;
    CopyRect(ImgPice->image(), PaletteColumn, m_paletteIcons, PaletteColumn);
    ImgPice->refresh();
}

void TMainForm::RefreshMainImg(const PixelRect& area)
{
    MainImg->update(ToQRect(area));
}

}  // namespace kilu
