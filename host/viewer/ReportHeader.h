#pragma once

#include "contract/IProfileRecord.h"
#include "contract/IProfileSources.h"
#include "common/takeout/TakeoutExport.h"
#include "host/ledger/Ledger.h"
#include "host/ledger/MemberRead.h"
#include "host/ledger/Reconciliation.h"
#include "host/viewer/CaseDetails.h"
#include "host/viewer/Evidence.h"
#include "host/viewer/Verification.h"
#include "host/writers/ExaminerHeader.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace viewer {

// What the viewer learnt of one opened download, which its reports tell.
struct Examination {
    QString title;
    QString moduleVersion;
    // The folder the ledger lists: the download's, the unpacked Takeout
    // export's, or that of its archive parts.
    QString downloadFolder;
    // The manifest, the profile document and the avatar file, in this order;
    // for a Takeout export, as CollectTakeoutEvidence gives them.
    std::vector<EvidenceFile> evidence;
    // Taken right after the parse; its time is the open time.
    ledger::Ledger opened;
    // None for a Takeout export, which has no manifest.
    std::vector<ledger::ReconciliationLine> reconciliation;
    // The Takeout export examined; none for a download.
    std::optional<cmn::takeout::TakeoutExport> takeout;
    // The members the parse read from the export's archives.
    std::vector<ledger::MemberRead> members;
    // The profile field by field; empty without a profile, or from a module
    // that does not tell.
    core::ProfileRecord profile;
    // Where the rows come from and what of the document they leave out;
    // none from a module that does not tell.
    std::optional<core::ProfileSources> sources;
};

// The header of a report written at reportTime (UTC): the alerts of a
// verification that found changes, the case details given, the examination's
// lines with the digests from the ledger, the ledger and the reconciliation
// as tables (for a Takeout export: the ledger and the members read), then, from a module that tells, the rows' sources and the
// elements not shown, and the footer. With details.timeZone, the report time is also
// given in that zone, with its offset.
writers::ExaminerHeader BuildReportHeader(const Examination& examination, const CaseDetails& details,
    const Verification& verification, const QDateTime& reportTime);

}  // namespace viewer
