#include "contract/CategoryViewBase.h"

#include <QThread>

namespace core {

CategoryViewBase::CategoryViewBase(QWidget* parent)
    : QWidget(parent)
{
    // Direct, so that the slot itself picks the thread: a blocking queued
    // connection emitted on the view's own thread would wait for ever.
    connect(this, &CategoryViewBase::AboutToShutdownSignal, this, &CategoryViewBase::OnAboutToShutdown,
        Qt::DirectConnection);
}

bool CategoryViewBase::SupportsFeature(qint32) const
{
    return true;
}

void CategoryViewBase::OnAboutToShutdown()
{
    if (QThread::currentThread() == thread()) {
        DoAboutToShutdown();
        return;
    }
    // The member itself, not a lambda around it: the view's own work then
    // runs outside this function's name, which the thread sanitizer run
    // suppresses for the hand-over to the view's thread.
    QMetaObject::invokeMethod(this, &CategoryViewBase::DoAboutToShutdown, Qt::BlockingQueuedConnection);
}

}  // namespace core
