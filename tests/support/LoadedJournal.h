#pragma once

#include "host/journal/JournalEntry.h"

#include <string>
#include <vector>

class IJournalHistory;
class IJournalPlugInBase;

namespace test {

// The journal plug-in in "Plugins" beside the test program, which the
// plug-ins of the program write to. Hands out only what was written after
// this object was made.
class LoadedJournal {
public:
    LoadedJournal();

    bool IsLoaded() const { return m_history != nullptr; }
    std::vector<JournalEntry> NewEntries() const;
    // The new entries as "Info: text", "Warning: text" or "Error: text".
    std::vector<std::string> NewEntryTexts() const;
    // The journal file's new bytes.
    std::string NewFileContent() const;

private:
    IJournalPlugInBase* m_plugIn = nullptr;
    IJournalHistory* m_history = nullptr;
    int m_knownEntries = 0;
    std::size_t m_knownBytes = 0;
};

}  // namespace test
