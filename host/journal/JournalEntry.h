#pragma once

#include <QDateTime>
#include <QMetaType>
#include <QString>

enum class JournalLevel { Error, Warning, Info };

// One entry of the host's journal.
struct JournalEntry {
    QDateTime time;  // UTC
    JournalLevel level = JournalLevel::Info;
    QString text;
};

// "Error", "Warning" or "Info".
inline QString LevelName(JournalLevel level)
{
    switch (level) {
    case JournalLevel::Error: return QStringLiteral("Error");
    case JournalLevel::Warning: return QStringLiteral("Warning");
    case JournalLevel::Info: return QStringLiteral("Info");
    }
    return {};
}

Q_DECLARE_METATYPE(JournalEntry)
