#pragma once

#include "contract/IJournal.h"
#include "host/journal/JournalEntry.h"

#include <QObject>
#include <QVector>

#include <mutex>

// The host's journal. Every entry is kept in memory for the host to show and
// appended as one UTF-8 line to the journal file:
//   <UTC time, ISO 8601 with milliseconds> TAB <Error|Warning|Info> TAB <text>
// In the text, backslash, tab, carriage return and line feed are written as
// \\, \t, \r and \n, so that each entry stays on one line and reads back
// exactly. Safe to use from several threads.
class Journal : public QObject, public IJournal {
    Q_OBJECT

public:
    // Creates the file and its folder when missing. An empty path keeps the
    // entries in memory only.
    explicit Journal(const QString& filePath, QObject* parent = nullptr);

    // Whether the journal file could be opened for appending when the journal
    // was made. Entries are kept in memory either way.
    bool IsReady() const override;
    void WriteError(const QString& text) override;
    void WriteWarning(const QString& text) override;
    void WriteInfo(const QString& text) override;

    QString GetFilePath() const { return m_filePath; }
    // Every entry written so far, oldest first.
    QVector<JournalEntry> GetEntries() const;

signals:
    // Emitted on the writing thread, after the entry was kept.
    void EntryAdded(const JournalEntry& entry);

private:
    void Write(JournalLevel level, const QString& text);
    // Appends to the journal file, creating it and its folder when missing.
    bool AppendToFile(const QByteArray& bytes) const;

    const QString m_filePath;
    const bool m_ready;
    // A standard mutex, whose ordering ThreadSanitizer follows.
    mutable std::mutex m_mutex;
    QVector<JournalEntry> m_entries;
};
