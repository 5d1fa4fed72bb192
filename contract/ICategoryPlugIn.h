#pragma once

#include <QString>
#include <QtGlobal>

class QWidget;

namespace core {

class CategoryViewBase;

// The category side of a plug-in: its name, icon, view and data size.
class ICategoryPlugIn {
public:
    virtual ~ICategoryPlugIn() = default;
    virtual QString GetName() const = 0;
    // Qt resource path of the category icon.
    virtual QString GetIconPath() const = 0;
    virtual QString GetSelectedIconPath() const = 0;
    // Hands the view over; the caller owns it from then on.
    virtual CategoryViewBase* TakeView() = 0;
    virtual QWidget* GetHeaderWidget() const = 0;
    virtual QWidget* GetFooterWidget() const = 0;
    // Number of items, -1 not yet known, -2 the data could not be read.
    virtual qint64 GetCategoryDataSize() = 0;
    // The size computed afresh, whatever is cached.
    virtual qint64 RecountCategoryDataSize() = 0;
    virtual void SetCategoryDataSize(qint64 size) = 0;
};

}  // namespace core
