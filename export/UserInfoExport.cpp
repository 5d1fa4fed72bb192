/*
 * Fills a spreadsheet table from a profile by implementing the row callbacks of
 * UserInfoDetailBase. Write hands the record to the base's Fill with no widget context. Each
 * callback skips empty values and sends the rest through WriteRow. WriteRow tells the listener the
 * row's source and then writes a key cell and a value cell. Spacers are dropped, so the table
 * never reports one as its last row.
 */
#include "export/UserInfoExport.h"

#include "common/Translation.h"
#include "export/LinkRow.h"
#include "logging/Log.h"

namespace userinfo {
namespace {

// Both columns are declared again on every row with the same width and flag, just before their
// cell is written.
const std::string kKeyColumn = "Key";
const std::string kValueColumn = "Value";
constexpr double kRowHeight = 17.0;
constexpr double kColumnWidth = 30.0;
constexpr int kColumnFlag = 1;

}  // namespace

UserInfoExport::UserInfoExport(exportReport::IExportTable* table, RowSourceListener listener)
    : m_table(table)
    , m_listener(std::move(listener))
{
}

void UserInfoExport::Write(const UserInfoView& record)
{
    Fill(&record, nullptr);
}

void UserInfoExport::AddEmails(const std::vector<UserInfoView::Email>& emails)
{
    // AddRow leaves out the empty ones.
    const QString title = QString::fromStdString(GetEmailsTitle());
    for (const auto& email : emails)
        AddRow(title, email.value, {}, {}, true, email.source);
}

void UserInfoExport::AddPlacesLived(const std::vector<UserInfoView::Place>& places)
{
    const QString title = QString::fromStdString(GetPlacesLivedTitle());
    for (const auto& place : places)
        AddRow(title, place.value, {}, {}, true, place.source);
}

// Size and id are not used here; the bytes always go into the table as a ".png" image, and a
// default-avatar row follows only when that flag is present.
void UserInfoExport::InsertImage(
    const std::vector<char>& avatar, int, const QString&, const UserInfoView::Flag& isDefault, QWidget*)
{
    if (!avatar.empty()) {
        WriteRow(
            GetPictureTitle(), {}, [&] { m_table->WriteImage(kValueColumn, avatar.data(), avatar.size(), ".png"); });
        if (isDefault.present)
            AddRow(
                QString::fromStdString(GetDefaultAvatarTitle()), FlagText(isDefault), {}, {}, true, isDefault.source);
    } else {
        // Without bytes, the picture row holds a translated message with an empty source instead,
        // and a warning is logged.
        AddRow(QString::fromStdString(GetPictureTitle()), cmn::Tr(QT_TRANSLATE_NOOP("cmn", "Cannot save picture")), {},
            {}, true, {});
        LOG_AT(plog::warning, "userinfo::UserInfoExport::InsertImage", 39) << "Cannot save picture";
    }
}

// Picks one of three value writers: a profile label gets its value as a bare hyperlink, a value
// with a non-empty link that differs from it gets a hyperlink shown as the value, and anything
// else is plain text; value "Ann" with link "Ann" is therefore written as text.
void UserInfoExport::AddRow(const QString& label, const QString& value, const QString& link, const QString& picturePath,
    bool, const UserInfoView::Source& source)
{
    if (!value.isEmpty()) {
        const std::string key = label.toUtf8().toStdString();
        const std::string text = value.toUtf8().toStdString();
        if (IsProfileLabel(label)) {
            WriteRow(key, source, [&] { m_table->WriteHyperlink(kValueColumn, text, {}); });
        } else if (ShowsLinkUnderOtherText(value, link)) {
            const std::string target = link.toUtf8().toStdString();
            WriteRow(key, source, [&] { m_table->WriteHyperlink(kValueColumn, target, text); });
        } else {
            WriteRow(key, source, [&] { m_table->WriteText(kValueColumn, text); });
        }
    }
    // A picture path adds its own picture row after the value row, with an empty source, even when
    // the value was empty and wrote no row.
    if (!picturePath.isEmpty()) {
        const std::string path = picturePath.toUtf8().toStdString();
        WriteRow(GetPictureTitle(), {}, [&] { m_table->WriteImageFile(kValueColumn, {}, path, {}); });
    }
}

// Unlike AddRow, the text is always written plain, never as a link.
void UserInfoExport::AddText(const QString& label, const QString& text, const UserInfoView::Source& source)
{
    if (text.isEmpty())
        return;
    const std::string value = text.toUtf8().toStdString();
    WriteRow(label.toUtf8().toStdString(), source, [&] { m_table->WriteText(kValueColumn, value); });
}

// A table has no spacers, and IsLastRowSpacer answers false to match.
void UserInfoExport::AddSpacer(int, bool) { }

bool UserInfoExport::IsLastRowSpacer() const
{
    return false;
}

void UserInfoExport::WriteRow(
    const std::string& key, const UserInfoView::Source& source, const std::function<void()>& writeValue)
{
    // The listener hears the source before any cell of the row exists, so it can pair the source
    // with the row about to be written.
    if (m_listener)
        m_listener(source);
    m_table->BeginRow(kRowHeight);
    m_table->DeclareColumn(kKeyColumn, kColumnWidth, kColumnFlag);
    m_table->WriteText(kKeyColumn, key);
    m_table->DeclareColumn(kValueColumn, kColumnWidth, kColumnFlag);
    // The value callback runs between the column declaration and EndRow, so its cell lands in the
    // same row as the key.
    writeValue();
    m_table->EndRow();
}

}  // namespace userinfo
