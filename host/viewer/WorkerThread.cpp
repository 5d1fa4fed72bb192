#include "host/viewer/WorkerThread.h"

#include <QEventLoop>
#include <QFutureWatcher>
#include <QtConcurrent>

#include <atomic>
#include <memory>
#include <thread>

namespace viewer {

QFuture<void> RunOnWorker(const std::function<void()>& work, QObject* context, const std::function<void()>& done)
{
    // The pool hands the finished work over inside the uninstrumented Qt
    // library; this flag orders what work wrote before what done reads in a
    // way ThreadSanitizer sees too.
    auto over = std::make_shared<std::atomic<bool>>(false);
    auto* watcher = new QFutureWatcher<void>(context);
    QObject::connect(watcher, &QFutureWatcher<void>::finished, context, [watcher, done, over] {
        watcher->deleteLater();
        static_cast<void>(over->load(std::memory_order_acquire));
        done();
    });
    const QFuture<void> future = QtConcurrent::run([work, over] {
        work();
        over->store(true, std::memory_order_release);
    });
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
