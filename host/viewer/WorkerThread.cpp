#include "host/viewer/WorkerThread.h"

#include <QEventLoop>
#include <QFutureWatcher>
#include <QtConcurrent>

namespace viewer {

QFuture<void> RunOnWorker(const std::function<void()>& work, QObject* context, const std::function<void()>& done)
{
    auto* watcher = new QFutureWatcher<void>(context);
    QObject::connect(watcher, &QFutureWatcher<void>::finished, context, [watcher, done] {
        watcher->deleteLater();
        done();
    });
    const QFuture<void> future = QtConcurrent::run(work);
    watcher->setFuture(future);
    return future;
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
