#pragma once

#include <QDateTime>
#include <QJsonArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace casebundle {

// The examination a bundle tells of.
struct CaseExamination {
    struct Tool {
        QString name;
        QString version;
    };
    // The program and the module that read the profile.
    std::vector<Tool> tools;
    // When the download was opened, and when the bundle was written.
    QDateTime start;
    QDateTime end;
    // Empty when not given.
    QString examiner;
    QString exhibit;
    // The case details, the integrity statement, each a text of its own.
    QStringList descriptions;
};

// The examination as CASE objects: the tools, the examiner, a provenance
// record of the exhibit, and the investigative action that used the tools on
// the files and found the account.
QJsonArray BuildExaminationObjects(
    const CaseExamination& examination, const QString& accountId, const QStringList& fileIds);

}  // namespace casebundle
