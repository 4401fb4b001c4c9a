// What a help page may load besides itself: its pictures, style sheets and linked pages, each a
// regular file of the help's own folder, read without ever waiting on it.
#pragma once

#include <QByteArray>
#include <QUrl>

#include <cstddef>
#include <filesystem>
#include <optional>

namespace kilu {

// The most one picture, style sheet or linked page may hold; far beyond any the help needs.
inline constexpr std::size_t HelpResourceLimit = 4 * 1024 * 1024;
// The most all of one page's resources may hold together.
inline constexpr std::size_t HelpPageResourcesLimit = 16 * 1024 * 1024;

class HelpResources {
  public:
    // The folder resources are looked for in, from now on; the total read starts again.
    void setFolder(const std::filesystem::path& folder);
    // The bytes of the resource `name`, a path relative to the folder: nothing for a name with a
    // scheme (another computer, an absolute file: URL), an absolute path, a step up (..), a file
    // that is no regular file (a pipe, a device, a folder), a link anywhere on the way that leads
    // out of the folder, a file past HelpResourceLimit, or one that would take the page's total
    // past HelpPageResourcesLimit.
    std::optional<QByteArray> load(const QUrl& name);

  private:
    std::filesystem::path m_folder;
    std::size_t m_read = 0;
};

}  // namespace kilu
