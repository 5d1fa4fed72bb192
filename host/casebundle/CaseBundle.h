#pragma once

#include "contract/IProfileRecord.h"
#include "host/casebundle/ExaminationObjects.h"
#include "host/ledger/Ledger.h"
#include "host/ledger/MemberRead.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace casebundle {

// What a bundle holds: the profile, the download's files, the examination.
struct CaseEvidence {
    core::ProfileRecord profile;
    ledger::Ledger ledger;
    // The avatar file's path below the download folder; empty without one.
    QString avatarPath;
    // What the parse read from a Takeout export's archives.
    std::vector<ledger::MemberRead> members;
    CaseExamination examination;
};

// The evidence as one CASE 1.4 bundle, UTF-8 JSON-LD with a compact context.
// Two bundles of one download differ only in the examination's times and the
// identifiers of the action and the bundle.
QByteArray CaseBundleJson(const CaseEvidence& evidence);

// Writes the bundle to path, replacing the file only once it is whole;
// throws writers::WriteError when it cannot.
void SaveCaseBundle(const CaseEvidence& evidence, const QString& path);

}  // namespace casebundle
