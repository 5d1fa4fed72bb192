/*
 * Checks the Xlsx table file writer from end to end. Each test fills tables through the fixture's
 * writer and saves it. It then pulls single members of the saved workbook out with the unzip
 * program and matches their XML text. The fixture creates the writer for a fresh temporary folder
 * before every test, so each test starts from an empty workbook. StoredCells turns a sheet back
 * into reference-to-text pairs by resolving each cell's shared-string index, so tests can compare
 * whole sheets instead of fragments.
 */
#include "host/writers/ExaminerHeader.h"
#include "host/writers/TableFile.h"
#include "host/writers/WriteError.h"

#include "tests/host/WriterTestData.h"
#include "tests/support/BlankPng.h"
#include "tests/support/ChildProcess.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

namespace {

using ::testing::ContainsRegex;
using ::testing::HasSubstr;
using ::testing::Not;

// Joins times copies of text, and gives the empty string for zero. It builds long multi-byte
// inputs, such as 40000 two-byte characters.
std::string Repeated(const std::string& text, std::size_t times)
{
    std::string repeated;
    for (std::size_t i = 0; i < times; ++i)
        repeated += text;
    return repeated;
}

class XlsxTableFileTest : public ::testing::Test {
protected:
    // One member of the saved file, as unzip gives it.
    std::string Member(const std::string& name) const
    {
        // With -p, unzip prints the member to standard output. A nonzero exit, such as for a
        // member the workbook lacks, is recorded as a failure, and whatever was printed is still
        // returned.
        const test::ProgramResult result = test::RunProgram(UNZIP_PROGRAM, { "-p", path.string(), name });
        EXPECT_EQ(result.exitCode, 0) << name << ": " << result.err;
        return result.out;
    }

    // The stored text of every cell of a sheet (by number, from 1), by reference ("B2").
    std::map<std::string, std::string> StoredCells(int sheetNumber = 1) const
    {
        // Shared strings are indexed in document order, so the n-th <si> is the string that a cell
        // holding <v>n</v> names.
        std::vector<std::string> strings;
        const std::string shared = Member("xl/sharedStrings.xml");
        for (std::size_t at = shared.find("<si>"); at != std::string::npos; at = shared.find("<si>", at + 1)) {
            // Takes the first '>' after "<t" so the opening tag is skipped whether or not it
            // carries attributes.
            const std::size_t open = shared.find('>', shared.find("<t", at)) + 1;
            strings.push_back(shared.substr(open, shared.find("</t>", open) - open));
        }
        std::map<std::string, std::string> cells;
        const std::string sheet = Member("xl/worksheets/sheet" + std::to_string(sheetNumber) + ".xml");
        // Every cell is read as a shared string: its <v> is taken as an index, and strings.at
        // throws for an index past the table.
        for (std::size_t at = sheet.find("<c r=\""); at != std::string::npos; at = sheet.find("<c r=\"", at + 1)) {
            // Adding 6 skips the six characters of <c r=" and lands on the reference, such as B2.
            const std::size_t reference = at + 6;
            const std::size_t value = sheet.find("<v>", at) + 3;
            cells[sheet.substr(reference, sheet.find('"', reference) - reference)]
                = strings.at(std::stoul(sheet.substr(value, sheet.find("</v>", value) - value)));
        }
        return cells;
    }

