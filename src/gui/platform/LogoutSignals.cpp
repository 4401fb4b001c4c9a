// Logout signals: a self-pipe written by the handler and read by a socket notifier.
#include "platform/LogoutSignals.h"

#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace kilu {

namespace {

// The pipe's ends; the handler sees only the writing one.
int g_readEnd = -1;
volatile std::sig_atomic_t g_writeEnd = -1;

constexpr std::array<int, 2> Handled = {SIGTERM, SIGHUP};

// Only what is safe in a handler: one write, errno kept. A full pipe already holds a wake-up.
extern "C" void NoteSignal(int /*signal*/)
{
    const int saved = errno;
    const char byte = 1;
    if (g_writeEnd >= 0) {
        [[maybe_unused]] const ssize_t written = ::write(g_writeEnd, &byte, 1);
    }
    errno = saved;
}

}  // namespace

LogoutSignals::LogoutSignals(QObject* parent) : QObject(parent)
{
    int ends[2];
    if (g_readEnd >= 0 || ::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0)
        return;  // without a pipe the signals keep their default: the program ends
    g_readEnd = ends[0];
    g_writeEnd = ends[1];
    m_notifier = new QSocketNotifier(g_readEnd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &LogoutSignals::readPipe);
    struct sigaction action = {};
    action.sa_handler = NoteSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : Handled)
        ::sigaction(signal, &action, nullptr);
}

LogoutSignals::~LogoutSignals()
{
    if (!m_notifier)
        return;
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (const int signal : Handled)
        ::sigaction(signal, &action, nullptr);
    const int writeEnd = g_writeEnd;
    g_writeEnd = -1;
    ::close(writeEnd);
    ::close(g_readEnd);
    g_readEnd = -1;
}

void LogoutSignals::readPipe()
{
    // Several signals in a row are one logout.
    std::array<char, 64> bytes{};
    bool any = false;
    while (::read(g_readEnd, bytes.data(), bytes.size()) > 0)
        any = true;
    if (any)
        emit arrived();
}

}  // namespace kilu
