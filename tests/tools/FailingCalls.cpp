// Preloaded into kilutool by the tests: makes one call of rename() or fsync() fail, the one that
// KILU_FAIL_CALL names ("rename:3" is the third rename), so that failures part-way can be shown.
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>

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

}  // namespace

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
