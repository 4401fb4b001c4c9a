// The help viewer: loading the help file as HTML and jumping to its contents.
#include "help/HelpWindow.h"

#include "files/RegularFile.h"
#include "help/HelpBrowser.h"
#include "platform/LightPalette.h"
#include "platform/MinchoFont.h"

#include <QByteArray>
#include <QColor>
#include <QEvent>
#include <QKeyEvent>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

#include <cstddef>
#include <optional>
#include <string>
#include <system_error>

namespace kilu {
namespace {

// Far beyond any help file (the game's own hold some 30 KiB), and little enough that the browser
// reads and lays out even a page of nothing but paragraphs in a fraction of a second.
constexpr std::size_t HelpFileLimit = 1024 * 1024;

// Visited links purple rather than the light palette's magenta, which is too pale on white.
const QColor VisitedLink(128, 0, 128);

}  // namespace

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("HelpWindow"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_browser = new HelpBrowser(this);
    Browser = m_browser;
    Browser->setObjectName(QStringLiteral("Browser"));
    Browser->setFont(MinchoFont(16));
    Browser->setOpenExternalLinks(true);
    // The help's pages are white with dark text, and the browser keeps the light look round them:
    // a desktop of light text would take the text a page leaves uncoloured, the list bullets and
    // rules (drawn in the palette's colours) and the links (the desktop's link colour, read when a
    // page is loaded). A page's own colours still win.
    QPalette page = LightPalette();
    page.setColor(QPalette::LinkVisited, VisitedLink);
    Browser->setPalette(page);
    UseLightStyle(*Browser);
    Browser->document()->setDefaultStyleSheet(
        QStringLiteral("a[href] { color: %1; }").arg(page.color(QPalette::Link).name()));
    layout->addWidget(Browser);
    // Sized for the help's text at 96 pixels per inch.
    resize(designed(600, 520));
    retranslate();
}

void HelpWindow::retranslate()
{
    const QString title = Browser->documentTitle();
    setWindowTitle(title.isEmpty() ? tr("キルー ヘルプ") : title);
}

void HelpWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

QSize HelpWindow::designed(int width, int height) const
{
    const double scale = logicalDpiY() / 96.0;
    return QSize(qRound(width * scale), qRound(height * scale));
}

QSize HelpWindow::smallestSize() const
{
    return designed(320, 240);
}

bool HelpWindow::showContents(const std::filesystem::path& file)
{
    return showTopic(file, QString::fromLatin1(HelpContentsAnchor));
}

bool HelpWindow::showTopic(const std::filesystem::path& file, const QString& anchor)
{
    // Read here rather than by the browser, whose plain open() would wait for ever on a named pipe
    // in the file's place; and by the file's own path, whatever encoding its folder's name has.
    const std::optional<std::string> bytes = ReadRegularFile(file, HelpFileLimit);
    if (!bytes)
        return false;
    const QByteArray html(bytes->data(), static_cast<qsizetype>(bytes->size()));
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::absolute(file, error).parent_path();
    m_browser->showPage(html, folder);
    if (Browser->document()->isEmpty())
        return false;
    retranslate();
    show();
    raise();
    activateWindow();
    Browser->scrollToAnchor(anchor);
    return true;
}

void HelpWindow::quit()
{
    close();
}

// The text leaves Escape to the window.
void HelpWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace kilu
