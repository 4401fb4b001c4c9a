// The help viewer: loading the help file as HTML and jumping to its contents.
#include "help/HelpWindow.h"

#include "platform/MinchoFont.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace kilu {

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("キルー ヘルプ"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    Browser = new QTextBrowser(this);
    Browser->setObjectName(QStringLiteral("Browser"));
    Browser->setFont(MinchoFont(16));
    Browser->setOpenExternalLinks(true);
    layout->addWidget(Browser);
    // Sized for the help's text at 96 pixels per inch.
    resize(designed(600, 520));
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

bool HelpWindow::showContents(const QString& path)
{
    const QFileInfo file(path);
    if (!file.isFile() || !file.isReadable())
        return false;
    const QUrl url = QUrl::fromLocalFile(file.absoluteFilePath());
    Browser->setSearchPaths({file.absolutePath()});
    // The extension says nothing to the browser; the type is given. A file already shown is read
    // again, so the window always shows what the file holds now.
    if (Browser->source().adjusted(QUrl::RemoveFragment) == url)
        Browser->reload();
    else
        Browser->setSource(url, QTextDocument::HtmlResource);
    if (Browser->document()->isEmpty())
        return false;
    const QString title = Browser->documentTitle();
    setWindowTitle(title.isEmpty() ? QStringLiteral("キルー ヘルプ") : title);
    show();
    raise();
    activateWindow();
    Browser->scrollToAnchor(QString::fromLatin1(HelpContentsAnchor));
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
