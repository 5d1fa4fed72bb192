/*
 * Implements the style registry, a singleton built on first use. It reads one style sheet per
 * widget group from the shared resources and gives each style class a property name. The two
 * tables below are indexed by the Group and Class enums and are checked against their counts at
 * compile time. Load fills both maps once. ApplyStyle loads on demand, sets the class as a dynamic
 * property and installs the group's sheet, while SetClass only sets the property.
 */
#include "ui/StyleRegistry.h"

#include <QFile>
#include <QVariant>
#include <QWidget>
#include <QtGlobal>

#include <iterator>

// The shared resource tree with the sheets, fonts and images; the registry
// makes sure it is registered before it reads from it.
static void InitCommonResources()
{
    // Q_INIT_RESOURCE cannot be used inside a namespace, so this call sits in a function at global
    // scope.
    Q_INIT_RESOURCE(CommonResources);
}

namespace {

// Sheet of each group, by group number; null where the group has none.
const char* const kSheets[] = {
    ":/Widget.qss",
    ":/Button.qss",
    ":/Table.qss",
    ":/TableWidget.qss",
    ":/HeaderView.qss",
    ":/ScrollBar.qss",
    ":/VerticalScrollBar.qss",
    ":/HorizontalScrollBar.qss",
    ":/Label.qss",
    ":/TextEdit.qss",
    ":/CheckBox.qss",
    ":/CheckBoxIndicators.qss",
    ":/ComboBox.qss",
    ":/ListWidget.qss",
    ":/DisplayedModeWidget.qss",
    ":/ViewBackupPageWidget.qss",
    nullptr,
    ":/ArrowSelectedListWidget.qss",
    ":/AboutPage.qss",
    ":/SelectedItemColor.qss",
    ":/AbstractScrollArea.qss",
    ":/ProgressBar.qss",
    ":/WPNotesTreeView.qss",
    ":/GraphicsScene.qss",
    ":/LineEdit.qss",
    ":/TreeView.qss",
    ":/Menu.qss",
    ":/ToolButton.qss",
    ":/Frame.qss"
};
// Fails the build when a group is added or removed without a matching sheet entry. The entries
// must also stay in enum order.
static_assert(std::size(kSheets) == StyleRegistry::GroupCount, "one sheet entry per group");

// Holds the property names, indexed by Class value. Each entry has the same spelling as its
// enumerator.
const char* const kClassNames[] = {
    "common",
    "hyper_link",
    "hyper_link_underline",
    "font_pre_tiny",
    "font_tiny",
    "font_post_tiny",
    "font_pre_small",
    "font_small",
    "font_post_small",
    "font_pre_large",
    "font_large",
    "font_large2",
    "font_pre_huge",
    "font_middle_huge",
    "font_huge",
    "font_huge2",
    "font_huge3",
    "font_huge4",
    "font_huge6",
    "font_bold",
    "font_italic",
    "foreground_black",
    "foreground_white",
    "foreground_white_a30",
    "foreground_red",
    "foreground_red_dark",
    "background_red_light",
    "foreground_green",
    "foreground_post_green",
    "foreground_yellow",
    "foreground_pre_orange",
    "foreground_orange",
    "foreground_post_orange",
    "foreground_pre_blue",
    "foreground_blue",
    "foreground_gray",
    "foreground_gray_pre_dark",
    "foreground_gray_dark",
    "foreground_gray_post_dark",
    "foreground_gray_pre_middle",
    "foreground_gray_middle",
    "foreground_gray_post_middle",
    "foreground_gray_post_middle_light",
    "foreground_gray_pre_light",
    "foreground_gray_light",
    "foreground_gray_post_light",
    "foreground_calendars_item",
    "foreground_calendars_item_selected",
    "background_orange",
    "foreground_blue_middle",
    "background_white",
    "background_red",
    "background_gray",
    "background_gray_dark",
    "background_gray_dark_eclipse",
    "background_gray_post_dark",
    "background_gray_middle",
    "background_gray_pre_light",
    "background_gray_post_light",
    "background_gray_light",
    "background_green_middle",
    "background_blue_middle",
    "background_blue_selected_item",
    "background_blue_light",
    "background_green",
    "background_green_dark",
    "background_eclipse",
    "background_eclipse_dark",
    "background_brown_light",
    "background_transparent",
    "border_none",
    "border_solid",
    "border_left_solid",
    "border_right_solid",
    "border_top_solid",
    "border_bottom_solid",
    "border_solid_2",
    "border_left_solid_2",
    "border_right_solid_2",
    "border_top_solid_2",
    "border_bottom_solid_2",
    "border_left_solid_6",
    "border_right_solid_6",
    "border_top_solid_6",
    "border_bottom_solid_6",
    "border_bottom_dashed",
    "border_color_gray_pre_middle",
    "border_color_gray_pre_light",
    "border_color_gray_light",
    "border_color_red",
    "border_color_orange",
    "border_left_radius_small",
    "border_right_radius_small",
    "border_bottom_width_1",
    "padding_none",
    "padding_top_pre_tiny",
    "padding_top_tiny",
    "padding_top_pre_small",
    "padding_top_small",
    "padding_top_large",
    "padding_bottom_pre_tiny",
    "padding_bottom_tiny",
    "padding_bottom_pre_small",
    "padding_bottom_small",
    "padding_bottom_large",
    "padding_left_pre_small",
    "padding_left_small",
    "padding_left_large",
    "padding_right_post_tiny",
    "padding_right_pre_small",
    "padding_right_small",
    "padding_right_large",
    "check_box_filter",
    "check_box_indicator",
    "check_box_indicator_medium",
    "scene_background_color_gray",
    "switch_filter_indicator",
    "scroll_bar_slim",
    "text_align_left",
    "filter_combobox",
    "backup_browser",
    "align_right",
    "align_top",
    "style_border",
    "border_post_tiny",
    "spacing",
    "spacing4",
    "export_button",
    "export_single_button",
    "underline_dashed",
    "style_inactive"
};
// Keeps the names in step with the Class enum, so indexing by any class below ClassCount stays in
// bounds.
static_assert(std::size(kClassNames) == StyleRegistry::ClassCount, "one name per style class");

}  // namespace

