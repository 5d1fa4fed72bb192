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
    // Hears each row's source just before the row is written; the picture's
    // is empty, as is that of a row the document does not give.
    using RowSourceListener = std::function<void(const UserInfoView::Source&)>;

    // The table stays the caller's.
    explicit UserInfoExport(exportReport::IExportTable* table, RowSourceListener listener = {});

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
    // One row: the key as text, then writeValue fills the value column.
    void WriteRow(const std::string& key, const UserInfoView::Source& source, const std::function<void()>& writeValue);

    exportReport::IExportTable* m_table;
    RowSourceListener m_listener;
};

}  // namespace userinfo
