// The host finds a category's export side, and a view's export button, by the
// interface identities alone.

#include "contract/ExportParams.h"
#include "contract/IExport.h"
#include "contract/IExportButtonFormat.h"
#include "contract/IExportButtonWidget.h"
#include "contract/IReport.h"
#include "contract/ReportParams.h"
#include "ui/ExportButton.h"

#include <QObject>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Exposes three export interfaces through Q_INTERFACES so that qobject_cast finds each one; empty
// bodies suffice, since only the casts are tested.
class ExportingCategory : public QObject,
                          public exportReport::IReport,
                          public exportReport::IExport,
                          public exportReport::IExportButtonFormat {
    Q_OBJECT
    Q_INTERFACES(exportReport::IReport exportReport::IExport exportReport::IExportButtonFormat)

public:
    void SaveReport(exportReport::ReportParams&) override { }
    void Export(exportReport::ExportParams&) override { }
    QString GetFileFilter() const override { return {}; }
    QWidget* GetExportButtonWidget() const override { return nullptr; }
};

class ViewWithExportButton : public QWidget, public pluginGui::IExportButtonWidget {
    Q_OBJECT
    Q_INTERFACES(pluginGui::IExportButtonWidget)

public:
    pluginGui::ExportButton* GetExportButton() override { return m_button; }

private:
    // Created with the view as parent, which the last test checks through the interface.
    pluginGui::ExportButton* m_button = new pluginGui::ExportButton(this);
};

// Pins each identity string exactly, so a changed string fails here rather than leaving a host
// unable to find the interface.
TEST(ExportInterfacesTest, IdentitiesAreTheHostsNames)
{
    EXPECT_STREQ(qobject_interface_iid<exportReport::IReport*>(), "exportReport.IReport");
    EXPECT_STREQ(qobject_interface_iid<exportReport::IExport*>(), "exportReport.IExport");
    EXPECT_STREQ(qobject_interface_iid<exportReport::IExportButtonFormat*>(), "exportReport.IExportButtonFormat");
    EXPECT_STREQ(qobject_interface_iid<pluginGui::IExportButtonWidget*>(), "orb.pluginGui.IExportButtonWidget");
}

TEST(ExportInterfacesTest, CategoryAnswersEachIdentityWithItsSide)
{
    ExportingCategory category;
    QObject* object = &category;
    // qobject_cast must give the same address as a static_cast to that base, so the host reaches
    // the right part of the multiply inherited object.
    EXPECT_EQ(qobject_cast<exportReport::IReport*>(object), static_cast<exportReport::IReport*>(&category));
    EXPECT_EQ(qobject_cast<exportReport::IExport*>(object), static_cast<exportReport::IExport*>(&category));
    EXPECT_EQ(qobject_cast<exportReport::IExportButtonFormat*>(object),
        static_cast<exportReport::IExportButtonFormat*>(&category));

    QObject plain;
    // A plain QObject declares none of the interfaces, so the cast gives null.
    EXPECT_EQ(qobject_cast<exportReport::IExport*>(&plain), nullptr);
}

TEST(ExportInterfacesTest, HostReachesTheButtonThroughTheView)
{
    ViewWithExportButton view;
    QWidget* widget = &view;
    auto* buttonSide = qobject_cast<pluginGui::IExportButtonWidget*>(widget);
    ASSERT_NE(buttonSide, nullptr);
    // Looking up the interface's class name with qt_metacast must give the same pointer as
    // qobject_cast.
    EXPECT_EQ(widget->qt_metacast("pluginGui::IExportButtonWidget"), buttonSide);
    EXPECT_EQ(buttonSide->GetExportButton()->parent(), &view);
}

}  // namespace

#include "ExportInterfacesTest.moc"
