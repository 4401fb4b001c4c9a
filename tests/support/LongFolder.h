// A folder that exists at a path longer than the system takes (PATH_MAX): made and removed one
// level at a time through open folders, since no call takes its whole path.
#pragma once

#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <limits.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace kilutest {

class LongFolder {
  public:
    // Levels of 200-letter names under `parent` until the path is longer than PATH_MAX.
    explicit LongFolder(const std::filesystem::path& parent) : m_parent(parent)
    {
        int at = ::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        m_path = parent;
        while (at >= 0 && m_path.native().size() <= PATH_MAX) {
            ::mkdirat(at, Level.c_str(), 0755);
            const int next = ::openat(at, Level.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            ::close(at);
            at = next;
            m_path /= Level;
        }
        m_made = at >= 0;
        if (at >= 0)
            ::close(at);
    }
    ~LongFolder() { Remove(::open(m_parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC), Level.c_str()); }
    LongFolder(const LongFolder&) = delete;
    LongFolder& operator=(const LongFolder&) = delete;

    // Whether every level was made.
    bool made() const { return m_made; }
    const std::filesystem::path& path() const { return m_path; }

  private:
    inline static const std::string Level = std::string(200, 'd');

    // Removes `name` in the folder `at` with all it holds, and closes `at`.
    static void Remove(int at, const char* name)
    {
        if (at < 0)
            return;
        const int inner = ::openat(at, name, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (DIR* listing = inner >= 0 ? ::fdopendir(::dup(inner)) : nullptr) {
            while (const dirent* entry = ::readdir(listing)) {
                const std::string child = entry->d_name;
                if (child == "." || child == "..")
                    continue;
                if (::unlinkat(inner, child.c_str(), 0) != 0)
                    Remove(::dup(inner), child.c_str());
            }
            ::closedir(listing);
        }
        if (inner >= 0)
            ::close(inner);
        ::unlinkat(at, name, AT_REMOVEDIR);
        ::close(at);
    }

    std::filesystem::path m_parent;
    std::filesystem::path m_path;
    bool m_made = false;
};

}  // namespace kilutest
