/*
 * Tests the process-wide StyleRegistry. It loads sheets once, and ApplyStyle puts a group's sheet
 * and a class's dynamic property on a widget; the tests also check what each class rule visibly
 * changes after polishing. SetUpTestSuite calls Load twice under a handler that keeps only
 * warnings. The first test can then show that the second Load adds no warnings.
 * PageRulesTakeEffect is table-driven: each case measures one widget value through a Probe
 * function, first on an unstyled widget and then on a styled one. The last test checks that every
 * file named by url(...) in any group's sheet exists.
 */
#include "ui/StyleRegistry.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStringList>
#include <QTextEdit>
#include <QToolButton>
#include <QVariant>

#include <memory>

#include <gtest/gtest.h>

namespace {

QStringList g_warnings;

void RecordWarning(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // Only warnings are kept, so debug and info output from loading cannot change the expected
    // list.
    if (type == QtWarningMsg)
        g_warnings << message;
}

QString ResourceText(const QString& path)
{
    QFile file(path);
    // An unreadable resource gives an empty string, which can only match a widget whose sheet is
    // empty.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The registry is process-wide: the first test loads it with the warnings
// recorded, the later ones find it loaded.
class StyleRegistryTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // qInstallMessageHandler returns the handler it replaces. That handler is put back at
        // once, so warnings from the tests themselves are not recorded.
        const QtMessageHandler previous = qInstallMessageHandler(RecordWarning);
        StyleRegistry::Instance().Load();
        StyleRegistry::Instance().Load();
        qInstallMessageHandler(previous);
    }
};

TEST_F(StyleRegistryTest, LoadsOnceAndWarnsOnlyAboutTheAbsentSheets)
{
    EXPECT_TRUE(StyleRegistry::Instance().IsLoaded());
    EXPECT_EQ(g_warnings,
        QStringList(
            { "Failed to load style sheet :/ViewBackupPageWidget.qss", "Failed to load style sheet :/AboutPage.qss" }));
    EXPECT_TRUE(StyleRegistry::Instance().Sheet(StyleRegistry::ViewBackupPageWidgetGroup).isEmpty());
    // Class numbers map to names; 131 lies past the named classes and gives an empty name.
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
    EXPECT_EQ(label.property("font_bold").toString(), "true");
    // The property is stored as the text "true", not as a bool, so both its type and its text are
    // checked.
    EXPECT_EQ(label.property("font_bold").userType(), QMetaType::QString);
    // The widget receives the group's whole sheet, not just the rule for the class.
    EXPECT_EQ(label.styleSheet(), ResourceText(":/Label.qss"));
    label.ensurePolished();
    // The bold rule only shows in the font after ensurePolished applies the sheet.
    EXPECT_TRUE(label.font().bold());
}

TEST_F(StyleRegistryTest, NegativeClassSetsOnlyTheSheet)
{
    QLabel label;
    // A class of -1 sets no property, and the group's sheet is set even on a widget of another
    // type.
    StyleRegistry::Instance().ApplyStyle(StyleRegistry::TextEditGroup, -1, &label);
    EXPECT_TRUE(label.dynamicPropertyNames().isEmpty());
    EXPECT_EQ(label.styleSheet(), ResourceText(":/TextEdit.qss"));
}

TEST_F(StyleRegistryTest, ClassesAccumulateAndRepeatOnce)
{
    QLabel label;
    auto& registry = StyleRegistry::Instance();
    registry.ApplyStyle(StyleRegistry::LabelGroup, StyleRegistry::font_large, &label);
    // The repeated class leaves a single property. The name list keeps the order in which classes
    // were first applied.
    registry.ApplyStyle(StyleRegistry::LabelGroup, StyleRegistry::font_large, &label);
    registry.ApplyStyle(StyleRegistry::LabelGroup, StyleRegistry::foreground_red, &label);
    EXPECT_EQ(label.dynamicPropertyNames(), QList<QByteArray>({ "font_large", "foreground_red" }));
    EXPECT_EQ(label.property("font_large").toString(), "true");
    label.ensurePolished();
    EXPECT_EQ(label.font().pixelSize(), 16);
    EXPECT_EQ(label.palette().color(QPalette::WindowText), QColor(190, 30, 45));

    // With the last argument false, the property is set to "false" rather than removed; {} leaves
    // the extra text empty.
    registry.ApplyStyle(StyleRegistry::LabelGroup, StyleRegistry::font_large, &label, {}, false);
    EXPECT_EQ(label.property("font_large").toString(), "false");
}

