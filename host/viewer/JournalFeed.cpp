/*
 * Loads the journal plug-in from Plugins beside the executable. It keeps the plug-in's
 * IJournalHistory for reading entries and forwards the plug-in's EntryAdded signal as this
 * object's own.
 */
#include "host/viewer/JournalFeed.h"

#include "host/journal/IJournalHistory.h"

#include <QCoreApplication>
#include <QPluginLoader>

namespace viewer {

JournalFeed::JournalFeed(QObject* parent)
    : QObject(parent)
{
    // Registering the type lets JournalEntry travel in queued signals across threads.
    qRegisterMetaType<JournalEntry>("JournalEntry");
}

bool JournalFeed::Load()
{
    QPluginLoader loader(QCoreApplication::applicationDirPath() + QStringLiteral("/Plugins/JournalPlugIn.so"));
    QObject* root = loader.instance();
    m_history = qobject_cast<IJournalHistory*>(root);
    // A plug-in that fails to load or lacks the interface leaves m_history null, and Entries then
    // returns an empty list.
    if (!m_history)
        return false;
    // The string-based connect needs only the matching signal signature, not the plug-in's class.
    connect(root, SIGNAL(EntryAdded(JournalEntry)), this, SIGNAL(EntryAdded(JournalEntry)));
    return true;
}

QVector<JournalEntry> JournalFeed::Entries() const
{
    return m_history ? m_history->GetEntries() : QVector<JournalEntry>();
}

}  // namespace viewer
