#include "framework/CategoryViewBase.h"

namespace core {

CategoryViewBase::CategoryViewBase(QWidget* parent)
    : QWidget(parent)
{
    connect(this, &CategoryViewBase::AboutToShutdownSignal, this, &CategoryViewBase::OnAboutToShutdown,
        Qt::BlockingQueuedConnection);
}

bool CategoryViewBase::SupportsFeature(qint32) const
{
    return true;
}

void CategoryViewBase::OnAboutToShutdown()
{
    DoAboutToShutdown();
}

}  // namespace core
