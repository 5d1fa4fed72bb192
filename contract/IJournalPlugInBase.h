#pragma once

#include <QString>
#include <QtPlugin>

class IJournal;

// The host's journal plug-in, found in the folder "Plugins" beside the
// application. The order of the operations is part of the binary contract:
// never reorder them.
class IJournalPlugInBase {
public:
    virtual ~IJournalPlugInBase() = default;
    // The file the journal appends its entries to.
    virtual QString GetJournalFilePath() const = 0;
    // The process's journal, owned by the plug-in; null when there is none.
    virtual IJournal* GetJournal() = 0;
};

Q_DECLARE_INTERFACE(IJournalPlugInBase, "orb.core.IJournalPlugInBase")
