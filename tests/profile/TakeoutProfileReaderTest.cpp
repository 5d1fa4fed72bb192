/*
 * Tests TakeoutProfileReader, which reads a profile JSON text into a UserInfo. Read takes the
 * text, a name used only to label messages, and the record to fill. It returns the values no row
 * shows, each with its JSON pointer, line and text as written. Warnings go to a callback given to
 * the constructor, and a text that is not a JSON object throws cmn::PlugInCommonException. The
 * Read helper below collects the record, the unshown entries and the warnings as strings, so each
 * test compares plain text.
 */
#include "profile/TakeoutProfileReader.h"

#include "common/CommonExceptions.h"
#include "tests/support/TempDir.h"

#include <boost/date_time/posix_time/posix_time.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using google::userinfo::TakeoutProfileReader;
using userinfo::UserInfo;

// TEST_DATA_DIR is supplied by the build, so the fixture is found wherever the tests run from.
const boost::filesystem::path kProfile = boost::filesystem::path(TEST_DATA_DIR) / "takeout" / "Profile.json";
// Read receives JSON text, not a file; this name only prefixes every warning and exception
// message.
constexpr char kName[] = "Takeout/Profile/Profile.json";

std::string SourceText(const UserInfo::Source& source)
{
    return source.path + " " + std::to_string(source.line);
}

// Prints "value (type) path line"; an untouched email prints as " ()  0".
std::string EmailText(const UserInfo::Email& email)
{
    return email.value + " (" + email.type + ") " + SourceText(email.source);
}

// The calendar day as YYYY-MM-DD, or the text kept for a birthday that is
// not one.
std::string BirthdayText(const userinfo::UserDate& date)
{
    // is_special covers not_a_date_time and the infinities; date() is taken only for a real day,
    // and otherwise the text the reader kept is shown.
    if (!date.value.is_special())
        return boost::gregorian::to_iso_extended_string(date.value.date());
    return "as written: " + date.text;
}

// A document read, with what it did not show and the warnings it gave.
struct Readout {
    UserInfo record;
    std::vector<std::string> unshown;
    std::vector<std::string> warnings;
    // Lists only the record's emails vector; the primary address is kept apart and is checked on
    // its own.
    std::vector<std::string> Emails() const
    {
        std::vector<std::string> emails;
        for (const auto& email : record.emails)
            emails.push_back(EmailText(email));
        return emails;
    }
};

Readout Read(const std::string& json)
{
    Readout readout;
    // The callback captures readout by reference; that is valid because the reader does not
    // outlive this function.
    const TakeoutProfileReader reader(
        [&readout](const QString& message) { readout.warnings.push_back(message.toStdString()); });
    for (const auto& entry : reader.Read(json, kName, readout.record))
        readout.unshown.push_back(entry.path + " " + std::to_string(entry.line) + " " + entry.text);
    return readout;
}

TEST(TakeoutProfileReaderTest, ReadsEveryFieldWithItsPointerAndLine)
{
    const Readout readout = Read(test::ReadFile(kProfile));
    const UserInfo& record = readout.record;
    EXPECT_EQ(record.displayName, "Ada Example");
    EXPECT_EQ(SourceText(record.sources.displayName), "/displayName 2");
    EXPECT_EQ(record.name.givenName, "Ada");
    EXPECT_EQ(SourceText(record.sources.givenName), "/name/givenName 4");
    EXPECT_EQ(record.name.familyName, "Example");
    EXPECT_EQ(SourceText(record.sources.familyName), "/name/familyName 5");
    EXPECT_EQ(record.name.formatted, "Ada B. Example");
    EXPECT_EQ(EmailText(record.primaryEmail), "ada@example.org (account) /emails/0/value 9");
    EXPECT_EQ(readout.Emails(), std::vector<std::string> { "ada.other@example.net () /emails/1/value 12" });
    EXPECT_EQ(BirthdayText(record.birthday), "1990-07-14");
    EXPECT_EQ(SourceText(record.sources.birthday), "/birthday 14");
    EXPECT_EQ(record.gender, "female");
    EXPECT_EQ(SourceText(record.sources.gender), "/gender/type 16");
    // The record keeps the formatted name, but no row shows it.
    EXPECT_EQ(readout.unshown, std::vector<std::string> { "/name/formattedName 6 Ada B. Example" });
    EXPECT_TRUE(readout.warnings.empty());
}

