#pragma once

#include "contract/IProfileRecord.h"
#include "profile/UserInfo.h"

namespace userinfo {

// The profile as the page shows it, field by field: the same values, the same
// order, and only what a row shows.
core::ProfileRecord ToProfileRecord(const UserInfoView& view);

}  // namespace userinfo
