// All-or-nothing replacement of a set of files through temporaries and backup links.
#include "tools/ReplaceFileSet.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace kilu {
namespace {

struct Entry {
    std::filesystem::path target, temporary, backup;
    bool hadOld = false;          // a file stood at `target` before
    bool backupByRename = false;  // the old file was moved to `backup` (no hard links here)
    bool replaced = false;        // the new file stands at `target`
};

std::string Failure(const std::string& what, const std::filesystem::path& path, int error)
{
    return "cannot " + what + " " + path.string() + ": " + std::strerror(error);
}

// A new file beside `entry.target` holding `bytes`, flushed and checked; its name in entry.temporary.
bool WriteTemporary(Entry& entry, std::span<const std::uint8_t> bytes, std::string& error)
{
    std::string name = entry.target.string() + ".XXXXXX";
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) {
        error = Failure("make a temporary file for", entry.target, errno);
        return false;
    }
    entry.temporary = name;
    // mkstemp makes the file private; the archives are for every user, like any file the tool makes.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    int cause = ::fchmod(fd, 0666 & ~mask) == 0 ? 0 : errno;
    std::size_t done = 0;
    while (cause == 0 && done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            cause = written < 0 ? errno : ENOSPC;
        else
            done += static_cast<std::size_t>(written);
    }
    // A full disk may show itself only when the data is flushed; the size read back is what the
    // rename will put in place.
    struct stat info = {};
    if (cause == 0 && (::fsync(fd) != 0 || ::fstat(fd, &info) != 0))
        cause = errno;
    if (cause == 0 && static_cast<std::uintmax_t>(info.st_size) != bytes.size())
        cause = EIO;
    if (::close(fd) != 0 && cause == 0)
        cause = errno;
    if (cause != 0)
        error = Failure("write", entry.temporary, cause);
    return cause == 0;
}

// A name beside `target` that no file has yet: the target's name, `.old.` and six letters.
std::filesystem::path CandidateBackup(const std::filesystem::path& target)
{
    static constexpr char Letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    static std::mt19937 generator{std::random_device{}()};
    std::string name = target.string() + ".old.";
    for (int k = 0; k < 6; ++k)
        name += Letters[generator() % (sizeof Letters - 1)];
    return name;
}

// Keeps the file at entry.target under a backup name, by a second link to it, so the target goes on
// holding it until the new file replaces it. Where the file system has no hard links the old file
// is moved to the backup name instead.
bool KeepOld(Entry& entry, std::string& error)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::filesystem::path backup = CandidateBackup(entry.target);
        if (::link(entry.target.c_str(), backup.c_str()) == 0) {
            entry.backup = backup;
            return true;
        }
        if (errno != EEXIST)
            break;
    }
    std::string name = entry.target.string() + ".old.XXXXXX";
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) {
        error = Failure("keep the old", entry.target, errno);
        return false;
    }
    ::close(fd);
    if (::rename(entry.target.c_str(), name.c_str()) != 0) {
        error = Failure("keep the old", entry.target, errno);
        ::unlink(name.c_str());
        return false;
    }
    entry.backup = name;
    entry.backupByRename = true;
    return true;
}

// Every file back as it was, the temporaries and backups gone. Returns the names of old files that
// could not be put back, which stay under their backup names.
std::string Restore(std::vector<Entry>& entries)
{
    std::string stranded;
    for (Entry& entry : entries) {
        if (!entry.temporary.empty() && !entry.replaced)
            ::unlink(entry.temporary.c_str());
        if (entry.backup.empty()) {
            if (entry.replaced)
                ::unlink(entry.target.c_str());  // there was no old file
        } else if (entry.replaced || entry.backupByRename) {
            if (::rename(entry.backup.c_str(), entry.target.c_str()) != 0)
                stranded += "; the old " + entry.target.string() + " is kept as " + entry.backup.string();
        } else {
            ::unlink(entry.backup.c_str());
        }
    }
    return stranded;
}

void SyncDirectory(const std::filesystem::path& file)
{
    std::filesystem::path directory = file.parent_path();
    if (directory.empty())
        directory = ".";
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

bool ReplaceFileSet(std::span<const NewFileContent> files, std::string& error)
{
    std::vector<Entry> entries(files.size());
    for (std::size_t k = 0; k < files.size(); ++k) {
        Entry& entry = entries[k];
        entry.target = files[k].path;
        struct stat info = {};
        if (::lstat(entry.target.c_str(), &info) == 0) {
            // rename() replaces anything but a directory.
            if (S_ISDIR(info.st_mode)) {
                error = Failure("replace", entry.target, EISDIR);
                return false;
            }
            entry.hadOld = true;
        } else if (errno != ENOENT) {
            error = Failure("replace", entry.target, errno);
            return false;
        }
    }
    for (std::size_t k = 0; k < files.size(); ++k)
        if (!WriteTemporary(entries[k], files[k].bytes, error)) {
            Restore(entries);
            return false;
        }
    for (Entry& entry : entries)
        if (entry.hadOld && !KeepOld(entry, error)) {
            error += Restore(entries);
            return false;
        }
    for (Entry& entry : entries) {
        if (::rename(entry.temporary.c_str(), entry.target.c_str()) != 0) {
            error = Failure("put in place", entry.target, errno) + Restore(entries);
            return false;
        }
        entry.replaced = true;
    }
    for (const Entry& entry : entries)
        if (!entry.backup.empty())
            ::unlink(entry.backup.c_str());
    if (!entries.empty())
        SyncDirectory(entries.front().target);
    return true;
}

}  // namespace kilu
