/*
 * Loads the journal plug-in beside the test program and records how many history entries and
 * journal-file bytes exist at that moment. The New… methods return only what lies past those
 * marks. A method returns an empty result when the interface it needs is missing.
 */
#include "tests/support/LoadedJournal.h"

#include "contract/IJournalPlugInBase.h"
#include "host/journal/IJournalHistory.h"
#include "tests/support/TempDir.h"

#include <QCoreApplication>
#include <QPluginLoader>

namespace test {
namespace {

std::string ReadWholeFile(const QString& path)
{
    // An empty path gives an empty string without reading, so a plug-in with no journal file
    // counts as zero bytes.
    return path.isEmpty() ? std::string() : ReadFile(path.toStdString());
}

}  // namespace

LoadedJournal::LoadedJournal()
{
    QPluginLoader loader(QCoreApplication::applicationDirPath() + "/Plugins/JournalPlugIn.so");
    QObject* root = loader.instance();
    m_plugIn = qobject_cast<IJournalPlugInBase*>(root);
    m_history = qobject_cast<IJournalHistory*>(root);
    // The marks are taken only when both interfaces come from the same root object.
    if (!m_plugIn || !m_history)
        return;
    m_knownEntries = m_history->GetEntries().size();
    m_knownBytes = ReadWholeFile(m_plugIn->GetJournalFilePath()).size();
}

std::vector<JournalEntry> LoadedJournal::NewEntries() const
{
    if (!m_history)
        return {};
    const QVector<JournalEntry> entries = m_history->GetEntries();
    // Skips the entries counted at construction: 3 then and 5 now returns the last 2.
    return std::vector<JournalEntry>(entries.begin() + m_knownEntries, entries.end());
}

std::vector<std::string> LoadedJournal::NewEntryTexts() const
{
    std::vector<std::string> texts;
    for (const auto& entry : NewEntries())
        texts.push_back(LevelName(entry.level).toStdString() + ": " + entry.text.toStdString());
    return texts;
}

std::string LoadedJournal::NewFileContent() const
{
    if (!m_plugIn)
        return {};
    // Cuts at the byte mark: a 120-byte file at start that is now 150 bytes yields its last 30
    // bytes.
    return ReadWholeFile(m_plugIn->GetJournalFilePath()).substr(m_knownBytes);
}

}  // namespace test
