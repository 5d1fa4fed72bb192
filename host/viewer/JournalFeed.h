#pragma once

#include "host/journal/JournalEntry.h"

#include <QObject>
#include <QVector>

class IJournalHistory;

namespace viewer {

// The journal plug-in in "Plugins" beside the program, the same one the
// module writes to, as the viewer reads it.
class JournalFeed : public QObject {
    Q_OBJECT

public:
    explicit JournalFeed(QObject* parent = nullptr);

    // False when the journal plug-in cannot be loaded; the feed is then empty.
    bool Load();
    // Every entry so far, oldest first.
    QVector<JournalEntry> Entries() const;

signals:
    // Each new entry, on the receiver's thread.
    void EntryAdded(const JournalEntry& entry);

private:
    IJournalHistory* m_history = nullptr;
};

}  // namespace viewer
