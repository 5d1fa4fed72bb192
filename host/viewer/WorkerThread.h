#pragma once

#include <QFuture>

#include <functional>

class QObject;

namespace viewer {

// Runs work on a worker thread; done runs afterwards on context's thread,
// unless context is gone by then. The future tells when work is over.
QFuture<void> RunOnWorker(const std::function<void()>& work, QObject* context, const std::function<void()>& done);

// Runs work on a worker thread and keeps this thread's events flowing until
// it is done, so that work may wait for this thread.
void RunOnWorkerAndWait(const std::function<void()>& work);

}  // namespace viewer
