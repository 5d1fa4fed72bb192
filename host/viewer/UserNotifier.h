#pragma once

#include "contract/IUserNotifier.h"

#include <QObject>
#include <QString>

namespace viewer {

// The notifier handed to the module. The module notifies from its parse
// thread; Noticed reaches receivers on their own threads.
class UserNotifier : public QObject, public IUserNotifier {
    Q_OBJECT

public:
    using QObject::QObject;

    void Notify(const QString& text, bool warning) override { emit Noticed(text, warning); }

signals:
    void Noticed(const QString& text, bool warning);
};

}  // namespace viewer
