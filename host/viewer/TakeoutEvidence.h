#pragma once

#include "common/takeout/TakeoutExport.h"
#include "common/takeout/TakeoutProfile.h"
#include "host/ledger/MemberRead.h"
#include "host/viewer/Evidence.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace viewer {

// The files of a Takeout export that a report vouches for, in report order:
// every archive part ("Archive part 1 of 2", or "Archive" when it is one);
// or, unpacked, the profile document and the profile photo below the folder
// (the photo's path empty without one).
std::vector<EvidenceFile> CollectTakeoutEvidence(
    const cmn::takeout::TakeoutExport& source, const cmn::takeout::TakeoutProfile& profile);

// The members the parse read from an export's archives, the document first;
// none for an unpacked export, whose files are in the ledger.
std::vector<ledger::MemberRead> MembersRead(const cmn::takeout::TakeoutProfile& profile);

// The export's archive parts, absolute, in part order; none when unpacked.
QStringList ArchiveParts(const cmn::takeout::TakeoutExport& source);

}  // namespace viewer
