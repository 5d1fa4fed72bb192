#pragma once

#include <QWidget>

namespace core {

// Base of the category views. The plug-in tells its view to shut down from a
// worker thread with AboutToShutdownSignal(); the emitter waits until the
// view's own thread has done DoAboutToShutdown(). Never emit the signal from
// the view's thread: the emitter would wait for itself.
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
    void OnAboutToShutdown();
};

}  // namespace core
