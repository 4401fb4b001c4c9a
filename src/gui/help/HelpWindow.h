// The help viewer: the game's HTML help file in a browser window, opened at its contents topic.
#pragma once

#include <QSize>
#include <QString>
#include <QWidget>

#include <filesystem>

class QTextBrowser;

namespace kilu {

class HelpBrowser;

// The help file's name; the game looks for it beside the program, then in the program directory.
inline constexpr const char* HelpFileName = "Redad16.eve";
// The English help, found the same way.
inline constexpr const char* EnglishHelpFileName = "Redad16_en.eve";
// The topic the help opens at.
inline constexpr const char* HelpContentsAnchor = "CONTENTS";
// The topic that lists every key of the game.
inline constexpr const char* HelpKeysAnchor = "KEYS";

class HelpWindow : public QWidget {
    Q_OBJECT
  public:
    // A window of its own; with a parent it closes and goes away with it.
    explicit HelpWindow(QWidget* parent = nullptr);

    // Shows the help file `file` (HTML, whatever its extension) and jumps to its topic CONTENTS,
    // reading the file afresh. Pictures, style sheets and pages it names are looked for in its
    // folder and nowhere else (HelpResources), and a page nested too deeply is flattened
    // (HelpNesting). False, with nothing shown, when it cannot be read: also when it is not a
    // regular file (a named pipe, say), which is never waited on, or is past 1 MiB.
    bool showContents(const std::filesystem::path& file);
    // The same, jumping to the topic `anchor` instead; a file without it stays at its top.
    bool showTopic(const std::filesystem::path& file, const QString& anchor);
    // Closes the window, as the help engine quits.
    void quit();
    // The least size, frame included, the window may be given where the screen has no room for
    // its own: still a readable column of the help's text.
    QSize smallestSize() const;

    QTextBrowser* Browser = nullptr;

  protected:
    // Escape closes the window as its close box does.
    void keyPressEvent(QKeyEvent* event) override;
    // A new language: the caption is set again.
    void changeEvent(QEvent* event) override;

  private:
    HelpBrowser* m_browser = nullptr;

    // The caption: the help file's own title, else the game's in the player's language.
    void retranslate();
    // A size of the help's design at 96 pixels per inch, at the screen's resolution.
    QSize designed(int width, int height) const;
};

}  // namespace kilu
