/*
 * Turns SIGTERM and SIGINT into the Qt signal requested(). The handler only writes one byte to a
 * non-blocking pipe, a socket notifier on the pipe's read end wakes the event loop, and Drain
 * empties the pipe and emits. The pipe is process-wide, so only one instance may exist at a time;
 * the destructor resets the handlers before it closes the pipe.
 */
#include "stop_request.h"

#include <cerrno>
#include <csignal>

#include <QSocketNotifier>
#include <fcntl.h>
#include <unistd.h>

namespace skua::app {
namespace {

// The pipe the signal handler writes to: the only thing a handler may safely do.
int g_wakeUp[2] = {-1, -1};

extern "C" void WriteWakeUp(int) {
    // The handler can interrupt code between a failing call and its errno check, so errno is put
    // back unchanged.
    const int saved = errno;
    const char byte = 1;
    // When the pipe is full the write fails without blocking; the bytes already there still wake
    // the loop.
    [[maybe_unused]] const ssize_t written = ::write(g_wakeUp[1], &byte, 1);
    errno = saved;
}

void Take(int signal) {
    struct sigaction current {};
    ::sigaction(signal, nullptr, &current);
    // A shell starts background programs with SIGINT ignored; they keep it so.
    if (signal == SIGINT && current.sa_handler == SIG_IGN) return;
    struct sigaction action {};
    action.sa_handler = WriteWakeUp;
    sigemptyset(&action.sa_mask);
    // SA_RESTART resumes calls the signal interrupts instead of failing them with EINTR.
    action.sa_flags = SA_RESTART;
    ::sigaction(signal, &action, nullptr);
}

}  // namespace

StopRequest::StopRequest(QObject* parent) : QObject(parent) {
    // Without a pipe no handler is installed and m_notifier stays null, so the signals keep their
    // former action and the destructor does nothing.
    if (::pipe2(g_wakeUp, O_CLOEXEC | O_NONBLOCK) != 0) return;
    m_notifier = new QSocketNotifier(g_wakeUp[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] { Drain(); });
    Take(SIGTERM);
    Take(SIGINT);
}

StopRequest::~StopRequest() {
    if (!m_notifier) return;
    for (const int signal : {SIGTERM, SIGINT}) {
        struct sigaction current {};
        ::sigaction(signal, nullptr, &current);
        // Only a handler that is still this one is reset; a handler installed later by other code
        // is left alone.
        if (current.sa_handler == WriteWakeUp) ::signal(signal, SIG_DFL);
    }
    delete m_notifier;
    ::close(g_wakeUp[0]);
    ::close(g_wakeUp[1]);
    g_wakeUp[0] = g_wakeUp[1] = -1;
}

void StopRequest::Drain() {
    char bytes[16];
    // Reads until the non-blocking pipe is empty, so several signals before a wake-up give one
    // emission.
    while (::read(g_wakeUp[0], bytes, sizeof bytes) > 0) {
    }
    emit requested();
}

}  // namespace skua::app
