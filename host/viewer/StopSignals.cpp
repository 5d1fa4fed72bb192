/*
 * Turns SIGINT, SIGTERM and SIGCHLD into bytes on a pipe that a poll loop can read. The handler
 * writes the signal number as one byte, and Take drains every byte waiting. The pipe ends and the
 * earlier handlers are globals, so the constructor must run before Descriptor or Take, and only
 * one StopSignals can be alive at a time.
 */
#include "host/viewer/StopSignals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace viewer {
namespace {

constexpr int kSignals[] = { SIGINT, SIGTERM, SIGCHLD };

int g_pipe[2] = { -1, -1 };
struct sigaction g_previous[3];

void OnSignal(int signal)
{
    // write can change errno. Restoring it keeps the interrupted code's errno as it was.
    const int savedErrno = errno;
    const char byte = static_cast<char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(g_pipe[1], &byte, 1);
    errno = savedErrno;
}

}  // namespace

StopSignals::StopSignals()
{
    // The pipe is made before any handler is installed, so a failure throws with the process's
    // handlers still unchanged.
    if (::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        throw std::runtime_error("cannot make a pipe for signals");
    struct sigaction action = {};
    action.sa_handler = OnSignal;
    // SA_NOCLDSTOP keeps SIGCHLD to children that end, not children that stop.
    action.sa_flags = SA_NOCLDSTOP;
    ::sigemptyset(&action.sa_mask);
    for (int i = 0; i < 3; ++i)
        ::sigaction(kSignals[i], &action, &g_previous[i]);
}

StopSignals::~StopSignals()
{
    for (int i = 0; i < 3; ++i)
        ::sigaction(kSignals[i], &g_previous[i], nullptr);
    ::close(g_pipe[0]);
    ::close(g_pipe[1]);
    g_pipe[0] = g_pipe[1] = -1;
}

int StopSignals::Descriptor() const
{
    return g_pipe[0];
}

std::vector<int> StopSignals::Take() const
{
    std::vector<int> signals;
    char bytes[64];
    ssize_t count;
    // The read end is non-blocking, so the loop ends on an empty pipe when read fails with EAGAIN.
    // A read cut short by a signal (EINTR) is tried again.
    while ((count = ::read(g_pipe[0], bytes, sizeof bytes)) > 0 || (count < 0 && errno == EINTR)) {
        for (ssize_t i = 0; i < count; ++i)
            signals.push_back(bytes[i]);
    }
    return signals;
}

}  // namespace viewer
