#pragma once

#include "contract/IJournalPlugInBase.h"
#include "host/journal/IJournalHistory.h"
#include "host/journal/Journal.h"

#include <QObject>

// The host's journal plug-in: one journal per process, written to
// Journal.log in the application-data folder.
class JournalPlugIn : public QObject, public IJournalPlugInBase, public IJournalHistory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "orb.core.IJournalPlugInBase")
    Q_INTERFACES(IJournalPlugInBase IJournalHistory)

public:
    JournalPlugIn();

    // Empty when the application-data folder is unknown: the journal then
    // keeps its entries in memory only and is not ready.
    QString GetJournalFilePath() const override;
    IJournal* GetJournal() override;
    QVector<JournalEntry> GetEntries() const override;

signals:
    void EntryAdded(const JournalEntry& entry);

private:
    Journal m_journal;
};
