/*
 * Starts a program with fork and execv, sending its standard output and standard error to two
 * nonblocking pipes. Read drains a pipe whenever poll reports it ready, keeping at most kMaxOut
 * bytes of output. Standard error goes through TakeErrLines, which keeps the first line that
 * starts with the prefix. HasEnded reaps the child without blocking, then drains and closes both
 * pipes. The destructor kills and reaps a child that has not been reaped yet.
 */
#include "host/viewer/ChildProcess.h"

#include <QFile>

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace viewer {
namespace {

// Enough for the line of profile facts; more is not kept.
constexpr int kMaxOut = 1 << 20;
// A line of standard error longer than this is cut.
constexpr int kMaxLine = 1 << 16;

// Closes only an open descriptor and always leaves -1 behind, so a second call does nothing.
void ClosePipe(int& descriptor)
{
    if (descriptor >= 0)
        ::close(descriptor);
    descriptor = -1;
}

// The child's side, between fork and exec: only calls that are safe there.
[[noreturn]] void BecomeProgram(char* const* argv, int out, int err, pid_t parent)
{
    ::setpgid(0, 0);
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The parent may have died before prctl took effect. In that case the child would miss the
    // kill signal, so it exits at once.
    if (::getppid() != parent)
        ::_exit(127);
    // The signal mask and the SIGPIPE disposition survive both fork and execv, so they are reset
    // to defaults here.
    sigset_t none;
    ::sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    ::signal(SIGPIPE, SIG_DFL);
    ::dup2(out, STDOUT_FILENO);
    ::dup2(err, STDERR_FILENO);
    ::execv(argv[0], argv);
    ::_exit(127);
}

}  // namespace

ChildProcess::ChildProcess(const QString& program, const QStringList& arguments, const QByteArray& prefix)
    : m_prefix(prefix)
{
    // words keeps the encoded bytes alive while argv points into them, up to execv in the child.
    std::vector<QByteArray> words { QFile::encodeName(program) };
    for (const QString& argument : arguments)
        words.push_back(QFile::encodeName(argument));
    std::vector<char*> argv;
    for (QByteArray& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    int outPipe[2];
    int errPipe[2];
    // O_CLOEXEC keeps the pipe ends out of the executed program. The copies that dup2 makes on
    // descriptors 1 and 2 do not have that flag.
    if (::pipe2(outPipe, O_CLOEXEC) != 0)
        throw std::runtime_error(std::strerror(errno));
    if (::pipe2(errPipe, O_CLOEXEC) != 0) {
        const int error = errno;
        ::close(outPipe[0]);
        ::close(outPipe[1]);
        throw std::runtime_error(std::strerror(error));
    }
    const pid_t parent = ::getpid();
    m_pid = ::fork();
    if (m_pid == 0)
        BecomeProgram(argv.data(), outPipe[1], errPipe[1], parent);
    // errno is saved before the close calls below can change it.
    const int forkError = errno;
    ::close(outPipe[1]);
    ::close(errPipe[1]);
    // The parent keeps only the read ends; with its write ends closed, a read sees end of file
    // once the child's copies close. Both pipes are then made nonblocking so that Read stops at
    // EAGAIN.
    m_out = outPipe[0];
    m_err = errPipe[0];
    if (m_pid < 0) {
        ClosePipe(m_out);
        ClosePipe(m_err);
        throw std::runtime_error(std::strerror(forkError));
    }
    ::fcntl(m_out, F_SETFL, O_NONBLOCK);
    ::fcntl(m_err, F_SETFL, O_NONBLOCK);
}

ChildProcess::~ChildProcess()
{
    if (m_pid > 0) {
        ::kill(m_pid, SIGKILL);
        // Retries while waitpid is interrupted, so the killed child is always reaped.
        while (::waitpid(m_pid, &m_status, 0) < 0 && errno == EINTR) { }
    }
    ClosePipe(m_out);
    ClosePipe(m_err);
}

void ChildProcess::Read(int descriptor)
{
    char buffer[65536];
    for (;;) {
        const ssize_t count = ::read(descriptor, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        // EAGAIN means the pipe is empty for now but still open.
        if (count < 0 && errno == EAGAIN)
            return;
        // End of file, or any other error, closes the pipe. Because descriptor is a copy, the
        // matching member is found by comparison.
        if (count <= 0) {
            ClosePipe(descriptor == m_out ? m_out : m_err);
            return;
        }
        if (descriptor == m_out) {
            // Bytes beyond kMaxOut are dropped, but the pipe is still drained. Once m_outText
            // holds kMaxOut bytes, each append adds zero.
            m_outText.append(buffer, static_cast<int>(std::min<ssize_t>(count, kMaxOut - m_outText.size())));
        } else {
            m_errLine.append(buffer, static_cast<int>(count));
            TakeErrLines();
        }
    }
}

void ChildProcess::TakeErrLines()
{
    // Removes every complete line. Only the first line that starts with the prefix is kept,
    // without the prefix: "userinfo-viewer: bad input" gives "bad input".
    for (int end = m_errLine.indexOf('\n'); end >= 0; end = m_errLine.indexOf('\n')) {
        const QByteArray line = m_errLine.left(end);
        m_errLine.remove(0, end + 1);
        if (m_firstError.isEmpty() && line.startsWith(m_prefix))
            m_firstError = QString::fromUtf8(line.mid(m_prefix.size()));
    }
    // Only the unfinished last line is capped, at kMaxLine bytes.
    if (m_errLine.size() > kMaxLine)
        m_errLine.truncate(kMaxLine);
}

bool ChildProcess::HasEnded()
{
    if (m_pid <= 0)
        return true;
    pid_t result;
    // With WNOHANG, a result of 0 means the child is still running.
    while ((result = ::waitpid(m_pid, &m_status, WNOHANG)) < 0 && errno == EINTR) { }
    if (result == 0)
        return false;
    // Clearing the pid keeps the destructor and Signal away from a process that has already been
    // reaped.
    m_pid = -1;
    // The pipes hold what the process wrote before it ended; a process of
    // its own that still holds them open is not waited for.
    for (int* pipe : { &m_out, &m_err }) {
        if (*pipe >= 0)
            Read(*pipe);
        ClosePipe(*pipe);
    }
    return true;
}

// Does nothing once the child has been reaped.
void ChildProcess::Signal(int signal) const
{
    if (m_pid > 0)
        ::kill(m_pid, signal);
}

}  // namespace viewer
