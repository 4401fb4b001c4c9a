// Loading the help's pages and resources for the browser.
#include "help/HelpBrowser.h"

#include "help/HelpNesting.h"

#include <QImage>
#include <QStringDecoder>

namespace kilu {
namespace {

QImage MissingPicture()
{
    QImage picture(QStringLiteral(":/qt-project.org/styles/commonstyle/images/file-16.png"));
    if (picture.isNull()) {
        picture = QImage(16, 16, QImage::Format_ARGB32);
        picture.fill(Qt::transparent);
    }
    return picture;
}

}  // namespace

QString HelpPageText(const QByteArray& html)
{
    // As the browser decodes a file it loads: the charset the file names, else UTF-8.
    QStringDecoder decoder = QStringDecoder::decoderForHtml(html);
    if (!decoder.isValid())
        decoder = QStringDecoder(QStringDecoder::Utf8);
    return BoundHelpPage(decoder(html));
}

HelpBrowser::HelpBrowser(QWidget* parent) : QTextBrowser(parent)
{
    setDocument(new HelpDocument(*this));
}

void HelpBrowser::showPage(const QByteArray& html, const std::filesystem::path& folder)
{
    m_resources.setFolder(folder);
    setHtml(HelpPageText(html));
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name)
{
    return helpResource(type, name);
}

QVariant HelpBrowser::helpResource(int type, const QUrl& name)
{
    const std::optional<QByteArray> bytes = m_resources.load(name);
    if (!bytes)
        return {};
    if (type == QTextDocument::HtmlResource)
        return HelpPageText(*bytes);
    return *bytes;
}

HelpDocument::HelpDocument(HelpBrowser& browser) : QTextDocument(&browser), m_browser(browser) {}

QVariant HelpDocument::loadResource(int type, const QUrl& name)
{
    // Never the document's own loader, not even for a picture inline in the page (data:): one it
    // cannot decode it would look for as a file named by the rest of the URL.
    QVariant resource = m_browser.helpResource(type, name);
    // A picture refused is shown as the browser shows one it cannot find, but given here: given
    // nothing, the browser would open the picture's name itself, from the working folder or as an
    // absolute path.
    if (resource.isNull() && type == QTextDocument::ImageResource)
        resource = MissingPicture();
    // Read once for the page (a new page clears it), not on every paint.
    if (resource.isValid())
        addResource(type, name, resource);
    return resource;
}

}  // namespace kilu
