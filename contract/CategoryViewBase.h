#pragma once

#include <QWidget>

namespace core {

// Base of the category views. The plug-in tells its view to shut down with
// AboutToShutdownSignal(), normally from a worker thread; the emitter waits
// until the view's own thread has done DoAboutToShutdown(). Emitted on the
// view's thread, the work is done at once.
class CategoryViewBase : public QWidget {
    Q_OBJECT

public:
    explicit CategoryViewBase(QWidget* parent);

    // The plug-in hands the view over to the host.
    virtual void BeforeHandOver() = 0;
    virtual bool SupportsFeature(qint32 feature) const;

signals:
    void AboutToShutdownSignal();

protected:
    // The view's own shutdown work, on the view's thread.
    virtual void DoAboutToShutdown() = 0;

private slots:
    // Runs on the emitter's thread and hands the work to the view's thread.
    void OnAboutToShutdown();
};

}  // namespace core
