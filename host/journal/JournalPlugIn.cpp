#include "host/journal/JournalPlugIn.h"

#include "settings/AppPaths.h"

namespace {

// Journal.log in the application-data folder; empty when that folder is
// unknown, rather than a file below whatever the current folder is.
QString JournalFilePath()
{
    const boost::filesystem::path folder = orb::cmn::utils::GetAppDataPath();
    if (!folder.is_absolute())
        return {};
    return QString::fromStdString((folder / "Journal.log").string());
}

}  // namespace

JournalPlugIn::JournalPlugIn()
    : m_journal(JournalFilePath())
{
    connect(&m_journal, &Journal::EntryAdded, this, &JournalPlugIn::EntryAdded);
}

QString JournalPlugIn::GetJournalFilePath() const
{
    return m_journal.GetFilePath();
}

IJournal* JournalPlugIn::GetJournal()
{
    return &m_journal;
}

QVector<JournalEntry> JournalPlugIn::GetEntries() const
{
    return m_journal.GetEntries();
}
