#pragma once

namespace userinfo {

// Marks the plug-in object of the user-information category; views and
// exporters find it by the identity "IUserInfoCategory".
class IUserInfoCategory {
public:
    virtual ~IUserInfoCategory() = default;
};

}  // namespace userinfo
