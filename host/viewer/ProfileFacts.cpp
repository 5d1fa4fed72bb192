/*
 * Reads a profile's id from the module's readout and its display name by running the module's
 * export into tables that write nothing and only catch that one row. ToLine writes the two facts
 * as one compact JSON line, and FromLastLine reads back the last line of a text made of such
 * lines.
 */
#include "host/viewer/ProfileFacts.h"

#include "contract/ExportParams.h"
#include "contract/IExport.h"
#include "contract/IExportTable.h"
#include "contract/IExportTableFactory.h"
#include "host/viewer/ModuleHost.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <memory>

namespace viewer {
namespace {

const QString kIdKey = QStringLiteral("id");
const QString kDisplayNameKey = QStringLiteral("displayName");

// The module's export row of the display name, in the language of a run
// without a window: the module's own English.
constexpr char kDisplayNameRow[] = "Display name:";

// A table that keeps the "Value" of the first row whose "Key" is the
// display name's, and writes nothing.
class DisplayNameTable : public exportReport::IExportTable {
public:
    // Every table from the finder writes into the finder's one string. Each table keeps its own
    // m_found, so a later table with the row overwrites what an earlier one set.
    explicit DisplayNameTable(QString& displayName)
        : m_displayName(displayName)
    {
    }
    // The last row has no following BeginRow, so it is checked here.
    ~DisplayNameTable() override { EndRow(); }

    void DeclareColumn(const std::string&, double, int) override { }
    // Each new row first settles the previous one.
    void BeginRow(double) override { EndRow(); }
    void WriteText(const std::string& column, const std::string& text) override
    {
        if (column == "Key")
            m_key = text;
        else if (column == "Value")
            m_value = text;
    }
    // Only the shown text counts; the link target is dropped.
    void WriteHyperlink(const std::string& column, const std::string&, const std::string& text) override
    {
        WriteText(column, text);
    }
    void WriteImage(const std::string&, const char*, std::size_t, const std::string&) override { }
    void WriteImageFile(const std::string&, const std::string&, const std::string&, const std::string&) override { }
    void EndRow() override
    {
        // The key must match exactly, including the colon.
        if (!m_found && m_key == kDisplayNameRow) {
            m_displayName = QString::fromStdString(m_value);
            m_found = true;
        }
        m_key.clear();
        m_value.clear();
    }

private:
    QString& m_displayName;
    std::string m_key;
    std::string m_value;
    bool m_found = false;
};

class DisplayNameFinder : public exportReport::IExportTableFactory {
public:
    std::shared_ptr<exportReport::IExportTable> CreateTable(const std::string&, int) override
    {
        return std::make_shared<DisplayNameTable>(displayName);
    }

    QString displayName;
};

}  // namespace

ProfileFacts ReadProfileFacts(ModuleHost& module)
{
    DisplayNameFinder finder;
    exportReport::ExportParams params;
    params.tableFactory = &finder;
    module.Exporter()->Export(params);
    const std::optional<core::ParseReadout> readout = module.Readout();
    // Without a readout the id is empty; the display name stays empty when no row matched.
    return { readout ? readout->profileId : QString(), finder.displayName };
}

QByteArray ToLine(const ProfileFacts& facts)
{
    const QJsonObject object { { kIdKey, facts.id }, { kDisplayNameKey, facts.displayName } };
    // The newline ends each record, so appended records stay one per line.
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

std::optional<ProfileFacts> FromLastLine(const QByteArray& text)
{
    // Trimming drops the final newline so last() is the final record: "a\nb\n" gives "b". Empty
    // text gives an empty line, which does not parse, so the result is none.
    const QByteArray line = text.trimmed().split('\n').last();
    const QJsonDocument document = QJsonDocument::fromJson(line);
    if (!document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    // Missing keys become empty strings.
    return ProfileFacts { object.value(kIdKey).toString(), object.value(kDisplayNameKey).toString() };
}

}  // namespace viewer
