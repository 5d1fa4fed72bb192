#pragma once

#include <QWidget>

#include <memory>

namespace test {

// A shown page with one label on it, placed as the user-information page
// places its labels: the label is made without a parent, watches the page
// as event filter, then becomes the page's child at the left edge.
template <class Label> class LabelPage {
public:
    LabelPage()
        : m_page(std::make_unique<QWidget>())
        , m_label(new Label(nullptr, Qt::ElideRight))
    {
        m_page->installEventFilter(m_label);
        m_label->setParent(m_page.get());
        m_page->show();
    }

    QWidget& Page() { return *m_page; }
    Label& Item() { return *m_label; }
    // Resizes the page; the label recomputes its text from the resize event.
    void Resize(int width) { m_page->resize(width, 40); }

private:
    std::unique_ptr<QWidget> m_page;
    Label* m_label;
};

}  // namespace test
