#pragma once

#include "presentation/widgets/ElideHyperLabel.h"

#include <QString>

#include <vector>

class QLayout;
class QWidget;

namespace userinfo::ui {

// Builds the caption and value cells of the profile page's rows: box layouts
// around eliding labels, link labels or a text box, styled for the page. The
// labels shorten their text whenever the page widget is resized.
class DetailCellFactory {
public:
    // One line of a list cell.
    struct ListEntry {
        QString text;
        QString link;
        bool bold;
        pluginGui::ElideHyperLabel::LinkKind linkKind = pluginGui::ElideHyperLabel::LinkKind::Web;
    };

    // The page is the widget the cells' widgets end up in; it must outlive
    // them.
    explicit DetailCellFactory(QWidget* page);

    // Each returns null when there is nothing to show; the caller owns the
    // cell.
    QLayout* CaptionCell(const QString& caption) const;
    QLayout* ValueCell(const QString& value, const QString& link, const QString& iconPath, bool bold) const;
    QLayout* ListCell(const std::vector<ListEntry>& entries) const;
    QLayout* TextCell(const QString& text) const;

private:
    QWidget* LinkLabel(
        const QString& text, const QString& link, pluginGui::ElideHyperLabel::LinkKind linkKind, bool bold) const;

    QWidget* m_page;
};

}  // namespace userinfo::ui
