// The main window and its dialogs as assistive technology reads them: names, roles, and
// descriptions that follow the pointer and the game.
#include "dialogs/TRectDlg.h"
#include "dialogs/TUserDlg.h"
#include "platform/Picture.h"
#include "support/TestRegistry.h"
#include "support/WindowGame.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QtTest>

#include <string_view>
#include <utility>
#include <vector>

using namespace kilu;
using kilutest::CellPoint;
using kilutest::Click;
using kilutest::IconPoint;
using kilutest::Move;
using kilutest::PalettePoint;
using kilutest::WindowGame;

namespace {

QString Text(QObject* object, QAccessible::Text which)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(which) : QStringLiteral("<no interface>");
}
QString Name(QObject* object)
{
    return Text(object, QAccessible::Name);
}
QString Description(QObject* object)
{
    return Text(object, QAccessible::Description);
}

// The palette's description with every piece in `look`, but the pieces in `others` in theirs.
QString PaletteWith(const QString& look, const std::vector<std::pair<char, QString>>& others = {})
{
    QStringList cells;
    for (const char letter : std::string_view("NYVLUWFZTPI")) {
        QString word = look;
        for (const auto& [other, otherLook] : others)
            if (other == letter)
                word = otherLook;
        cells << QString(QLatin1Char(letter)) + QLatin1Char(' ') + word;
    }
    return cells.join(QStringLiteral("、"));
}

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { kilutest::PrepareWindowTests(); }
    // Each tool button is named by its hint and says what it does.
    void toolButtons_data();
    void toolButtons();
    // No button, picture or panel of the main window is left without a name and a description;
    // the pictures are images, not fillers.
    void everyControlNamed();
    // The board's description names the cell under the pointer and what it shows.
    void boardUnderPointer_data();
    void boardUnderPointer();
    // A game played through: board cells, the chooser's piece and mark, the carried piece and the
    // palette's looks are described as they change.
    void descriptionsFollowTheGame();
    // A new rectangle keeps the pointer's cell only where the new board has it.
    void rectangleChange();
    // The mirror button takes its caption as its name once offered.
    void mirrorButton();
    // The creator-name field is named; dialog buttons keep their captions as names.
    void dialogs();
};

void AccessibilityTest::toolButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("hint");
    const std::pair<const char*, const char*> rows[] = {
        {"BtnHebi", "長方形選択"}, {"BtnAbort", "バージョン情報"}, {"BtnHelp", "ヘルプ"},
        {"BtnAuto", "自動解析"},   {"BtnUty", "作成者名変更"},     {"BtnSave", "完成形保存"},
        {"BtnLoad", "完成形閲覧"}, {"BtnNew", "初期表示"},         {"BtnBack", "前に置いた駒削除"},
        {"BtnQuit", "アプリ終了"}, {"BtnEturan", "全回答閲覧"},
    };
    for (const auto& [button, hint] : rows)
        QTest::newRow(button) << QString::fromLatin1(button) << QString::fromUtf8(hint);
}

void AccessibilityTest::toolButtons()
{
    QFETCH(QString, button);
    QFETCH(QString, hint);
    WindowGame game;
    auto* control = game.form->findChild<QAbstractButton*>(button);
    QVERIFY(control);
    QCOMPARE(Name(control), hint);
    QVERIFY(!Description(control).isEmpty());
    QVERIFY(Description(control) != hint);
    QCOMPARE(QAccessible::queryAccessibleInterface(control)->role(), QAccessible::Button);
}

void AccessibilityTest::everyControlNamed()
{
    WindowGame game;
    QList<QWidget*> controls;
    QWidget* client = game.form->centralWidget();
    for (auto* button : client->findChildren<QAbstractButton*>())
        controls << button;
    for (auto* picture : client->findChildren<Picture*>())
        controls << picture;
    for (auto* label : client->findChildren<QLabel*>())
        controls << label;
    QCOMPARE(controls.size(), 11 + 1 + 2 + 1);
    for (QWidget* control : controls) {
        QVERIFY2(!Name(control).isEmpty(), qPrintable(control->objectName()));
        QVERIFY2(!Description(control).isEmpty(), qPrintable(control->objectName()));
    }
    QCOMPARE(Name(game.mainImg()), QStringLiteral("盤面"));
    QCOMPARE(Name(game.imgPice()), QStringLiteral("駒パレット"));
    QCOMPARE(Name(game.msgPanel()), QStringLiteral("メッセージ欄"));
    QCOMPARE(Description(game.msgPanel()), QStringLiteral("駒Ｘを置く位置を＊から選択して下さい。"));
    QCOMPARE(QAccessible::queryAccessibleInterface(game.mainImg())->role(), QAccessible::Graphic);
    QCOMPARE(QAccessible::queryAccessibleInterface(game.imgPice())->role(), QAccessible::Graphic);
    QCOMPARE(Description(game.imgPice()), PaletteWith(QStringLiteral("未使用")));
}

