#pragma once

#include "profile/UserInfo.h"
#include "ui/ElideHyperLabel.h"

#include <QString>

#include <vector>

class QLayout;
class QWidget;

namespace userinfo::ui {

class PageResizeRelay;
class ValueSources;

// Builds the caption and value cells of the profile page's rows: box layouts
// around eliding labels, link labels or a text box, styled by the sheets the
// page holds. The labels shorten their text whenever the page widget is
// resized (see SetGrowing). Each value's widget gets its source in the
// profile document (see ValueSources).
class DetailCellFactory {
public:
    // One line of a list cell.
    struct ListEntry {
        QString text;
        QString link;
        bool bold;
        pluginGui::ElideHyperLabel::LinkKind linkKind = pluginGui::ElideHyperLabel::LinkKind::Web;
        UserInfoView::Source source;
    };

    // The page is the widget the cells' widgets end up in; it must outlive
    // them, and so must the sources.
    DetailCellFactory(QWidget* page, ValueSources* sources);

    // While the page grows row by row, the cells' widgets are made hidden,
    // for the page to show them all at once, and a resize that keeps the
    // page's width does not shorten the labels again; when it stops, every
    // label is shortened once.
    void SetGrowing(bool growing);

    // Each returns null when there is nothing to show; the caller owns the
    // cell.
    QLayout* CaptionCell(const QString& caption) const;
    QLayout* ValueCell(const QString& value, const QString& link, const QString& iconPath, bool bold,
        const UserInfoView::Source& source) const;
    QLayout* TextCell(const QString& text, const UserInfoView::Source& source) const;
    // A list cell without lines; AddToList adds them one by one, and skips
    // entries without text.
    QLayout* ListCell() const;
    void AddToList(QLayout* cell, const ListEntry& entry) const;

private:
    QWidget* LinkLabel(const QString& text, const QString& link, pluginGui::ElideHyperLabel::LinkKind linkKind,
        bool bold, const UserInfoView::Source& source) const;
    // Hides a new widget while the page grows.
    QWidget* Made(QWidget* widget) const;

    QWidget* m_page;
    PageResizeRelay* m_relay;
    ValueSources* m_sources;
    bool m_growing = false;
};

}  // namespace userinfo::ui
