/*
 * Runs one program once per argument list, at most m_jobs at a time, in a single poll loop. Each
 * round starts children up to the limit unless a stop signal has arrived. It then waits on the
 * signal descriptor and on every open pipe, forwards stop signals, and drains the pipes. Finally
 * it reaps the children that have ended and reports each through finished with its list's index.
 * Run returns when no child runs: 0, or the first stop signal received.
 */
#include "host/viewer/ChildRunner.h"

#include "host/viewer/ChildProcess.h"
#include "host/viewer/StopSignals.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>

#include <cerrno>
#include <memory>
#include <stdexcept>

namespace viewer {
namespace {

struct Running {
    std::size_t index;
    std::unique_ptr<ChildProcess> process;
};

// An exit keeps its code. A SIGTERM or SIGKILL death while stopping counts as Stopped; any other
// signal counts as Signalled.
ChildOutcome OutcomeOf(const ChildProcess& process, bool stopping)
{
    ChildOutcome outcome;
    outcome.out = process.Out();
    outcome.firstError = process.FirstError();
    const int status = process.Status();
    if (WIFEXITED(status)) {
        outcome.kind = ChildOutcome::Kind::Exited;
        outcome.code = WEXITSTATUS(status);
    } else {
        outcome.code = WTERMSIG(status);
        const bool sentByUs = stopping && (outcome.code == SIGTERM || outcome.code == SIGKILL);
        outcome.kind = sentByUs ? ChildOutcome::Kind::Stopped : ChildOutcome::Kind::Signalled;
    }
    return outcome;
}

}  // namespace

ChildRunner::ChildRunner(const QString& program, int jobs, const QByteArray& errPrefix)
    : m_program(program)
    , m_jobs(jobs)
    , m_errPrefix(errPrefix)
{
}

int ChildRunner::Run(const std::vector<QStringList>& argumentLists,
    const std::function<void(std::size_t, const ChildOutcome&)>& finished) const
{
    // The signals object's descriptor is watched by poll for the whole run.
    const StopSignals signals;
    std::vector<Running> running;
    std::size_t next = 0;
    int stopSignal = 0;
    for (;;) {
        // After a stop, no new child starts, so the lists not yet started are never passed to
        // finished.
        while (stopSignal == 0 && running.size() < static_cast<std::size_t>(m_jobs) && next < argumentLists.size()) {
            const std::size_t index = next++;
            try {
                running.push_back(
                    { index, std::make_unique<ChildProcess>(m_program, argumentLists[index], m_errPrefix) });
            } catch (const std::runtime_error& e) {
                ChildOutcome outcome;
                outcome.kind = ChildOutcome::Kind::NotStarted;
                outcome.firstError = QString::fromLocal8Bit(e.what());
                finished(index, outcome);
            }
        }
        // Reached when every list has been started and every child has ended, or when a stop has
        // drained the running set.
        if (running.empty())
            return stopSignal;

        std::vector<pollfd> watched { { signals.Descriptor(), POLLIN, 0 } };
        for (const Running& run : running) {
            for (const int descriptor : { run.process->OutDescriptor(), run.process->ErrDescriptor() }) {
                if (descriptor >= 0)
                    watched.push_back({ descriptor, POLLIN, 0 });
            }
        }
        // Waits without a timeout. EINTR falls through to the checks below.
        if (::poll(watched.data(), watched.size(), -1) < 0 && errno != EINTR)
            throw std::runtime_error("cannot wait for the child processes");

        for (const int signal : signals.Take()) {
            // SIGCHLD only wakes the loop; the children are reaped by HasEnded below.
            if (signal == SIGCHLD)
                continue;
            // The first stop signal sends SIGTERM to every child, and any later one sends SIGKILL.
            // For example, pressing Ctrl+C twice ends all runs at once.
            const int sent = stopSignal == 0 ? SIGTERM : SIGKILL;
            if (stopSignal == 0)
                stopSignal = signal;
            for (const Running& run : running)
                run.process->Signal(sent);
        }
        for (Running& run : running) {
            for (const int descriptor : { run.process->OutDescriptor(), run.process->ErrDescriptor() }) {
                if (descriptor >= 0)
                    run.process->Read(descriptor);
            }
        }
        // erase returns the next element, so the iterator is advanced only when the child is kept.
        for (auto run = running.begin(); run != running.end();) {
            if (run->process->HasEnded()) {
                finished(run->index, OutcomeOf(*run->process, stopSignal != 0));
                run = running.erase(run);
            } else {
                ++run;
            }
        }
    }
}

}  // namespace viewer
