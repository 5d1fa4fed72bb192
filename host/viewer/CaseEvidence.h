#pragma once

#include "host/casebundle/CaseBundle.h"
#include "host/viewer/CaseDetails.h"
#include "host/viewer/ReportHeader.h"
#include "host/writers/ExaminerHeader.h"

#include <QDateTime>

namespace viewer {

// What a CASE bundle written at reportTime holds of an examination: the
// profile, the ledger of the open, the case details and what the report
// header says of the download's integrity.
casebundle::CaseEvidence CaseEvidenceOf(const Examination& examination, const CaseDetails& details,
    const writers::ExaminerHeader& header, const QDateTime& reportTime);

}  // namespace viewer
