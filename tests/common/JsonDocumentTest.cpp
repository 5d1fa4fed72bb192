/*
 * Tests for cmn::json::Document, which reads JSON text into a tree of Values. Each Value keeps its
 * type, source position and text, and containers also keep their elements or their ordered members
 * with key positions. Helpers flatten a tree into one line per value and per key, each addressed
 * by a JSON Pointer, so a whole document can be compared with an expected listing. The tests cover
 * line and column counting, Written, numbers kept as written, string decoding with U+FFFD and
 * warnings, refusal messages with positions, and the nesting limit.
 */
#include "common/json/JsonDocument.h"

#include "common/json/JsonException.h"
#include "common/json/JsonPointer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using cmn::json::Document;
using cmn::json::JsonException;
using cmn::json::Pointer;
using cmn::json::Position;
using cmn::json::Value;
using cmn::json::ValueType;

// Names each ValueType as the listings show it; the last return runs only for a value outside the
// enumeration.
std::string TypeName(ValueType type)
{
    switch (type) {
    case ValueType::kNull: return "null";
    case ValueType::kFalse: return "false";
    case ValueType::kTrue: return "true";
    case ValueType::kNumber: return "number";
    case ValueType::kString: return "string";
    case ValueType::kArray: return "array";
    case ValueType::kObject: return "object";
    }
    return "?";
}

std::string Place(Position position)
{
    return std::to_string(position.line) + ":" + std::to_string(position.column);
}

// Each value as "<pointer> <line>:<column> <type> <text>" and each key as
// "<pointer> key <line>:<column>", in the document's order.
void List(const Value& value, const Pointer& at, std::vector<std::string>& lines)
{
    // The root's pointer text is empty, so its line starts with a space, as in " 1:1 object". Text
    // is added only when it is not empty, which is why containers end at their type while null and
    // true repeat their literal.
    std::string line = at.Text() + " " + Place(value.position) + " " + TypeName(value.type);
    if (!value.text.empty())
        line += " " + value.text;
    lines.push_back(line);
    for (std::size_t i = 0; i < value.elements.size(); ++i)
        List(value.elements[i], at.Index(i), lines);
    // Each key line comes just before the lines of its value, and a repeated key yields its own
    // pair of entries each time.
    for (const auto& member : value.members) {
        lines.push_back(at.Key(member.key).Text() + " key " + Place(member.keyPosition));
        List(member.value, at.Key(member.key), lines);
    }
}

std::vector<std::string> List(const std::string& text)
{
    std::vector<std::string> lines;
    // Reads with the default depth limit; a text that is refused throws JsonException out of List.
    List(Document::Read(text).Root(), Pointer(), lines);
    return lines;
}

TEST(JsonDocumentTest, EveryValueAndKeyKeepsItsLineAndColumn)
{
    // A byte-order mark, every kind of line end, tabs, and characters of
    // more than one byte, each counted as one column.
    const std::string text = "\xEF\xBB\xBF{\r\n"
                             "  \"name\": \"Zo\xC3\xAB\",\r\n"
                             "  \"list\": [1, true,\n"
                             "\t\t{\"k\": null}],\r"
                             "  \"\xC3\xA9\": -0.5e3 }";
    const std::vector<std::string> expected {
        " 1:1 object",
        "/name key 2:3",
        "/name 2:11 string Zo\xC3\xAB",
        "/list key 3:3",
        "/list 3:11 array",
        "/list/0 3:12 number 1",
        "/list/1 3:15 true true",
        "/list/2 4:3 object",
        "/list/2/k key 4:4",
        "/list/2/k 4:9 null null",
        "/\xC3\xA9 key 5:3",
        "/\xC3\xA9 5:8 number -0.5e3",
    };
    EXPECT_EQ(List(text), expected);
}

