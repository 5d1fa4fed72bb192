#include "host/writers/TableFile.h"
#include "host/writers/WriteError.h"

#include "tests/host/WriterTestData.h"
#include "tests/support/BlankPng.h"
#include "tests/support/ChildProcess.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::ContainsRegex;
using ::testing::HasSubstr;
using ::testing::Not;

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
        const test::ProgramResult result = test::RunProgram(UNZIP_PROGRAM, { "-p", path.string(), name });
        EXPECT_EQ(result.exitCode, 0) << name << ": " << result.err;
        return result.out;
    }

    test::TempDir folder;
    boost::filesystem::path path = folder.Path() / "profile.xlsx";
    std::unique_ptr<writers::TableFile> file = writers::CreateTableFile(writers::Format::Xlsx, test::QPath(path));
};

TEST_F(XlsxTableFileTest, WritesTheRowsIntoOneSheetPerTable)
{
    test::WriteSampleRows(*file->CreateTable("User Info: Ann", 0));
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
    EXPECT_EQ(Member("xl/media/image1.png"), test::SampleAvatar());

    const std::string sheet = Member("xl/worksheets/sheet1.xml");
    EXPECT_THAT(sheet, HasSubstr("<row r=\"1\" spans=\"1:2\" ht=\"17\" customHeight=\"1\">"));
    EXPECT_THAT(sheet, HasSubstr("<hyperlink ref=\"B2\" r:id=\"rId1\"/>"));
    // The picture's row is raised so that the picture, shrunk to 96 pixels, stays inside its cell B3.
    EXPECT_THAT(sheet, HasSubstr("<row r=\"3\" spans=\"1:2\" ht=\"75\" customHeight=\"1\">"));
    const std::string drawing = Member("xl/drawings/drawing1.xml");
    EXPECT_THAT(
        drawing, ContainsRegex("<xdr:from><xdr:col>1</xdr:col><xdr:colOff>[0-9]+</xdr:colOff><xdr:row>2</xdr:row>"));
    EXPECT_THAT(
        drawing, ContainsRegex("<xdr:to><xdr:col>1</xdr:col><xdr:colOff>[0-9]+</xdr:colOff><xdr:row>2</xdr:row>"));
    EXPECT_THAT(drawing, HasSubstr("<a:ext cx=\"914400\" cy=\"914400\"/>"));
}

TEST_F(XlsxTableFileTest, NumbersColumnsInOrderOfFirstUseWithTheFirstDeclaredWidth)
{
    const auto table = file->CreateTable("UserInfo", 0);
    table->BeginRow(20);
    table->WriteText("Late", "c");
    table->DeclareColumn("Key", 12, 1);
    table->WriteText("Key", "a");
    table->DeclareColumn("Value", 40, 1);
    table->WriteText("Value", "b");
    table->EndRow();
    table->BeginRow(20);
    table->DeclareColumn("Key", 99, 1);
    table->DeclareColumn("Late", 5, 1);
    table->WriteText("Key", "d");
    table->EndRow();
    file->Save();

    const std::string sheet = Member("xl/worksheets/sheet1.xml");
    EXPECT_THAT(sheet,
        HasSubstr("<cols><col min=\"1\" max=\"1\" width=\"5.7109375\" customWidth=\"1\"/>"
                  "<col min=\"2\" max=\"2\" width=\"12.7109375\" customWidth=\"1\"/>"
                  "<col min=\"3\" max=\"3\" width=\"40.7109375\" customWidth=\"1\"/></cols>"));
    EXPECT_THAT(sheet, HasSubstr("<c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"s\"><v>1</v></c>"));
    EXPECT_THAT(sheet, HasSubstr("<c r=\"B2\" t=\"s\"><v>3</v></c>"));
    EXPECT_THAT(
        Member("xl/sharedStrings.xml"), HasSubstr("<t>c</t></si><si><t>a</t></si><si><t>b</t></si><si><t>d</t>"));
}

TEST_F(XlsxTableFileTest, WritesLinksThatAreNotWebAddressesAsText)
{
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

    EXPECT_THAT(Member("xl/worksheets/sheet1.xml"), Not(HasSubstr("<hyperlink")));
    const std::string strings = Member("xl/sharedStrings.xml");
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
        test::WriteRow(*table, "Garbage", [&] { table->WriteImage("Value", "hello", 5, ".dat"); });
        test::WriteRow(*table, "Empty", [&] { table->WriteImage("Value", "", 0, ".png"); });
        test::WriteRow(*table, "Missing", [&] { table->WriteImageFile("Value", "", missingPath, ""); });
        test::WriteRow(*table, "File", [&] { table->WriteImageFile("Value", "before ", avatarPath, "after"); });
    }
    file->Save();

    const std::string strings = Member("xl/sharedStrings.xml");
    for (const std::string& text : std::vector<std::string> { "<t>[image 5 bytes .dat]</t>",
             "<t>[image 0 bytes .png]</t>", "<t>" + missingPath + "</t>", "<t>before after</t>" })
        EXPECT_THAT(strings, HasSubstr(text));
    EXPECT_THAT(Member("xl/drawings/drawing1.xml"),
        ContainsRegex("<xdr:from><xdr:col>1</xdr:col><xdr:colOff>[0-9]+</xdr:colOff><xdr:row>3</xdr:row>"));
    EXPECT_EQ(Member("xl/media/image1.png"), test::SampleAvatar());
}

TEST_F(XlsxTableFileTest, EmbedsAPictureTooLargeToDecodeAsItsOwnBytes)
{
    const std::string bomb = test::BlankPng(30000, 30000);
    {
        const auto table = file->CreateTable("UserInfo", 0);
        test::WriteRow(*table, "Picture", [&] { table->WriteImage("Value", bomb.data(), bomb.size(), ".png"); });
    }
    file->Save();

    EXPECT_EQ(Member("xl/media/image1.png"), bomb);
}

TEST_F(XlsxTableFileTest, FailsTheSaveForTextExcelCannotHold)
{
    struct TextCase {
        const char* title;
        std::string text;
        bool fits;
    };
    const std::vector<TextCase> cases = { { "longest cell", std::string(32767, 'x'), true },
        { "one character too many", std::string(32768, 'x'), false },
        { "two-byte characters, at the limit", Repeated("\xC3\xA9", 32767), true },
        { "a NUL inside", std::string("a\0b", 3), false } };
    for (const TextCase& textCase : cases) {
        SCOPED_TRACE(textCase.title);
        test::TempDir caseFolder;
        const QString casePath = test::QPath(caseFolder.Path() / "cell.xlsx");
        const auto caseFile = writers::CreateTableFile(writers::Format::Xlsx, casePath);
        const auto table = caseFile->CreateTable("UserInfo", 0);
        test::WriteRow(*table, "About", [&] { table->WriteText("Value", textCase.text); });
        if (textCase.fits) {
            EXPECT_NO_THROW(caseFile->Save());
            continue;
        }
        try {
            caseFile->Save();
            ADD_FAILURE() << "saved";
        } catch (const writers::WriteError& error) {
            EXPECT_THAT(error.what(), HasSubstr("sheet \"UserInfo\", cell B1"));
        }
        EXPECT_TRUE(test::ListTree(caseFolder.Path()).empty());
    }
}

}  // namespace
