// The main window's texts in the player's language, set at start-up and again for a new language.
#include "mainwindow/TMainForm.h"

#include "draw/BoardSheets.h"
#include "help/HelpWindow.h"
#include "platform/TranslatedText.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>

#include <utility>

namespace kilu {
namespace {

// A hint as a tool tip shows it: followed by the key that gives the command.
QString WithKey(const QString& hint, const QKeySequence& key)
{
    if (key.isEmpty())
        return hint;
    return QStringLiteral("%1 (%2)").arg(hint, key.toString(QKeySequence::PortableText));
}

}  // namespace

void TMainForm::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QMainWindow::changeEvent(event);
}

void TMainForm::retranslate()
{
    setWindowTitle(tr("キルー KILU16W.EXE"));
    // A tool button's hint is its accessible name, and with its key (TMainFormKeys.cpp) its tool tip.
    const std::pair<QToolButton*, QString> hints[] = {
        {BtnHebi, tr("長方形選択")}, {BtnAbort, tr("バージョン情報")}, {BtnHelp, tr("ヘルプ")},
        {BtnAuto, tr("自動解析")},   {BtnUty, tr("作成者名変更")},     {BtnSave, tr("完成形保存")},
        {BtnLoad, tr("完成形閲覧")}, {BtnNew, tr("初期表示")},         {BtnBack, tr("前に置いた駒削除")},
        {BtnQuit, tr("アプリ終了")}, {BtnEturan, tr("全回答閲覧")},
    };
    for (const auto& [button, hint] : hints) {
        const auto* shortcut = button->findChild<QShortcut*>(button->objectName() + QStringLiteral("Key"));
        button->setToolTip(WithKey(hint, shortcut ? shortcut->key() : QKeySequence()));
        button->setAccessibleName(hint);
    }
    retranslateMenus();
    if (m_scene.mirror)
        MirrBtn->setText(*m_scene.mirror == MirrorKind::LeftRight ? tr("左右反転") : tr("前後反転"));
    // The chooser's title is drawn on the board picture, which is drawn again with the new one.
    if (ChooserTitle() != m_chooserTitle) {
        m_chooserTitle = ChooserTitle();
        m_chooserPanel = {MakeChooserPanel(), PixelScale()};
        redrawPictures(m_shownRatio * m_shownZoom / 100.0);
    }
    SetPanelText(Translated(m_scene.message));
    describeControls();
    updateLanguageItems();
    // An open help shows the new language's file.
    if (m_help && m_help->isVisible())
        showHelpContents();
}

void TMainForm::retranslateMenus()
{
    const std::pair<QMenu*, QString> menus[] = {
        {m_fileMenu, tr("ファイル(&F)")},      {m_viewMenu, tr("表示(&V)")},   {m_languageMenu, tr("言語(&G)")},
        {m_optionsMenu, tr("オプション(&O)")}, {m_helpMenu, tr("ヘルプ(&H)")},
    };
    for (const auto& [menu, title] : menus)
        menu->setTitle(title);

    const std::pair<const char*, QString> items[] = {
        {"mnuSave", tr("完成形保存(&S)...")},
        {"mnuQuit", tr("終了(&X)")},
        {"mnuEturan", tr("完成形閲覧(&L)...")},
        {"mnuNew", tr("盤のクリア(&C)...")},
        {"mnuZoomIn", tr("拡大(&I)")},
        {"mnuZoomOut", tr("縮小(&O)")},
        {"mnuRect", tr("長方形選択(&R)...")},
        {"mnuUser", tr("ユーザー名変更(&N)...")},
        {"mnuHint", tr("ヒント(&H)")},
        // The F1 is the help button's shortcut, set apart as the menu sets a key of its own.
        {"mnuMokuji", tr("目次(&C)...             F1")},
        {"mnuAbort", tr("バージョン情報(&A)...")},
    };
    for (const auto& [name, text] : items)
        if (auto* item = findChild<QAction*>(QString::fromLatin1(name)))
            item->setText(text);
    // 日本語 and English keep their own names in either language (addLanguageItems).
    mnuHint->setToolTip(WithKey(tr("この形から完成できる数と、次に置く駒と場所"), mnuHint->shortcut()));
}

}  // namespace kilu
