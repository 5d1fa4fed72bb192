#pragma once

#include "host/journal/JournalEntry.h"

#include <QPlainTextEdit>

namespace viewer {

class JournalFeed;

// The journal's entries as lines of text, the newest last.
class JournalPane : public QPlainTextEdit {
    Q_OBJECT

public:
    JournalPane(const JournalFeed& feed, QWidget* parent);

private slots:
    void OnEntryAdded(const JournalEntry& entry);
};

}  // namespace viewer