TEST(JsonDocumentTest, ArraysAndObjectsAreWrittenOutAsTheDocumentHasThem)
{
    // Written gives the span of source text that a value covers, so the array's inner spaces and
    // line break come back unchanged.
    const Document document = Document::Read("{\"a\": [1,\n  {\"b\" : \"\xFF\"} ] }");
    const Value& array = document.Root().members.at(0).value;
    // The byte that is not UTF-8 as U+FFFD, everything else as it stands.
    EXPECT_EQ(document.Written(array), "[1,\n  {\"b\" : \"\xEF\xBF\xBD\"} ]");
    EXPECT_EQ(document.Written(array.elements.at(0)), "1");
    EXPECT_EQ(document.Written(document.Root()), "{\"a\": [1,\n  {\"b\" : \"\xEF\xBF\xBD\"} ] }");
}

TEST(JsonDocumentTest, MembersKeepTheirOrderAndRepeatedKeys)
{
    // Members stay in source order rather than sorted, and the second "b" does not replace the
    // first: both keep their own key and value positions.
    const std::vector<std::string> expected {
        " 1:1 object",
        "/b key 1:2",
        "/b 1:7 number 1",
        "/a key 1:10",
        "/a 1:15 number 2",
        "/b key 1:18",
        "/b 1:23 number 3",
    };
    EXPECT_EQ(List("{\"b\": 1, \"a\": 2, \"b\": 3}"), expected);
}

TEST(JsonDocumentTest, NumbersAreKeptAsWritten)
{
    // Each number keeps its exact source text, even where a double could not hold it, as with
    // 1e400 or a twenty-digit integer, and -0 and trailing zeros stay as written.
    for (const char* number : { "1e400", "-0", "12345678901234567890", "0.10", "1E+2", "-1.5e-07", "0" }) {
        const Document document = Document::Read(std::string("[") + number + "]");
        const Value& value = document.Root().elements.at(0);
        EXPECT_EQ(value.type, ValueType::kNumber) << number;
        EXPECT_EQ(value.text, number);
        EXPECT_EQ(document.Written(value), number);
    }
}

TEST(JsonDocumentTest, StringsAreDecoded)
{
    const struct {
        const char* json;
        std::string text;
    } cases[] = {
        { R"("\"\\\/\b\f\n\r\t")", "\"\\/\b\f\n\r\t" },
        { R"("\u0041\u00e9\u20AC")", "A\xC3\xA9\xE2\x82\xAC" },
        { R"("\ud83d\ude00")", "\xF0\x9F\x98\x80" },
        { R"("\uDBFF\uDFFF")", "\xF4\x8F\xBF\xBF" },
        { R"("a\u0000b")", std::string("a\0b", 3) },
        { "\"\xF0\x9F\x98\x80 \xE2\x82\xAC\"", "\xF0\x9F\x98\x80 \xE2\x82\xAC" },
        { R"("")", "" },
    };
    for (const auto& c : cases) {
        const Document document = Document::Read(c.json);
        EXPECT_EQ(document.Root().type, ValueType::kString) << c.json;
        EXPECT_EQ(document.Root().text, c.text) << c.json;
        EXPECT_TRUE(document.Warnings().empty()) << c.json;
    }
}

TEST(JsonDocumentTest, WhatIsNotUtf8OrHalfAPairBecomesAReplacementCharacterWithAWarning)
{
    const std::string r = "\xEF\xBF\xBD";
    // column is where the warning points, the first character replaced; count is how many
    // replacements the string holds. E.g. "\xC0\xAF" gives two, one for each byte.
    const struct {
        std::string json;
        std::string text;
        int column;
        int count;
    } cases[] = {
        { R"("a\ud800b")", "a" + r + "b", 3, 1 },
        { R"("\udc00")", r, 2, 1 },
        // The escape after the half is read on its own.
        { R"("\ud800\u0041")", r + "A", 2, 1 },
        { R"("\ud800\ud800\udc00")", r + "\xF0\x90\x80\x80", 2, 1 },
        { "\"a\xFF"
          "b\"",
            "a" + r + "b", 3, 1 },
        // A sequence cut short is one character; an overlong form and an
        // encoded surrogate are one per byte.
        { "\"\xE2\x82\"", r, 2, 1 },
        { "\"\xC0\xAF\"", r + r, 2, 2 },
        { "\"\xED\xA0\x80\"", r + r + r, 2, 3 },
        { "\"\xF4\x90\x80\x80\"", r + r + r + r, 2, 4 },
    };
    // However many replacements a string holds, it gives exactly one warning, which names the
    // first one's column and the total.
    for (const auto& c : cases) {
        const Document document = Document::Read(c.json);
        EXPECT_EQ(document.Root().text, c.text) << c.json;
        ASSERT_EQ(document.Warnings().size(), 1u) << c.json;
        EXPECT_EQ(document.Warnings()[0].message,
            "A text at line 1, column " + std::to_string(c.column)
                + " holds characters that are not UTF-8 or are half a surrogate pair (" + std::to_string(c.count)
                + " in all); each is read as U+FFFD")
            << c.json;
    }
}

