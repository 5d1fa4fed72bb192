// The viewer's CASE/UCO bundle read back as JSON: every row of the page is
// in it, the files' digests are those of the files, and two exports of one
// download differ only in what belongs to the examination.

#include "tests/host/ViewerCommandLineFixture.h"
#include "tests/support/TextLines.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QString>

#include <boost/filesystem.hpp>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace fs = boost::filesystem;

namespace {

// Returns an empty object when the file cannot be opened, when its bytes are not JSON, or when the
// top-level JSON value is not an object. The first test asserts the result is not empty, which
// catches all three cases at once.
QJsonObject ReadBundle(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// The bundle's top-level graph is the "uco-core:object" array. A missing key or a non-array value
// gives an empty list, and items that are not objects become empty objects, which match no "@type"
// check below.
std::vector<QJsonObject> Objects(const QJsonObject& bundle)
{
    std::vector<QJsonObject> objects;
    for (const QJsonValue& object : bundle.value("uco-core:object").toArray())
        objects.push_back(object.toObject());
    return objects;
}

// Every text anywhere in the JSON value: property values and list items.
void CollectTexts(const QJsonValue& value, QSet<QString>& texts)
{
    if (value.isString()) {
        texts.insert(value.toString());
    } else if (value.isArray()) {
        for (const QJsonValue& item : value.toArray())
            CollectTexts(item, texts);
    } else if (value.isObject()) {
        const QJsonObject object = value.toObject();
        // Only values are gathered, never keys. Numbers, booleans and nulls are skipped, so a row
        // passes the text checks only if its value appears in the bundle as a JSON string.
        for (auto it = object.begin(); it != object.end(); ++it)
            CollectTexts(it.value(), texts);
    }
}

// The values of property in every node below value, nested nodes included.
void CollectProperty(const QJsonValue& value, const QString& property, QStringList& found)
{
    if (value.isArray()) {
        for (const QJsonValue& item : value.toArray())
            CollectProperty(item, property, found);
    } else if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            // Keys are matched at any depth, and the recursion still goes into a matched value. A
            // property whose value is an object yields nothing itself, but any same-named strings
            // nested inside it are still collected.
            if (it.key() == property && it.value().isString())
                found << it.value().toString();
            CollectProperty(it.value(), property, found);
        }
    }
}

// The list keeps duplicates. A comparison with a one-element list, as at the end of the first
// test, therefore also checks that the property occurs exactly once in the whole bundle.
QStringList Property(const QJsonObject& bundle, const QString& property)
{
    QStringList found;
    CollectProperty(bundle, property, found);
    return found;
}

// A value of the TSV export with its escapes undone.
QString Unescaped(const std::string& value)
{
    QString text;
    const QString escaped = QString::fromStdString(value);
    for (int i = 0; i < escaped.size(); ++i) {
        // A backslash that ends the value has nothing after it to escape, so it is kept as
        // written.
        if (escaped[i] != '\\' || i + 1 == escaped.size()) {
            text += escaped[i];
            continue;
        }
        const QChar next = escaped[++i];
        // Only n, t and r map to control characters; any other escaped character stands for
        // itself. For example, "a\nb" written with a backslash gives a, a newline and b, and a
        // doubled backslash gives one backslash.
        text += next == 'n' ? QChar('\n') : next == 't' ? QChar('\t') : next == 'r' ? QChar('\r') : next;
    }
    return text;
}

// One data line of the TSV export. The key keeps its trailing colon, for example "Display name:",
// and the value is unescaped.
struct TsvRow {
    QString key;
    QString value;
};

std::vector<TsvRow> TsvRows(const std::string& path)
{
    std::vector<TsvRow> rows;
    const std::vector<std::string> lines = test::Lines(test::ReadFile(path));
    // Index 0 is the "Key\tValue" header, so rows start at 1. Each line is split at its first tab
    // only.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::size_t tab = lines[i].find('\t');
        rows.push_back({ QString::fromStdString(lines[i].substr(0, tab)), Unescaped(lines[i].substr(tab + 1)) });
    }
    return rows;
}

QString FileSha256(const fs::path& path)
{
    QFile file(QString::fromStdString(path.string()));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // toHex gives lowercase hex, so the bundle's SHA-256 value must be lowercase to compare equal.
    // A file that cannot be opened yields an empty string, which never equals a real digest.
    return QString::fromLatin1(QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex());
}

