#include "profile/SocialLink.h"

#include <boost/regex.hpp>

#include <vector>

namespace userinfo {
namespace {

// Built once, on first use; only read afterwards, from any thread.
const std::vector<boost::regex>& SocialLinkPatterns()
{
    static const std::vector<boost::regex> patterns = [] {
        const char* const texts[] = {
            R"(^https?:\/\/\S*facebook\.com\/\S+$)",
            R"(^https?:\/\/\S*twitter\.com\/\S+$)",
            R"(^https?:\/\/\S*tumblr\.com\/\S+$)",
            R"(^https?:\/\/\S*instagram\.com\/\S+$)",
            R"(^https?:\/\/\S*linkedin\.com\/\S+$)",
            R"(^https?:\/\/\S*youtube\.com\/\S+$)",
            R"(^https?:\/\/\S*vk\.com\/\S+$)",
            R"(^https?:\/\/\S*plus\.google\.com\/\S+$)",
        };
        std::vector<boost::regex> compiled;
        for (const char* text : texts)
            compiled.emplace_back(text, boost::regex::perl | boost::regex::icase);
        return compiled;
    }();
    return patterns;
}

}  // namespace

bool IsSocialLink(const std::string& link)
{
    for (const auto& pattern : SocialLinkPatterns()) {
        if (boost::regex_match(link, pattern))
            return true;
    }
    return false;
}

}  // namespace userinfo
