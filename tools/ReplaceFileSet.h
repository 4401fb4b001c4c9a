// Files replaced as one set: all of them get their new contents, or none loses its old ones.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace kilu {

struct NewFileContent {
    std::filesystem::path path;
    std::span<const std::uint8_t> bytes;
};

// Writes every file's new contents under a unique temporary name beside it (mkstemp), flushed to
// the disk and checked, before any file is replaced; and replaces none when any target cannot be
// (a directory in its place). The files are then renamed into place one by one with their old
// contents kept under backup names, so that a rename that fails part-way puts the old ones back.
// True when every file holds its new contents; otherwise `error` says what failed, every file holds
// what it held before (a file that was missing is missing again), and no temporary is left.
bool ReplaceFileSet(std::span<const NewFileContent> files, std::string& error);

}  // namespace kilu