    test::TempDir folder;
    boost::filesystem::path path = folder.Path() / "profile.xlsx";
    // The writer is made once per test, and tests that need a fresh workbook reassign it to the
    // same path.
    std::unique_ptr<writers::TableFile> file = writers::CreateTableFile(writers::Format::Xlsx, test::QPath(path));
};

TEST_F(XlsxTableFileTest, WritesTheRowsIntoOneSheetPerTable)
{
    test::WriteSampleRows(*file->CreateTable("User Info: Ann", 0));
    // A second table of the same name is not refused. It becomes its own sheet with " (2)"
    // appended, and the colon becomes an underscore in both sheet names.
    ASSERT_NE(file->CreateTable("User Info: Ann", 0), nullptr);
    file->Save();

    const std::string workbook = Member("xl/workbook.xml");
    EXPECT_THAT(workbook, HasSubstr("name=\"User Info_ Ann\" sheetId=\"1\""));
    EXPECT_THAT(workbook, HasSubstr("name=\"User Info_ Ann (2)\" sheetId=\"2\""));
    const std::string strings = Member("xl/sharedStrings.xml");
    for (const char* text :
        { "<t>Name</t>", "<t>Ann Example</t>", "<t>Profile:</t>", "<t>https://example.com/ann</t>", "<t>Picture</t>" })
        EXPECT_THAT(strings, HasSubstr(text));
    EXPECT_THAT(Member("xl/worksheets/_rels/sheet1.xml.rels"),
        HasSubstr("Target=\"https://example.com/ann\" TargetMode=\"External\""));
    // The picture is stored as its own bytes, not re-encoded.
    EXPECT_EQ(Member("xl/media/image1.png"), test::SampleAvatar());

    const std::string sheet = Member("xl/worksheets/sheet1.xml");
    // The height 17 is the one that WriteRow passes to BeginRow.
    EXPECT_THAT(sheet, HasSubstr("<row r=\"1\" spans=\"1:2\" ht=\"17\" customHeight=\"1\">"));
    EXPECT_THAT(sheet, HasSubstr("<hyperlink ref=\"B2\" r:id=\"rId1\"/>"));
    // The picture's row is raised so that the picture, shrunk to 96 pixels, stays inside its cell B3.
    EXPECT_THAT(sheet, HasSubstr("<row r=\"3\" spans=\"1:2\" ht=\"75\" customHeight=\"1\">"));
    const std::string drawing = Member("xl/drawings/drawing1.xml");
    // Anchor columns and rows count from zero, so column 1 and row 2 is cell B3. Having both from
    // and to there keeps the picture inside one cell.
    EXPECT_THAT(
        drawing, ContainsRegex("<xdr:from><xdr:col>1</xdr:col><xdr:colOff>[0-9]+</xdr:colOff><xdr:row>2</xdr:row>"));
    EXPECT_THAT(
        drawing, ContainsRegex("<xdr:to><xdr:col>1</xdr:col><xdr:colOff>[0-9]+</xdr:colOff><xdr:row>2</xdr:row>"));
    // 914400 EMU is 96 pixels at 9525 EMU a pixel, so the 256-pixel avatar is shown at 96 by 96.
    EXPECT_THAT(drawing, HasSubstr("<a:ext cx=\"914400\" cy=\"914400\"/>"));
}

TEST_F(XlsxTableFileTest, AddsTheExaminationAndATablePerSheetAfterTheModulesSheets)
{
    test::WriteSampleRows(*file->CreateTable("User Info", 0));
    writers::ExaminerHeader header;
    header.alerts = QStringList { "The download changed while it was examined." };
    header.caseLines = { { "Case", "IC-2026/017" } };
    header.lines = { { "Manifest", "/case/Manifest.xml" }, { "Report time (UTC)", "2026-12-13 12:00:00 UTC" } };
    // The cell a\x01.xml holds a control character, which is stored as _x0001_. The formula-like
    // =1+1 must come back as plain text.
    header.tables = { { "Files: ledger?", { "Path", "Size" }, { { "a\x01.xml", "=1+1" }, { "b.xml", "2" } } },
        { "files_ ledger_", { "Entry", "Entry" }, { { "UserInfo", "present" } } } };
    file->AddExamination(header);
    file->Save();

    const std::string workbook = Member("xl/workbook.xml");
    std::size_t position = 0;
    // Sheets must appear in this order: the module's sheet, then Examination, then one sheet per
    // header table. The colon and question mark become underscores. "files_ ledger_" differs from
    // the cleaned first name only in case, yet it still gets the " (2)" suffix.
    for (const char* sheet : { "name=\"User Info\" sheetId=\"1\"", "name=\"Examination\" sheetId=\"2\"",
             "name=\"Files_ ledger_\" sheetId=\"3\"", "name=\"files_ ledger_ (2)\" sheetId=\"4\"" }) {
        const std::size_t found = workbook.find(sheet, position);
        ASSERT_NE(found, std::string::npos) << sheet << " missing or out of order:\n" << workbook;
        position = found;
    }
    // The Examination sheet starts with a Key/Value header row. Each alert follows under "Alert",
    // then the case lines, then the other lines, one row each.
    EXPECT_EQ(StoredCells(2),
        (std::map<std::string, std::string> { { "A1", "Key" }, { "B1", "Value" }, { "A2", "Alert" },
            { "B2", "The download changed while it was examined." }, { "A3", "Case" }, { "B3", "IC-2026/017" },
            { "A4", "Manifest" }, { "B4", "/case/Manifest.xml" }, { "A5", "Report time (UTC)" },
            { "B5", "2026-12-13 12:00:00 UTC" } }));
    // Every cell is text, a formula's too, stored as every other text.
    EXPECT_EQ(StoredCells(3),
        (std::map<std::string, std::string> { { "A1", "Path" }, { "B1", "Size" }, { "A2", "a_x0001_.xml" },
            { "B2", "=1+1" }, { "A3", "b.xml" }, { "B3", "2" } }));
    // Columns of the same name stay apart.
    EXPECT_EQ(StoredCells(4),
        (std::map<std::string, std::string> {
            { "A1", "Entry" }, { "B1", "Entry" }, { "A2", "UserInfo" }, { "B2", "present" } }));
}

TEST_F(XlsxTableFileTest, NumbersColumnsInOrderOfFirstUseWithTheFirstDeclaredWidth)
{
    const auto table = file->CreateTable("UserInfo", 0);
    table->BeginRow(20);
    // "Late" is written before it is ever declared, so it takes column A, and Key and Value then
    // take B and C.
    table->WriteText("Late", "c");
    table->DeclareColumn("Key", 12, 1);
    table->WriteText("Key", "a");
    table->DeclareColumn("Value", 40, 1);
    table->WriteText("Value", "b");
    table->EndRow();
    table->BeginRow(20);
    // Declaring Key again with 99 leaves its width at 12. Late's first declaration, 5, is the
    // width kept for it.
    table->DeclareColumn("Key", 99, 1);
    table->DeclareColumn("Late", 5, 1);
    table->WriteText("Key", "d");
    table->EndRow();
    file->Save();

    const std::string sheet = Member("xl/worksheets/sheet1.xml");
    // Each stored width is the declared width plus 0.7109375, so 5, 12 and 40 become 5.7109375,
    // 12.7109375 and 40.7109375.
    EXPECT_THAT(sheet,
        HasSubstr("<cols><col min=\"1\" max=\"1\" width=\"5.7109375\" customWidth=\"1\"/>"
                  "<col min=\"2\" max=\"2\" width=\"12.7109375\" customWidth=\"1\"/>"
                  "<col min=\"3\" max=\"3\" width=\"40.7109375\" customWidth=\"1\"/></cols>"));
    EXPECT_THAT(sheet, HasSubstr("<c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"s\"><v>1</v></c>"));
    // Shared strings are numbered in order of first write, so c, a, b and d get 0 to 3. B2, the
    // Key cell of the second row, therefore holds 3.
    EXPECT_THAT(sheet, HasSubstr("<c r=\"B2\" t=\"s\"><v>3</v></c>"));
    EXPECT_THAT(
        Member("xl/sharedStrings.xml"), HasSubstr("<t>c</t></si><si><t>a</t></si><si><t>b</t></si><si><t>d</t>"));
}

TEST_F(XlsxTableFileTest, WritesLinksThatAreNotWebAddressesAsText)
{
    // Twenty characters of prefix plus 2100 letters give an address over 2100 characters long.
    const std::string tooLong = "https://example.com/" + std::string(2100, 'a');
    const std::vector<std::pair<std::string, std::string>> links
        = { { "javascript:alert(1)", "" }, { "file:///etc/passwd", "" }, { "external:c:\\tools\\run.exe", "" },
              { "https://example.com/x y", "" }, { tooLong, "" }, { "ftp:relative", "files" } };
    {
        const auto table = file->CreateTable("UserInfo", 0);
        for (const auto& [url, text] : links)
            test::WriteRow(*table, "Link", [&] { table->WriteHyperlink("Value", url, text); });
    }
    file->Save();

    // None of the six becomes a hyperlink, whatever its scheme, whitespace or length.
    EXPECT_THAT(Member("xl/worksheets/sheet1.xml"), Not(HasSubstr("<hyperlink")));
    const std::string strings = Member("xl/sharedStrings.xml");
    // A link with display text is stored as the text, then the address in angle brackets, which
    // the XML escapes as &lt; and &gt;.
    for (const char* text :
        { "<t>javascript:alert(1)</t>", "<t>file:///etc/passwd</t>", "<t>external:c:\\tools\\run.exe</t>",
            "<t>https://example.com/x y</t>", "<t>files &lt;ftp:relative&gt;</t>" })
        EXPECT_THAT(strings, HasSubstr(text));
    EXPECT_THAT(strings, HasSubstr("<t>" + tooLong + "</t>"));
}

TEST_F(XlsxTableFileTest, WritesPicturesItCannotEmbedAsText)
{
    const std::string avatarPath = test::SampleAvatarPath().string();
    const std::string missingPath = (folder.Path() / "missing.png").string();
    {
        const auto table = file->CreateTable("UserInfo", 0);
        // Bytes that are no decodable picture, and an empty picture, both fall back to a bracketed
        // note of their byte count and extension.
        test::WriteRow(*table, "Garbage", [&] { table->WriteImage("Value", "hello", 5, ".dat"); });
        test::WriteRow(*table, "Empty", [&] { table->WriteImage("Value", "", 0, ".png"); });
        // A missing picture file leaves its path as the cell text.
        test::WriteRow(*table, "Missing", [&] { table->WriteImageFile("Value", "", missingPath, ""); });
        // The texts before and after a picture file are joined as the cell text, and the picture
        // is embedded as well.
        test::WriteRow(*table, "File", [&] { table->WriteImageFile("Value", "before ", avatarPath, "after"); });
    }
    file->Save();

    const std::string strings = Member("xl/sharedStrings.xml");
    for (const std::string& text : std::vector<std::string> { "<t>[image 5 bytes .dat]</t>",
             "<t>[image 0 bytes .png]</t>", "<t>" + missingPath + "</t>", "<t>before after</t>" })
        EXPECT_THAT(strings, HasSubstr(text));
    // Row 3, counted from zero, is the fourth row, "File". It is the only picture that was
    // embedded, so image1.png must be the avatar.
    EXPECT_THAT(Member("xl/drawings/drawing1.xml"),
        ContainsRegex("<xdr:from><xdr:col>1</xdr:col><xdr:colOff>[0-9]+</xdr:colOff><xdr:row>3</xdr:row>"));
    EXPECT_EQ(Member("xl/media/image1.png"), test::SampleAvatar());
}

TEST_F(XlsxTableFileTest, EmbedsAPictureTooLargeToDecodeAsItsOwnBytes)
{
    // The file is small but declares 30000 by 30000 pixels. The writer is expected to embed its
    // bytes unchanged instead of decoding it.
    const std::string bomb = test::BlankPng(30000, 30000);
    {
        const auto table = file->CreateTable("UserInfo", 0);
        test::WriteRow(*table, "Picture", [&] { table->WriteImage("Value", bomb.data(), bomb.size(), ".png"); });
    }
    file->Save();

    EXPECT_EQ(Member("xl/media/image1.png"), bomb);
}

TEST_F(XlsxTableFileTest, StoresEveryCharacterAndContinuesTextsTooLongForACell)
{
    // Bytes of one character that takes two UTF-16 units.
    const std::string emoji = "\xF0\x9F\x97\xBA";
    struct TextCase {
        const char* title;
        std::string text;
        // The stored cells, by reference.
        std::map<std::string, std::string> cells;
    };
    // Control characters, CR and the two noncharacters are stored as _xHHHH_, while tab and
    // newline stay. A literal _xHHHH_ gets _x005F_ in front so it reads back unchanged. 32767
    // characters fill a cell, and the rest continues in a row keyed "About (continued)". Length is
    // counted in characters and stored escapes: 40000 two-byte characters split into 32767 and
    // 7233. 32765 plus a seven-character escape is over the limit, so the escape moves whole.
    // 32766 plus two units makes 32768, so the character moves whole.
    const std::vector<TextCase> cases = {
        { "characters XML cannot hold",
            std::string("a\0b\x01"
                        "c\rd\te\nf\x1F"
                        "g\xEF\xBF\xBEh\xEF\xBF\xBF",
                20),
            { { "A1", "About" }, { "B1", "a_x0000_b_x0001_c_x000D_d\te\nf_x001F_g_xFFFE_h_xFFFF_" } } },
        { "a literal escape", "_x0041_ and _x00e9_ but not _x12_ or _xABCG_",
            { { "A1", "About" }, { "B1", "_x005F_x0041_ and _x005F_x00e9_ but not _x12_ or _xABCG_" } } },
        { "longest cell", std::string(32767, 'x'), { { "A1", "About" }, { "B1", std::string(32767, 'x') } } },
        { "one character too many", std::string(32768, 'x'),
            { { "A1", "About" }, { "B1", std::string(32767, 'x') }, { "A2", "About (continued)" }, { "B2", "x" } } },
        { "two-byte characters over two cells", Repeated("\xC3\xA9", 40000),
            { { "A1", "About" }, { "B1", Repeated("\xC3\xA9", 32767) }, { "A2", "About (continued)" },
                { "B2", Repeated("\xC3\xA9", 40000 - 32767) } } },
        { "escapes counted as stored", std::string(32765, 'x') + "\x01",
            { { "A1", "About" }, { "B1", std::string(32765, 'x') }, { "A2", "About (continued)" },
                { "B2", "_x0001_" } } },
        { "a character of two units kept whole", std::string(32766, 'x') + emoji,
            { { "A1", "About" }, { "B1", std::string(32766, 'x') }, { "A2", "About (continued)" }, { "B2", emoji } } },
    };
    for (const TextCase& textCase : cases) {
        SCOPED_TRACE(textCase.title);
        {
            // A fresh writer for each case at the same path keeps earlier cases' rows out of this
            // one, and Save replaces the file.
            file = writers::CreateTableFile(writers::Format::Xlsx, test::QPath(path));
            const auto table = file->CreateTable("UserInfo", 0);
            test::WriteRow(*table, "About", [&] { table->WriteText("Value", textCase.text); });
            test::WriteRow(*table, "Next", [&] { table->WriteText("Value", "row"); });
        }
        ASSERT_NO_THROW(file->Save());
        std::map<std::string, std::string> expected = textCase.cells;
        // There are two cells a row, so a case of four cells fills rows 1 and 2 and "Next" lands
        // in row 3.
        const std::string next = std::to_string(expected.size() / 2 + 1);
        expected["A" + next] = "Next";
        expected["B" + next] = "row";
        EXPECT_EQ(StoredCells(), expected);
    }
}

}  // namespace