StyleRegistry& StyleRegistry::Instance()
{
    // Constructed on the first call, and C++ runs this initialization only once even when callers
    // run concurrently.
    static StyleRegistry instance;
    return instance;
}

StyleRegistry::StyleRegistry()
{
    // Registering here ensures the resource paths exist before Load, which is reached only through
    // Instance, opens them.
    InitCommonResources();
}

void StyleRegistry::Load()
{
    if (m_loaded)
        return;
    for (int group = 0; group < GroupCount; ++group) {
        // The reserved group has no sheet and gets no map entry, but Sheet still returns an empty
        // string for it through QMap::value.
        if (!kSheets[group])
            continue;
        const QString path = QString::fromLatin1(kSheets[group]);
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            qWarning("%s", qPrintable(QStringLiteral("Failed to load style sheet %1").arg(path)));
            // A sheet that fails to open still gets an empty entry and a warning. Since m_loaded
            // is set afterwards, that sheet is never read again.
            m_sheets.insert(group, QString());
            continue;
        }
        m_sheets.insert(group, QString::fromUtf8(file.readAll()));
    }
    for (int styleClass = 0; styleClass < ClassCount; ++styleClass)
        m_classNames.insert(styleClass, QString::fromLatin1(kClassNames[styleClass]));
    m_loaded = true;
}

void StyleRegistry::ApplyStyle(int group, int styleClass, QWidget* widget, const QString& extra, bool on)
{
    if (!widget)
        return;
    // Lets callers style widgets without calling Load first.
    Load();
    SetClass(styleClass, widget, on);
    // Replaces the widget's sheet rather than adding to it, so any earlier sheet is dropped. The
    // extra text comes before the group's sheet.
    widget->setStyleSheet(extra + Sheet(group));
}

void StyleRegistry::SetClass(int styleClass, QWidget* widget, bool on)
{
    // The unsigned cast turns a negative class into a large value, so one comparison rejects both
    // ends: -1 and ClassCount both set nothing. The property value is the string "true" or
    // "false", not a bool.
    if (widget && static_cast<unsigned>(styleClass) < static_cast<unsigned>(ClassCount))
        widget->setProperty(kClassNames[styleClass], on ? QStringLiteral("true") : QStringLiteral("false"));
}

QString StyleRegistry::Sheet(int group) const
{
    // Groups that have no stored entry yield an empty string.
    return m_sheets.value(group);
}

QString StyleRegistry::ClassName(int styleClass) const
{
    return m_classNames.value(styleClass);
}
