#pragma once

#include <QCoreApplication>

#include <atomic>
#include <functional>
#include <thread>

namespace test {

// Runs body on a thread of its own while this thread keeps handling events,
// as a host's GUI thread does while a worker calls a plug-in.
inline void RunOnWorker(const std::function<void()>& body)
{
    std::atomic<bool> done { false };
    std::thread worker([&] {
        body();
        done = true;
    });
    while (!done)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    worker.join();
}

}  // namespace test
