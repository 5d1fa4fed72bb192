#pragma once

#include "profile/UserInfoDetailBase.h"

#include <QWidget>

#include <memory>

class QHBoxLayout;
class QLayout;
class QScrollArea;
class QVBoxLayout;

namespace userinfo::ui {

class DetailCellFactory;
class FluidFormLayout;

// The scrolling page of the profile: the avatar centred on top, then one
// caption/value row per field that has a value. The detail walk fills it
// once through the sink operations.
class UserInfoDetailWidget : public QWidget, public UserInfoDetailBase {
    Q_OBJECT

public:
    // The avatar's "Save..." never writes into downloadFolder.
    explicit UserInfoDetailWidget(QWidget* parent, const QString& downloadFolder = QString());
    ~UserInfoDetailWidget() override;

protected:
    void AddEmails(const std::vector<UserInfoView::Email>& emails) override;
    void AddPlacesLived(const std::vector<UserInfoView::Place>& places) override;
    void InsertImage(const std::vector<char>& avatar, int size, const QString& id, const UserInfoView::Flag& isDefault,
        QWidget* context) override;
    void AddRow(const QString& label, const QString& value, const QString& link, const QString& picturePath,
        bool bold) override;
    void AddText(const QString& label, const QString& text) override;
    void AddSpacer(int height, bool add) override;
    bool IsLastRowSpacer() const override;

private:
    void SetupForm();
    // Adds the row when both halves exist, else deletes whichever exists.
    void AppendRowOrDiscard(QLayout* caption, QLayout* value);

    QHBoxLayout* layoutUserInfoDetailWidget = nullptr;
    QVBoxLayout* layoutDetails = nullptr;
    QScrollArea* scrollAreaUserInfo = nullptr;
    QWidget* scrollAreaWidgetUserInfo = nullptr;
    FluidFormLayout* m_form = nullptr;
    std::unique_ptr<DetailCellFactory> m_cells;
    QString m_downloadFolder;
};

}  // namespace userinfo::ui