TEST(TakeoutProfileReaderTest, LeavesWhatItDoesNotReadAsItWas)
{
    UserInfo record;
    record.avatar = { 'j', 'p', 'g' };
    record.id = "4711";
    // The reader is built without a callback, and the record passed in already holds values; only
    // the fields the JSON names may change.
    TakeoutProfileReader().Read("{\"displayName\": \"A\"}", kName, record);
    EXPECT_EQ(record.avatar, (std::vector<char> { 'j', 'p', 'g' }));
    EXPECT_EQ(record.id, "4711");
    EXPECT_EQ(record.displayName, "A");
}

TEST(TakeoutProfileReaderTest, MissingFieldsStayEmptyWithoutSources)
{
    const Readout readout = Read("{\"displayName\": \"A\"}");
    const UserInfo& record = readout.record;
    EXPECT_EQ(record.gender, "");
    // An absent field keeps a default source, so the row has no place in the document to point to.
    EXPECT_EQ(SourceText(record.sources.gender), " 0");
    EXPECT_TRUE(record.emails.empty());
    EXPECT_EQ(EmailText(record.primaryEmail), " ()  0");
    // With no birthday the date stays special and its text stays empty, so BirthdayText would
    // print "as written: ".
    EXPECT_TRUE(record.birthday.value.is_special());
    EXPECT_EQ(record.birthday.text, "");
    EXPECT_EQ(SourceText(record.sources.birthday), " 0");
    EXPECT_TRUE(readout.unshown.empty());
    EXPECT_TRUE(readout.warnings.empty());
}

TEST(TakeoutProfileReaderTest, Birthdays)
{
    const struct {
        const char* birthday;
        std::string shown;
        std::vector<std::string> unshown;
        bool warned;
    } cases[] = {
        { "\"1990-07-14\"", "1990-07-14", {}, false },
        { "\"1990-02-30\"", "as written: 1990-02-30", {}, true },
        { "\"14.07.1990\"", "as written: 14.07.1990", {}, true },
        { "\"\"", "as written: ", {}, false },
        { "{\"year\": 1990, \"month\": 7, \"day\": 14}", "1990-07-14", {}, false },
        { "{\"day\": 1, \"month\": 12, \"year\": 2000}", "2000-12-01", {}, false },
        // Without a year: ISO 8601's yearless form, any day a month can have.
        { "{\"month\": 7, \"day\": 14}", "as written: --07-14", {}, false },
        { "{\"month\": 2, \"day\": 29}", "as written: --02-29", {}, false },
        { "{\"year\": null, \"month\": 7, \"day\": 4}", "as written: --07-04", { "/birthday/year 1 null" }, false },
        // Members beside the date are listed.
        { "{\"year\": 1990, \"month\": 7, \"day\": 14, \"source\": \"account\"}", "1990-07-14",
            { "/birthday/source 1 account" }, false },
        // Anything else as written, never completed.
        { "{\"year\": 1990, \"month\": 7}", "as written: {\"year\": 1990, \"month\": 7}", {}, true },
        { "{\"day\": 14}", "as written: {\"day\": 14}", {}, true },
        { "{\"month\": 2, \"day\": 30}", "as written: {\"month\": 2, \"day\": 30}", {}, true },
        { "{\"year\": 1991, \"month\": 2, \"day\": 29}", "as written: {\"year\": 1991, \"month\": 2, \"day\": 29}", {},
            true },
        { "{\"year\": 0, \"month\": 7, \"day\": 14}", "as written: {\"year\": 0, \"month\": 7, \"day\": 14}", {},
            true },
        { "{\"year\": \"1990\", \"month\": 7, \"day\": 14}",
            "as written: {\"year\": \"1990\", \"month\": 7, \"day\": 14}", {}, true },
        { "{\"year\": 1990, \"month\": 7.0, \"day\": 14}", "as written: {\"year\": 1990, \"month\": 7.0, \"day\": 14}",
            {}, true },
        { "{\"year\": 1990, \"month\": 7, \"day\": 1e1}", "as written: {\"year\": 1990, \"month\": 7, \"day\": 1e1}",
            {}, true },
        { "{}", "as written: {}", {}, true },
        { "19900714", "as written: 19900714", {}, true },
        { "[1990, 7, 14]", "as written: [1990, 7, 14]", {}, true },
        { "null", "as written: ", { "/birthday 1 null" }, false },
    };
    for (const auto& c : cases) {
        const Readout readout = Read(std::string("{\"birthday\": ") + c.birthday + "}");
        EXPECT_EQ(BirthdayText(readout.record.birthday), c.shown) << c.birthday;
        EXPECT_EQ(readout.unshown, c.unshown) << c.birthday;
        EXPECT_EQ(readout.warnings.size(), c.warned ? 1u : 0u) << c.birthday;
        // Only the literal null leaves the source unset; every other value, even one kept as
        // written, records where it stood.
        const bool hasValue = std::string(c.birthday) != "null";
        EXPECT_EQ(SourceText(readout.record.sources.birthday), hasValue ? "/birthday 1" : " 0") << c.birthday;
    }
}

