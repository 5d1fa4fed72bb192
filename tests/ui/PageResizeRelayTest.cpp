/*
 * Tests PageResizeRelay, which is created on a page widget and hands that page's resize events to
 * the objects registered with Add. Target is the receiver: its eventFilter counts each event it is
 * given by type, so each test can tell resizes from anything else that arrives. The first test
 * adds children, repaints and resizes the page, expecting one resize per target and nothing more.
 * The second test checks what SetGrowing changes about which resizes are passed on.
 */
#include "ui/PageResizeRelay.h"

#include <QCoreApplication>
#include <QLabel>
#include <QResizeEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <map>

namespace {

using userinfo::ui::PageResizeRelay;

// Counts the events it is handed as an event filter, by type.
class Target : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        ++seen[event->type()];
        // Returning false leaves the event unconsumed, so handing it to one target does not hide
        // it from the next.
        return false;
    }

    int Resizes() const
    {
        const auto found = seen.find(QEvent::Resize);
        return found == seen.end() ? 0 : found->second;
    }

    int Total() const
    {
        int total = 0;
        for (const auto& [type, count] : seen)
            total += count;
        return total;
    }

    std::map<QEvent::Type, int> seen;
};

void Resize(QWidget& page, QSize from, QSize to)
{
    // QResizeEvent takes the new size first and the old one second. sendEvent delivers it at once,
    // so the counts can be checked right after the call.
    QResizeEvent event(to, from);
    QCoreApplication::sendEvent(&page, &event);
}

TEST(PageResizeRelayTest, HandsOnResizesAndNothingElse)
{
    QWidget page;
    auto* relay = new PageResizeRelay(&page);
    Target first;
    Target second;
    relay->Add(&first);
    relay->Add(&second);

    for (int i = 0; i < 50; ++i)
        new QLabel(QString::number(i), &page);
    page.update();
    // Runs the posted child, layout and paint events of the fifty labels before counting.
    QCoreApplication::processEvents();
    EXPECT_EQ(first.Total(), 0) << "children added to the page reach no label";

    Resize(page, QSize(100, 100), QSize(300, 200));
    for (const Target* target : { &first, &second }) {
        EXPECT_EQ(target->Resizes(), 1);
        EXPECT_EQ(target->Total(), 1);
    }
}

TEST(PageResizeRelayTest, WhileThePageGrowsOnlyNewWidthsArePassedOn)
{
    QWidget page;
    page.resize(300, 200);
    auto* relay = new PageResizeRelay(&page);
    Target kept;
    relay->Add(&kept);
    {
        Target gone;
        relay->Add(&gone);
    }

    relay->SetGrowing(true);
    // While growing, a change of height alone (200 to 5000) is not passed on. The next step
    // changes the width (300 to 280), and that one is.
    Resize(page, QSize(300, 200), QSize(300, 5000));
    EXPECT_EQ(kept.Total(), 0);
    Resize(page, QSize(300, 5000), QSize(280, 5000));
    EXPECT_EQ(kept.Resizes(), 1);

    relay->SetGrowing(false);
    // The resize sent on SetGrowing(false) arrives synchronously, before this check.
    EXPECT_EQ(kept.Resizes(), 2) << "every label is shortened once when the page stops growing";
    Resize(page, QSize(280, 5000), QSize(280, 6000));
    EXPECT_EQ(kept.Resizes(), 3);
}

}  // namespace
