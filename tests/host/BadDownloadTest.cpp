// The corpus of bad downloads under tests/data/bad, each run through the
// viewer's command line: the exit code, the messages that name the problem,
// what is exported, and the download left byte for byte as it was.

#include "tests/host/BadDownloadCase.h"
#include "tests/host/ViewerCommandLineFixture.h"
#include "tests/support/TextLines.h"

#include <boost/algorithm/string/replace.hpp>
#include <boost/filesystem/operations.hpp>

#include <gtest/gtest.h>

#include <algorithm>

namespace fs = boost::filesystem;

namespace {

class BadDownloadTest : public ViewerCommandLineTest, public ::testing::WithParamInterface<BadDownloadCase> { };

TEST_P(BadDownloadTest, EndsAsExpectedAndLeavesTheDownloadAsItWas)
{
    const BadDownloadCase& badCase = GetParam();
    badCase.Make(*this);
    const std::vector<std::string> before = test::ListTree(Download());

    const test::ProgramResult result = RunViewer({ "--export", OutFile("profile.tsv"), Manifest() });

    EXPECT_EQ(result.exitCode, badCase.ExitCode()) << result.err;
    for (const std::string& message : badCase.Messages()) {
        EXPECT_TRUE(Contains(result.err, boost::replace_all_copy(message, "{download}", Download().string())))
            << message << "\n"
            << result.err;
    }
    if (badCase.ExitCode() == 0) {
        const std::string table = test::ReadFile(OutFile("profile.tsv"));
        const std::vector<std::string> rows = test::Lines(table);
        for (const std::string& row : badCase.Rows())
            EXPECT_NE(std::find(rows.begin(), rows.end(), row), rows.end()) << row << "\n" << table;
    } else {
        EXPECT_FALSE(fs::exists(OutFile("profile.tsv")));
    }
    EXPECT_EQ(test::ListTree(Download()), before);
}

std::string CaseName(const ::testing::TestParamInfo<BadDownloadCase>& info)
{
    std::string name = info.param.Name();
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Corpus, BadDownloadTest, ::testing::ValuesIn(LoadBadDownloads(BAD_DOWNLOADS_DIR)), CaseName);

}  // namespace