TEST(TakeoutProfileReaderTest, ABirthdayNotADateIsNamedInTheWarning)
{
    const Readout readout = Read("{\n\"birthday\": {\"year\": 1990}}");
    EXPECT_EQ(readout.warnings,
        std::vector<std::string> { std::string(kName)
            + ": /birthday (line 2) is not a calendar date and is shown as written: \"{\"year\": 1990}\"" });
}

TEST(TakeoutProfileReaderTest, EmailsKeepTheirOrderAndTheAccountsAddressIsThePrimaryOne)
{
    const struct {
        const char* emails;
        std::string primary;
        std::vector<std::string> others;
        std::vector<std::string> unshown;
    } cases[] = {
        // No address marked as the account's: none is taken for it.
        { "[{\"value\": \"a@x\"}, {\"value\": \"b@x\", \"type\": \"home\"}]", " ()  0",
            { "a@x () /emails/0/value 1", "b@x (home) /emails/1/value 1" }, {} },
        { "[{\"value\": \"a@x\"}, {\"type\": \"account\", \"value\": \"b@x\"}]", "b@x (account) /emails/1/value 1",
            { "a@x () /emails/0/value 1" }, {} },
        // Of several, the last; the earlier ones are not shown.
        { "[{\"value\": \"a@x\", \"type\": \"account\"}, {\"value\": \"b@x\", \"type\": \"account\"}]",
            "b@x (account) /emails/1/value 1", {}, { "/emails/0/value 1 a@x", "/emails/0/type 1 account" } },
        // A type without a value shows the default text, its source the entry.
        { "[{\"type\": \"work\"}]", " ()  0", { "No Value (work) /emails/0 1" }, {} },
        { "[{\"type\": \"work\", \"value\": null}]", " ()  0", { "No Value (work) /emails/0 1" },
            { "/emails/0/value 1 null" } },
        // Nothing of an address, and members beside it.
        { "[{}, null, {\"value\": \"c@x\", \"primary\": true}]", " ()  0", { "c@x () /emails/2/value 1" },
            { "/emails/1 1 null", "/emails/2/primary 1 true" } },
        { "[{\"kind\": \"old\"}]", " ()  0", {}, { "/emails/0/kind 1 old" } },
        { "[]", " ()  0", {}, {} },
    };
    for (const auto& c : cases) {
        const Readout readout = Read(std::string("{\"emails\": ") + c.emails + "}");
        EXPECT_EQ(EmailText(readout.record.primaryEmail), c.primary) << c.emails;
        EXPECT_EQ(readout.Emails(), c.others) << c.emails;
        EXPECT_EQ(readout.unshown, c.unshown) << c.emails;
        EXPECT_TRUE(readout.warnings.empty()) << c.emails;
    }
}

