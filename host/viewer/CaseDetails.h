#pragma once

#include <QString>

namespace viewer {

// What the examiner says about the case, which heads every report, and the
// time zone the report time is also given in.
struct CaseDetails {
    QString caseNumber;
    QString examiner;
    QString agency;
    QString exhibit;
    QString notes;
    // An IANA time zone id; empty for UTC only.
    QString timeZone;
};

// The window's case details as Settings.ini remembers them; empty without a
// settings file.
CaseDetails RememberedCaseDetails();
// Keeps the window's case details in Settings.ini; nothing without a
// settings file.
void RememberCaseDetails(const CaseDetails& details);

}  // namespace viewer
