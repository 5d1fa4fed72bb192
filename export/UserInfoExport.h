#pragma once

#include "contract/IExportTable.h"
#include "profile/UserInfoDetailBase.h"

#include <functional>
#include <string>

namespace userinfo {

// Writes the profile into a spreadsheet table, one row per field that has a
// value: its caption in the "Key" column, the value in the "Value" column.
class UserInfoExport : private UserInfoDetailBase {
public:
    // The table stays the caller's.
    explicit UserInfoExport(exportReport::IExportTable* table);

    void Write(const UserInfoView& record);

protected:
    void AddEmails(const std::vector<UserInfoView::Email>& emails) override;
    void AddPlacesLived(const std::vector<UserInfoView::Place>& places) override;
    void InsertImage(const std::vector<char>& avatar, int size, const QString& id, const UserInfoView::Flag& isDefault,
        QWidget* context) override;
    void AddRow(const QString& label, const QString& value, const QString& link, const QString& picturePath,
        bool flag, const UserInfoView::Source& source) override;
    void AddText(const QString& label, const QString& text, const UserInfoView::Source& source) override;
    void AddSpacer(int height, bool add) override;
    bool IsLastRowSpacer() const override;

private:
    // One row: the key as text, then writeValue fills the value column.
    void WriteRow(const std::string& key, const std::function<void()>& writeValue);

    exportReport::IExportTable* m_table;
};

}  // namespace userinfo
