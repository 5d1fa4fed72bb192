#pragma once

#include "contract/IProfileRecord.h"

#include <QJsonArray>
#include <QString>

namespace casebundle {

// The account of a profile as CASE objects (without accountIdentifier for a
// profile without Id, as a Takeout export's): the account with its facets, the
// Google organisation that issues it, one object per e-mail address, URL and
// organisation it names, and one relationship per affiliation that has
// dates or a type.
//
// What CASE has no property for is kept as the account's descriptions, one
// per row of the page, "<label>: <value>" as the page shows it: account
// type, relationship status, domain, places lived, language, gender, the
// labels of links, occupation, bragging rights, tag line, the flags, the
// counters, skills, about me, a birthday that is no valid date, and the type
// of an e-mail address or URL that the ontology's scopes do not name. An
// organisation's type and dates are its relationship's descriptions, the
// valid dates also its start and end time.
struct AccountObjects {
    QString accountId;
    QJsonArray objects;
};

AccountObjects BuildAccountObjects(const core::ProfileRecord& profile);

}  // namespace casebundle
