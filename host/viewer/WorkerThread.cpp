#include "host/viewer/WorkerThread.h"

#include <QEventLoop>
#include <QFutureWatcher>
#include <QtConcurrent>

namespace viewer {

void RunOnWorker(const std::function<void()>& work, QObject* context, const std::function<void()>& done)
{
    auto* watcher = new QFutureWatcher<void>(context);
    QObject::connect(watcher, &QFutureWatcher<void>::finished, context, [watcher, done] {
        watcher->deleteLater();
        done();
    });
    watcher->setFuture(QtConcurrent::run(work));
}

void RunOnWorkerAndWait(const std::function<void()>& work)
{
    QEventLoop loop;
    QFutureWatcher<void> watcher;
    QObject::connect(&watcher, &QFutureWatcher<void>::finished, &loop, &QEventLoop::quit);
    watcher.setFuture(QtConcurrent::run(work));
    if (!watcher.isFinished())
        loop.exec();
}

}  // namespace viewer