TEST_F(StyleRegistryTest, GroupWithoutSheetGivesOnlyTheExtraText)
{
    const QString extra = "QLabel { margin: 1px; }";
    // None of these group numbers has a sheet, so the widget's sheet is exactly the extra text.
    for (int group : { -1, 16, 29, 1000 }) {
        QLabel label;
        StyleRegistry::Instance().ApplyStyle(group, StyleRegistry::common, &label, extra);
        EXPECT_EQ(label.styleSheet(), extra) << group;
    }
}

// What the rules of the category page's sheets do to a polished widget.
enum class Kind { Label, TextEdit, PushButton, ToolButton, Menu, VerticalScrollBar };

std::unique_ptr<QWidget> MakeWidget(Kind kind)
{
    switch (kind) {
    case Kind::Label: return std::make_unique<QLabel>("x");
    case Kind::TextEdit: return std::make_unique<QTextEdit>();
    case Kind::PushButton: return std::make_unique<QPushButton>("x");
    case Kind::ToolButton: return std::make_unique<QToolButton>();
    case Kind::Menu: return std::make_unique<QMenu>();
    case Kind::VerticalScrollBar: return std::make_unique<QScrollBar>(Qt::Vertical);
    }
    // Reached only for a value outside the enumeration.
    return nullptr;
}

using Probe = QVariant (*)(QWidget&);
QVariant FontPixels(QWidget& widget)
{
    return widget.font().pixelSize();
}
QVariant Bold(QWidget& widget)
{
    return widget.font().bold();
}
QVariant FrameWidth(QWidget& widget)
{
    // The cast holds only for frame widgets; the table uses this probe with a QTextEdit only.
    return static_cast<QFrame&>(widget).frameWidth();
}
QVariant WidthHint(QWidget& widget)
{
    return widget.sizeHint().width();
}
// Fixing the role as a template argument makes each instantiation a plain function that fits
// Probe.
template <QPalette::ColorRole role> QVariant Colour(QWidget& widget)
{
    return widget.palette().color(role);
}

