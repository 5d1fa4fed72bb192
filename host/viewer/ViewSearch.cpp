#include "host/viewer/ViewSearch.h"

#include <QMetaObject>
#include <QWidget>

namespace viewer {
namespace {

bool HasSlot(const QObject* object, const char* signature)
{
    return object->metaObject()->indexOfSlot(signature) >= 0;
}

}  // namespace

void MarkSearchText(QWidget* view, const QString& text)
{
    // The view's classes live in the module; their slots are found by name.
    for (QObject* child : view->findChildren<QObject*>()) {
        if (!HasSlot(child, "OnSearchTag(QString)"))
            continue;
        QMetaObject::invokeMethod(child, "OnSearchTag", Q_ARG(QString, text));
        if (HasSlot(child, "Update()"))
            QMetaObject::invokeMethod(child, "Update");
    }
}

}  // namespace viewer
