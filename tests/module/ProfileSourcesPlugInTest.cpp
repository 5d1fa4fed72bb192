/*
 * Tests the plug-in's profile-sources interface on the bundled sample download. Each test points
 * one UserInfoPlugIn at a manifest, runs the parse, and reaches IProfileSources through
 * qt_metacast by its identity string, as a host would. The rows are compared with the plug-in's
 * own TSV export, with the lines of the profile XML they cite, and with fixed expected sources.
 * The unshown elements are checked against a fixed list, and a manifest in an empty folder covers
 * the case with no profile. Sources() sets the path and parses, so it must run before TsvLines()
 * reads the export.
 */
#include "contract/ExportParams.h"
#include "contract/IExportTableFactory.h"
#include "contract/IProfileSources.h"
#include "host/writers/TsvTable.h"
#include "module/UserInfoPlugIn.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/SampleDownload.h"
#include "tests/support/TempDir.h"

#include <QFile>
#include <QStringList>

#include <algorithm>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

const QString kSampleManifest = QString::fromStdString(test::SampleManifest().string());
const QString kSampleProfile = QString::fromStdString((test::SampleFolder() / "UserInfo" / "UserInfo.xml").string());

// Hands out TSV tables writing into one text.
class TsvTableFactory : public exportReport::IExportTableFactory {
public:
    // The table name and the integer are ignored. Every table handed out writes into the one
    // shared content, so all exported tables end up in a single text.
    std::shared_ptr<exportReport::IExportTable> CreateTable(const std::string&, int) override
    {
        return std::make_shared<writers::TsvTable>(content);
    }
    // This object is shared with every table, so the text can still be read after Export returns.
    std::shared_ptr<writers::TsvContent> content = std::make_shared<writers::TsvContent>();
};

// The plug-in on the sample, asked as a host asks: by the identity.
class ProfileSourcesPlugInTest : public ::testing::Test {
protected:
    // Parses anew on every call. The default argument is the sample manifest.
    core::ProfileSources Sources(const QString& manifest = kSampleManifest)
    {
        plugIn.SetDataPath(manifest);
        plugIn.RunParse();
        // qt_metacast yields null if the plug-in does not declare this interface. In that case an
        // empty ProfileSources comes back, so the tests fail on content instead of on a null
        // pointer.
        auto* sources = static_cast<core::IProfileSources*>(plugIn.qt_metacast("orb.core.IProfileSources"));
        return sources ? sources->GetProfileSources() : core::ProfileSources();
    }

    // The lines of the plug-in's own export into a TSV table.
    QStringList TsvLines()
    {
        // The factory lives on the stack and params holds only a raw pointer to it, so the export
        // must finish inside this method.
        TsvTableFactory factory;
        exportReport::ExportParams params;
        params.tableFactory = &factory;
        plugIn.Export(params);
        // SkipEmptyParts drops the empty piece that follows the final newline.
        return QString::fromUtf8(factory.content->text).split('\n', Qt::SkipEmptyParts);
    }

    google::userinfo::UserInfoPlugIn plugIn;
};

// Each row is escaped the way the TSV writer escapes its cells, so equality shows that rows and
// export agree in both content and order.
TEST_F(ProfileSourcesPlugInTest, TheRowsAreTheExportsRowsInItsOrder)
{
    const core::ProfileSources sources = Sources();
    QStringList rows;
    for (const core::SourcedRow& row : sources.rows)
        rows << writers::EscapeTsvCell(row.label) + '\t' + writers::EscapeTsvCell(row.value);

    EXPECT_EQ(rows, TsvLines());
    EXPECT_TRUE(rows.contains("Social profile:\tPersonal profile <https://profiles.example.org/elodie>"))
        << rows.join('\n').toStdString();
}

TEST_F(ProfileSourcesPlugInTest, EachRowsLineHoldsItsElementInTheDocument)
{
    const core::ProfileSources sources = Sources();
    // The document the rows cite is the sample's UserInfo/UserInfo.xml.
    ASSERT_EQ(sources.document, kSampleProfile);
    QFile file(sources.document);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    ASSERT_FALSE(sources.rows.empty());

    for (const core::SourcedRow& row : sources.rows) {
        // A row whose source has no path, such as the picture row citing the avatar file, has no
        // XML element to look up.
        if (row.source.path.isEmpty())
            continue;
        EXPECT_EQ(row.source.file, sources.document) << row.label.toStdString();
        ASSERT_GT(row.source.line, 0) << row.label.toStdString();
        // Source lines are 1-based, hence the index line - 1 below.
        ASSERT_LE(row.source.line, lines.size()) << row.label.toStdString();
        // The last step without its position.
        const QString element = row.source.path.section('/', -1).section('[', 0, 0);
        // For example, "/GoogleUserInfo/Emails/Email[2]/Value" yields "Value", and
        // "/GoogleUserInfo/Urls/Url[5]" yields "Url". The cited line must open that element.
        EXPECT_TRUE(lines[row.source.line - 1].contains('<' + element))
            << row.label.toStdString() << " " << row.source.path.toStdString();
    }
}