TEST_F(StyleRegistryTest, PageRulesTakeEffect)
{
    const QColor darkGray(65, 64, 66);
    const QColor buttonGray(128, 129, 132);
    const QColor white(Qt::white);
    const struct {
        const char* rule;
        int group;
        int styleClass;
        Kind kind;
        Probe probe;
        QVariant expected;
    } cases[] = {
        { "label 12 px", StyleRegistry::LabelGroup, StyleRegistry::font_pre_small, Kind::Label, FontPixels, 12 },
        { "label 16 px", StyleRegistry::LabelGroup, StyleRegistry::font_large, Kind::Label, FontPixels, 16 },
        { "label bold", StyleRegistry::LabelGroup, StyleRegistry::font_bold, Kind::Label, Bold, true },
        { "label dark gray", StyleRegistry::LabelGroup, StyleRegistry::foreground_gray_dark, Kind::Label,
            Colour<QPalette::WindowText>, darkGray },
        { "label middle gray", StyleRegistry::LabelGroup, StyleRegistry::foreground_gray_post_middle, Kind::Label,
            Colour<QPalette::WindowText>, QColor(146, 148, 151) },
        { "label red", StyleRegistry::LabelGroup, StyleRegistry::foreground_red, Kind::Label,
            Colour<QPalette::WindowText>, QColor(190, 30, 45) },
        { "text dark gray", StyleRegistry::TextEditGroup, StyleRegistry::foreground_gray_dark, Kind::TextEdit,
            Colour<QPalette::Text>, darkGray },
        { "text 16 px", StyleRegistry::TextEditGroup, StyleRegistry::font_large, Kind::TextEdit, FontPixels, 16 },
        { "text without border", StyleRegistry::TextEditGroup, StyleRegistry::border_none, Kind::TextEdit, FrameWidth,
            0 },
        { "save button gray", StyleRegistry::ButtonGroup, StyleRegistry::background_gray, Kind::PushButton,
            Colour<QPalette::Button>, buttonGray },
        { "save button white text", StyleRegistry::ButtonGroup, StyleRegistry::background_gray, Kind::PushButton,
            Colour<QPalette::ButtonText>, white },
        { "save button 12 px", StyleRegistry::ButtonGroup, StyleRegistry::background_gray, Kind::PushButton, FontPixels,
            12 },
        { "export button gray", StyleRegistry::ToolButtonGroup, StyleRegistry::export_button, Kind::ToolButton,
            Colour<QPalette::Button>, buttonGray },
        { "export button white text", StyleRegistry::ToolButtonGroup, StyleRegistry::export_button, Kind::ToolButton,
            Colour<QPalette::ButtonText>, white },
        { "export button 12 px", StyleRegistry::ToolButtonGroup, StyleRegistry::export_button, Kind::ToolButton,
            FontPixels, 12 },
        { "export menu transparent", StyleRegistry::MenuGroup, StyleRegistry::export_button, Kind::Menu,
            Colour<QPalette::Window>, QColor(Qt::transparent) },
        { "scroll bar 16 px", StyleRegistry::VerticalScrollBarGroup, -1, Kind::VerticalScrollBar, WidthHint, 16 },
        { "slim scroll bar 8 px", StyleRegistry::VerticalScrollBarGroup, StyleRegistry::scroll_bar_slim,
            Kind::VerticalScrollBar, WidthHint, 8 },
    };
    for (const auto& c : cases) {
        const std::unique_ptr<QWidget> plain = MakeWidget(c.kind);
        plain->ensurePolished();
        // The plain widget must differ first, otherwise a case would pass even if the sheet did
        // nothing.
        EXPECT_NE(c.probe(*plain), c.expected) << c.rule << " holds without the sheet";

        const std::unique_ptr<QWidget> widget = MakeWidget(c.kind);
        // The sheet is set before polishing, because the rules take effect when ensurePolished
        // runs.
        StyleRegistry::Instance().ApplyStyle(c.group, c.styleClass, widget.get());
        widget->ensurePolished();
        EXPECT_EQ(c.probe(*widget), c.expected) << c.rule;
    }
}

// The export menu's items: the class goes on the item widget, whose label
// inherits the sheet, or on the label itself.
TEST_F(StyleRegistryTest, ExportMenuItemLabelIsWhiteAt12Pixels)
{
    QWidget item;
    auto* inner = new QLabel("x", &item);
    QLabel alone("x");
    // For the item, the class goes on the parent widget, and its child label picks up the sheet
    // through the parent. The separate label receives the class directly.
    StyleRegistry::Instance().ApplyStyle(StyleRegistry::WidgetGroup, StyleRegistry::export_button, &item);
    StyleRegistry::Instance().ApplyStyle(StyleRegistry::WidgetGroup, StyleRegistry::export_button, &alone);
    for (QLabel* label : { inner, &alone }) {
        label->ensurePolished();
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::white));
        EXPECT_EQ(label->font().pixelSize(), 12);
    }
}

TEST_F(StyleRegistryTest, ImagesNamedInTheSheetsExist)
{
    // Capture group 1 is the text between the parentheses, used as a path without change.
    static const QRegularExpression url(QStringLiteral("url\\(([^)]+)\\)"));
    int images = 0;
    for (int group = 0; group < StyleRegistry::GroupCount; ++group) {
        auto it = url.globalMatch(StyleRegistry::Instance().Sheet(group));
        while (it.hasNext()) {
            const QString path = it.next().captured(1);
            ++images;
            EXPECT_TRUE(QFileInfo::exists(path)) << group << " " << qPrintable(path);
        }
    }
    // Guards against the pattern matching nothing, which would let the loop pass vacuously.
    EXPECT_GT(images, 0);
}

}  // namespace
