/*
 * Runs external programs one at a time through posix_spawn. Each run measures wall time with a
 * steady clock and peak resident memory from wait4's rusage, and can also read a time the program
 * wrote into a file. Each child's standard error goes to a fresh temporary file, which is read
 * back for the failure message and then removed. RunInterleaved repeats two commands in
 * alternating order and reduces each side's samples to per-field medians.
 */
#include "bench/support/ProcessRun.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

extern char** environ;

namespace bench {
namespace {

// Joins the arguments with single spaces and no quoting; the result is used only in error
// messages.
std::string CommandLine(const Command& command)
{
    std::string line;
    for (const std::string& argument : command.arguments)
        line += (line.empty() ? "" : " ") + argument;
    return line;
}

std::string ReadAll(const char* path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// Takes the vector by value, so sorting leaves the caller's copy alone. With an even count it
// averages the two middle values: {4,1,3,2} sorts to {1,2,3,4} and gives (2+3)/2 = 2.5.
double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Each field's median is taken on its own, so the result can combine wall time, memory and timed
// seconds from different runs.
ProcessSample MedianOf(const std::vector<ProcessSample>& samples)
{
    std::vector<double> wall;
    std::vector<double> peak;
    std::vector<double> timed;
    for (const ProcessSample& sample : samples) {
        wall.push_back(sample.wallSeconds);
        peak.push_back(sample.peakMegabytes);
        timed.push_back(sample.timedSeconds);
    }
    return { Median(wall), Median(peak), Median(timed) };
}

// Fails when the file cannot be opened or does not begin with a number; RunProcess deletes the
// file before each spawn, so a number left by an earlier run cannot be read.
double TimedSeconds(const Command& command)
{
    std::ifstream file(command.timingFile);
    double seconds = 0;
    if (!(file >> seconds))
        throw std::runtime_error(CommandLine(command) + " wrote no time into " + command.timingFile);
    return seconds;
}

}  // namespace

ProcessSample RunProcess(const Command& command)
{
    // The argv pointers point into the strings of command.arguments, which must stay alive until
    // the spawn. posix_spawn takes argv[0] as a path without searching PATH, so the first argument
    // must name the executable's file.
    std::vector<char*> argv;
    for (const std::string& argument : command.arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(
        &actions, STDOUT_FILENO, command.output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Standard error is kept for the message when the run fails.
    std::string errorsTemplate = (std::filesystem::temp_directory_path() / "bench-stderr-XXXXXX").string();
    char* const errors = errorsTemplate.data();
    // mkstemp replaces the XXXXXX inside the buffer in place and creates the file.
    const int errorsFd = mkstemp(errors);
    if (errorsFd < 0)
        throw std::runtime_error(std::string("cannot create a temporary file: ") + std::strerror(errno));
    // The descriptor is closed at once because the child reopens the file by path. That open uses
    // O_TRUNC without O_CREAT, so it relies on mkstemp having already created the file.
    close(errorsFd);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors, O_WRONLY | O_TRUNC, 0);

    if (!command.timingFile.empty())
        std::filesystem::remove(command.timingFile);
    // The clock starts before the spawn, so the wall time includes process start-up and the wait.
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns the error number instead of setting errno, hence strerror(spawned). The
    // temporary file is removed on this path as well.
    if (spawned != 0) {
        unlink(errors);
        throw std::runtime_error("cannot start " + CommandLine(command) + ": " + std::strerror(spawned));
    }

    int status = 0;
    rusage usage {};
    int waited = 0;
    // Retries only when a signal interrupts the wait. Any other failure leaves `waited` negative
    // and is reported below as a failed run.
    while ((waited = wait4(pid, &status, 0, &usage)) < 0 && errno == EINTR) { }
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
    // The child's standard error is read before the file is unlinked; it becomes the text of the
    // exception if the exit was not a clean 0.
    const std::string message = ReadAll(errors);
    unlink(errors);
    if (waited < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(CommandLine(command) + " failed:\n" + message);
    // ru_maxrss is taken as kilobytes and divided by 1024 to give megabytes. The timing file is
    // read only after a successful exit, and only when one was given.
    return { wall.count(), usage.ru_maxrss / 1024.0, command.timingFile.empty() ? 0 : TimedSeconds(command) };
}

PairedMedians RunInterleaved(const Command& figure, const Command& floor, int rounds)
{
    std::vector<ProcessSample> figures;
    std::vector<ProcessSample> floors;
    // Even rounds run the figure first and odd rounds run the floor first. For example, 3 rounds
    // run figure, floor; floor, figure; figure, floor.
    for (int round = 0; round < rounds; ++round) {
        if (round % 2 == 0) {
            figures.push_back(RunProcess(figure));
            floors.push_back(RunProcess(floor));
        } else {
            floors.push_back(RunProcess(floor));
            figures.push_back(RunProcess(figure));
        }
    }
    return { MedianOf(figures), MedianOf(floors) };
}

}  // namespace bench
