// On a desktop with a dark palette every text and glyph of the game's windows stays readable: it
// stands out from what is behind it as far as accessibility asks, and the controls on the game's
// own light faces look exactly as on a light desktop.
#include "dialogs/TAboutBox.h"
#include "dialogs/TRectDlg.h"
#include "dialogs/TUserDlg.h"
#include "help/HelpWindow.h"
#include "support/TestRegistry.h"
#include "support/WindowGame.h"

#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QToolButton>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <tuple>

using namespace kilu;
using kilutest::WindowGame;

namespace {

// The palette a dark GNOME desktop gives Qt (that of the Adwaita-Dark style).
QPalette DarkPalette()
{
    const QColor text(0xee, 0xee, 0xec);
    QPalette palette(text, QColor(0x37, 0x37, 0x37), QColor(0x51, 0x51, 0x51), QColor(0x1e, 0x1e, 0x1e),
                     QColor(0x2a, 0x2a, 0x2a), text, Qt::white, QColor(0x2d, 0x2d, 0x2d), QColor(0x35, 0x35, 0x35));
    palette.setColor(QPalette::Midlight, QColor(0x44, 0x44, 0x44));
    palette.setColor(QPalette::Shadow, Qt::black);
    palette.setColor(QPalette::Highlight, QColor(0x15, 0x53, 0x9e));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, QColor(0x35, 0x84, 0xe4));
    palette.setColor(QPalette::LinkVisited, QColor(0x1b, 0x6a, 0xcb));
    palette.setColor(QPalette::AlternateBase, QColor(0x2d, 0x2d, 0x2d));
    palette.setColor(QPalette::ToolTipBase, QColor(0x26, 0x26, 0x26));
    palette.setColor(QPalette::ToolTipText, Qt::white);
    palette.setColor(QPalette::PlaceholderText, text);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, QColor(0x91, 0x91, 0x90));
    return palette;
}

// Relative luminance and contrast ratio as the accessibility guidelines (WCAG 2) define them.
double Luminance(QRgb rgb)
{
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
}

double Contrast(QRgb a, QRgb b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Something drawn, as it shows and as the same place shows without it.
struct Sample {
    QString what;
    QImage shown;
    QImage hidden;
};

// The ink is every pixel the drawing changes; its contrast is the one its own colour reaches, at
// the pixels it covers whole, against what lies right behind them (edge pixels of smoothed
// lettering are blends of the two).
struct Ink {
    int pixels = 0;
    double contrast = 0;
};

Ink InkOf(const Sample& sample)
{
    Ink ink;
    for (int y = 0; y < sample.shown.height(); ++y)
        for (int x = 0; x < sample.shown.width(); ++x) {
            const QRgb shown = sample.shown.pixel(x, y), hidden = sample.hidden.pixel(x, y);
            if (shown != hidden) {
                ++ink.pixels;
                ink.contrast = std::max(ink.contrast, Contrast(shown, hidden));
            }
        }
    return ink;
}

// What `control` shows on the screen: its place in its window's picture, parents' grounds and all.
QImage Shot(QWidget* control)
{
    QWidget* window = control->window();
    const QImage whole = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    return whole.copy(QRect(control->mapTo(window, QPoint(0, 0)), control->size()));
}

// A control's text as it shows and with no text; an empty one shows a stand-in while it is looked at.
Sample TextOf(QWidget* control)
{
    std::function<QString()> get;
    std::function<void(const QString&)> set;
    if (auto* label = qobject_cast<QLabel*>(control)) {
        get = [label] { return label->text(); };
        set = [label](const QString& text) { label->setText(text); };
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        get = [button] { return button->text(); };
        set = [button](const QString& text) { button->setText(text); };
    } else if (auto* group = qobject_cast<QGroupBox*>(control)) {
        get = [group] { return group->title(); };
        set = [group](const QString& text) { group->setTitle(text); };
    } else if (auto* field = qobject_cast<QLineEdit*>(control)) {
        get = [field] { return field->text(); };
        set = [field](const QString& text) { field->setText(text); };
    }
    if (!get)
        return {control->objectName(), {}, {}};
    const QString text = get();
    if (text.isEmpty())
        set(QStringLiteral("印"));
    Sample sample{control->objectName(), Shot(control), {}};
    set(QString());
    sample.hidden = Shot(control);
    set(text);
    return sample;
}

QList<Sample> TextsOf(QWidget& window, std::initializer_list<const char*> names)
{
    window.show();
    QList<Sample> samples;
    for (const char* name : names) {
        auto* control = window.findChild<QWidget*>(QString::fromLatin1(name));
        samples << (control ? TextOf(control) : Sample{QString::fromLatin1(name), {}, {}});
    }
    return samples;
}

// A tool button's glyph as it shows and with a blank glyph of its size in its place.
Sample GlyphOf(QToolButton* button)
{
    QAction* action = button->defaultAction();
    const QIcon glyph = action->icon();
    Sample sample{button->objectName(), Shot(button), {}};
    QPixmap blank(button->iconSize());
    blank.fill(Qt::transparent);
    action->setIcon(QIcon(blank));
    sample.hidden = Shot(button);
    action->setIcon(glyph);
    return sample;
}

// The help opened at its contents; the `kind` of ink of the blocks it shows whole ("text" and
// "links": each run of text on its own; "bullets": every list's bullets) as it shows and drawn
// transparent (bullets: their lists without bullets).
QList<Sample> HelpInk(const char* file, const QString& kind)
{
    HelpWindow help;
    if (!help.showContents(std::filesystem::path(QFile::encodeName(kilutest::BuiltProgramDir()).toStdString()) / file))
        return {};
    QTextBrowser* browser = help.Browser;
    QTextDocument* document = browser->document();
    QWidget* page = browser->viewport();
    const QImage shown = Shot(page);
    const QPointF scrolled(browser->horizontalScrollBar()->value(), browser->verticalScrollBar()->value());
    QList<Sample> samples;
    if (kind == QLatin1String("bullets")) {
        QList<QTextList*> lists;
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
            if (block.textList() && !lists.contains(block.textList()))
                lists << block.textList();
        for (QTextList* list : lists) {
            QTextListFormat format = list->format();
            format.setStyle(QTextListFormat::ListStyleUndefined);
            list->setFormat(format);
        }
        if (!lists.isEmpty())
            samples << Sample{QStringLiteral("bullets"), shown, Shot(page)};
        return samples;
    }
    const bool links = kind == QLatin1String("links");
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QRectF place = document->documentLayout()->blockBoundingRect(block).translated(-scrolled);
        if (!QRectF(page->rect()).contains(place))
            continue;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const bool link = fragment.charFormat().isAnchor() && !fragment.charFormat().anchorHref().isEmpty();
            if (link != links || fragment.text().trimmed().isEmpty())
                continue;
            const QTextCharFormat format = fragment.charFormat();
            QTextCursor cursor(document);
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            QTextCharFormat clear;
            clear.setForeground(Qt::transparent);
            cursor.mergeCharFormat(clear);
            samples << Sample{fragment.text(), shown, Shot(page)};
            cursor.setCharFormat(format);
        }
    }
    return samples;
}

