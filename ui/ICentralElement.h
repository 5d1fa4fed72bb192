#pragma once

#include <QRect>

class QWidget;

namespace userinfo::ui {

// An element that the form layout centres above its rows: the layout centres
// the element's picture and lines the rows up with the widget's left edge.
class ICentralElement {
public:
    virtual ~ICentralElement() = default;

    // The visible picture; its width is what the layout centres.
    virtual QRect ImageRect() const = 0;
    // The widget the layout moves.
    virtual QWidget* Widget() const = 0;
};

}  // namespace userinfo::ui
