/*
 * Tests the TSV writer behind writers::CreateTableFile and the standalone
 * writers::SaveTsvReportTable by saving into a temporary folder and comparing the whole file read
 * back. Every table of one file shares a single Key and Value header, and rows follow in the order
 * they are written, whichever table they belong to. Only control characters and backslashes are
 * escaped, and hyperlinks and images are flattened to text.
 */
#include "host/writers/ExaminerHeader.h"
#include "host/writers/TableFile.h"
#include "host/writers/TsvReportTable.h"

#include "tests/host/WriterTestData.h"

#include <gtest/gtest.h>

namespace {

class TsvTableFileTest : public ::testing::Test {
protected:
    // Calls Save once and returns the file's bytes; some tests end their tables first, others call
    // this with tables still alive.
    std::string Saved()
    {
        file->Save();
        return test::ReadFile(path);
    }

    test::TempDir folder;
    // Declared after folder, so it is initialised from a folder that already exists; file comes
    // last for the same reason.
    boost::filesystem::path path = folder.Path() / "profile.tsv";
    std::unique_ptr<writers::TableFile> file = writers::CreateTableFile(writers::Format::Tsv, test::QPath(path));
};

TEST_F(TsvTableFileTest, WritesTheHeaderThenOneLinePerRow)
{
    const std::string avatar = test::SampleAvatar();
    {
        const auto table = file->CreateTable("UserInfo", 0);
        test::WriteRow(*table, "Name", [&] { table->WriteText("Value", "Анна \xE4\xB8\xAD"); });
        test::WriteRow(*table, "About", [&] { table->WriteText("Value", "a\\b\tc\r\nd"); });
        // A link with text shows as text <url>; with empty text, or text equal to the URL, only
        // the URL is kept, as the next two rows expect.
        test::WriteRow(*table, "Profile:", [&] { table->WriteHyperlink("Value", "https://example.com/a", "shown"); });
        test::WriteRow(*table, "Link:", [&] { table->WriteHyperlink("Value", "https://example.com/b", ""); });
        test::WriteRow(
            *table, "Link:", [&] { table->WriteHyperlink("Value", "https://example.com/c", "https://example.com/c"); });
        // The expected line [image 2955 bytes .png] holds the sample avatar's size and the
        // extension given, not the image bytes.
        test::WriteRow(*table, "Picture", [&] { table->WriteImage("Value", avatar.data(), avatar.size(), ".png"); });
        // An image given by path is written as that path, escaped like any cell, so its tab
        // becomes a backslash and t.
        test::WriteRow(*table, "Picture", [&] { table->WriteImageFile("Value", "", "/photos/a\tb.jpg", ""); });
        test::WriteRow(*table, "", [] {});
        table->BeginRow(17);
        table->EndRow();
    }
    EXPECT_EQ(Saved(),
        "Key\tValue\n"
        "Name\tАнна \xE4\xB8\xAD\n"
        "About\ta\\\\b\\tc\\r\\nd\n"
        "Profile:\tshown <https://example.com/a>\n"
        "Link:\thttps://example.com/b\n"
        "Link:\thttps://example.com/c\n"
        "Picture\t[image 2955 bytes .png]\n"
        "Picture\t/photos/a\\tb.jpg\n"
        "\t\n"
        "\t\n");
}

TEST_F(TsvTableFileTest, HoldsTheProfilesRowsOnlyAfterTheExaminationIsAdded)
{
    {
        const auto table = file->CreateTable("UserInfo", 0);
        test::WriteRow(*table, "Name", [&] { table->WriteText("Value", "Ann Example"); });
    }
    writers::ExaminerHeader header;
    header.alerts = QStringList { "changed" };
    header.caseLines = { { "Case", "IC-1" } };
    header.lines = { { "Manifest", "/case/Manifest.xml" } };
    header.tables = { { "Ledger", { "Path" }, { { "a.xml" } } } };
    file->AddExamination(header);
    EXPECT_EQ(Saved(), "Key\tValue\nName\tAnn Example\n");
}

// A cell and the text a TSV line holds for it: every control character
// escaped, nothing else changed.
const struct {
    // The raw cell; the cases cover NUL, other control bytes, 0x7F, tab, CR, LF and backslash,
    // while multi-byte sequences and a leading =, +, - or @ must come out unchanged.
    std::string value;
    std::string escaped;
} kEscapes[] = {
    { std::string("a\0b", 3), "a\\x00b" },
    { "\x01\x1B[31m\x1F\x7F", "\\x01\\x1B[31m\\x1F\\x7F" },
    { "tab\there\\x41", "tab\\there\\\\x41" },
    { "a\\b\r\nc", "a\\\\b\\r\\nc" },
    { "\xC2\x80\xC2\x9F\xEF\xBF\xBE", "\xC2\x80\xC2\x9F\xEF\xBF\xBE" },
    { "=HYPERLINK(\"x\")", "=HYPERLINK(\"x\")" },
    { "+1", "+1" },
    { "-2", "-2" },
    { "@SUM(A1)", "@SUM(A1)" },
};

TEST_F(TsvTableFileTest, EscapesEveryControlCharacterAndNothingElse)
{
    {
        const auto table = file->CreateTable("UserInfo", 0);
        for (const auto& c : kEscapes)
            test::WriteRow(*table, "Value", [&] { table->WriteText("Value", c.value); });
    }
    std::string expected = "Key\tValue\n";
    for (const auto& c : kEscapes)
        expected += "Value\t" + c.escaped + "\n";
    EXPECT_EQ(Saved(), expected);
}

// A table of the examination on its own: its column names, then its rows,
// every cell escaped as the profile's rows are.
TEST(TsvReportTableTest, WritesTheColumnsThenTheRowsEscapedAsTheProfilesRows)
{
    test::TempDir folder;
    const boost::filesystem::path path = folder.Path() / "profile.unshown.tsv";
    // The title is not written: the file starts with the column names, and a tab inside one is
    // escaped as in any cell.
    writers::ReportTable table { "Elements not shown", { "Path", "Line", "Text\tnote" }, {} };
    std::string expected = "Path\tLine\tText\\tnote\n";
    for (const auto& c : kEscapes) {
        table.rows.push_back({ "/GoogleUserInfo/Name/@lang", "", QString::fromStdString(c.value) });
        expected += "/GoogleUserInfo/Name/@lang\t\t" + c.escaped + "\n";
    }
    table.rows.push_back({ "", "", "" });
    expected += "\t\t\n";

    writers::SaveTsvReportTable(table, test::QPath(path));
    EXPECT_EQ(test::ReadFile(path), expected);

    // Saving again to the same path with no rows leaves only the column line, so the second save
    // replaces the file rather than appending to it.
    table.rows.clear();
    writers::SaveTsvReportTable(table, test::QPath(path));
    EXPECT_EQ(test::ReadFile(path), "Path\tLine\tText\\tnote\n");
}

TEST_F(TsvTableFileTest, AppendsTheRowsOfEveryTableAfterOneHeader)
{
    const auto first = file->CreateTable("One", 0);
    const auto second = file->CreateTable("Two", 0);
    test::WriteRow(*first, "a", [&] { first->WriteText("Value", "1"); });
    test::WriteRow(*second, "b", [&] { second->WriteText("Value", "2"); });
    test::WriteRow(*first, "c", [&] { first->WriteText("Value", "3"); });
    EXPECT_EQ(Saved(), "Key\tValue\na\t1\nb\t2\nc\t3\n");
}

TEST_F(TsvTableFileTest, PutsOtherColumnsAfterValueInTheOrderFirstNamed)
{
    const auto table = file->CreateTable("UserInfo", 0);
    table->BeginRow(17);
    // Worked example: Note is named first, by DeclareColumn, and Source next, so row one reads k1,
    // empty Value, empty Note, s1; row two stops after n2 because nothing is written to Source,
    // and the header keeps only Key and Value.
    table->DeclareColumn("Note", 10, 1);
    table->WriteText("Source", "s1");
    table->WriteText("Key", "k1");
    table->EndRow();
    table->BeginRow(17);
    table->WriteText("Value", "v2");
    table->WriteText("Note", "n2");
    table->EndRow();
    EXPECT_EQ(Saved(), "Key\tValue\nk1\t\t\ts1\n\tv2\tn2\n");
}

TEST_F(TsvTableFileTest, KeepsCellsWrittenOutsideRowsAndRowsLeftOpen)
{
    {
        const auto table = file->CreateTable("UserInfo", 0);
        // A cell written before any BeginRow, a row left open when the next begins, and one never
        // ended are each still saved as a line.
        table->WriteText("Key", "outside");
        table->BeginRow(17);
        table->WriteText("Key", "first");
        table->BeginRow(17);
        table->WriteText("Key", "open");
    }
    EXPECT_EQ(Saved(), "Key\tValue\noutside\t\nfirst\t\nopen\t\n");
}

}  // namespace
