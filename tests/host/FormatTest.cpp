/*
 * Checks that writers::FormatOfPath picks an output Format from a path's final extension
 * regardless of case, with the .sources.tsv and .unshown.tsv pairs recognised. It also checks that
 * only Xlsx and Tsv count as table formats.
 */
#include "host/writers/Format.h"
#include "host/writers/TableFile.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using writers::Format;

// One path and its expected format; std::nullopt means the path must be refused.
struct FormatCase {
    const char* path;
    std::optional<Format> format;
};

class FormatOfPathTest : public ::testing::TestWithParam<FormatCase> { };

TEST_P(FormatOfPathTest, TellsTheFormatByExtension)
{
    EXPECT_EQ(writers::FormatOfPath(QString::fromUtf8(GetParam().path)), GetParam().format) << GetParam().path;
}

// Only the last extension counts, apart from the two tsv pairs. archive.tar.xlsx is Xlsx,
// profile.sources.old.tsv is plain Tsv, a trailing .bak gives nothing, and an extension on a
// folder name is ignored.
INSTANTIATE_TEST_SUITE_P(Paths, FormatOfPathTest,
    ::testing::Values(FormatCase { "/out/profile.xlsx", Format::Xlsx },
        FormatCase { "/out/PROFILE.XLSX", Format::Xlsx }, FormatCase { "profile.tsv", Format::Tsv },
        FormatCase { "/out/profile.Html", Format::Html }, FormatCase { "/out/profile.htm", Format::Html },
        FormatCase { "/out/Профиль.pdf", Format::Pdf }, FormatCase { "/out/case.JsonLD", Format::CaseBundle },
        FormatCase { "/out/archive.tar.xlsx", Format::Xlsx },
        FormatCase { "/out/profile.sources.tsv", Format::SourcesTsv },
        FormatCase { "/out/P.UNSHOWN.TSV", Format::UnshownTsv }, FormatCase { "/out/sources.tsv", Format::Tsv },
        FormatCase { "/out/profile.sources.old.tsv", Format::Tsv },
        FormatCase { "/out/profile.sources.tsv.bak", std::nullopt },
        FormatCase { "/out/profile.unshown.xlsx", Format::Xlsx }, FormatCase { "/out/profile.xls", std::nullopt },
        FormatCase { "/out/profile.xlsx.bak", std::nullopt }, FormatCase { "/out/pdf", std::nullopt },
        FormatCase { "/out.xlsx/profile", std::nullopt }, FormatCase { "", std::nullopt }));

TEST(FormatTest, OnlySpreadsheetFormatsHoldTables)
{
    EXPECT_TRUE(writers::IsTableFormat(Format::Xlsx));
    EXPECT_TRUE(writers::IsTableFormat(Format::Tsv));
    EXPECT_FALSE(writers::IsTableFormat(Format::Html));
    EXPECT_FALSE(writers::IsTableFormat(Format::Pdf));
    EXPECT_FALSE(writers::IsTableFormat(Format::CaseBundle));
    EXPECT_FALSE(writers::IsTableFormat(Format::SourcesTsv));
    EXPECT_FALSE(writers::IsTableFormat(Format::UnshownTsv));
    // CreateTableFile must throw std::invalid_argument when given a format that is not a table
    // format.
    EXPECT_THROW(writers::CreateTableFile(Format::Pdf, "report.pdf"), std::invalid_argument);
}

}  // namespace
