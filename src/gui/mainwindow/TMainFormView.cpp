// The scene the game reports, drawn on the board picture and the palette by what differs from the
// scene drawn before (ScenePictures puts them together, the window shows them); the overlays,
// panels and commands set from it.
#include "mainwindow/TMainForm.h"

#include "game/RuleTexts.h"
#include "mainwindow/BoardCursor.h"
#include "mainwindow/HintMark.h"
#include "mainwindow/MainFormLayout.h"
#include "platform/Canvas.h"
#include "platform/Picture.h"
#include "platform/Prompter.h"
#include "platform/TranslatedText.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>

#include <vector>

namespace kilu {

// Carries what the game reports to the window: questions and file problems go to the prompter,
// scenes to the pictures and controls. sceneChanged() keeps the scene last shown in m_scene and
// passes old and new to drawPictures() and showControls(), which touch mostly what differs. The
// pictures must therefore still show the old scene when a new one arrives; after they are
// replaced, redrawPictures() starts again from an empty scene.
void TMainForm::SetPanelText(const QString& text)
{
    if (MsgPanel->text() != text)
        MsgPanel->setText(text);
    describeMessage();
}

bool TMainForm::ask(Question question)
{
    // Only the question about saving the board has the question icon; the others are shown as
    // information.
    const PromptIcon icon = question == Question::SaveBoard ? PromptIcon::Question : PromptIcon::Information;
    return m_prompter->ask(TranslatedSource(texts::Context, texts::QuestionText(question)), icon);
}

void TMainForm::beep()
{
    m_prompter->beep();
}

void TMainForm::folderUnusable(std::string_view folder, FolderProblem problem)
{
    // A string_view need not end in a null character, so its length is passed along. decodeName()
    // turns the file system's bytes into text.
    const QString path = QFile::decodeName(QByteArray(folder.data(), static_cast<qsizetype>(folder.size())));
    switch (problem) {
    case FolderProblem::CannotCreate:
        m_prompter->tell(tr("保存フォルダ %1 を作れませんでした。").arg(path));
        break;
    case FolderProblem::PathTooLong:
        m_prompter->tell(tr("保存フォルダ %1 のパスが長すぎて使えません。").arg(path));
        break;
    case FolderProblem::CannotWrite:
        m_prompter->tell(tr("保存フォルダ %1 に書き込めませんでした。").arg(path));
        break;
    }
}

void TMainForm::fileInUse(std::string_view file)
{
    const QString path = QFile::decodeName(QByteArray(file.data(), static_cast<qsizetype>(file.size())));
    m_prompter->tell(tr("%1 は他のプログラムが使っているため書き込めませんでした。").arg(path));
}

void TMainForm::fileNotOurs(std::string_view file)
{
    const QString path = QFile::decodeName(QByteArray(file.data(), static_cast<qsizetype>(file.size())));
    m_prompter->tell(tr("%1 は完成形のファイルではないので、保存しませんでした。").arg(path));
}

void TMainForm::fileTooLarge(std::string_view file)
{
    const QString path = QFile::decodeName(QByteArray(file.data(), static_cast<qsizetype>(file.size())));
    m_prompter->tell(tr("%1 は完成形のファイルとしては大きすぎるので、読みませんでした。").arg(path));
}

// The search holds the event loop until its next question opens, so a scheduled repaint would come
// too late.
void TMainForm::showNow()
{
    MsgPanel->repaint();
    MainImg->repaint();
}

void TMainForm::sceneChanged(const Scene& scene)
{
    // Copied before m_scene is overwritten, as the old scene is what the differences are taken
    // from.
    const Scene before = m_scene;
    m_scene = scene;
    drawPictures(before, scene);
    // The first scene sets the controls whether or not it differs from the default one, because
    // they have not been set from a scene yet.
    showControls(before, scene, !m_controlsShown);
    m_controlsShown = true;
}

void TMainForm::drawPictures(const Scene& from, const Scene& to)
{
    std::vector<PixelRect> changed;
    // A reference to the widget's own picture, so the drawing lands in it directly; refresh() is
    // then called only for the rectangles reported as changed.
    ScaledPicture& board = MainImg->picture();
    m_pictures.drawBoard(PixelsOf(board.image), board.scale, from, to, &changed);
    for (const PixelRect& rect : changed)
        MainImg->refresh(rect);
    // The board's rectangles must not be applied to the palette, which has its own coordinates.
    changed.clear();
    ScaledPicture& palette = ImgPice->picture();
    m_pictures.drawPalette(PixelsOf(palette.image), palette.scale, from, to, &changed);
    for (const PixelRect& rect : changed)
        ImgPice->refresh(rect);
}

void TMainForm::showControls(const Scene& from, const Scene& to, bool all)
{
    if (all || from.cursor != to.cursor || from.cursorShown != to.cursorShown) {
        m_cursor->moveTo(to.cursor.column, to.cursor.row);
        m_cursor->setVisible(to.cursorShown);
        // The board's description follows the keyboard's cell as it follows the pointer's.
        if (to.cursorShown)
            setDescribedCell(to.cursor.column, to.cursor.row);
    }
    if (all || from.hint != to.hint) {
        // With no valid hint the mark is hidden where it stands, and the invalid cell is never
        // passed to moveTo().
        if (to.hint.valid())
            m_hintMark->moveTo(to.hint.column, to.hint.row);
        m_hintMark->setVisible(to.hint.valid());
    }
    if (all || from.mirror != to.mirror) {
        // An empty mirror means there is no mirror command to offer, so the button goes.
        // retranslate() sets the same two captions and must be kept in step.
        if (to.mirror) {
            MirrBtn->setText(*to.mirror == MirrorKind::LeftRight ? tr("左右反転") : tr("前後反転"));
            MirrBtn->show();
        } else {
            MirrBtn->hide();
        }
        describeMirror();
    }
    if (all || from.message != to.message)
        SetPanelText(Translated(to.message));
    if (all || from.acting != to.acting)
        enableCommands(to);
    // A cell described on a longer board may lie off this one.
    if (from.rectKind != to.rectKind)
        setDescribedCell(m_describedColumn, m_describedRow);
    // These two run for every scene, outside the comparisons above.
    describeBoard();
    describePalette();
}

void TMainForm::browsersClosed()
{
    closeShapeBrowser();
    closeAnswerBrowser();
}

}  // namespace kilu