TEST_F(ViewerCommandLineTest, TheCaseBundleHoldsEveryRowOfThePage)
{
    // Both exports come from one run, so the TSV rows and the bundle describe the same parse.
    const test::ProgramResult result
        = RunViewer({ "--export", OutFile("profile.tsv"), "--export", OutFile("profile.jsonld"), Manifest() });
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const QJsonObject bundle = ReadBundle(OutFile("profile.jsonld"));
    ASSERT_FALSE(bundle.isEmpty()) << "the bundle is no JSON object";
    QSet<QString> texts;
    CollectTexts(bundle, texts);

    const QStringList addresses = Property(bundle, "uco-observable:addressValue");
    const QStringList urls = Property(bundle, "uco-observable:fullValue");
    const QStringList names = Property(bundle, "uco-core:name");
    const std::vector<TsvRow> rows = TsvRows(OutFile("profile.tsv"));
    // The lower bound keeps the loop below from passing vacuously on an export that is nearly
    // empty.
    ASSERT_GT(rows.size(), 40u);
    const QRegularExpression link(QStringLiteral("^(.*) <(.+)>$"));
    for (const TsvRow& row : rows) {
        // The Picture row is exempt. Its TSV value is a summary of the image bytes, for example
        // "[image 2955 bytes .png]".
        if (row.key == "Picture")
            continue;
        QString label = row.key;
        // Dropping the colon turns "Display name:" into "Display name", so a bundle description of
        // the form "Display name: <value>" can match.
        if (label.endsWith(':'))
            label.chop(1);
        // A row passes if the bundle holds its value in one of three forms: as a bare text, as
        // "label: value", or, for a YYYY-MM-DD date, as that day followed by "T00:00:00Z".
        const bool asValue = texts.contains(row.value);
        const bool asDescription = texts.contains(label + ": " + row.value);
        // A date as an xsd:dateTime at midnight UTC.
        const bool asDay = texts.contains(row.value + "T00:00:00Z");
        EXPECT_TRUE(asValue || asDescription || asDay) << qPrintable(row.key) << " " << qPrintable(row.value);

        // For e-mails, any text match is not enough: the address must be the value of an
        // addressValue property.
        if (row.key == "E-mails") {
            EXPECT_TRUE(addresses.contains(row.value)) << qPrintable(row.value);
        }
        // A prefix test, so every key that begins with "Organization name" must appear as a
        // uco-core:name.
        if (row.key.startsWith("Organization name")) {
            EXPECT_TRUE(names.contains(row.value)) << qPrintable(row.value);
        }
        // A value shaped like "label <url>" puts the url in group 2, and that url must be some
        // fullValue. Keys that hold a bare link must give the whole value as a fullValue instead.
        const QRegularExpressionMatch linked = link.match(row.value);
        if (linked.hasMatch()) {
            EXPECT_TRUE(urls.contains(linked.captured(2))) << qPrintable(row.value);
        } else if (row.key == "Profile:" || row.key == "Social profile:" || row.key == "Link:") {
            EXPECT_TRUE(urls.contains(row.value)) << qPrintable(row.value);
        }
    }
    // Each account property must appear exactly once in the whole bundle and carry the sample's
    // value.
    EXPECT_EQ(Property(bundle, "uco-observable:accountIdentifier"), QStringList { "104857600123456789012" });
    EXPECT_EQ(Property(bundle, "uco-observable:firstName"), QStringList { "Élodie" });
    EXPECT_EQ(Property(bundle, "uco-observable:lastName"), QStringList { "Varga-Novák" });
    EXPECT_EQ(Property(bundle, "uco-observable:displayName"), QStringList { "Élodie Varga-Novák" });
    EXPECT_EQ(Property(bundle, "uco-observable:nickname"), QStringList { "Элли" });
    EXPECT_EQ(Property(bundle, "uco-observable:accountLogin"), QStringList { "elodie.vn@example.com" });
}

