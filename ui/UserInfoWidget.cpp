/*
 * Builds the profile's category view: a margined horizontal layout holding one vertical column,
 * into which the constructor puts a single detail page filled from the presenter's record.
 * SetupForm has to run first, because it creates the column the page is added to. At shutdown the
 * export button is only hidden.
 */
#include "ui/UserInfoWidget.h"

#include "profile/IUserInfoPresenter.h"
#include "ui/ExportButton.h"
#include "ui/UserInfoDetailWidget.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace userinfo::ui {

UserInfoWidget::UserInfoWidget(
    IUserInfoPresenter* presenter, QWidget* parent, const QString& downloadFolder, const QString& document)
    : core::CategoryViewBase(parent)
    , m_presenter(presenter)
    , m_exportButton(new pluginGui::ExportButton(this))
{
    SetupForm();
    // The record's documentText goes with the document path, so the page's sources can use the
    // text the parse read.
    m_detailWidget = new UserInfoDetailWidget(this, downloadFolder, document, m_presenter->GetUserInfo().documentText);
    m_detailWidget->Fill(&m_presenter->GetUserInfo(), m_exportButton);
    layoutUserInfoWidget->addWidget(m_detailWidget);
}

void UserInfoWidget::SetupForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("UserInfoWidget"));
    resize(640, 480);
    layoutUserInfoWidgetMain = new QHBoxLayout(this);
    layoutUserInfoWidgetMain->setObjectName(QStringLiteral("layoutUserInfoWidgetMain"));
    layoutUserInfoWidgetMain->setSpacing(0);
    // Margins are left, top, right, bottom, so the bottom edge gets twice the space of the others.
    layoutUserInfoWidgetMain->setContentsMargins(40, 40, 40, 80);
    layoutUserInfoWidget = new QVBoxLayout;
    layoutUserInfoWidget->setObjectName(QStringLiteral("layoutUserInfoWidget"));
    layoutUserInfoWidget->setSpacing(0);
    layoutUserInfoWidgetMain->addLayout(layoutUserInfoWidget);
    QMetaObject::connectSlotsByName(this);
}

void UserInfoWidget::DoAboutToShutdown()
{
    m_exportButton->hide();
}

}  // namespace userinfo::ui
