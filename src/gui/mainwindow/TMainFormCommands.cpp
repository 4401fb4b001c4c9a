// The main window's commands, one entry each: the action that the tool button and the menu item
// both show, with its caption, hint, key and glyph, enabled as the game says the command acts.
#include "mainwindow/TMainForm.h"

#include "draw/ButtonGlyphs.h"

#include <QAbstractButton>
#include <QAction>
#include <QKeySequence>
#include <QToolButton>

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

// The plain keys play (piece letters, 1-8, arrows, Enter, Space, Escape), so the commands take Ctrl
// and function keys; Alt stays with the menus. Backspace is the take-back's own key, and the hint's
// is a plain letter as the pieces' are: no piece is called H, so no phase of keyboard play wants it.
// Undo and redo take the keys they have everywhere else, Ctrl+Z beside the take-back's Backspace.
// Only the take-back, undo and redo repeat while their key is held; any other held key is one
// command.
std::span<const TMainForm::CommandEntry> TMainForm::commandTable()
{
    static const CommandEntry table[] = {
        {.command = Command::ChooseRectangle,
         .button = "BtnHebi",
         .menuItem = "mnuRect",
         .glyph = ButtonGlyph::Hebi,
         .hint = QT_TR_NOOP("長方形選択"),
         .description = QT_TR_NOOP("盤の長方形を選び直し、新しいゲームを始めます"),
         .caption = QT_TR_NOOP("長方形選択(&R)..."),
         .key = (Qt::CTRL | Qt::Key_R).toCombined()},
        {.command = Command::About,
         .button = "BtnAbort",
         .menuItem = "mnuAbort",
         .glyph = ButtonGlyph::Abort,
         .hint = QT_TR_NOOP("バージョン情報"),
         .description = QT_TR_NOOP("バージョン情報を表示します"),
         .caption = QT_TR_NOOP("バージョン情報(&A)..."),
         .key = (Qt::CTRL | Qt::Key_I).toCombined()},
        {.command = Command::Help,
         .button = "BtnHelp",
         .menuItem = "mnuMokuji",
         .glyph = ButtonGlyph::Help,
         .hint = QT_TR_NOOP("ヘルプ"),
         .description = QT_TR_NOOP("ヘルプの目次を開きます"),
         .caption = QT_TR_NOOP("目次(&C)..."),
         .key = Qt::Key_F1},
        // Every key in one place: the help's topic of the keys.
        {.command = Command::Keys, .menuItem = "mnuKeys", .caption = QT_TR_NOOP("キー操作一覧(&K)...")},
        {.command = Command::Analyse,
         .button = "BtnAuto",
         .glyph = ButtonGlyph::Auto,
         .hint = QT_TR_NOOP("自動解析"),
         .description = QT_TR_NOOP("今の駒組みから完成形を自動で探します"),
         .key = (Qt::CTRL | Qt::Key_A).toCombined()},
        {.command = Command::CreatorName,
         .button = "BtnUty",
         .menuItem = "mnuUser",
         .glyph = ButtonGlyph::Uty,
         .hint = QT_TR_NOOP("作成者名変更"),
         .description = QT_TR_NOOP("完成形に記録する作成者名を変更します"),
         .caption = QT_TR_NOOP("ユーザー名変更(&N)..."),
         .key = (Qt::CTRL | Qt::Key_U).toCombined()},
        {.command = Command::Save,
         .button = "BtnSave",
         .menuItem = "mnuSave",
         .glyph = ButtonGlyph::Save,
         .hint = QT_TR_NOOP("完成形保存"),
         .description = QT_TR_NOOP("完成した盤を完成形として保存します"),
         .caption = QT_TR_NOOP("完成形保存(&S)..."),
         .key = (Qt::CTRL | Qt::Key_S).toCombined()},
        {.command = Command::BrowseShapes,
         .button = "BtnLoad",
         .menuItem = "mnuEturan",
         .glyph = ButtonGlyph::Load,
         .hint = QT_TR_NOOP("完成形閲覧"),
         .description = QT_TR_NOOP("保存した完成形を閲覧します"),
         .caption = QT_TR_NOOP("完成形閲覧(&L)..."),
         .key = (Qt::CTRL | Qt::Key_L).toCombined()},
        {.command = Command::ClearBoard,
         .button = "BtnNew",
         .menuItem = "mnuNew",
         .glyph = ButtonGlyph::New,
         .hint = QT_TR_NOOP("初期表示"),
         .description = QT_TR_NOOP("盤をクリアし、駒Ｘを置く位置からやり直します"),
         .caption = QT_TR_NOOP("盤のクリア(&C)..."),
         .key = (Qt::CTRL | Qt::Key_N).toCombined()},
        {.command = Command::TakeBack,
         .button = "BtnBack",
         .glyph = ButtonGlyph::Back,
         .hint = QT_TR_NOOP("前に置いた駒削除"),
         .description = QT_TR_NOOP("最後に置いた駒を盤から取り除きます"),
         .key = Qt::Key_Backspace,
         .repeats = true},
        {.command = Command::Quit,
         .button = "BtnQuit",
         .glyph = ButtonGlyph::Quit,
         .hint = QT_TR_NOOP("アプリ終了"),
         .description = QT_TR_NOOP("キルーを終了します"),
         .key = (Qt::CTRL | Qt::Key_Q).toCombined()},
        {.command = Command::BrowseAnswers,
         .button = "BtnEturan",
         .glyph = ButtonGlyph::Eturan,
         .hint = QT_TR_NOOP("全回答閲覧"),
         .description = QT_TR_NOOP("この開始位置の全回答を閲覧します"),
         .key = (Qt::CTRL | Qt::Key_E).toCombined()},
        // The file menu's quit asks nothing, so it is not the quit button's command and has no key.
        {.command = Command::Quit,
         .menuItem = "mnuQuit",
         .caption = QT_TR_NOOP("終了(&X)"),
         .slot = &TMainForm::mnuQuitClick},
        // Of the menu items only the hint has a tool tip of its own.
        {.command = Command::Hint,
         .menuItem = "mnuHint",
         .hint = QT_TR_NOOP("この形から完成できる数と、次に置く駒と場所"),
         .caption = QT_TR_NOOP("ヒント(&H)"),
         .key = Qt::Key_H},
        // The board's commands in 表示, beside the take-back button, whose work Undo does.
        {.command = Command::Undo,
         .menuItem = "mnuUndo",
         .caption = QT_TR_NOOP("元に戻す(&Z)"),
         .key = (Qt::CTRL | Qt::Key_Z).toCombined(),
         .repeats = true},
        {.command = Command::Redo,
         .menuItem = "mnuRedo",
         .caption = QT_TR_NOOP("やり直し(&Y)"),
         .key = (Qt::CTRL | Qt::SHIFT | Qt::Key_Z).toCombined(),
         .secondKey = (Qt::CTRL | Qt::Key_Y).toCombined(),
         .repeats = true},
        // The mirror button has no hint and gets no tool tip; its caption and accessible texts
        // follow the mirror offered (TMainFormView.cpp, TMainFormAccessible.cpp).
        {.command = Command::Mirror, .button = "MirrBtn", .key = (Qt::CTRL | Qt::Key_M).toCombined()},
    };
    return table;
}

