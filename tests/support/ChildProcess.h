#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

namespace test {

// Runs `body` in a forked copy of the test program, for code that may run
// only once per process. Returns the child's exit code: 0 when `body`
// returned, 1 when it threw, -1 when the child did not exit normally.
int RunInChildProcess(const std::function<void()>& body);
// The same in two steps, for children that run side by side: starts `body`
// in a forked copy, then waits for that child and gives its exit code.
pid_t StartInChildProcess(const std::function<void()>& body);
int WaitForChildProcess(pid_t pid);

// A program started with its standard output and error going to files.
class RunningProgram {
public:
    RunningProgram(const std::string& program, const std::vector<std::string>& arguments, const std::string& outFile,
        const std::string& errFile);
    // Kills the program if it still runs.
    ~RunningProgram();
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    // The process id; -1 once the program has been waited for.
    pid_t Pid() const { return m_pid; }
    void Signal(int signal) const;
    // Waits for the end: the exit code, or -1 when it did not exit normally.
    int Wait();

private:
    pid_t m_pid = -1;
};

struct ProgramResult {
    int exitCode;
    std::string out;
    std::string err;
};

// Runs a program to its end.
ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& arguments);

}  // namespace test
