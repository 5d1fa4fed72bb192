/*
 * Tests LoadFromFile, which reads a file into a TinyXML document in a chosen encoding and
 * white-space mode and throws an XmlException for what it cannot read. The cases check the
 * exception's fields for parse and open failures. They check a limit of 1000 element levels that
 * must hold however TinyXML's UTF-8 or legacy reading would step over markup, and that the text
 * parsed matches what TinyXML's own LoadFile makes of the same file. They also check that
 * white-space condensing applies per load, even on two threads at once, and that UTF-16,
 * ISO-8859-1 and windows-1252 documents arrive as UTF-8, with a warning counting invalid
 * sequences.
 */
#include "common/xml/XmlLoader.h"

#include "common/xml/XmlException.h"
#include "tests/support/TempDir.h"

#include <boost/filesystem/operations.hpp>

#include <gtest/gtest.h>

#include <QString>

#include <sys/stat.h>

#include <stdexcept>
#include <string>
#include <thread>

namespace {

using cmn::xml::LoadFromFile;

TEST(XmlLoaderTest, LoadsAUtf8Document)
{
    test::TempDir dir;
    const auto path = dir.WriteFile("profile.xml",
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<GoogleUserInfo><Name>\xD0\x9E\xD0\xBB\xD1\x8C\xD0\xB3\xD0\xB0</Name>"
        "</GoogleUserInfo>");
    TiXmlDocument document;
    LoadFromFile(path, document, TIXML_ENCODING_UTF8);

    const TiXmlElement* root = document.RootElement();
    ASSERT_NE(root, nullptr);
    EXPECT_STREQ(root->Value(), "GoogleUserInfo");
    EXPECT_STREQ(root->FirstChildElement("Name")->GetText(), "\xD0\x9E\xD0\xBB\xD1\x8C\xD0\xB3\xD0\xB0");
}

// Expects the parse-failure form of the exception. Its full message nests TinyXML's "Can't load
// file" text with the path after the user message. FAIL() returns only from this helper, and the
// test that called it goes on.
void ExpectUnreadableAt(const boost::filesystem::path& path)
{
    TiXmlDocument document;
    try {
        LoadFromFile(path, document, TIXML_ENCODING_UTF8);
        FAIL() << "loaded: " << path;
    } catch (const cmn::XmlException& e) {
        EXPECT_STREQ(e.GetFunction(), "cmn::xml::LoadFromFile");
        EXPECT_EQ(e.GetLine(), 236);
        EXPECT_EQ(e.GetCode().GetKind(), 52);
        EXPECT_EQ(e.GetUserMessage(), "Unable to read file");
        EXPECT_EQ(e.GetFullMessage(),
            "User message: Unable to read file. Xml error code: 0x34 full message: Can't load file " + path.string());
    }
}

void ExpectUnreadable(const std::string& content)
{
    test::TempDir dir;
    ExpectUnreadableAt(dir.WriteFile("broken.xml", content));
}

TEST(XmlLoaderTest, DocumentsThatDoNotParse)
{
    ExpectUnreadable("<GoogleUserInfo><Name>unclosed</GoogleUserInfo>");
    // An empty file is refused like a malformed one.
    ExpectUnreadable("");
    const char garbage[] = "\0\x01\x02 not xml at all";
    // sizeof minus one drops the array's terminating NUL but keeps the leading NUL byte, which
    // building the string from a plain char pointer would have cut off.
    ExpectUnreadable(std::string(garbage, sizeof garbage - 1));
}

TEST(XmlLoaderTest, AFileThatCannotBeOpenedCarriesTheOpenFailure)
{
    test::TempDir dir;
    const auto path = dir.Path() / "missing.xml";
    TiXmlDocument document;
    try {
        LoadFromFile(path, document, TIXML_ENCODING_UTF8);
        FAIL() << "loaded a missing file";
    } catch (const cmn::XmlException& e) {
        // Open failures put the open error itself in the user message, and the full message
        // repeats it with the system error code and text after it.
        const std::string openFailure = "Can't open file: file does not exist " + path.string();
        EXPECT_EQ(e.GetLine(), 241);
        EXPECT_EQ(e.GetCode().GetKind(), 52);
        EXPECT_EQ(e.GetUserMessage(), openFailure);
        EXPECT_EQ(e.GetFullMessage(),
            "User message: " + openFailure + ". Xml error code: 0x34 full message: User message: " + openFailure
                + ". System error code: 0x2. System error message: The system cannot find the file "
                  "specified.\r\n");
    }
}

// A folder used to reach TinyXML's own reader, which sized it as a huge file;
// a FIFO used to make the open wait for a writer for ever.
TEST(XmlLoaderTest, APathThatIsNoRegularFileIsRefusedWithAClearError)
{
    test::TempDir dir;
    const auto folder = dir.Path() / "UserInfo.xml";
    // Both paths end in .xml, so only their kind, not their name, can lead to the refusal.
    const auto fifo = dir.Path() / "Manifest.xml";
    boost::filesystem::create_directory(folder);
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    for (const auto& path : { folder, fifo }) {
        TiXmlDocument document;
        try {
            LoadFromFile(path, document, TIXML_ENCODING_UTF8);
            // ADD_FAILURE, not FAIL, so a load of the folder still lets the loop go on to the
            // FIFO.
            ADD_FAILURE() << "loaded " << path;
        } catch (const cmn::XmlException& e) {
            EXPECT_EQ(e.GetLine(), 241);
            EXPECT_EQ(e.GetCode().GetKind(), 52);
            EXPECT_EQ(e.GetUserMessage(), "Can't open file: not a regular file " + path.string());
        }
    }
}

TEST(XmlLoaderTest, LoadingAMissingFileLeavesTheFolderAsItWas)
{
    test::TempDir dir;
    dir.WriteFile("Manifest.xml", "<a/>");
    // The listing taken before both loads must match afterwards: neither the missing file nor the
    // missing Avatar folder may be created.
    const auto before = test::ListTree(dir.Path());

    TiXmlDocument document;
    EXPECT_THROW(LoadFromFile(dir.Path() / "UserInfo.xml", document, TIXML_ENCODING_UTF8), cmn::XmlException);
    EXPECT_THROW(LoadFromFile(dir.Path() / "Avatar" / "x.xml", document, TIXML_ENCODING_UTF8), cmn::XmlException);

    EXPECT_EQ(test::ListTree(dir.Path()), before);
}

// Each level's attribute value holds a '>', so a reader that ends a tag at the first '>'
// miscounts. Nested(2) is <e a="1>"><e a="1>">x</e></e>.
std::string Nested(int depth, const std::string& inner = "x")
{
    std::string text;
    for (int i = 0; i < depth; ++i)
        text += "<e a=\"1>\">";
    text += inner;
    for (int i = 0; i < depth; ++i)
        text += "</e>";
    return text;
}

TEST(XmlLoaderTest, DocumentsNestedTooDeepAreRefusedWithAClearError)
{
    test::TempDir dir;
    // 100000 levels, far over the limit, fail with the same user message as any parse failure;
    // only the full message names the depth.
    const auto path = dir.WriteFile("deep.xml", Nested(100000));
    TiXmlDocument document;
    try {
        LoadFromFile(path, document, TIXML_ENCODING_UTF8);
        FAIL() << "loaded a document nested 100,000 levels deep";
    } catch (const cmn::XmlException& e) {
        EXPECT_EQ(e.GetLine(), 236);
        EXPECT_EQ(e.GetUserMessage(), "Unable to read file");
        EXPECT_NE(e.GetFullMessage().find("nested deeper than 1000 levels"), std::string::npos) << e.GetFullMessage();
    }
}

// The reason a loaded text was refused for, or an empty text when it loaded.
std::string RefusalOf(const std::string& content)
{
    test::TempDir dir;
    const auto path = dir.WriteFile("refused.xml", content);
    TiXmlDocument document;
    try {
        LoadFromFile(path, document, TIXML_ENCODING_UTF8);
        return "";
    } catch (const cmn::XmlException& e) {
        const std::string prefix = "Can't load file " + path.string();
        const std::string full = e.GetFullMessage();
        const std::size_t at = full.find(prefix);
        return at == std::string::npos ? full : full.substr(at + prefix.size());
    }
}

std::string Repeated(const std::string& piece, int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += piece;
    return text;
}

// Markup TinyXML reads otherwise than it looks must not hide how deep
// elements nest.
TEST(XmlLoaderTest, NestingHiddenFromASimpleReadingIsStillRefused)
{
    // Each case hides 100000 start tags where a scanner that reads the text otherwise than TinyXML
    // would not count them. Examples are behind stray end tags that must not lower the depth below
    // zero, inside quotes that TinyXML does not treat as quotes, or after characters it skips.
    const int deep = 100000;
    const struct {
        const char* name;
        std::string content;
    } cases[] = {
        { "end tags outside every element", Repeated("</b>", deep) + Repeated("<a>", deep) },
        { "a quote in a declaration-like tag", "<!x \">" + Repeated("<a>", deep) + "\">" },
        { "a processing instruction ends at '>'", "<?x>" + Repeated("<a>", deep) + "?>" },
        { "a quote in an unknown tag", "<1 \">" + Repeated("<a>", deep) + "\">" },
        { "a declaration's quoted version", "<r>" + Repeated("<a><?xml version=\"</a></a>\"?>", deep) },
        // TinyXML skips these three as white space between nodes in UTF-8.
        { "a byte-order mark between nodes", "<?xml version=\"1.0\"?>\xEF\xBB\xBF" + Nested(deep) },
        { "U+FFFE between nodes", "<!-- -->\xEF\xBF\xBE" + Nested(deep) },
        { "U+FFFF between nodes", "<?xml version=\"1.0\"?>\n\xEF\xBF\xBF\xEF\xBF\xBF" + Nested(deep) },
    };
    // Every construct must give the depth refusal, not a parse error or a load.
    for (const auto& c : cases)
        EXPECT_EQ(RefusalOf(c.content), ": elements nested deeper than 1000 levels") << c.name;
}

// In UTF-8 TinyXML takes as many bytes as a character's first byte announces
// without looking at them, in texts and quoted attribute values: over markup
// and past the end of the text. Bytes that start no character, and comments,
// are read byte by byte.
TEST(XmlLoaderTest, CharactersRunningOverMarkupAreFollowedAsTinyXmlReadsThem)
{
    const int deep = 100000;
    const std::string tooDeep = ": elements nested deeper than 1000 levels";
    const std::string overrun = ": a byte starting a character of several bytes runs over the end";
    const struct {
        const char* name;
        std::string content;
        std::string refusal;
    } cases[] = {
        { "end tags read as text", "<r>" + Repeated("<a>\xE2</a>", deep) + "</r>", tooDeep },
        { "a comment's start read as text", "<r>\xE2<!--" + Repeated("<a>", deep) + "-->", tooDeep },
        { "a line end made one byte", "<r>\xE2\r\n<!--" + Repeated("<a>", deep) + "-->", tooDeep },
        { "a closing quote read as a value", "<r a=\"\xF0\"'x\">" + Repeated("<a>", deep) + "'>", tooDeep },
        { "over the text's end in a value", "<a b=\"\xDE", overrun },
        { "over the text's end in a text", "<a>\xF4\x8F", overrun },
        { "over a NUL", std::string("<a>\xE2\0", 5) + Repeated("<a>", deep), overrun },
        { "bytes that start no character", "<r><id>\xFF\xFE-1</id><n>\xC0</n><m>\xF5</m></r>", "" },
        { "before a comment's end", "<a><!-- \xE2--><b/></a>", "" },
        { "outside every element", "<r/>\n\xE2", "" },
        { "whole characters", "<a b=\"\xC3\xA9\">\xE2\x82\xAC-\xF0\x9F\x97\xBA</a>", "" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(RefusalOf(c.content), c.refusal) << c.name;
}

// Read as legacy bytes, characters are one byte each: what UTF-8 would step
// over is markup.
TEST(XmlLoaderTest, LegacyTextsAreReadByteByByte)
{
    test::TempDir dir;
    // Read as legacy bytes, each \xE2 is one character, so every <a> after it is a start tag:
    // 100000 levels, refused.
    const auto path = dir.WriteFile("legacy.xml", "<r>" + Repeated("\xE2<a>", 100000));
    TiXmlDocument document;
    try {
        LoadFromFile(path, document, TIXML_ENCODING_LEGACY);
        FAIL() << "loaded a document nested 100,000 levels deep";
    } catch (const cmn::XmlException& e) {
        EXPECT_NE(e.GetFullMessage().find("nested deeper than 1000 levels"), std::string::npos) << e.GetFullMessage();
    }

    const auto latin1 = dir.WriteFile("latin1.xml", "<r><n>Ren\xE9</n></r>");
    ASSERT_NO_THROW(LoadFromFile(latin1, document, TIXML_ENCODING_LEGACY));
    EXPECT_STREQ(document.RootElement()->FirstChildElement("n")->GetText(), "Ren\xE9");
    // TIXML_ENCODING_UNKNOWN is rejected as an argument, before any parse error could arise.
    EXPECT_THROW(LoadFromFile(latin1, document, TIXML_ENCODING_UNKNOWN), std::invalid_argument);
}

TEST(XmlLoaderTest, NestingUpToTheLimitLoads)
{
    // Comments, processing instructions and CDATA add no depth; empty
    // elements are one level deeper than their parent.
    test::TempDir dir;
    // Nested(limit - 1, inner) puts the two empty elements at level limit, the deepest that loads.
    const int limit = cmn::xml::kMaxElementDepth;
    // The <a>…<e> inside the comment, processing instruction and CDATA must add no depth, and the
    // quoted '/>' must not end empty2's tag early.
    const std::string inner = "<!-- <a><b> --><?pi <c>?><![CDATA[<d><e>]]><empty/><empty2 x='/>'/>";
    const auto path = dir.WriteFile("deep.xml", "<?xml version=\"1.0\"?>" + Nested(limit - 1, inner));
    TiXmlDocument document;
    ASSERT_NO_THROW(LoadFromFile(path, document, TIXML_ENCODING_UTF8));
    int depth = 0;
    const TiXmlElement* e = document.RootElement();
    // Follows the first-child chain through the "e" elements; the element it stops at must be
    // "empty", the first element of inner.
    for (; e && std::string(e->Value()) == "e"; e = e->FirstChildElement())
        ++depth;
    EXPECT_EQ(depth, limit - 1);
    ASSERT_NE(e, nullptr);
    EXPECT_STREQ(e->Value(), "empty");

    EXPECT_EQ(RefusalOf(Nested(limit, "<empty/>")), ": elements nested deeper than 1000 levels");
    // An unfinished start tag one level past the limit still counts as a level.
    EXPECT_EQ(RefusalOf(Nested(limit, "<unfinished")), ": elements nested deeper than 1000 levels");
    // Start tags alone, as many as the limit, then one more.
    EXPECT_EQ(RefusalOf(Repeated("<a>", limit)), "");
    EXPECT_EQ(RefusalOf(Repeated("<a>", limit + 1)), ": elements nested deeper than 1000 levels");
}

// The text reaches TinyXML whole, however many reads it takes, with its line
// ends made "\n" as TinyXML's file reader makes them.
TEST(XmlLoaderTest, LongDocumentsLoadWholeWithTheirLineEndsNormalised)
{
    test::TempDir dir;
    std::string content = "<a>\r\n";
    for (int i = 0; i < 20000; ++i)
        content += "<v>" + std::to_string(i) + "</v>\r\n";
    content += "<last>one\r\ntwo\rthree</last></a>";
    // The document must stay over 2 * 64 * 1024 = 131072 bytes, so a load that kept only a first
    // read or two of 64 KiB would lose values at the end.
    ASSERT_GT(content.size(), 2 * 64 * 1024u);
    const auto path = dir.WriteFile("long.xml", content);

    TiXmlDocument document;
    LoadFromFile(path, document, TIXML_ENCODING_UTF8, cmn::xml::WhiteSpace::kKept);
    const TiXmlElement* root = document.RootElement();
    ASSERT_NE(root, nullptr);
    int values = 0;
    for (const TiXmlElement* v = root->FirstChildElement("v"); v; v = v->NextSiblingElement("v"))
        values += std::string(v->GetText()) == std::to_string(values);
    EXPECT_EQ(values, 20000);
    ASSERT_NE(root->FirstChildElement("last"), nullptr);
    // Both "\r\n" and a lone "\r" become "\n"; white space is kept, so the line ends survive into
    // the text.
    EXPECT_STREQ(root->FirstChildElement("last")->GetText(), "one\ntwo\nthree");
}

// The loader parses the text it read itself; it must come out as TinyXML's
// own file reader makes it: line ends, NULs, empty texts, both white-space
// modes.
TEST(XmlLoaderTest, ReadsAsTinyXmlsFileReaderReads)
{
    using namespace std::string_literals;
    const std::string documents[] = {
        "<a>x\r\ny</a>",
        "<a>x\ry</a>",
        "<a>x\r\r\ny\r</a>\r",
        "<a>x\n\ry\n\n</a>",
        "\r\n<a>\r\n  <b>t\r</b>\r\n</a>\r\n",
        "<a>one\r</a>\0<b>after a NUL</b>"s,
        "<a>\0</a>"s,
        "<?xml version=\"1.0\"?>\r<a b='\r\n'>\r</a>",
        "",
        "\r",
        "\0"s,
    };
    test::TempDir dir;
    for (const bool condensed : { true, false }) {
        const auto whiteSpace = condensed ? cmn::xml::WhiteSpace::kCondensed : cmn::xml::WhiteSpace::kKept;
        for (const std::string& content : documents) {
            const auto path = dir.WriteFile("document.xml", content);

            // TinyXML's condensing flag is process-wide. It is set for the reference load and put
            // back to true afterwards, the default that the loader is expected to leave in place.
            TiXmlBase::SetCondenseWhiteSpace(condensed);
            TiXmlDocument expected;
            const bool expectedLoads = expected.LoadFile(path.c_str(), TIXML_ENCODING_UTF8);
            TiXmlBase::SetCondenseWhiteSpace(true);

            TiXmlDocument loaded;
            bool loads = true;
            try {
                LoadFromFile(path, loaded, TIXML_ENCODING_UTF8, whiteSpace);
            } catch (const cmn::XmlException&) {
                loads = false;
            }
            // The loader must refuse exactly the documents TinyXML's own reader refuses, e.g. the
            // empty text and a lone NUL.
            ASSERT_EQ(loads, expectedLoads) << condensed << " \"" << content << '"';
            TiXmlPrinter expectedText;
            expected.Accept(&expectedText);
            TiXmlPrinter loadedText;
            loaded.Accept(&loadedText);
            // Printed forms are compared, which works even when both loads failed and the
            // documents are empty.
            EXPECT_EQ(loadedText.Str(), expectedText.Str()) << condensed << " \"" << content << '"';
        }
    }
}

TEST(XmlLoaderTest, WhiteSpaceIsCondensedUnlessKeptIsAsked)
{
    test::TempDir dir;
    const auto path = dir.WriteFile("text.xml", "<a>  two\n  lines </a>");
    TiXmlDocument condensed;
    LoadFromFile(path, condensed, TIXML_ENCODING_UTF8);
    EXPECT_STREQ(condensed.RootElement()->GetText(), "two lines");

    TiXmlDocument kept;
    LoadFromFile(path, kept, TIXML_ENCODING_UTF8, cmn::xml::WhiteSpace::kKept);
    EXPECT_STREQ(kept.RootElement()->GetText(), "  two\n  lines ");
    // Even after a kKept load, the process-wide flag is still set to condense.
    EXPECT_TRUE(TiXmlBase::IsWhiteSpaceCondensed());
}

TEST(XmlLoaderTest, LoadsOnTwoThreadsEachReadWithTheirOwnWhiteSpace)
{
    test::TempDir dir;
    std::string content = "<a>";
    for (int i = 0; i < 2000; ++i)
        content += "<v>  x  y </v>";
    content += "</a>";
    const auto path = dir.WriteFile("text.xml", content);

    // Each thread adds its own mismatches into its own counter, passed by reference, so the two
    // share only the file.
    const auto loadRepeatedly = [&path](cmn::xml::WhiteSpace whiteSpace, const char* expected, int& mismatches) {
        for (int round = 0; round < 30; ++round) {
            TiXmlDocument document;
            LoadFromFile(path, document, TIXML_ENCODING_UTF8, whiteSpace);
            for (const TiXmlElement* v = document.RootElement()->FirstChildElement(); v; v = v->NextSiblingElement())
                mismatches += std::string(v->GetText()) != expected;
        }
    };
    int condensedMismatches = 0;
    int keptMismatches = 0;
    // The two modes load at the same time. A mode held in TinyXML's one process-wide flag could
    // let one thread's parse see the other's setting and raise a count.
    std::thread condensed(loadRepeatedly, cmn::xml::WhiteSpace::kCondensed, "x y", std::ref(condensedMismatches));
    std::thread kept(loadRepeatedly, cmn::xml::WhiteSpace::kKept, "  x  y ", std::ref(keptMismatches));
    condensed.join();
    kept.join();
    EXPECT_EQ(condensedMismatches, 0);
    EXPECT_EQ(keptMismatches, 0);
}

// A UTF-8 text in UTF-16 with its byte-order mark, little- or big-endian.
std::string Utf16(const std::string& utf8, bool bigEndian)
{
    // The byte-order mark: FE FF for big-endian, FF FE for little-endian.
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    const QString text = QString::fromUtf8(utf8.data(), static_cast<int>(utf8.size()));
    // Each UTF-16 code unit of the QString is written as two bytes in the chosen order; characters
    // outside the basic plane are already two surrogate units there.
    for (const QChar unit : text) {
        const char low = static_cast<char>(unit.unicode() & 0xFF);
        const char high = static_cast<char>(unit.unicode() >> 8);
        bytes += bigEndian ? std::string { high, low } : std::string { low, high };
    }
    return bytes;
}

// The text of the element n of the document loaded as UTF-8, and what the
// load says the conversion replaced.
std::string TextOfN(const std::string& content, std::string* warning = nullptr)
{
    test::TempDir dir;
    TiXmlDocument document;
    try {
        const std::string said = LoadFromFile(dir.WriteFile("encoded.xml", content), document, TIXML_ENCODING_UTF8);
        if (warning)
            *warning = said;
    } catch (const cmn::XmlException& e) {
        return "(unreadable) " + e.GetFullMessage();
    }
    // A missing root, a missing n or an n without text all give "(no text)", so every outcome is a
    // string that can be compared for equality.
    const TiXmlElement* n = document.RootElement() ? document.RootElement()->FirstChildElement("n") : nullptr;
    return n && n->GetText() ? n->GetText() : "(no text)";
}

TEST(XmlLoaderTest, DocumentsInOtherEncodingsAreReadAsUtf8)
{
    const std::string names = "\xC3\x89lodie \xE2\x82\xAC \xF0\x9F\x97\xBA";
    const std::string utf16
        = "<?xml version=\"1.0\" encoding=\"UTF-16\"?>\r\n<r a=\"\xC3\xA9\"><n>" + names + "</n></r>\r\n";
    const struct {
        const char* name;
        std::string content;
        std::string text;
    } cases[] = {
        { "UTF-16, little-endian", Utf16(utf16, false), names },
        { "UTF-16, big-endian", Utf16(utf16, true), names },
        // read as TinyXML reads the same mark in a UTF-8 document
        { "UTF-16 with a second mark in a text", Utf16("<r><n>\xEF\xBB\xBFx</n></r>", false),
            TextOfN("<r><n>\xEF\xBB\xBFx</n></r>") },
        { "ISO-8859-1", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r><n>Ren\xE9 \x80</n></r>",
            "Ren\xC3\xA9 \xC2\x80" },
        { "iso-8859-1 in single quotes", "<?xml version='1.0' encoding = 'iso-8859-1'?>\n<r><n>\xFC</n></r>",
            "\xC3\xBC" },
        { "windows-1252", "<?xml version=\"1.0\" encoding=\"windows-1252\"?><r><n>\x80 caf\xE9 \x93q\x94</n></r>",
            "\xE2\x82\xAC caf\xC3\xA9 \xE2\x80\x9Cq\xE2\x80\x9D" },
        { "Windows-1252 with a standalone declaration",
            "<?xml version=\"1.0\" encoding=\"Windows-1252\" standalone=\"yes\"?><r><n>\x9C</n></r>", "\xC5\x93" },
        { "latin1, an alias", "<?xml version=\"1.0\" encoding=\"latin1\"?><r><n>\xE9</n></r>", "\xC3\xA9" },
        { "cp1252, an alias", "<?xml version=\"1.0\" encoding=\"CP1252\"?><r><n>\x80</n></r>", "\xE2\x82\xAC" },
        { "another encoding is read as UTF-8", "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?><r><n>\xC3\xA9</n></r>",
            "\xC3\xA9" },
        { "UTF-8 stays as it is", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><r><n>\xC3\xA9</n></r>", "\xC3\xA9" },
        { "no declaration stays UTF-8", "<r><n>\xC3\xA9</n></r>", "\xC3\xA9" },
        { "an encoding named only in a text", "<r><n>encoding=\"ISO-8859-1\" \xC3\xA9</n></r>",
            "encoding=\"ISO-8859-1\" \xC3\xA9" },
    };
    for (const auto& c : cases) {
        std::string warning = "(not set)";
        EXPECT_EQ(TextOfN(c.content, &warning), c.text) << c.name;
        // Documents that convert without replacements give an empty warning, which overwrites
        // "(not set)".
        EXPECT_EQ(warning, "") << c.name;
    }
}

TEST(XmlLoaderTest, SequencesInvalidInTheEncodingAreReplacedAndWarned)
{
    const std::string replacement = "\xEF\xBF\xBD";
    // X and Y mark the code units that are put in place of theirs.
    std::string loneHigh = Utf16("<r><n>aXb</n></r>", false);
    // In little-endian the ASCII byte 'X' comes first and its zero high byte follows, so replacing
    // two bytes from 'X' puts the unit 0xD800 in its place: a high surrogate with no low one after
    // it.
    loneHigh.replace(loneHigh.find('X'), 2, std::string("\x00\xD8", 2));
    std::string loneLow = Utf16("<r><n>aXbY</n></r>", true);
    // In big-endian the zero high byte comes before the letter, hence find - 1. 0xDC00 and 0xDFFF
    // are low surrogates with no high one before them.
    loneLow.replace(loneLow.find('X') - 1, 2, std::string("\xDC\x00", 2));
    loneLow.replace(loneLow.find('Y') - 1, 2, std::string("\xDF\xFF", 2));
    // One byte after the last whole code unit is half a unit; the text of n stays "a" and one
    // sequence is counted.
    const std::string oddEnd = Utf16("<r><n>a</n></r>", false) + "\x41";
    const struct {
        const char* name;
        std::string content;
        std::string text;
        std::string warning;
    } cases[] = {
        { "a lone high surrogate", loneHigh, "a" + replacement + "b", "1 byte sequence(s) not valid in UTF-16LE" },
        { "lone low surrogates", loneLow, "a" + replacement + "b" + replacement,
            "2 byte sequence(s) not valid in UTF-16BE" },
        { "an odd byte at the end", oddEnd, "a", "1 byte sequence(s) not valid in UTF-16LE" },
    };
    for (const auto& c : cases) {
        std::string warning;
        EXPECT_EQ(TextOfN(c.content, &warning), c.text) << c.name;
        // The warning gives the count, then the encoding with its byte order as detected from the
        // mark, then ", replaced by U+FFFD".
        EXPECT_EQ(warning, c.warning + ", replaced by U+FFFD") << c.name;
    }
}

TEST(XmlLoaderTest, TheNestingOfAConvertedDocumentIsChecked)
{
    // Depth is checked on the converted text, for both byte orders.
    EXPECT_EQ(RefusalOf(Utf16(Nested(100000), false)), ": elements nested deeper than 1000 levels");
    EXPECT_EQ(RefusalOf(Utf16(Nested(100000), true)), ": elements nested deeper than 1000 levels");
}

TEST(XmlLoaderTest, LegacyLoadsAreNotConverted)
{
    test::TempDir dir;
    const auto path = dir.WriteFile("latin1.xml", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r>\xE9</r>");
    TiXmlDocument document;
    LoadFromFile(path, document, TIXML_ENCODING_LEGACY);
    // The ISO-8859-1 declaration is ignored for a legacy load, and the byte 0xE9 stays as it was.
    EXPECT_STREQ(document.RootElement()->GetText(), "\xE9");
}

}  // namespace
