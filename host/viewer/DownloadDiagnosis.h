#pragma once

#include "contract/IParseReadout.h"
#include "host/viewer/Evidence.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace viewer {

// Why a download gave no profile, for the examiner: what the viewer saw of
// the manifest itself, then what the module's readout says, with the failing
// reader's own words on a line of their own (the module writes these only
// into its own log). Says nothing beyond the manifest without a readout.
//
// manifestPath is the manifest as the viewer opened it, evidence what
// CollectEvidence found, parseFailure the text the parse raised, if any.
QStringList NoProfileReason(const QString& manifestPath, const std::vector<EvidenceFile>& evidence,
    const std::optional<core::ParseReadout>& readout, const QString& parseFailure);

// Why a Takeout export gave no profile: why its profile was not found or read
// (findFailure), else what the module's readout says of the document.
QStringList TakeoutNoProfileReason(
    const QString& findFailure, const std::optional<core::ParseReadout>& readout, const QString& parseFailure);

}  // namespace viewer