using Sampler = std::function<QList<Sample>()>;

// A window with X placed, so that every command's button shows its enabled glyph.
Sampler MainWindow(std::function<QList<Sample>(WindowGame&)> look)
{
    return [look] {
        WindowGame game;
        game.placeX();
        return look(game);
    };
}

// A desktop as Qt sees it: the application's style and palette.
struct Desktop {
    QString style;
    QPalette palette;
};

// The dark desktops: Fusion, Qt's own style, with a dark desktop's palette; and Adwaita-Dark (Debian
// package adwaita-qt6), a style with its own dark palette that paints buttons and fields dark
// whatever the palette says.
std::optional<Desktop> DarkDesktop(const QString& name)
{
    if (name == QLatin1String("Fusion"))
        return Desktop{name, DarkPalette()};
    const std::unique_ptr<QStyle> style(QStyleFactory::create(name));
    if (!style)
        return std::nullopt;
    return Desktop{name, style->standardPalette()};
}

// Draws the samples on `desktop`, in place from the windows' creation on, and puts the test's
// own style and palette back afterwards.
QList<Sample> Under(const Desktop& desktop, const Sampler& sampler)
{
    struct Restore {
        QString style = QApplication::style()->name();
        QPalette palette = QApplication::palette();
        ~Restore()
        {
            if (QApplication::style()->name().compare(style, Qt::CaseInsensitive) != 0)
                QApplication::setStyle(style);
            QApplication::setPalette(palette);
        }
    } restore;
    if (QApplication::style()->name().compare(desktop.style, Qt::CaseInsensitive) != 0)
        QApplication::setStyle(desktop.style);
    QApplication::setPalette(desktop.palette);
    return sampler();
}

}  // namespace

Q_DECLARE_METATYPE(Sampler)

class DarkDesktopTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void cleanupTestCase();

    // On a dark desktop every text and glyph of the control contrasts with what is behind it at
    // least `least` to 1, and looks exactly as on the light desktop of Fusion and its own palette.
    void readable_data();
    void readable();

  private:
    QPalette m_light;
};

void DarkDesktopTest::initTestCase()
{
    kilutest::PrepareWindowTests();
    if (QApplication::style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0)
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    m_light = QApplication::palette();
    // The light palette a desktop that sets none gives: dark texts on light faces.
    QVERIFY(Luminance(m_light.color(QPalette::Window).rgb()) > 0.5);
    QVERIFY(Luminance(m_light.color(QPalette::WindowText).rgb()) < 0.1);
}

void DarkDesktopTest::cleanupTestCase()
{
    QApplication::setPalette(m_light);
}

