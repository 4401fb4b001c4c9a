// Opening and reading files that must be regular files, without ever waiting on a pipe or device.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace kilu {

// open(2) of `file` with `flags` (O_CLOEXEC and O_NONBLOCK added, mode 0666 for O_CREAT), keeping
// the descriptor only when it is a regular file. -1 otherwise: missing, not permitted, or a
// directory, named pipe, socket or device, which is closed again at once. Never blocks, since a
// named pipe opened with O_NONBLOCK does not wait for its peer; O_NONBLOCK stays set and means
// nothing for a regular file.
int OpenRegularFile(const std::filesystem::path& file, int flags);

// The whole of a regular file of at most maxBytes bytes. Nothing when the file cannot be opened as
// OpenRegularFile says, is longer than maxBytes (also when it grows past it while read), or a read
// fails. An empty file gives an empty string.
std::optional<std::string> ReadRegularFile(const std::filesystem::path& file, std::size_t maxBytes);

}  // namespace kilu
