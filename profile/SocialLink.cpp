#include "profile/SocialLink.h"

#include <boost/regex.hpp>

namespace userinfo {
namespace {

// Every network in one pattern, so that a link is scanned once rather than
// once per network. Built once, on first use; only read afterwards, from any
// thread.
const boost::regex& SocialLinkPattern()
{
    static const boost::regex pattern(
        R"(^https?:\/\/\S*(?:facebook|twitter|tumblr|instagram|linkedin|youtube|vk|plus\.google)\.com\/\S+$)",
        boost::regex::perl | boost::regex::icase);
    return pattern;
}

}  // namespace

bool IsSocialLink(const std::string& link)
{
    return boost::regex_match(link, SocialLinkPattern());
}

}  // namespace userinfo