void AccessibilityTest::boardUnderPointer_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QString>("described");
    const QString chooser = QStringLiteral("。駒方向選択: 駒なし");
    const QString outside = QStringLiteral("盤 6×10、カーソルは盤の外") + chooser;
    QTest::newRow("star of start 1") << CellPoint(1, 2) << QStringLiteral("列 2 行 3: ＊") + chooser;
    QTest::newRow("star of start 7") << CellPoint(4, 2) << QStringLiteral("列 5 行 3: ＊") + chooser;
    QTest::newRow("no star at (1, 1)") << CellPoint(1, 1) << QStringLiteral("列 2 行 2: 空き") + chooser;
    QTest::newRow("top-left cell") << CellPoint(0, 0) << QStringLiteral("列 1 行 1: 空き") + chooser;
    QTest::newRow("bottom-right cell") << CellPoint(9, 5) << QStringLiteral("列 10 行 6: 空き") + chooser;
    QTest::newRow("first pixel of the board") << QPoint(30, 30) << QStringLiteral("列 1 行 1: 空き") + chooser;
    QTest::newRow("just right of the board") << QPoint(280, 100) << outside;
    QTest::newRow("white ground") << QPoint(10, 10) << outside;
    QTest::newRow("chooser") << IconPoint(0) << outside;
}

void AccessibilityTest::boardUnderPointer()
{
    QFETCH(QPoint, at);
    QFETCH(QString, described);
    WindowGame game;
    // From another cell, so that the description has to change.
    Move(game.mainImg(), CellPoint(3, 4));
    Move(game.mainImg(), at);
    QCOMPARE(Description(game.mainImg()), described);
}

void AccessibilityTest::descriptionsFollowTheGame()
{
    WindowGame game;
    Picture* board = game.mainImg();
    Picture* palette = game.imgPice();
    const kilutest::Placement v =
        kilutest::PlacementIn(game.state(), kilutest::BoardOf(game.state(), kilutest::Tiling6x10), 'V');
    QVERIFY(v.found());
    const QString vCount = QString::number(game.state().OrientMax[PieceV] + 1);

    Move(board, CellPoint(1, 2));
    game.clickCell(1, 2);
    QCOMPARE(Description(board), QStringLiteral("列 2 行 3: X。駒方向選択: 駒なし"));
    // V's corner cell in the tiling; the stars are gone with the start picture.
    Move(board, CellPoint(0, 5));
    QCOMPARE(Description(board), QStringLiteral("列 1 行 6: 空き。駒方向選択: 駒なし"));
    Move(board, CellPoint(2, 1));
    QCOMPARE(Description(board), QStringLiteral("列 3 行 2: 空き。駒方向選択: 駒なし"));
    Move(board, CellPoint(0, 5));

    QTest::mousePress(palette, Qt::LeftButton, Qt::NoModifier, PalettePoint(PieceV));
    QCOMPARE(Description(palette), PaletteWith(QStringLiteral("未使用"), {{'V', QStringLiteral("選択中")}}));
    QTest::mouseRelease(palette, Qt::LeftButton, Qt::NoModifier, PalettePoint(PieceV));
    QCOMPARE(Description(board), QStringLiteral("列 1 行 6: 空き。駒方向選択: 駒V、向き 1〜%1、印なし").arg(vCount));

    game.clickIcon(3);
    QCOMPARE(Description(board),
             QStringLiteral("列 1 行 6: 空き。駒方向選択: 駒V、向き 1〜%1、向き 4 に印").arg(vCount));
    game.clickIcon(v.orientation);
    const QString marked =
        QStringLiteral("列 1 行 6: 空き。駒方向選択: 駒V、向き 1〜%1、向き %2 に印").arg(vCount).arg(v.orientation + 1);
    QCOMPARE(Description(board), marked);

    // Picked up, carried, and put back into the chooser by the right button.
    game.clickIcon(v.orientation);
    QCOMPARE(Description(board), marked + QStringLiteral("、駒を運んでいます"));
    Click(board, CellPoint(0, 5), Qt::RightButton);
    QCOMPARE(Description(board), marked);

    game.clickCell(v.column, v.row);
    QCOMPARE(game.state().PlacedCount, 1);
    QCOMPARE(Description(board), QStringLiteral("列 1 行 6: V。駒方向選択: 駒なし"));
    QCOMPARE(Description(palette), PaletteWith(QStringLiteral("未使用"), {{'V', QStringLiteral("配置済み")}}));
    QCOMPARE(Description(game.msgPanel()), game.panelText());

    game.clickButton("BtnBack");
    QCOMPARE(Description(board), QStringLiteral("列 1 行 6: 空き。駒方向選択: 駒なし"));
    QCOMPARE(Description(palette), PaletteWith(QStringLiteral("未使用")));
    QCOMPARE(Description(game.msgPanel()), QStringLiteral("メッセージなし"));

    // The pointer leaving the picture is over no cell.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(board, &leave);
    QCOMPARE(Description(board), QStringLiteral("盤 6×10、カーソルは盤の外。駒方向選択: 駒なし"));

    game.lay("IVLNYTPUWFZ");
    QCOMPARE(Description(palette), PaletteWith(QStringLiteral("配置済み")));
    Move(board, CellPoint(9, 0));
    QCOMPARE(Description(board), QStringLiteral("列 10 行 1: I。駒方向選択: 駒なし"));
}

