#pragma once

#include <QMap>
#include <QString>

class QWidget;

// The process-wide table of style sheets and style classes. A widget gets a
// class by name: its dynamic property of that name becomes "true" and it
// receives the whole sheet of its widget group, whose rules select on those
// properties.
class StyleRegistry {
public:
    // Widget groups, each with one sheet among the resources.
    enum Group : int {
        WidgetGroup,
        ButtonGroup,
        TableGroup,
        TableWidgetGroup,
        HeaderViewGroup,
        ScrollBarGroup,
        VerticalScrollBarGroup,
        HorizontalScrollBarGroup,
        LabelGroup,
        TextEditGroup,
        CheckBoxGroup,
        CheckBoxIndicatorsGroup,
        ComboBoxGroup,
        ListWidgetGroup,
        DisplayedModeWidgetGroup,
        ViewBackupPageWidgetGroup,
        ReservedGroup,
        ArrowSelectedListWidgetGroup,
        AboutPageGroup,
        SelectedItemColorGroup,
        AbstractScrollAreaGroup,
        ProgressBarGroup,
        WPNotesTreeViewGroup,
        GraphicsSceneGroup,
        LineEditGroup,
        TreeViewGroup,
        MenuGroup,
        ToolButtonGroup,
        FrameGroup,
        GroupCount
    };

    // Style classes; each name is the dynamic property the sheets select on.
    enum Class : int {
        common,
        hyper_link,
        hyper_link_underline,
        font_pre_tiny,
        font_tiny,
        font_post_tiny,
        font_pre_small,
        font_small,
        font_post_small,
        font_pre_large,
        font_large,
        font_large2,
        font_pre_huge,
        font_middle_huge,
        font_huge,
        font_huge2,
        font_huge3,
        font_huge4,
        font_huge6,
        font_bold,
        font_italic,
        foreground_black,
        foreground_white,
        foreground_white_a30,
        foreground_red,
        foreground_red_dark,
        background_red_light,
        foreground_green,
        foreground_post_green,
        foreground_yellow,
        foreground_pre_orange,
        foreground_orange,
        foreground_post_orange,
        foreground_pre_blue,
        foreground_blue,
        foreground_gray,
        foreground_gray_pre_dark,
        foreground_gray_dark,
        foreground_gray_post_dark,
        foreground_gray_pre_middle,
        foreground_gray_middle,
        foreground_gray_post_middle,
        foreground_gray_post_middle_light,
        foreground_gray_pre_light,
        foreground_gray_light,
        foreground_gray_post_light,
        foreground_calendars_item,
        foreground_calendars_item_selected,
        background_orange,
        foreground_blue_middle,
        background_white,
        background_red,
        background_gray,
        background_gray_dark,
        background_gray_dark_eclipse,
        background_gray_post_dark,
        background_gray_middle,
        background_gray_pre_light,
        background_gray_post_light,
        background_gray_light,
        background_green_middle,
        background_blue_middle,
        background_blue_selected_item,
        background_blue_light,
        background_green,
        background_green_dark,
        background_eclipse,
        background_eclipse_dark,
        background_brown_light,
        background_transparent,
        border_none,
        border_solid,
        border_left_solid,
        border_right_solid,
        border_top_solid,
        border_bottom_solid,
        border_solid_2,
        border_left_solid_2,
        border_right_solid_2,
        border_top_solid_2,
        border_bottom_solid_2,
        border_left_solid_6,
        border_right_solid_6,
        border_top_solid_6,
        border_bottom_solid_6,
        border_bottom_dashed,
        border_color_gray_pre_middle,
        border_color_gray_pre_light,
        border_color_gray_light,
        border_color_red,
        border_color_orange,
        border_left_radius_small,
        border_right_radius_small,
        border_bottom_width_1,
        padding_none,
        padding_top_pre_tiny,
        padding_top_tiny,
        padding_top_pre_small,
        padding_top_small,
        padding_top_large,
        padding_bottom_pre_tiny,
        padding_bottom_tiny,
        padding_bottom_pre_small,
        padding_bottom_small,
        padding_bottom_large,
        padding_left_pre_small,
        padding_left_small,
        padding_left_large,
        padding_right_post_tiny,
        padding_right_pre_small,
        padding_right_small,
        padding_right_large,
        check_box_filter,
        check_box_indicator,
        check_box_indicator_medium,
        scene_background_color_gray,
        switch_filter_indicator,
        scroll_bar_slim,
        text_align_left,
        filter_combobox,
        backup_browser,
        align_right,
        align_top,
        style_border,
        border_post_tiny,
        spacing,
        spacing4,
        export_button,
        export_single_button,
        underline_dashed,
        style_inactive,
        ClassCount
    };

    static StyleRegistry& Instance();

    bool IsLoaded() const { return m_loaded; }
    // Reads every group's sheet once; later calls do nothing.
    void Load();

    // Loads if needed, sets the class property (none for a negative class)
    // and replaces the widget's style sheet with extra + the group's sheet.
    void ApplyStyle(int group, int styleClass, QWidget* widget, const QString& extra = {}, bool on = true);
    // Only sets the class property (none for a class outside the table): for
    // a widget inside one that holds its group's sheet, as the many labels
    // of a page do, which would each parse and keep a copy of it otherwise.
    void SetClass(int styleClass, QWidget* widget, bool on = true);

    // The sheet of a group, empty when it has none.
    QString Sheet(int group) const;
    // The property name of a class, empty outside the table.
    QString ClassName(int styleClass) const;

private:
    StyleRegistry();

    bool m_loaded = false;
    QMap<int, QString> m_sheets;
    QMap<int, QString> m_classNames;
};
