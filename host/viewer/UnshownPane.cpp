/*
 * A table of the profile document's elements that the page leaves out, one flat row each. Show
 * replaces the whole content each time it is called.
 */
#include "host/viewer/UnshownPane.h"

#include <QHeaderView>

namespace viewer {

UnshownPane::UnshownPane(QWidget* parent)
    : QTreeWidget(parent)
{
    setObjectName(QStringLiteral("unshownPane"));
    setHeaderLabels({ tr("Path"), tr("Line"), tr("Text") });
    setRootIsDecorated(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // The columns size to their contents, so long paths are not cut off.
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
}

void UnshownPane::Show(const std::optional<core::ProfileSources>& sources)
{
    clear();
    // A module that gives no sources leaves the pane empty, unlike a document with nothing
    // unshown, which gets a single "none" row.
    if (!sources)
        return;
    if (sources->unshown.empty()) {
        addTopLevelItem(new QTreeWidgetItem(QStringList { tr("none") }));
        return;
    }
    QList<QTreeWidgetItem*> items;
    for (const core::UnshownElement& element : sources->unshown) {
        auto* item = new QTreeWidgetItem(QStringList { element.path, QString::number(element.line), element.text });
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        // The tooltip holds the full text for cells too narrow to show it.
        item->setToolTip(2, element.text);
        items << item;
    }
    addTopLevelItems(items);
}

}  // namespace viewer