void AccessibilityTest::rectangleChange()
{
    WindowGame game;
    game.useRectangle(3);
    Move(game.mainImg(), CellPoint(2, 1));
    QCOMPARE(Description(game.mainImg()), QStringLiteral("列 3 行 2: ＊。駒方向選択: 駒なし"));
    Move(game.mainImg(), CellPoint(15, 1));
    QCOMPARE(Description(game.mainImg()), QStringLiteral("列 16 行 2: 空き。駒方向選択: 駒なし"));
    game.useRectangle(6);
    QCOMPARE(Description(game.mainImg()), QStringLiteral("盤 6×10、カーソルは盤の外。駒方向選択: 駒なし"));

    // After a game, the cleared board shows its stars again under a pointer that stayed put.
    Move(game.mainImg(), CellPoint(1, 2));
    game.placeX(1);
    QCOMPARE(Description(game.mainImg()), QStringLiteral("列 2 行 3: X。駒方向選択: 駒なし"));
    game.prompter.answers << true;
    game.clickButton("BtnNew");
    QCOMPARE(game.state().PlayPhase, Phase::StartCell);
    QCOMPARE(Description(game.mainImg()), QStringLiteral("列 2 行 3: ＊。駒方向選択: 駒なし"));
}

void AccessibilityTest::mirrorButton()
{
    WindowGame game;
    game.useRectangle(5);
    game.placeX(1);
    QVERIFY(game.mirrBtn()->isVisible());
    QCOMPARE(Name(game.mirrBtn()), QStringLiteral("前後反転"));
    QVERIFY(Description(game.mirrBtn()).contains(QStringLiteral("前後")));
}

void AccessibilityTest::dialogs()
{
    kilutest::ScriptedPrompter prompter;
    TUserDlg user(prompter);
    QCOMPARE(Name(user.EditUser), QStringLiteral("作成者名"));
    QVERIFY(!Description(user.EditUser).isEmpty());
    QCOMPARE(Name(user.BtnOk), QStringLiteral("決定(O)"));
    QCOMPARE(Name(user.BtnCan), QStringLiteral("中止(C)"));

    TRectDlg rect;
    const auto radios = rect.findChildren<QRadioButton*>();
    QCOMPARE(radios.size(), 4);
    for (QRadioButton* radio : radios) {
        QCOMPARE(Name(radio), radio->text());
        QVERIFY(Description(radio).startsWith(QStringLiteral("縦 ")));
    }
    for (QPushButton* button : rect.findChildren<QPushButton*>())
        QCOMPARE(Name(button), QString(button->text()).remove(QLatin1Char('&')));
}

KILU_TEST(AccessibilityTest);
#include "AccessibilityTest.moc"
