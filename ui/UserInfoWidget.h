#pragma once

#include "contract/CategoryViewBase.h"
#include "contract/IExportButtonWidget.h"

class QHBoxLayout;
class QVBoxLayout;

namespace userinfo {
class IUserInfoPresenter;
}

namespace userinfo::ui {

class UserInfoDetailWidget;

// The category view of the profile: the detail page, filled once from the
// presenter's record, with the export button under the avatar.
class UserInfoWidget : public core::CategoryViewBase, public pluginGui::IExportButtonWidget {
    Q_OBJECT
    Q_INTERFACES(pluginGui::IExportButtonWidget)

public:
    // downloadFolder: the download the profile comes from, which the view
    // never writes to; document: the profile document the values come
    // from, which the view only reads. Each is empty when not known.
    UserInfoWidget(IUserInfoPresenter* presenter, QWidget* parent, const QString& downloadFolder = QString(),
        const QString& document = QString());

    void BeforeHandOver() override { }
    pluginGui::ExportButton* GetExportButton() override { return m_exportButton; }

protected:
    void DoAboutToShutdown() override;

private:
    void SetupForm();

    IUserInfoPresenter* m_presenter;
    QHBoxLayout* layoutUserInfoWidgetMain = nullptr;
    QVBoxLayout* layoutUserInfoWidget = nullptr;
    UserInfoDetailWidget* m_detailWidget = nullptr;
    pluginGui::ExportButton* m_exportButton = nullptr;
};

}  // namespace userinfo::ui
