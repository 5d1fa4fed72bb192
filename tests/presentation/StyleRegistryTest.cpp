/*
 * Tests the process-wide StyleRegistry. Load reads the group style sheets once and warns about any
 * sheet it cannot open. ApplyStyle sets a widget's style sheet to its group's sheet, or to the
 * extra text when the group has no sheet. For a non-negative class it also sets a dynamic string
 * property, named after the class, to "true" or "false". The registry keeps its loaded state
 * between tests, so the suite loads it once in SetUpTestSuite and every test relies on that load
 * having happened first.
 */
#include "presentation/widgets/StyleRegistry.h"

#include <QFile>
#include <QLabel>
#include <QStringList>
#include <QVariant>

#include <gtest/gtest.h>

namespace {

// Filled by RecordWarning only while SetUpTestSuite runs, then compared by the first test.
QStringList g_warnings;

void RecordWarning(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // Only warnings are kept. Other message types are dropped, not passed on.
    if (type == QtWarningMsg)
        g_warnings << message;
}

QString ResourceText(const QString& path)
{
    QFile file(path);
    // An unreadable resource gives an empty string, so a missing sheet compares equal to an empty
    // style sheet.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The registry is process-wide: the first test loads it with the warnings
// recorded, the later ones find it loaded.
class StyleRegistryTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        const QtMessageHandler previous = qInstallMessageHandler(RecordWarning);
        StyleRegistry::Instance().Load();
        // The second Load must do nothing: if it read the sheets again, each warning would be
        // recorded twice and the first test would fail.
        StyleRegistry::Instance().Load();
        // The previous handler is restored, so warnings from the tests themselves go to the normal
        // output.
        qInstallMessageHandler(previous);
    }
};

TEST_F(StyleRegistryTest, LoadsOnceAndWarnsOnlyAboutTheAbsentSheets)
{
    EXPECT_TRUE(StyleRegistry::Instance().IsLoaded());
    EXPECT_EQ(g_warnings,
        QStringList({ "Failed to load style sheet :/ViewBackupPageWidget.qss",
            "Failed to load style sheet :/AboutPage.qss" }));
    EXPECT_TRUE(StyleRegistry::Instance().Sheet(StyleRegistry::ViewBackupPageWidgetGroup).isEmpty());
    // Class names are looked up by number. 130 is the last number with a name, and 131 has none.
    EXPECT_EQ(StyleRegistry::Instance().ClassName(19), "font_bold");
    EXPECT_EQ(StyleRegistry::Instance().ClassName(130), "style_inactive");
    EXPECT_TRUE(StyleRegistry::Instance().ClassName(131).isEmpty());
}

TEST_F(StyleRegistryTest, BoldClassSetsPropertyAndWholeLabelSheet)
{
    QLabel label("x");
    const QFont before = label.font();
    ASSERT_FALSE(before.bold());
    StyleRegistry::Instance().ApplyStyle(StyleRegistry::LabelGroup, 19, &label);
    // The property holds the QString "true", not a bool. After polishing, the Label sheet's rules
    // make the font bold.
    EXPECT_EQ(label.property("font_bold").toString(), "true");
    EXPECT_EQ(label.property("font_bold").userType(), QMetaType::QString);
    EXPECT_EQ(label.styleSheet(), ResourceText(":/Label.qss"));
    // Style sheets take effect only on polish, so ensurePolished is needed before the font is
    // read.
    label.ensurePolished();
    EXPECT_TRUE(label.font().bold());
}

TEST_F(StyleRegistryTest, NegativeClassSetsOnlyTheSheet)
{
    QLabel label;
    StyleRegistry::Instance().ApplyStyle(StyleRegistry::TextEditGroup, -1, &label);
    EXPECT_TRUE(label.dynamicPropertyNames().isEmpty());
    EXPECT_EQ(label.styleSheet(), ResourceText(":/TextEdit.qss"));
}

TEST_F(StyleRegistryTest, ClassesAccumulateAndRepeatOnce)
{
    QLabel label;
    auto& registry = StyleRegistry::Instance();
    registry.ApplyStyle(StyleRegistry::LabelGroup, StyleRegistry::font_large, &label);
    // Applying the same class twice adds no second property, and the property names stay in the
    // order they were first set.
    registry.ApplyStyle(StyleRegistry::LabelGroup, StyleRegistry::font_large, &label);
    registry.ApplyStyle(StyleRegistry::LabelGroup, StyleRegistry::foreground_red, &label);
    EXPECT_EQ(label.dynamicPropertyNames(), QList<QByteArray>({ "font_large", "foreground_red" }));
    EXPECT_EQ(label.property("font_large").toString(), "true");
    label.ensurePolished();
    EXPECT_EQ(label.font().pixelSize(), 16);
    EXPECT_EQ(label.palette().color(QPalette::WindowText), QColor(190, 30, 45));

    // A final argument of false sets the property to "false" rather than removing it.
    registry.ApplyStyle(StyleRegistry::LabelGroup, StyleRegistry::font_large, &label, {}, false);
    EXPECT_EQ(label.property("font_large").toString(), "false");
}

TEST_F(StyleRegistryTest, GroupWithoutSheetGivesOnlyTheExtraText)
{
    const QString extra = "QLabel { margin: 1px; }";
    // None of these groups has a sheet, so the style sheet is exactly the extra text.
    for (int group : { -1, 16, 29, 1000 }) {
        QLabel label;
        StyleRegistry::Instance().ApplyStyle(group, StyleRegistry::common, &label, extra);
        EXPECT_EQ(label.styleSheet(), extra) << group;
    }
}

}  // namespace