TEST(TakeoutProfileReaderTest, UnknownKeysAndMembersAreListedWithPointerAndLine)
{
    const Readout readout = Read("{\n"
                                 "  \"displayName\": \"A\",\n"
                                 "  \"name\": {\n"
                                 "    \"givenName\": \"Ada\",\n"
                                 "    \"middleName\": \"B.\"\n"
                                 "  },\n"
                                 "  \"photos\": [{\"url\": \"https://example.org/a.jpg\", \"default\": true},\n"
                                 "    [-0, 1e400]],\n"
                                 "  \"extra\": { },\n"
                                 "  \"gender\": {\"type\": \"f\", \"pronouns\": {\"en\": \"she\"}},\n"
                                 "  \"nothing\": null\n"
                                 "}");
    // Unknown values are listed in document order, at the line of the value, down to each leaf; an
    // empty object is listed whole as "{ }". Numbers keep their written text, so -0 and 1e400 are
    // not normalized. Inside a known object only unknown members are listed, as with
    // /gender/pronouns/en.
    const std::vector<std::string> expected {
        "/name/middleName 5 B.",
        "/photos/0/url 7 https://example.org/a.jpg",
        "/photos/0/default 7 true",
        "/photos/1/0 8 -0",
        "/photos/1/1 8 1e400",
        "/extra 9 { }",
        "/gender/pronouns/en 10 she",
        "/nothing 11 null",
    };
    EXPECT_EQ(readout.unshown, expected);
    EXPECT_EQ(readout.record.name.givenName, "Ada");
    EXPECT_EQ(readout.record.gender, "f");
    EXPECT_TRUE(readout.warnings.empty());
}

TEST(TakeoutProfileReaderTest, PointersEscapeTildeAndSlashInKeys)
{
    // Pointers use JSON Pointer escaping: "~" becomes "~0" before "/" becomes "~1", so "x~/y"
    // gives "x~0~1y", and the empty key gives "/".
    const Readout readout = Read("{\"a/b\": 1, \"m~n\": {\"x~/y\": [\"z\"]}, \"\": 2}");
    const std::vector<std::string> expected { "/a~1b 1 1", "/m~0n/x~0~1y/0 1 z", "/ 1 2" };
    EXPECT_EQ(readout.unshown, expected);
}

TEST(TakeoutProfileReaderTest, ARepeatedKeyIsReadOnceAndListedAgain)
{
    // For a repeated key the first value is read and each later one is listed in full, including a
    // second name object whose familyName is therefore never read.
    const Readout readout = Read("{\"displayName\": \"First\",\n"
                                 " \"displayName\": \"Second\",\n"
                                 " \"name\": {\"givenName\": \"A\", \"givenName\": \"B\"},\n"
                                 " \"name\": {\"familyName\": \"C\"}}");
    EXPECT_EQ(readout.record.displayName, "First");
    EXPECT_EQ(SourceText(readout.record.sources.displayName), "/displayName 1");
    EXPECT_EQ(readout.record.name.givenName, "A");
    EXPECT_EQ(readout.record.name.familyName, "");
    const std::vector<std::string> unshown {
        "/displayName 2 Second",
        "/name/givenName 3 B",
        "/name/familyName 4 C",
    };
    EXPECT_EQ(readout.unshown, unshown);
    // The expected order puts the warning for the repeated /name before the one for the givenName
    // repeated inside the first name object.
    const std::vector<std::string> warnings {
        std::string(kName)
            + ": /displayName is written again at line 2; the first, at line 1, is read, and this one is listed as "
              "not shown",
        std::string(kName)
            + ": /name is written again at line 4; the first, at line 3, is read, and this one is listed as not shown",
        std::string(kName)
            + ": /name/givenName is written again at line 3; the first, at line 3, is read, and this one is listed "
              "as not shown",
    };
    EXPECT_EQ(readout.warnings, warnings);
}

TEST(TakeoutProfileReaderTest, ValuesOfTheWrongTypeAreKeptAsWrittenWithAWarning)
{
    const Readout readout = Read("{\n"
                                 "  \"displayName\": {\"a\": [1, 2]},\n"
                                 "  \"name\": \"Ada Example\",\n"
                                 "  \"emails\": [42, \"x@example.org\", {\"value\": 7, \"type\": true}],\n"
                                 "  \"gender\": {\"type\": [\"f\"]}\n"
                                 "}");
    const UserInfo& record = readout.record;
    EXPECT_EQ(record.displayName, "{\"a\": [1, 2]}");
    EXPECT_EQ(SourceText(record.sources.displayName), "/displayName 2");
    EXPECT_EQ(readout.Emails(), std::vector<std::string> { "7 (true) /emails/2/value 4" });
    EXPECT_EQ(record.gender, "[\"f\"]");
    // Where an object or array is read, what stands there is listed.
    const std::vector<std::string> unshown { "/name 3 Ada Example", "/emails/0 4 42", "/emails/1 4 x@example.org" };
    EXPECT_EQ(readout.unshown, unshown);
    const std::string name(kName);
    // Warnings follow document order, so the type of the third email comes before its value, as
    // written.
    const std::vector<std::string> warnings {
        name + ": /displayName (line 2) is an object where a text is expected; it is kept as written: {\"a\": [1, 2]}",
        name + ": /name (line 3) is a text where an object is expected; its values are listed as not shown",
        name + ": /emails/0 (line 4) is a number where an object is expected; its values are listed as not shown",
        name + ": /emails/1 (line 4) is a text where an object is expected; its values are listed as not shown",
        name + ": /emails/2/type (line 4) is true or false where a text is expected; it is kept as written: true",
        name + ": /emails/2/value (line 4) is a number where a text is expected; it is kept as written: 7",
        name + ": /gender/type (line 5) is an array where a text is expected; it is kept as written: [\"f\"]",
    };
    EXPECT_EQ(readout.warnings, warnings);
}

