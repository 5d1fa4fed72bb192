#pragma once

#include <QMenu>

namespace viewer {

// The manifests opened last, newest first, kept in the viewer's settings
// and offered as a menu.
class RecentDownloads : public QMenu {
    Q_OBJECT

public:
    explicit RecentDownloads(QWidget* parent);

    void Add(const QString& manifestPath);

signals:
    void OpenRequested(const QString& manifestPath);

private:
    void Rebuild(const QStringList& paths);
};

}  // namespace viewer
