// The help window's browser: every page, picture and style sheet it shows comes through one
// loader, which reads only regular files of the help's folder, and every page is bounded in its
// nesting before the browser reads it.
#pragma once

#include "help/HelpResources.h"

#include <QByteArray>
#include <QTextBrowser>
#include <QTextDocument>

#include <filesystem>

namespace kilu {

// A help page's bytes as the browser shows them: decoded in the charset the page names, else
// UTF-8, and nested no deeper than BoundHelpPage allows.
QString HelpPageText(const QByteArray& html);

class HelpBrowser : public QTextBrowser {
    Q_OBJECT
  public:
    explicit HelpBrowser(QWidget* parent = nullptr);

    // Shows the page `html` (read as HelpPageText says) with its resources looked for in `folder`.
    void showPage(const QByteArray& html, const std::filesystem::path& folder);
    // The resource `name` of the kind `type` (a QTextDocument::ResourceType) as the loader reads
    // it (HelpResources::load): a page as its bounded text, else the file's bytes; none when the
    // loader gives nothing.
    QVariant helpResource(int type, const QUrl& name);

  protected:
    // A page the player opens by a link; other kinds as the document loads them.
    QVariant loadResource(int type, const QUrl& name) override;

  private:
    HelpResources m_resources;
};

// The browser's document, which asks the browser for every resource and never reads a file
// itself (the document's own loader would open any path it is given, a pipe or device too).
class HelpDocument : public QTextDocument {
    Q_OBJECT
  public:
    explicit HelpDocument(HelpBrowser& browser);

  protected:
    QVariant loadResource(int type, const QUrl& name) override;

  private:
    HelpBrowser& m_browser;
};

}  // namespace kilu
