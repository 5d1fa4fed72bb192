#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <functional>
#include <vector>

namespace viewer {

// How one child process ended.
struct ChildOutcome {
    enum class Kind {
        // Never started: the run was stopped first.
        NotRun,
        // Could not be started; firstError says why.
        NotStarted,
        // Told to stop, and ended so.
        Stopped,
        Exited,
        // Ended by a signal it was not sent by the runner.
        Signalled,
    };
    Kind kind = Kind::NotRun;
    // The exit code, or the signal's number.
    int code = 0;
    QByteArray out;
    QString firstError;
};

// Runs a program once for each list of arguments, each run a ChildProcess,
// at most jobs at a time, in the lists' order. SIGINT or SIGTERM stops the
// whole: no new run starts, the running ones get SIGTERM and are waited for;
// a second such signal kills them.
class ChildRunner {
public:
    // errPrefix as ChildProcess takes it.
    ChildRunner(const QString& program, int jobs, const QByteArray& errPrefix);

    // Calls finished with the list's index as each run ends, in the order
    // they end. Returns the signal that stopped the whole, else 0.
    int Run(const std::vector<QStringList>& argumentLists,
        const std::function<void(std::size_t, const ChildOutcome&)>& finished) const;

private:
    QString m_program;
    int m_jobs;
    QByteArray m_errPrefix;
};

}  // namespace viewer
