#pragma once

#include <QObject>
#include <QPointer>

#include <vector>

class QWidget;

namespace userinfo::ui {

// The one event filter of a page whose labels shorten their text to the
// page's width: it hands the page's resizes and changes of parent to each
// label's own eventFilter, and nothing else. Labels installed on the page
// one by one would each see every event of the page, among them one per
// child added, which makes a page of many rows quadratic to build.
class PageResizeRelay : public QObject {
    Q_OBJECT

public:
    // Watches the page and is deleted with it.
    explicit PageResizeRelay(QWidget* page);

    // The target's eventFilter receives the page's resizes and changes of
    // parent from now on, until it is destroyed.
    void Add(QObject* target);
    // While the page grows, a resize that keeps its width reaches no target;
    // when it stops growing, every target receives the page's size once.
    void SetGrowing(bool growing);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Relay(QObject* watched, QEvent* event);

    QWidget* m_page;
    std::vector<QPointer<QObject>> m_targets;
    bool m_growing = false;
};

}  // namespace userinfo::ui
