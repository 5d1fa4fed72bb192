/*
 * Tests how a report document groups its items into sections and what it keeps of each kind of
 * item. Items added outside BeginSection and EndSection are gathered into sections of their own,
 * and a nested section comes out as a separate section after its parent's items. A picture file is
 * read when it is added, so later changes to the file do not reach the report. A file that cannot
 * be read is kept by its path alone; saving the report then still writes the file, and it throws a
 * WriteError naming the unreadable picture.
 */
#include "host/writers/ExaminerHeader.h"
#include "host/writers/HtmlReport.h"
#include "host/writers/ReportDocument.h"
#include "host/writers/WriteError.h"

#include "tests/host/WriterTestData.h"

#include <boost/filesystem/operations.hpp>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::HasSubstr;
using Kind = writers::ReportItem::Kind;

// Each section as its items' keys.
std::vector<std::vector<std::string>> Keys(const writers::ReportDocument& report)
{
    // One inner list per section, in the document's order, holding each item's key.
    std::vector<std::vector<std::string>> sections;
    for (const writers::ReportSection& section : report.Sections()) {
        sections.emplace_back();
        for (const writers::ReportItem& item : section)
            sections.back().push_back(item.key);
    }
    return sections;
}

TEST(ReportDocumentTest, KeepsItemsOutsideSectionsInSectionsOfTheirOwn)
{
    writers::ReportDocument report;
    report.AddField("before", "1");
    report.BeginSection();
    report.AddField("first", "2");
    report.EndSection();
    report.AddHyperlink("between", "https://example.com", "");
    report.AddField("between too", "3");
    report.BeginSection();
    report.AddField("second", "4");
    report.BeginSection();
    report.AddField("third", "5");
    report.EndSection();
    report.EndSection();

    using Sections = std::vector<std::vector<std::string>>;
    // A section that ends gives way to a new section for the items after it, and the nested third
    // section is listed after the second one, not inside it.
    EXPECT_EQ(Keys(report),
        (Sections { { "before" }, { "first" }, { "between", "between too" }, { "second" }, { "third" } }));
    EXPECT_FALSE(report.Failure().Failed());
}

TEST(ReportDocumentTest, KeepsEveryKindOfItem)
{
    writers::ReportDocument report;
    report.AddField("Name", "Ann");
    report.AddHyperlink("Profile:", "https://example.com/ann", "Ann's page");
    // The image bytes are kept exactly as passed, length 4 with a non-text first byte, along with
    // the extension.
    report.AddImage("Picture", "\x89PNG", 4, ".png");
    ASSERT_EQ(report.Sections().size(), 1u);
    const writers::ReportSection& items = report.Sections()[0];
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].kind, Kind::Field);
    EXPECT_EQ(items[0].text, "Ann");
    EXPECT_EQ(items[1].kind, Kind::Hyperlink);
    EXPECT_EQ(items[1].url, "https://example.com/ann");
    EXPECT_EQ(items[1].text, "Ann's page");
    EXPECT_EQ(items[2].kind, Kind::Image);
    ASSERT_TRUE(items[2].image);
    EXPECT_EQ(items[2].image->bytes, QByteArray("\x89PNG", 4));
    EXPECT_EQ(items[2].image->extension, ".png");
}

TEST(ReportDocumentTest, ReadsAPictureFileWhenItIsAdded)
{
    test::TempDir folder;
    const boost::filesystem::path picture = folder.WriteFile("photo.JPG", "first content");
    writers::ReportDocument report;
    report.AddImageFile("Photo", "Taken: ", picture.string());
    // Rewriting the file after it was added shows that the bytes were read during AddImageFile.
    folder.WriteFile("photo.JPG", "changed later");

    const writers::ReportItem& item = report.Sections().at(0).at(0);
    EXPECT_EQ(item.kind, Kind::ImageFile);
    EXPECT_EQ(item.text, "Taken: ");
    EXPECT_EQ(item.path, picture.string());
    ASSERT_TRUE(item.image);
    EXPECT_EQ(item.image->bytes, QByteArray("first content"));
    // The extension keeps the file name's letter case.
    EXPECT_EQ(item.image->extension, ".JPG");
    EXPECT_FALSE(report.Failure().Failed());
}

TEST(ReportDocumentTest, KeepsTheSavedReportAndReportsAPictureFileItCannotRead)
{
    test::TempDir folder;
    const std::string missing = (folder.Path() / "missing.png").string();
    writers::ReportDocument report;
    // A missing picture file does not stop the document: the item keeps its path with no image,
    // and later items are still added.
    report.AddImageFile("Photo", "", missing);
    report.AddField("After", "kept");

    const writers::ReportItem& item = report.Sections().at(0).at(0);
    EXPECT_EQ(item.path, missing);
    EXPECT_FALSE(item.image);

    const boost::filesystem::path html = folder.Path() / "report.html";
    // The error comes after the file is written, since the saved HTML read below holds both the
    // missing path and the field added after it.
    try {
        writers::SaveHtmlReport(report, {}, test::QPath(html));
        ADD_FAILURE() << "no error";
    } catch (const writers::WriteError& error) {
        EXPECT_THAT(error.what(), HasSubstr("Cannot write " + html.string() + ": cannot read " + missing));
    }
    const std::string saved = test::ReadFile(html);
    EXPECT_THAT(saved, HasSubstr(missing));
    EXPECT_THAT(saved, HasSubstr("kept"));
}

}  // namespace
