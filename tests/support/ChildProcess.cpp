/*
 * Runs test code in forked children and external programs in spawned processes, and turns their
 * wait status into an exit code. RunningProgram owns its process id until Wait reaps the process.
 * After that the id is -1, which Signal and the destructor check.
 */
#include "tests/support/ChildProcess.h"

#include "tests/support/TempDir.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

extern char** environ;

namespace test {
namespace {

int ExitCodeOf(int status)
{
    // A child ended by a signal gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

int RunInChildProcess(const std::function<void()>& body)
{
    return WaitForChildProcess(StartInChildProcess(body));
}

pid_t StartInChildProcess(const std::function<void()>& body)
{
    const pid_t pid = ::fork();
    if (pid < 0)
        throw std::runtime_error("fork failed");
    // The child leaves through _exit, which skips atexit handlers and static destructors, so the
    // copy doesn't run the process-end work it inherited from the test program.
    if (pid == 0) {
        int code = 0;
        try {
            body();
        } catch (...) {
            code = 1;
        }
        ::_exit(code);
    }
    return pid;
}

int WaitForChildProcess(pid_t pid)
{
    int status = 0;
    ::waitpid(pid, &status, 0);
    return ExitCodeOf(status);
}

RunningProgram::RunningProgram(const std::string& program, const std::vector<std::string>& arguments,
    const std::string& outFile, const std::string& errFile)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // The program's path also serves as its first argument. posix_spawn takes non-const pointers,
    // and the strings outlive the call.
    std::vector<char*> argv { const_cast<char*>(program.c_str()) };
    for (const auto& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    // The child inherits this process's environment, so the variables the test main sets reach it
    // too. posix_spawn returns an error number rather than setting errno.
    const int error = ::posix_spawn(&m_pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    // Freed before the check, so a failed start doesn't leak it.
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        throw std::runtime_error("cannot start " + program);
}

RunningProgram::~RunningProgram()
{
    // Killing and then waiting reaps the child, so none is left behind when a test ends early.
    if (m_pid > 0) {
        ::kill(m_pid, SIGKILL);
        Wait();
    }
}

void RunningProgram::Signal(int signal) const
{
    if (m_pid > 0)
        ::kill(m_pid, signal);
}

int RunningProgram::Wait()
{
    int status = 0;
    ::waitpid(m_pid, &status, 0);
    // Marks the process as reaped, so the destructor and Signal leave it alone.
    m_pid = -1;
    return ExitCodeOf(status);
}

ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& arguments)
{
    const TempDir folder;
    const std::string outFile = (folder.Path() / "out").string();
    const std::string errFile = (folder.Path() / "err").string();
    // Declared after the folder, so it ends before the folder does. Wait returns only once the
    // program has exited, so both files are complete when read.
    RunningProgram running(program, arguments, outFile, errFile);
    const int exitCode = running.Wait();
    return { exitCode, ReadFile(outFile), ReadFile(errFile) };
}

}  // namespace test
