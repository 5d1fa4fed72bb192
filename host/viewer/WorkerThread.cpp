#include "host/viewer/WorkerThread.h"

#include <QEventLoop>
#include <QFutureWatcher>
#include <QtConcurrent>

#include <thread>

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
    // A thread of its own rather than the pool's: starting and joining it
    // orders everything work reads and writes with this thread, also for
    // ThreadSanitizer, which cannot see the pool's hand-over inside Qt.
    QEventLoop loop;
    std::thread worker([&work, &loop] {
        work();
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec();
    worker.join();
}

}  // namespace viewer
