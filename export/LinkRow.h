#pragma once

#include <QString>

namespace userinfo {

// Whether an export writes the row as a link: it has an address that its
// shown value does not already say, so the value alone would lose it.
inline bool ShowsLinkUnderOtherText(const QString& value, const QString& link)
{
    return !link.isEmpty() && link != value;
}

}  // namespace userinfo
