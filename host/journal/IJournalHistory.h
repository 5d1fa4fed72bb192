#pragma once

#include "host/journal/JournalEntry.h"

#include <QVector>
#include <QtPlugin>

// The host's read access to the entries of the journal plug-in. The plug-in's
// root object also emits the signal EntryAdded(JournalEntry) for every new
// entry, on the thread that wrote it.
class IJournalHistory {
public:
    virtual ~IJournalHistory() = default;
    // Every entry written in this process, oldest first.
    virtual QVector<JournalEntry> GetEntries() const = 0;
};

Q_DECLARE_INTERFACE(IJournalHistory, "orb.host.IJournalHistory")
