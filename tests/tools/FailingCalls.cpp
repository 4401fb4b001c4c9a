// Preloaded into kilutool and the game by the tests: makes one call of rename() or fsync() fail, the
// one that KILU_FAIL_CALL names ("rename:3" is the third rename), so that failures part-way can be
// shown; and the first reads of a file by its name fail with EIO, as many as KILU_FAIL_READ says
// ("ZUVAD16.INI:2" the first two reads of any file of that name), as a disk's bad moment does.
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <string>
#include <unistd.h>

namespace {

// True for the call of `name` that is to fail; counts the calls of `name`.
bool FailsNow(const char* name)
{
    static const char* const wanted = std::getenv("KILU_FAIL_CALL");
    static int calls = 0;
    const std::size_t length = std::strlen(name);
    if (!wanted || std::strncmp(wanted, name, length) != 0 || wanted[length] != ':')
        return false;
    return ++calls == std::atoi(wanted + length + 1);
}

template <typename Function> Function Real(const char* name)
{
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

// True for the reads of `fd` that are to fail; counts the reads of the file KILU_FAIL_READ names.
bool ReadFailsNow(int fd)
{
    static const char* const wanted = std::getenv("KILU_FAIL_READ");
    static int failed = 0;
    if (!wanted)
        return false;
    const char* colon = std::strrchr(wanted, ':');
    if (!colon || failed >= std::atoi(colon + 1))
        return false;
    const std::string name(wanted, colon);
    char target[4096];
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t length = ::readlink(link.c_str(), target, sizeof target - 1);
    if (length <= 0)
        return false;
    const std::string path(target, static_cast<std::size_t>(length));
    if (path.size() < name.size() + 1 || path.compare(path.size() - name.size(), name.size(), name) != 0 ||
        path[path.size() - name.size() - 1] != '/')
        return false;
    ++failed;
    return true;
}

}  // namespace

extern "C" ssize_t read(int fd, void* buffer, std::size_t count)
{
    if (ReadFailsNow(fd)) {
        errno = EIO;
        return -1;
    }
    static const auto real = Real<ssize_t (*)(int, void*, std::size_t)>("read");
    return real(fd, buffer, count);
}

extern "C" int rename(const char* from, const char* to)
{
    if (FailsNow("rename")) {
        errno = EIO;
        return -1;
    }
    static const auto real = Real<int (*)(const char*, const char*)>("rename");
    return real(from, to);
}

extern "C" int fsync(int fd)
{
    if (FailsNow("fsync")) {
        errno = EIO;
        return -1;
    }
    static const auto real = Real<int (*)(int)>("fsync");
    return real(fd);
}
