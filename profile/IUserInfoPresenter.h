#pragma once

#include "profile/UserInfo.h"

namespace userinfo {

// Read access to the profile on display, for views and exporters. The record
// behind the reference stays the same object; its content changes with each
// parse.
class IUserInfoPresenter {
public:
    virtual ~IUserInfoPresenter() = default;
    virtual const UserInfoView& GetUserInfo() const = 0;
};

}  // namespace userinfo