// A command's key belongs to its one action, never to the button as well: Qt ignores a key that two
// shortcuts of a window claim. The action acts only while it is enabled and one of its controls is
// shown in the active window; the mirror's is on its button alone, so it acts while that shows.
// Either control triggers the action at once: a button's own shortcut would hold it down for a
// tenth of a second and count the presses in that time as one, so that three quick taps of the
// take-back key would not take back three pieces.
void TMainForm::buildCommands()
{
    for (const CommandEntry& entry : commandTable()) {
        auto* action = new QAction(this);
        action->setObjectName(entry.menuItem ? QString::fromLatin1(entry.menuItem)
                                             : QString::fromLatin1(entry.button) + QStringLiteral("Action"));
        // The menu shows the first key beside the caption.
        if (entry.secondKey)
            action->setShortcuts({QKeySequence(entry.key), QKeySequence(entry.secondKey)});
        else
            action->setShortcut(QKeySequence(entry.key));
        action->setShortcutContext(Qt::WindowShortcut);
        action->setAutoRepeat(entry.repeats);
        // The glyph is the tool button's; a menu item shows its caption alone.
        action->setIconVisibleInMenu(false);
        if (entry.glyph)
            action->setIcon(MakeGlyphIcon(*entry.glyph));
        if (entry.slot)
            connect(action, &QAction::triggered, this, entry.slot);
        else
            connect(action, &QAction::triggered, this, [this, command = entry.command] { runCommand(command); });

        auto* button = entry.button ? findChild<QAbstractButton*>(QString::fromLatin1(entry.button)) : nullptr;
        if (auto* tool = qobject_cast<QToolButton*>(button)) {
            tool->setDefaultAction(action);
            tool->setIconSize(MakeGlyph(*entry.glyph).size().boundedTo(QSize(28, 28)));
        } else if (button) {
            button->addAction(action);
            connect(button, &QAbstractButton::clicked, action, &QAction::trigger);
        }
        m_commands.push_back({action, button});
    }
    retranslateCommands();
}

QAction* TMainForm::commandItem(const char* menuItem) const
{
    const auto table = commandTable();
    for (std::size_t k = 0; k < table.size(); ++k)
        if (table[k].menuItem && qstrcmp(table[k].menuItem, menuItem) == 0)
            return m_commands[k].action;
    return nullptr;
}

bool TMainForm::shownByButton(const QAction* action) const
{
    for (const CommandParts& parts : m_commands)
        if (parts.action == action)
            return parts.button != nullptr;
    return false;
}

void TMainForm::enableCommands(const Scene& scene)
{
    const auto table = commandTable();
    for (std::size_t k = 0; k < table.size(); ++k)
        m_commands[k].action->setEnabled(scene.acts(table[k].command));
}

void TMainForm::retranslateCommands()
{
    const auto table = commandTable();
    for (std::size_t k = 0; k < table.size(); ++k) {
        const CommandEntry& entry = table[k];
        QAction* action = m_commands[k].action;
        if (entry.caption || entry.hint)
            action->setText(tr(entry.caption ? entry.caption : entry.hint));
        if (entry.hint)
            action->setToolTip(WithKey(tr(entry.hint), action->shortcut()));
    }
}

void TMainForm::redrawGlyphs(double scale)
{
    const auto table = commandTable();
    for (std::size_t k = 0; k < table.size(); ++k)
        if (table[k].glyph)
            m_commands[k].action->setIcon(MakeGlyphIcon(*table[k].glyph, scale, m_shownRatio));
}

}  // namespace kilu
