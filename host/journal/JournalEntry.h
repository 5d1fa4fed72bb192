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

Q_DECLARE_METATYPE(JournalEntry)
