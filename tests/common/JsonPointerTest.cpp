/*
 * Tests how cmn::json::Pointer builds JSON Pointer text step by step. The empty pointer gives an
 * empty string, and each key or zero-based index adds a step that starts with '/'. In keys, '~'
 * becomes "~0" and '/' becomes "~1", so an empty key still adds a lone slash.
 */
#include "common/json/JsonPointer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using cmn::json::Pointer;

TEST(JsonPointerTest, StepsAreKeysOrZeroBasedIndices)
{
    EXPECT_EQ(Pointer().Text(), "");
    EXPECT_EQ(Pointer().Key("emails").Index(1).Key("value").Text(), "/emails/1/value");
    EXPECT_EQ(Pointer().Index(0).Index(10).Text(), "/0/10");
}

TEST(JsonPointerTest, TildeAndSlashInKeysAreEscaped)
{
    const struct {
        std::string key;
        std::string pointer;
    } cases[] = {
        { "a/b", "/a~1b" },
        { "m~n", "/m~0n" },
        // "~1" written in a key must not read back as "/".
        { "~1", "/~01" },
        { "/~", "/~1~0" },
        { "", "/" },
        { "caf\xC3\xA9 0", "/caf\xC3\xA9 0" },
        { std::string("a\0b", 3), std::string("/a\0b", 4) },
    };
    for (const auto& c : cases)
        EXPECT_EQ(Pointer().Key(c.key).Text(), c.pointer) << c.key;
}

}  // namespace