TEST_F(ViewerCommandLineTest, TheCaseBundleGivesEveryFileWithTheDigestsOfItsBytes)
{
    const test::ProgramResult result
        = RunViewer({ "--hash", "sha256,sha1,md5", "--export", OutFile("profile.jsonld"), Manifest() });
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const QJsonObject bundle = ReadBundle(OutFile("profile.jsonld"));

    std::set<std::string> regularFiles;
    for (fs::recursive_directory_iterator it(Download()), end; it != end; ++it) {
        // symlink_status does not follow links, so links in the download are not counted as files.
        // Paths are made relative, with forward slashes, so they compare with the bundle's
        // filePath.
        if (fs::is_regular_file(it->symlink_status()))
            regularFiles.insert(fs::relative(it->path(), Download()).generic_string());
    }
    std::set<std::string> hashed;
    for (const QJsonObject& object : Objects(bundle)) {
        if (object.value("@type") != "uco-observable:File")
            continue;
        QString path;
        std::map<QString, QString> hashes;
        // The path and the hashes may sit in different facets of one File. If several facets give
        // a filePath, the last one wins.
        for (const QJsonValue& facet : object.value("uco-core:hasFacet").toArray()) {
            const QJsonObject f = facet.toObject();
            if (f.contains("uco-observable:filePath"))
                path = f.value("uco-observable:filePath").toString();
            for (const QJsonValue& hash : f.value("uco-observable:hash").toArray()) {
                // Hashes are keyed by method name; the digest itself is the "@value" of a typed
                // literal. A method listed twice collapses into one entry.
                hashes[hash.toObject().value("uco-types:hashMethod").toString()]
                    = hash.toObject().value("uco-types:hashValue").toObject().value("@value").toString();
            }
        }
        // File objects without hashes are not checked. The set comparison at the end then demands
        // that the hashed paths be exactly the download's regular files, no more and no fewer.
        if (hashes.empty())
            continue;
        hashed.insert(path.toStdString());
        // Only SHA-256 is recomputed from the bytes. The other two digests are checked only by
        // count.
        EXPECT_EQ(hashes["SHA256"], FileSha256(Download() / path.toStdString())) << qPrintable(path);
        EXPECT_EQ(hashes.size(), 3u) << qPrintable(path);
    }
    EXPECT_EQ(hashed, regularFiles);
}

// The bundle with what belongs to one examination blanked: the bundle's and
// the action's identifiers, and every time in the action.
QString WithoutTheExamination(QJsonObject bundle)
{
    // The bundle's own identifier differs from run to run, so it is removed before the comparison.
    bundle.remove("@id");
    QJsonArray objects;
    for (const QJsonObject& object : Objects(bundle)) {
        // Every non-action object is kept unchanged, so any difference in it between two runs
        // fails the comparison.
        if (object.value("@type") != "case-investigation:InvestigativeAction") {
            objects.append(object);
            continue;
        }
        QJsonObject action = object;
        action.remove("@id");
        // Going through text lets one replacement reach a time in any property at any nesting
        // depth. The pattern takes a date, a space or "T", a time, an optional fraction and an
        // optional "Z". Because a whole time string is replaced inside its quotes, the text stays
        // valid JSON to parse back.
        QString text = QString::fromUtf8(QJsonDocument(action).toJson());
        text.replace(
            QRegularExpression(QStringLiteral("\\d{4}-\\d\\d-\\d\\d[ T]\\d\\d:\\d\\d:\\d\\d(\\.\\d+)?Z?")), "TIME");
        objects.append(QJsonDocument::fromJson(text.toUtf8()).object());
    }
    // insert overwrites the existing array with the cleaned one.
    bundle.insert("uco-core:object", objects);
    // QJsonObject keeps its keys sorted, so two equal bundles serialise to equal text and can be
    // compared as strings.
    return QString::fromUtf8(QJsonDocument(bundle).toJson());
}

// Returns the identifier of the first investigative action, or an empty string if there is none.
QString ActionId(const QJsonObject& bundle)
{
    for (const QJsonObject& object : Objects(bundle)) {
        if (object.value("@type") == "case-investigation:InvestigativeAction")
            return object.value("@id").toString();
    }
    return {};
}

TEST_F(ViewerCommandLineTest, TwoCaseBundlesOfOneDownloadDifferOnlyInTheExamination)
{
    // Both runs get the same case details, so those details must come out identical; only
    // identifiers and times may differ.
    const std::vector<std::string> details { "--case", "2026-0042", "--examiner", "A. Examiner", "--exhibit", "EX-7" };
    std::vector<QJsonObject> bundles;
    for (const char* name : { "first.jsonld", "second.jsonld" }) {
        std::vector<std::string> arguments = details;
        arguments.insert(arguments.end(), { "--export", OutFile(name), Manifest() });
        const test::ProgramResult result = RunViewer(arguments);
        ASSERT_EQ(result.exitCode, 0) << result.err;
        bundles.push_back(ReadBundle(OutFile(name)));
    }

    EXPECT_EQ(WithoutTheExamination(bundles[0]), WithoutTheExamination(bundles[1]));
    // Both identifiers must differ between runs. The last check keeps two empty action identifiers
    // from passing as "not equal".
    EXPECT_NE(bundles[0].value("@id"), bundles[1].value("@id"));
    EXPECT_NE(ActionId(bundles[0]), ActionId(bundles[1]));
    EXPECT_FALSE(ActionId(bundles[0]).isEmpty());
}

}  // namespace
