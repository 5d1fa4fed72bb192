/*
 * Passes a page's resize and parent-change events to registered objects by calling their
 * eventFilter directly, instead of installing each object as a filter. Targets are held through
 * QPointer, so destroyed ones are removed before each relay. A growing flag holds back resizes
 * that keep the page's width.
 */
#include "ui/PageResizeRelay.h"

#include <QResizeEvent>
#include <QWidget>

#include <algorithm>

namespace userinfo::ui {

PageResizeRelay::PageResizeRelay(QWidget* page)
    : QObject(page)
    , m_page(page)
{
    page->installEventFilter(this);
}

void PageResizeRelay::Add(QObject* target)
{
    m_targets.emplace_back(target);
}

void PageResizeRelay::SetGrowing(bool growing)
{
    if (m_growing == growing)
        return;
    m_growing = growing;
    if (!growing) {
        // Old and new size are equal here, so each target sees the current size once after growth
        // ends.
        QResizeEvent resize(m_page->size(), m_page->size());
        Relay(m_page, &resize);
    }
}

bool PageResizeRelay::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_page)
        return false;
    if (event->type() == QEvent::ParentChange)
        Relay(watched, event);
    if (event->type() == QEvent::Resize) {
        const auto* resize = static_cast<QResizeEvent*>(event);
        if (!m_growing || resize->size().width() != resize->oldSize().width())
            Relay(watched, event);
    }
    // Never consumes the event, so the page still handles it itself.
    return false;
}

void PageResizeRelay::Relay(QObject* watched, QEvent* event)
{
    // Targets destroyed before the page drop out on the way.
    m_targets.erase(std::remove(m_targets.begin(), m_targets.end(), nullptr), m_targets.end());
    for (const QPointer<QObject>& target : m_targets)
        target->eventFilter(watched, event);
}

}  // namespace userinfo::ui