TEST(JsonDocumentTest, EachStringOrKeyWithReplacementsGetsOneWarningAtItsFirst)
{
    const Document document = Document::Read("{\n \"k\xFF\": \"ok\",\n \"v\": [\"\xC3\xA9\\udc00 \\ud800\"]\n}");
    EXPECT_EQ(document.Root().members.at(0).key, "k\xEF\xBF\xBD");
    ASSERT_EQ(document.Warnings().size(), 2u);
    EXPECT_EQ(Place(document.Warnings()[0].position), "2:4");
    EXPECT_EQ(Place(document.Warnings()[1].position), "3:10");
    EXPECT_NE(document.Warnings()[1].message.find("(2 in all)"), std::string::npos);
}

TEST(JsonDocumentTest, WhatIsNotJsonIsRefusedWithItsLineAndColumn)
{
    // An invalid number is reported at the first character that cannot continue it: in the "01"
    // case this is the 1 at column 9, after the leading zero. An unclosed string points at its
    // opening quote, and a bad escape at its backslash.
    const struct {
        std::string json;
        std::string message;
        int line;
        int column;
    } cases[] = {
        { "", "Expected a JSON value at line 1, column 1", 1, 1 },
        { " \n ", "Expected a JSON value at line 2, column 2", 2, 2 },
        { "{\"a\":1}x", "Unexpected text after the JSON value at line 1, column 8", 1, 8 },
        { "{\"a\":1}\n\n{}", "Unexpected text after the JSON value at line 3, column 1", 3, 1 },
        { "1 2", "Unexpected text after the JSON value at line 1, column 3", 1, 3 },
        { "{\n  \"a\": 01\n}", "Invalid number at line 2, column 9", 2, 9 },
        { "-", "Invalid number at line 1, column 2", 1, 2 },
        { "--1", "Invalid number at line 1, column 2", 1, 2 },
        { "1.", "Invalid number at line 1, column 3", 1, 3 },
        { "1.e5", "Invalid number at line 1, column 3", 1, 3 },
        { "1e+", "Invalid number at line 1, column 4", 1, 4 },
        { "+1", "Expected a JSON value at line 1, column 1", 1, 1 },
        { "[1,]", "Expected a JSON value at line 1, column 4", 1, 4 },
        { "[1 2]", "Expected ',' or ']' at line 1, column 4", 1, 4 },
        { "[1", "Expected ',' or ']' at line 1, column 3", 1, 3 },
        { "{\"a\" 1}", "Expected ':' after the key at line 1, column 6", 1, 6 },
        { "{a:1}", "Expected a key in double quotes at line 1, column 2", 1, 2 },
        { "{\"a\":1,}", "Expected a key in double quotes at line 1, column 8", 1, 8 },
        { "{\"a\":1 \"b\":2}", "Expected ',' or '}' at line 1, column 8", 1, 8 },
        { "\"abc", "A string that starts at line 1, column 1 is not closed", 1, 1 },
        { "[\"a\\\"]", "A string that starts at line 1, column 2 is not closed", 1, 2 },
        { "\"a\tb\"", "A control character not escaped in a string at line 1, column 3", 1, 3 },
        { "\"a\nb\"", "A control character not escaped in a string at line 1, column 3", 1, 3 },
        { "\"\\x\"", "Invalid escape sequence at line 1, column 2", 1, 2 },
        { "\"\\u12G4\"", "Invalid escape sequence at line 1, column 2", 1, 2 },
        { "\"\\u12", "Invalid escape sequence at line 1, column 2", 1, 2 },
        { "tru", "Expected a JSON value at line 1, column 1", 1, 1 },
        { "[nul]", "Expected a JSON value at line 1, column 2", 1, 2 },
        { "True", "Expected a JSON value at line 1, column 1", 1, 1 },
        // Every kind of line end, and characters of more than one byte.
        { "\r\n\r[\n\t1,\n\tx]", "Expected a JSON value at line 5, column 2", 5, 2 },
        { "[\"\xC3\xA9\xE2\x82\xAC\", x]", "Expected a JSON value at line 1, column 8", 1, 8 },
        // Outside strings, only JSON's own characters.
        { "\xC3\xA9", "Expected a JSON value at line 1, column 1", 1, 1 },
        { "[1]\xEF\xBB\xBF", "Unexpected text after the JSON value at line 1, column 4", 1, 4 },
        { "\xFF\xFE[]", "Expected a JSON value at line 1, column 1", 1, 1 },
        { "\xEF\xBB\xBF\xEF\xBB\xBF[]", "Expected a JSON value at line 1, column 1", 1, 1 },
        { std::string("[1]\0", 4), "Unexpected text after the JSON value at line 1, column 4", 1, 4 },
        { "[1] // note", "Unexpected text after the JSON value at line 1, column 5", 1, 5 },
        { "{'a': 1}", "Expected a key in double quotes at line 1, column 2", 1, 2 },
    };
    // Read must throw. Each refusal's user message and full message are the same text, which ends
    // in the position that GetPosition also returns.
    for (const auto& c : cases) {
        try {
            Document::Read(c.json);
            ADD_FAILURE() << "read: " << c.json;
        } catch (const JsonException& e) {
            EXPECT_EQ(e.GetUserMessage(), c.message) << c.json;
            EXPECT_EQ(e.GetFullMessage(), c.message) << c.json;
            EXPECT_EQ(Place(e.GetPosition()), Place({ c.line, c.column })) << c.json;
        }
    }
}