TEST_F(ProfileSourcesPlugInTest, RowsNameTheirSources)
{
    const core::ProfileSources sources = Sources();
    const QString avatar
        = QString::fromStdString((test::SampleFolder() / "UserInfo" / "Avatar" / "104857600123456789012").string());
    struct Case {
        QString label;
        QString value;
        QString file;
        QString path;
        int line;
    };
    const Case cases[] = {
        { "Picture", "[image 2955 bytes .png]", avatar, "", 0 },
        { "Default avatar", "No", kSampleProfile, "/GoogleUserInfo/Image/IsDefault", 39 },
        { "E-mails", "elodie.vn@example.com", kSampleProfile, "/GoogleUserInfo/Emails/Email[2]/Value", 48 },
        { "Social profile:", "https://twitter.com/elodie_maps_example", kSampleProfile,
            "/GoogleUserInfo/Urls/Url[3]/Value", 69 },
        { "Link:", "No Name <https://example.org/portfolio>", kSampleProfile, "/GoogleUserInfo/Urls/Url[5]", 76 },
        { "Organization end date:", "2010", kSampleProfile, "/GoogleUserInfo/Organizations/Organization[2]/EndDate",
            94 },
    };
    for (const Case& c : cases) {
        // Takes the first row matching both label and value.
        const auto row = std::find_if(sources.rows.begin(), sources.rows.end(), [&](const core::SourcedRow& candidate) {
            return candidate.label == c.label && candidate.value == c.value;
        });
        ASSERT_NE(row, sources.rows.end()) << c.label.toStdString() << " " << c.value.toStdString();
        EXPECT_EQ(row->source.file, c.file) << c.label.toStdString();
        EXPECT_EQ(row->source.path, c.path) << c.label.toStdString();
        EXPECT_EQ(row->source.line, c.line) << c.label.toStdString();
    }
}

TEST_F(ProfileSourcesPlugInTest, TheElementsNoRowShows)
{
    std::vector<std::string> unshown;
    for (const core::UnshownElement& element : Sources().unshown)
        unshown.push_back(
            (element.path + ' ' + QString::number(element.line) + ' ' + element.text).toUtf8().toStdString());

    // Compared as a whole, so both the order and each element's "path line text" must match.
    const std::vector<std::string> expected {
        "/GoogleUserInfo/Name/Formatted 8 Dr. Élodie Ilona Varga-Novák PhD",
        "/GoogleUserInfo/Name/MiddleName 11 Ilona",
        "/GoogleUserInfo/Name/HonorificPrefix 12 Dr.",
        "/GoogleUserInfo/Name/HonorificSuffix 13 PhD",
        "/GoogleUserInfo/AgeRange/Min 35 21",
        "/GoogleUserInfo/Image/Url 38 https://example.org/photos/elodie.png",
        "/GoogleUserInfo/Organizations/Organization[1]/Primary 87 1",
        "/GoogleUserInfo/Organizations/Organization[2]/Primary 95 0",
        "/GoogleUserInfo/PlacesLived/Place[1]/Primary 101 1",
        "/GoogleUserInfo/PlacesLived/Place[2]/Primary 105 0",
    };
    EXPECT_EQ(unshown, expected);
}

TEST_F(ProfileSourcesPlugInTest, WithoutAProfileNoDocumentAndNothingUnshown)
{
    const test::TempDir empty;
    // The manifest path lies in a fresh empty folder, and no file is written there.
    const core::ProfileSources sources
        = Sources(QString::fromStdString((empty.Path() / "Manifest" / "Manifest.xml").string()));

    EXPECT_TRUE(sources.document.isEmpty());
    EXPECT_TRUE(sources.unshown.empty());
    // Rows may still appear here, but none may cite a file or path.
    for (const core::SourcedRow& row : sources.rows)
        EXPECT_TRUE(row.source.file.isEmpty() && row.source.path.isEmpty()) << row.label.toStdString();
}

}  // namespace
