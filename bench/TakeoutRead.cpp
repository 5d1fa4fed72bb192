// The figure of B8: finds and reads the profile of a Takeout export as the
// viewer opens archives it is given (RecogniseExport, then FindProfile), and
// writes the profile document's bytes, then the photo's, to standard output.
//
//   bench-takeout-read [--memory=FILE] ARCHIVE...
//
// With --memory, also writes into FILE the megabytes resident before the read
// and the most resident during it, one a line.

#include "bench/support/PeakMemory.h"
#include "common/BaseException.h"
#include "common/takeout/TakeoutExport.h"
#include "common/takeout/TakeoutProfile.h"

#include <cstdio>
#include <cstring>
#include <exception>
#include <fstream>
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

void Read(const std::vector<boost::filesystem::path>& archives, const std::string& memoryFile)
{
    if (!memoryFile.empty())
        bench::ResetPeakMemory();
    const double before = memoryFile.empty() ? 0 : bench::StatusMegabytes("VmRSS");
    const std::optional<cmn::takeout::TakeoutExport> source = cmn::takeout::RecogniseExport(archives);
    if (!source)
        throw std::runtime_error("not a Takeout export");
    const cmn::takeout::TakeoutProfile profile = cmn::takeout::FindProfile(*source);
    if (!memoryFile.empty()) {
        std::ofstream memory(memoryFile);
        memory << before << '\n' << bench::StatusMegabytes("VmHWM") << '\n';
        if (!memory.flush())
            throw std::runtime_error("cannot write " + memoryFile);
    }
    WriteOut(profile.document.bytes);
    if (profile.photo)
        WriteOut(profile.photo->bytes);
    if (std::fflush(stdout) != 0)
        throw std::runtime_error("cannot write to standard output");
}

}  // namespace

int main(int argc, char* argv[])
{
    std::string memoryFile;
    std::vector<boost::filesystem::path> archives;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--memory=", 9) == 0)
            memoryFile = argv[i] + 9;
        else
            archives.emplace_back(argv[i]);
    }
    if (archives.empty()) {
        std::fprintf(stderr, "usage: %s [--memory=FILE] ARCHIVE...\n", argv[0]);
        return 2;
    }
    try {
        Read(archives, memoryFile);
    } catch (const cmn::BaseException& e) {
        std::fprintf(stderr, "%s: %s\n", argv[0], e.GetFullMessage().c_str());
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", argv[0], e.what());
        return 1;
    }
    return 0;
}
