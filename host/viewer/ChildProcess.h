#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <sys/types.h>

namespace viewer {

// A run of a program as a child process, in a process group of its own (so
// that Ctrl+C reaches only its parent, which tells it to stop) and ended
// with its parent. Its standard output is kept; of its standard error, only
// the first line that starts with prefix, without the prefix.
class ChildProcess {
public:
    // Throws std::runtime_error when the process cannot be started.
    ChildProcess(const QString& program, const QStringList& arguments, const QByteArray& prefix);
    // Kills the process if it still runs, and waits for it.
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // The pipes still open, -1 for one that is closed.
    int OutDescriptor() const { return m_out; }
    int ErrDescriptor() const { return m_err; }
    // Reads what a pipe holds now, and closes it at its end.
    void Read(int descriptor);
    // Whether the process has ended; then Status() is its wait status and
    // what was left in the pipes has been read.
    bool HasEnded();
    int Status() const { return m_status; }
    void Signal(int signal) const;

    const QByteArray& Out() const { return m_outText; }
    const QString& FirstError() const { return m_firstError; }

private:
    void TakeErrLines();

    pid_t m_pid = -1;
    int m_out = -1;
    int m_err = -1;
    int m_status = 0;
    QByteArray m_prefix;
    QByteArray m_outText;
    QByteArray m_errLine;
    QString m_firstError;
};

}  // namespace viewer
