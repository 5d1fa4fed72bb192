#include "profile/SocialLink.h"

#include <string_view>

namespace userinfo {
namespace {

// The networks' domains without ".com", in lower case.
constexpr std::string_view kNetworks[]
    = { "facebook", "twitter", "tumblr", "instagram", "linkedin", "youtube", "vk", "plus.google" };

// White space as the C locale has it.
bool IsSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

char AsciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Whether the text holds the lower-case word at that place, ASCII letters
// compared without regard to case.
bool HasAt(std::string_view text, std::size_t at, std::string_view word)
{
    if (at > text.size() || text.size() - at < word.size())
        return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (AsciiLower(text[at + i]) != word[i])
            return false;
    }
    return true;
}

}  // namespace

bool IsSocialLink(const std::string& link)
{
    // "http://" or "https://", then no white space up to the end, and a
    // network's "<domain>.com/" with at least one character after it.
    const std::string_view text(link);
    if (!HasAt(text, 0, "http"))
        return false;
    const std::size_t scheme = HasAt(text, 4, "s") ? 5 : 4;
    if (!HasAt(text, scheme, "://"))
        return false;
    const std::string_view rest = text.substr(scheme + 3);
    for (const char c : rest) {
        if (IsSpace(c))
            return false;
    }
    // Each ".com/" with a character after it, and a network's name before it.
    for (std::size_t dot = rest.find('.'); dot != std::string_view::npos && dot + 5 < rest.size();
         dot = rest.find('.', dot + 1)) {
        if (!HasAt(rest, dot, ".com/"))
            continue;
        for (const std::string_view network : kNetworks) {
            if (dot >= network.size() && HasAt(rest, dot - network.size(), network))
                return true;
        }
    }
    return false;
}

}  // namespace userinfo