void DarkDesktopTest::readable_data()
{
    QTest::addColumn<QString>("desktop");
    QTest::addColumn<Sampler>("sampler");
    QTest::addColumn<double>("least");
    QList<std::tuple<QString, Sampler, double>> controls;
    // 4.5 to 1 for text, the words of the tool buttons' glyphs too, except the red "End": red
    // reaches 4.5 only on black, and "End" has 3.9 on its light face. Its lettering, 20 pixels high
    // in strokes of 2, is large text to the guidelines, for which 3 to 1 is enough.
    for (const char* name : {"BtnHelp", "BtnAuto", "BtnUty", "BtnSave", "BtnLoad", "BtnNew", "BtnBack", "BtnQuit"})
        controls.append({QString::fromLatin1(name), MainWindow([name](WindowGame& game) {
                             return QList<Sample>{GlyphOf(game.control<QToolButton>(name))};
                         }),
                         qstrcmp(name, "BtnQuit") == 0 ? 3.0 : 4.5});
    // The picture glyphs bring their own ground: they are held to the light look alone.
    for (const char* name : {"BtnHebi", "BtnAbort", "BtnEturan"})
        controls.append({QString::fromLatin1(name), MainWindow([name](WindowGame& game) {
                             return QList<Sample>{GlyphOf(game.control<QToolButton>(name))};
                         }),
                         1.0});
    controls.append({QStringLiteral("MsgPanel"), MainWindow([](WindowGame& game) {
                         game.setPanelText(QStringLiteral("駒Ｘを置く位置を＊から選択して下さい。"));
                         return QList<Sample>{TextOf(game.msgPanel())};
                     }),
                     4.5});
    controls.append({QStringLiteral("MirrBtn"), MainWindow([](WindowGame& game) {
                         game.useRectangle(3);
                         game.placeX(5);
                         return QList<Sample>{TextOf(game.mirrBtn())};
                     }),
                     4.5});
    controls.append({QStringLiteral("TRectDlg"), Sampler([] {
                         TRectDlg dialog;
                         return TextsOf(dialog, {"GroupBox1", "RBtn3", "RBtn4", "RBtn5", "RBtn6", "BtnCan", "BtnOk"});
                     }),
                     4.5});
    controls.append({QStringLiteral("TUserDlg"), Sampler([] {
                         kilutest::ScriptedPrompter prompter;
                         TUserDlg dialog(prompter);
                         dialog.EditUser->setText(QStringLiteral("名無しさん"));
                         return TextsOf(dialog, {"EditUser", "BtnOk", "BtnCan"});
                     }),
                     4.5});
    controls.append({QStringLiteral("TAboutBox"), Sampler([] {
                         TAboutBox dialog;
                         return TextsOf(dialog, {"ProductName", "Version", "License", "Comments", "OKButton"});
                     }),
                     4.5});
    controls.append({QStringLiteral("TShowPat"), MainWindow([](WindowGame& game) {
                         game.openBrowsers();
                         return TextsOf(*game.shapeBrowser(), {"PanelNam", "PanelDate", "BtnOk"});
                     }),
                     4.5});
    controls.append(
        {QStringLiteral("TShowAll"), MainWindow([](WindowGame& game) {
             game.openBrowsers();
             return TextsOf(*game.answerBrowser(), {"PanelFound", "ChkUnfound", "PanelNo", "PanelFoundMark", "BtnOk"});
         }),
         4.5});
    for (const char* file : {HelpFileName, EnglishHelpFileName})
        for (const char* kind : {"text", "links", "bullets"})
            controls.append({QStringLiteral("%1 %2").arg(QLatin1String(file), QLatin1String(kind)),
                             Sampler([file, kind] { return HelpInk(file, QString::fromLatin1(kind)); }), 4.5});
    for (const char* desktop : {"Fusion", "Adwaita-Dark"})
        for (const auto& [name, sampler, least] : controls)
            QTest::addRow("%s %s", desktop, qPrintable(name)) << QString::fromLatin1(desktop) << sampler << least;
}

void DarkDesktopTest::readable()
{
    QFETCH(QString, desktop);
    QFETCH(Sampler, sampler);
    QFETCH(double, least);
    const std::optional<Desktop> dark = DarkDesktop(desktop);
    QVERIFY2(dark, qPrintable(desktop + QStringLiteral(": no such style (scripts/install-deps.sh installs it)")));
    const QList<Sample> light = Under(Desktop{QStringLiteral("Fusion"), m_light}, sampler);
    const QList<Sample> samples = Under(*dark, sampler);
    QVERIFY(!samples.isEmpty());
    QCOMPARE(samples.size(), light.size());
    QStringList faults;
    for (qsizetype k = 0; k < samples.size(); ++k) {
        const Sample& sample = samples[k];
        QVERIFY2(!sample.shown.isNull(), qPrintable(sample.what));
        const Ink ink = InkOf(sample);
        if (ink.pixels == 0)
            faults << QStringLiteral("%1: not drawn").arg(sample.what);
        else if (ink.contrast < least)
            faults << QStringLiteral("%1: %2 to 1").arg(sample.what).arg(ink.contrast, 0, 'f', 2);
        if (sample.shown != light[k].shown)
            faults << QStringLiteral("%1: not as on a light desktop").arg(sample.what);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

KILU_TEST(DarkDesktopTest);
#include "DarkDesktopTest.moc"
