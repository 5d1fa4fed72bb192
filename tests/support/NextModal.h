#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>

#include <gtest/gtest.h>

namespace test {

// Runs the action on the next modal dialog, once the event loop shows it.
inline void OnNextModal(std::function<void(QWidget*)> action)
{
    QTimer::singleShot(0, [action] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        action(modal);
    });
}

// Accepts the next message box and keeps its text.
inline void AcceptNextMessageBox(QString* text)
{
    OnNextModal([text](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        *text = box->text();
        box->accept();
    });
}

}  // namespace test
