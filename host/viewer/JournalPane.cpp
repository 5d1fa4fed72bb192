/*
 * Shows every entry already in the feed, then appends each new one as EntryAdded arrives, one line
 * per entry in a read-only, unwrapped text pane.
 */
#include "host/viewer/JournalPane.h"

#include "host/viewer/JournalFeed.h"

namespace viewer {

JournalPane::JournalPane(const JournalFeed& feed, QWidget* parent)
    : QPlainTextEdit(parent)
{
    setObjectName(QStringLiteral("journalPane"));
    setReadOnly(true);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    for (const JournalEntry& entry : feed.Entries())
        OnEntryAdded(entry);
    connect(&feed, &JournalFeed::EntryAdded, this, &JournalPane::OnEntryAdded);
}

void JournalPane::OnEntryAdded(const JournalEntry& entry)
{
    // Each line holds the time with a literal UTC suffix, the level name and the text, separated
    // by two spaces.
    appendPlainText(
        QStringLiteral("%1  %2  %3")
            .arg(entry.time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss 'UTC'")), LevelName(entry.level), entry.text));
}

}  // namespace viewer