TEST(TakeoutProfileReaderTest, WhatIsNotUtf8AndHalfSurrogatesAreReplacedWithAWarning)
{
    const Readout readout = Read("{\"displayName\": \"Ad\xFF\",\n \"name\": {\"givenName\": \"\\ud800x\"},\n"
                                 " \"k\xC3\": 1}");
    const std::string r = "\xEF\xBF\xBD";
    EXPECT_EQ(readout.record.displayName, "Ad" + r);
    EXPECT_EQ(readout.record.name.givenName, r + "x");
    EXPECT_EQ(readout.unshown, std::vector<std::string> { "/k" + r + " 3 1" });
    const std::string tail = " holds characters that are not UTF-8 or are half a surrogate pair (1 in all); each is "
                             "read as U+FFFD";
    const std::vector<std::string> warnings {
        std::string(kName) + ": A text at line 1, column 20" + tail,
        std::string(kName) + ": A text at line 2, column 25" + tail,
        std::string(kName) + ": A text at line 3, column 4" + tail,
    };
    EXPECT_EQ(readout.warnings, warnings);
}

TEST(TakeoutProfileReaderTest, ADocumentWithoutAProfileIsRefusedWithLineAndColumn)
{
    std::string deep = "{\"x\": ";
    for (int i = 0; i < 100000; ++i)
        deep += '[';
    const struct {
        std::string json;
        std::string message;
    } cases[] = {
        { "", " is not a JSON document: Expected a JSON value at line 1, column 1" },
        { "{\n  \"displayName\": \"A\",\n}",
            " is not a JSON document: Expected a key in double quotes at line 3, column 1" },
        { "{\"displayName\": \"A\"}\n{}",
            " is not a JSON document: Unexpected text after the JSON value at line 2, column 1" },
        { "<GoogleUserInfo/>", " is not a JSON document: Expected a JSON value at line 1, column 1" },
        { deep, " is not a JSON document: Arrays and objects nest deeper than 256 levels at line 1, column 262" },
        { "\n  [{\"displayName\": \"A\"}]",
            " holds no profile: its top level, at line 2, column 3, is an array, not an object" },
        { "\"Ada\"", " holds no profile: its top level, at line 1, column 1, is a text, not an object" },
        { "null", " holds no profile: its top level, at line 1, column 1, is null, not an object" },
    };
    for (const auto& c : cases) {
        UserInfo record;
        try {
            TakeoutProfileReader().Read(c.json, kName, record);
            // Only the first 40 characters are printed, because the deep case is more than 100000
            // characters long; an exception of another type would escape and fail the test.
            ADD_FAILURE() << "read: " << c.json.substr(0, 40);
        } catch (const cmn::PlugInCommonException& e) {
            EXPECT_EQ(e.GetUserMessage(), kName + c.message);
            EXPECT_EQ(e.GetFullMessage(), kName + c.message);
        }
    }
}

TEST(TakeoutProfileReaderTest, DeepUnknownValuesAreListed)
{
    std::string json = "{\"x\": ";
    // The outer object plus 255 nested ones make 256 levels, exactly the limit, so this document
    // is accepted.
    for (int i = 0; i < 255; ++i)
        json += "{\"a\": ";
    json += "1";
    for (int i = 0; i < 256; ++i)
        json += "}";
    std::string pointer = "/x";
    for (int i = 0; i < 255; ++i)
        pointer += "/a";
    // The single number is listed at the end of a pointer with 255 "/a" segments after "/x".
    EXPECT_EQ(Read(json).unshown, std::vector<std::string> { pointer + " 1 1" });
}

}  // namespace