// Wraps inner in depth copies of open and close, e.g. Nested(2, "[", "1", "]") is "[[1]]".
std::string Nested(int depth, const std::string& open, const std::string& inner, const std::string& close)
{
    std::string text;
    for (int i = 0; i < depth; ++i)
        text += open;
    text += inner;
    for (int i = 0; i < depth; ++i)
        text += close;
    return text;
}

TEST(JsonDocumentTest, NestingIsLimited)
{
    EXPECT_EQ(cmn::json::kMaxDepth, 256);
    const Document deepest = Document::Read(Nested(256, "[", "1", "]"));
    EXPECT_EQ(deepest.Root().type, ValueType::kArray);
    EXPECT_EQ(Document::Read(Nested(256, "{\"a\":", "null", "}")).Root().type, ValueType::kObject);

    // The column points at the bracket that opens the first level past maxDepth. Each "{"a":[" is
    // six characters holding two levels, so level 257 is the '{' of the 129th pair, at column 1 +
    // 128 * 6 = 769. For "[[[1]]]" with a limit of 2, it is the third '[' at column 3.
    const struct {
        std::string json;
        int maxDepth;
        int column;
    } cases[] = {
        { Nested(257, "[", "", "]"), 256, 257 },
        { Nested(129, "{\"a\":[", "", "]}"), 256, 1 + 128 * 6 },
        // Far deeper than any stack would take, refused as soon as the
        // limit is passed.
        { std::string(10'000'000, '['), 256, 257 },
        { "[[[1]]]", 2, 3 },
    };
    for (const auto& c : cases) {
        try {
            Document::Read(c.json, c.maxDepth);
            ADD_FAILURE() << "read " << c.json.size() << " bytes";
        } catch (const JsonException& e) {
            EXPECT_EQ(e.GetUserMessage(),
                "Arrays and objects nest deeper than " + std::to_string(c.maxDepth) + " levels at line 1, column "
                    + std::to_string(c.column));
        }
    }
}

}  // namespace
