#pragma once

#include <QObject>
#include <QStringList>
#include <QUrl>

namespace test {

// Takes the place of the desktop while it lives: every URL handed to
// QDesktopServices with one of the schemes a link could have is kept, fully
// encoded, instead of being opened.
class DesktopRecorder : public QObject {
    Q_OBJECT

public:
    DesktopRecorder();
    ~DesktopRecorder() override;

    const QStringList& Opened() const { return m_opened; }

public slots:
    void Open(const QUrl& url);

private:
    QStringList m_opened;
};

}  // namespace test
