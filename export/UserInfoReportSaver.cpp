/*
 * Writes a profile into a report section through IReportWriter, using the same UserInfoDetailBase
 * callbacks as the table export. Write hands the record to the base's Fill. Each callback turns a
 * non-empty value into a text field, a hyperlink or an image item. There is no row listener, and
 * row sources are ignored.
 */
#include "export/UserInfoReportSaver.h"

#include "common/Translation.h"
#include "export/LinkRow.h"
#include "logging/Log.h"

#include <boost/filesystem/path.hpp>

namespace userinfo {
namespace {

// The extension of the file name that ends the name, dot included; empty without one.
std::string FileExtension(const QString& name)
{
    // For example, "avatar.jpg" gives ".jpg" and "avatar" gives an empty string; only the last dot
    // counts, so "a.tar.gz" gives ".gz".
    return boost::filesystem::path(name.toUtf8().toStdString()).extension().string();
}

}  // namespace

UserInfoReportSaver::UserInfoReportSaver(exportReport::IReportWriter* report)
    : m_report(report)
{
}

void UserInfoReportSaver::Write(const UserInfoView& record)
{
    Fill(&record, nullptr);
}

void UserInfoReportSaver::AddEmails(const std::vector<UserInfoView::Email>& emails)
{
    // The title is read once for all entries; empty addresses are dropped here, before they reach
    // the writer.
    const std::string title = GetEmailsTitle();
    for (const auto& email : emails) {
        if (!email.value.isEmpty())
            m_report->AddField(title, email.value.toUtf8().toStdString());
    }
}

void UserInfoReportSaver::AddPlacesLived(const std::vector<UserInfoView::Place>& places)
{
    const std::string title = GetPlacesLivedTitle();
    for (const auto& place : places) {
        if (!place.value.isEmpty())
            m_report->AddField(title, place.value.toUtf8().toStdString());
    }
}

void UserInfoReportSaver::InsertImage(
    const std::vector<char>& avatar, int, const QString& id, const UserInfoView::Flag& isDefault, QWidget*)
{
    if (!avatar.empty()) {
        // The image's type is taken from the extension of the id, not from its bytes; an id
        // without one passes an empty extension.
        m_report->AddImage(GetPictureTitle(), avatar.data(), avatar.size(), FileExtension(id));
        if (isDefault.present)
            AddRow(
                QString::fromStdString(GetDefaultAvatarTitle()), FlagText(isDefault), {}, {}, true, isDefault.source);
    } else {
        // Without bytes, the picture item becomes a translated text field with an empty source,
        // and a warning is logged.
        AddRow(QString::fromStdString(GetPictureTitle()), cmn::Tr(QT_TRANSLATE_NOOP("cmn", "Cann't save picture")), {},
            {}, true, {});
        LOG_AT(plog::warning, "userinfo::UserInfoReportSaver::InsertImage", 28) << "Cann't save picture";
    }
}

// The same three-way choice as the table export: a profile label becomes a bare hyperlink, a link
// that is non-empty and differs from the value becomes a hyperlink captioned by the value, and
// anything else becomes a plain field.
void UserInfoReportSaver::AddRow(const QString& label, const QString& value, const QString& link,
    const QString& picturePath, bool, const UserInfoView::Source&)
{
    if (!value.isEmpty()) {
        const std::string key = label.toUtf8().toStdString();
        if (IsProfileLabel(label))
            m_report->AddHyperlink(key, value.toUtf8().toStdString(), {});
        else if (ShowsLinkUnderOtherText(value, link))
            m_report->AddHyperlink(key, link.toUtf8().toStdString(), value.toUtf8().toStdString());
        else
            m_report->AddField(key, value.toUtf8().toStdString());
    }
    // The picture file is added as its own item whether or not the value above was empty.
    if (!picturePath.isEmpty())
        m_report->AddImageFile(GetPictureTitle(), {}, picturePath.toUtf8().toStdString());
}

void UserInfoReportSaver::AddText(const QString& label, const QString& text, const UserInfoView::Source&)
{
    if (!text.isEmpty())
        m_report->AddField(label.toUtf8().toStdString(), text.toUtf8().toStdString());
}

// A report section has no spacers, and IsLastRowSpacer answers false to match.
void UserInfoReportSaver::AddSpacer(int, bool) { }

bool UserInfoReportSaver::IsLastRowSpacer() const
{
    return false;
}

}  // namespace userinfo
