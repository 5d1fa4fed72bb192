#pragma once

#include "contract/IReportWriter.h"
#include "profile/UserInfoDetailBase.h"

namespace userinfo {

// Writes the profile as the items of a report section, one per field that
// has a value.
class UserInfoReportSaver : private UserInfoDetailBase {
public:
    // The report stays the caller's.
    explicit UserInfoReportSaver(exportReport::IReportWriter* report);

    void Write(const UserInfoView& record);

protected:
    void AddEmails(const std::vector<UserInfoView::Email>& emails) override;
    void AddPlacesLived(const std::vector<UserInfoView::Place>& places) override;
    void InsertImage(const std::vector<char>& avatar, int size, const QString& id, const UserInfoView::Flag& isDefault,
        QWidget* context) override;
    void AddRow(const QString& label, const QString& value, const QString& link, const QString& picturePath, bool flag,
        const UserInfoView::Source& source) override;
    void AddText(const QString& label, const QString& text, const UserInfoView::Source& source) override;
    void AddSpacer(int height, bool add) override;
    bool IsLastRowSpacer() const override;

private:
    exportReport::IReportWriter* m_report;
};

}  // namespace userinfo
