/*
 * Tests that a view's shutdown signal runs the shutdown work on the view's own thread, and that an
 * emitter on another thread stays blocked until that work is done. It also checks that Qt's cast
 * finds the view by its class names.
 */
#include "contract/CategoryViewBase.h"

#include <QCoreApplication>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

// Notes the thread of its shutdown work and whether the emitter had already
// gone on by then.
class RecordingView : public core::CategoryViewBase {
public:
    RecordingView()
        : CategoryViewBase(nullptr)
    {
    }

    void BeforeHandOver() override { }

    // Set by the emitter only after its emit returns, and read by the shutdown work to tell
    // whether the emitter waited.
    std::atomic<bool> emitterWentOn { false };
    std::atomic<int> shutdowns { 0 };
    QThread* shutdownThread = nullptr;
    bool emitterHadGoneOn = true;

protected:
    void DoAboutToShutdown() override
    {
        shutdownThread = QThread::currentThread();
        emitterHadGoneOn = emitterWentOn;
        ++shutdowns;
    }
};

TEST(CategoryViewBaseTest, EmitterWaitsForTheShutdownOnTheViewsThread)
{
    RecordingView view;
    int shutdownsSeenByEmitter = -1;
    std::atomic<bool> done { false };
    // The emitter is a plain thread other than the view's, so its signal has to cross threads.
    std::thread emitter([&] {
        emit view.AboutToShutdownSignal();
        shutdownsSeenByEmitter = view.shutdowns;
        view.emitterWentOn = true;
        done = true;
    });
    // Events are processed here, on the view's thread, so the shutdown work can run there while
    // the emitter is blocked on it.
    while (!done)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    emitter.join();

    EXPECT_EQ(view.shutdowns, 1);
    EXPECT_EQ(shutdownsSeenByEmitter, 1);
    EXPECT_FALSE(view.emitterHadGoneOn);
    EXPECT_EQ(view.shutdownThread, view.thread());
    EXPECT_EQ(view.thread(), QThread::currentThread());
}

TEST(CategoryViewBaseTest, EmittedOnTheViewsThreadShutsDownAtOnce)
{
    RecordingView view;
    // Emitted on the view's own thread, the work is done before the emit returns.
    emit view.AboutToShutdownSignal();

    EXPECT_EQ(view.shutdowns, 1);
    EXPECT_EQ(view.shutdownThread, view.thread());
}

TEST(CategoryViewBaseTest, IsFoundByItsClassName)
{
    RecordingView view;
    // The cast returns the view at the address of the named base, for the view base and for
    // QWidget alike.
    EXPECT_EQ(view.qt_metacast("core::CategoryViewBase"), static_cast<core::CategoryViewBase*>(&view));
    EXPECT_EQ(view.qt_metacast("QWidget"), static_cast<QWidget*>(&view));
}

}  // namespace
