// A private directory for the files a fuzz target hands to the readers, removed at exit.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace kilu {

class FuzzScratch {
  public:
    // Made under /dev/shm when there is one (the files are rewritten on every input), else under
    // TMPDIR or /tmp, named with the process id; directories left by processes that are gone are
    // removed first. Aborts when no directory can be made: the target could test nothing.
    FuzzScratch();
    ~FuzzScratch();
    FuzzScratch(const FuzzScratch&) = delete;
    FuzzScratch& operator=(const FuzzScratch&) = delete;

    const std::filesystem::path& dir() const { return m_dir; }

    // Replaces dir()/name with exactly these bytes and returns its path; aborts when the write
    // fails, since a reader given a short file would be judged on the wrong input.
    std::filesystem::path write(std::string_view name, const std::uint8_t* data, std::size_t size) const;

  private:
    std::filesystem::path m_dir;
};

}  // namespace kilu
