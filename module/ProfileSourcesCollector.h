#pragma once

#include "contract/IProfileSources.h"
#include "profile/UserInfo.h"

#include <QString>

namespace userinfo {

// The rows of the record as the spreadsheet export writes them (a link as
// "TEXT <URL>", the picture as its placeholder), each with its source: the
// document's element, or the picture file for the picture; and the
// document's elements no row shows.
core::ProfileSources CollectProfileSources(const UserInfoView& record, const QString& document, const QString& picture);

}  // namespace userinfo
