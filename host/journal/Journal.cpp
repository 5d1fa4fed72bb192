/*
 * Keeps the host's journal entries in memory under a mutex and appends each one as a single
 * escaped line to the journal file, then emits EntryAdded for it.
 */
#include "host/journal/Journal.h"

#include "common/LineEscape.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

QByteArray FormatLine(const JournalEntry& entry)
{
    return (entry.time.toString(Qt::ISODateWithMs) + '\t' + LevelName(entry.level) + '\t'
        + cmn::utils::EscapeForOneLine(entry.text) + '\n')
        .toUtf8();
}

}  // namespace

Journal::Journal(const QString& filePath, QObject* parent)
    : QObject(parent)
    , m_filePath(filePath)
    , m_ready(!filePath.isEmpty() && AppendToFile({}))
{
    // Registered so that EntryAdded can cross threads through queued connections.
    qRegisterMetaType<JournalEntry>();
}

bool Journal::IsReady() const
{
    return m_ready;
}

void Journal::WriteError(const QString& text)
{
    Write(JournalLevel::Error, text);
}

void Journal::WriteWarning(const QString& text)
{
    Write(JournalLevel::Warning, text);
}

void Journal::WriteInfo(const QString& text)
{
    Write(JournalLevel::Info, text);
}

QVector<JournalEntry> Journal::GetEntries() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_entries;
}

void Journal::Write(JournalLevel level, const QString& text)
{
    const JournalEntry entry { QDateTime::currentDateTimeUtc(), level, text };
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_entries.append(entry);
        // Appending under the lock keeps the file's lines in the same order as m_entries. A failed
        // append is not reported.
        if (!m_filePath.isEmpty())
            AppendToFile(FormatLine(entry));
    }
    // Outside the lock, so that a receiver may read the entries.
    emit EntryAdded(entry);
}

bool Journal::AppendToFile(const QByteArray& bytes) const
{
    // The file is reopened for every entry, so nothing stays open between writes.
    QDir().mkpath(QFileInfo(m_filePath).absolutePath());
    QFile file(m_filePath);
    return file.open(QIODevice::WriteOnly | QIODevice::Append) && file.write(bytes) == bytes.size();
}
