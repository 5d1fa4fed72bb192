#include "profile/SocialLink.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using userinfo::IsSocialLink;

// The networks every scheme and path rule is checked against.
const char* const kDomains[] = { "facebook.com", "twitter.com", "tumblr.com", "instagram.com", "linkedin.com",
    "youtube.com", "vk.com", "plus.google.com" };

TEST(SocialLinkTest, EveryNetworkWithAPathIsSocialWithoutOneItIsNot)
{
    // Each domain is copied into a std::string so it can be joined with the literal scheme and
    // path by operator+.
    for (const std::string domain : kDomains) {
        EXPECT_TRUE(IsSocialLink("https://" + domain + "/someone")) << domain;
        EXPECT_TRUE(IsSocialLink("http://www." + domain + "/someone?ref=1")) << domain;
        EXPECT_FALSE(IsSocialLink("https://" + domain + "/")) << domain;
        EXPECT_FALSE(IsSocialLink("https://" + domain)) << domain;
        // Without a scheme the domain and path alone are rejected.
        EXPECT_FALSE(IsSocialLink(domain + "/someone")) << domain;
    }
}

TEST(SocialLinkTest, Addresses)
{
    const struct {
        const char* link;
        bool social;
    } cases[] = {
        { "HTTPS://WWW.FACEBOOK.COM/Someone", true },
        { "Http://M.Vk.Com/id1", true },
        { "https://plus.google.com/+SomeOne", true },
        { "https://uk.linkedin.com/in/someone", true },
        { "https://facebook.com/a/b/c", true },
        { "ftp://facebook.com/someone", false },
        { "httpss://facebook.com/someone", false },
        { "//facebook.com/someone", false },
        { " https://facebook.com/someone", false },
        { "https://facebook.com/some one", false },
        { "https://facebook.com/someone\n", false },
        { "https://facebook.com/someone\nnext line", false },
        { "https://facebook.com /someone", false },
        { "https://facebookXcom/someone", false },
        { "https://facebook.org/someone", false },
        { "https://google.com/someone", false },
        { "https://example.com/someone", false },
        { "", false },
        // The network's address may come anywhere after the scheme.
        { "https://example.com/facebook.com/x", true },
        { "https://example.com/vk.com/", false },
        { "https://vk.com//", true },
        { "http:/facebook.com/someone", false },
        { "https//facebook.com/someone", false },
        // Every white space of the C locale, and only those, ends a link.
        { "https://vk.com/a\tb", false },
        { "https://vk.com/a\vb", false },
        { "https://vk.com/a\fb", false },
        { "https://vk.com/a\rb", false },
        { "https://vk.com/\xC2\xA0", true },
        { "https://vk.com/\xE2\x80\xA8", true },
    };
    // The link is printed in quotes on failure, so leading or trailing white space shows.
    for (const auto& c : cases)
        EXPECT_EQ(IsSocialLink(c.link), c.social) << '"' << c.link << '"';
    // The explicit length of 18 keeps the embedded NUL in the string; the NUL is not white space,
    // so the link stays social.
    EXPECT_TRUE(IsSocialLink(std::string("https://vk.com/a\0b", 18)));
}

}  // namespace
