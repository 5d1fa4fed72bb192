// The figure of B8: finds and reads the profile of a Takeout export as the
// viewer opens archives it is given (RecogniseExport, then FindProfile), and
// writes the profile document's bytes, then the photo's, to standard output.
//
//   bench-takeout-read [--memory=FILE] [--time=FILE] ARCHIVE...
//
// With --memory, also writes into FILE the megabytes resident before the read
// and the most resident during it, one a line. With --time, writes into FILE
// the seconds from the start of the read to the last byte written, as a
// running viewer spends them: the first read of the process, so the archive
// library's loading counts, but not the program's own start.

#include "bench/support/PeakMemory.h"
#include "common/BaseException.h"
#include "common/takeout/TakeoutExport.h"
#include "common/takeout/TakeoutProfile.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <exception>
#include <fstream>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

void WriteOut(const std::string& bytes)
{
    if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size())
        throw std::runtime_error("cannot write to standard output");
}

void WriteFigures(const std::string& file, std::initializer_list<double> figures)
{
    std::ofstream out(file);
    for (const double figure : figures)
        out << figure << '\n';
    if (!out.flush())
        throw std::runtime_error("cannot write " + file);
}

void Read(const std::vector<boost::filesystem::path>& archives, const std::string& memoryFile,
    const std::string& timeFile)
{
    if (!memoryFile.empty())
        bench::ResetPeakMemory();
    const double before = memoryFile.empty() ? 0 : bench::StatusMegabytes("VmRSS");
    const auto start = std::chrono::steady_clock::now();
    const std::optional<cmn::takeout::TakeoutExport> source = cmn::takeout::RecogniseExport(archives);
    if (!source)
        throw std::runtime_error("not a Takeout export");
    const cmn::takeout::TakeoutProfile profile = cmn::takeout::FindProfile(*source);
    if (!memoryFile.empty())
        WriteFigures(memoryFile, { before, bench::StatusMegabytes("VmHWM") });
    WriteOut(profile.document.bytes);
    if (profile.photo)
        WriteOut(profile.photo->bytes);
    if (std::fflush(stdout) != 0)
        throw std::runtime_error("cannot write to standard output");
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    if (!timeFile.empty())
        WriteFigures(timeFile, { took.count() });
}

}  // namespace

int main(int argc, char* argv[])
{
    std::string memoryFile;
    std::string timeFile;
    std::vector<boost::filesystem::path> archives;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--memory=", 9) == 0)
            memoryFile = argv[i] + 9;
        else if (std::strncmp(argv[i], "--time=", 7) == 0)
            timeFile = argv[i] + 7;
        else
            archives.emplace_back(argv[i]);
    }
    if (archives.empty()) {
        std::fprintf(stderr, "usage: %s [--memory=FILE] [--time=FILE] ARCHIVE...\n", argv[0]);
        return 2;
    }
    try {
        Read(archives, memoryFile, timeFile);
    } catch (const cmn::BaseException& e) {
        std::fprintf(stderr, "%s: %s\n", argv[0], e.GetFullMessage().c_str());
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", argv[0], e.what());
        return 1;
    }
    return 0;
}
