/*
 * Exercises the DocumentAccess helpers: depth-first searches for an element by exact name over a
 * TinyXML tree, a variant that only descends into elements a predicate accepts, reading an
 * element's first text child, and reading a whole file into a byte vector. Fixture documents come
 * from text through the Document wrapper, except in the deep case, where DeepChain builds the tree
 * node by node and takes it apart from the bottom up. That case runs its searches on a small-stack
 * thread inside a child process, so a search that recursed once per level crashes only the child
 * and shows up in its exit code.
 */
#include "common/xml/DocumentAccess.h"

#include "tests/support/ChildProcess.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <pthread.h>
#include <sys/stat.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace cmn::xml;

// A document parsed from text, with white space condensed as in the manifest.
class Document {
public:
    explicit Document(const std::string& text)
    {
        // The encoding is fixed to UTF-8 rather than detected from the text.
        m_document.Parse(text.c_str(), nullptr, TIXML_ENCODING_UTF8);
        // EXPECT rather than ASSERT: a bad fixture text is reported with the parser's message, and
        // the test goes on with whatever was parsed.
        EXPECT_FALSE(m_document.Error()) << text << ": " << m_document.ErrorDesc();
    }
    const TiXmlDocument& Get() const { return m_document; }
    // Null when parsing produced no root element.
    const TiXmlElement* Root() const { return m_document.RootElement(); }

private:
    TiXmlDocument m_document;
};

TEST(FindElementTest, FirstMatchInDocumentOrderWinsOverAShallowerLaterOne)
{
    // The c holding 1 sits two levels down but comes before the direct c holding 2 in document
    // order, so a depth-first walk must return 1, where a breadth-first one would return 2.
    const Document document("<a><b><c>1</c></b><c>2</c></a>");
    EXPECT_EQ(GetElementText(FindChildElement(document.Root(), "c")), "1");
    EXPECT_EQ(GetElementText(FindElement(document.Get(), "c")), "1");
}

TEST(FindElementTest, TheDocumentSearchMayMatchTheRoot)
{
    const Document document("<?xml version=\"1.0\"?><!-- before --><a><a>inner</a></a>");
    // The declaration and comment come before the root, and the search from the document includes
    // the root itself, so the outer a wins over the inner one.
    EXPECT_EQ(FindElement(document.Get(), "a"), document.Root());
}

TEST(FindElementTest, TheChildSearchNeverMatchesTheElementItself)
{
    const Document single("<a><b/></a>");
    // Only descendants are searched, so an element never finds itself even when its name matches.
    EXPECT_EQ(FindChildElement(single.Root(), "a"), nullptr);

    const Document nested("<a><x><a>inner</a></x></a>");
    // A descendant sharing the element's own name is still found.
    EXPECT_EQ(GetElementText(FindChildElement(nested.Root(), "a")), "inner");
}

TEST(FindElementTest, TheChildSearchStaysInsideTheElement)
{
    const Document document("<a><b><x/></b><c>after b</c><b2><c>in b2</c></b2></a>");
    const TiXmlElement* b = FindChildElement(document.Root(), "b");
    ASSERT_NE(b, nullptr);
    // b holds only x, and a c follows b in the document, so the walk must stop when it climbs back
    // to b instead of going on to b's siblings.
    EXPECT_EQ(FindChildElement(b, "c"), nullptr);
    EXPECT_EQ(GetElementText(FindChildElement(FindChildElement(document.Root(), "b2"), "c")), "in b2");
}

TEST(FindElementTest, TextCommentsAndOtherNodesBetweenElementsAreSteppedOver)
{
    // Declaration, comments, text, CDATA and tail text sit before, between and after elements at
    // every level, both inside and outside the root.
    const Document document("<?xml version=\"1.0\"?><!-- c --><r>lead<!-- c --><a>text<![CDATA[x]]><!-- c -->"
                            "<b>in a</b></a>tail<!-- c --><c>after</c><!-- c --></r><!-- c -->");
    EXPECT_EQ(GetElementText(FindChildElement(document.Root(), "b")), "in a");
    EXPECT_EQ(GetElementText(FindChildElement(document.Root(), "c")), "after");
    EXPECT_EQ(GetElementText(FindElement(document.Get(), "c")), "after");
    EXPECT_EQ(FindElement(document.Get(), "missing"), nullptr);
}

TEST(FindElementTest, NamesMatchExactlyAndCaseSensitively)
{
    const Document document("<r><Names>plural</Names><name>lower</name><Nam>short</Nam><Name>exact</Name></r>");
    // Only the last child matches: Names, name and Nam rule out prefix, case-folded and substring
    // matches.
    EXPECT_EQ(GetElementText(FindChildElement(document.Root(), "Name")), "exact");
    EXPECT_EQ(FindChildElement(document.Root(), "NAME"), nullptr);
    EXPECT_EQ(FindChildElement(document.Root(), "Na"), nullptr);
    // An empty name matches no element.
    EXPECT_EQ(FindChildElement(document.Root(), ""), nullptr);
    // The document search is case-sensitive too, since the root is r.
    EXPECT_EQ(FindElement(document.Get(), "R"), nullptr);
}

TEST(FindElementTest, NullsAndEmptyDocuments)
{
    // A null element, or a document with no nodes, yields null.
    EXPECT_EQ(FindChildElement(nullptr, "a"), nullptr);
    const TiXmlDocument empty;
    EXPECT_EQ(FindElement(empty, "a"), nullptr);
}

// A chain of elements nested far deeper than any stack could recurse, taken
// apart from the bottom up because TinyXML frees children recursively.
class DeepChain {
public:
    explicit DeepChain(int depth)
    {
        // Builds root, then depth elements named e, each nested in the one before, then bottom at
        // the end of the chain.
        m_document.LinkEndChild(new TiXmlElement("root"));
        TiXmlNode* current = m_document.RootElement();
        for (int i = 0; i < depth; ++i)
            current = current->LinkEndChild(new TiXmlElement("e"));
        // Kept so that the destructor can start from the bottom.
        m_deepest = current->LinkEndChild(new TiXmlElement("bottom"));
        // after becomes the root's second child, so reaching it means going down to bottom and
        // climbing depth + 1 levels back up.
        m_document.RootElement()->LinkEndChild(new TiXmlElement("after"));
    }
    ~DeepChain()
    {
        // Each node is removed only after its one child, so no removal has anything below it; the
        // loop stops at the root, which by then holds only after and is left for the document to
        // free.
        for (TiXmlNode* node = m_deepest; node->Parent() != &m_document;) {
            TiXmlNode* parent = node->Parent();
            parent->RemoveChild(node);
            node = parent;
        }
    }
    const TiXmlDocument& Document() const { return m_document; }

private:
    TiXmlDocument m_document;
    TiXmlNode* m_deepest = nullptr;
};

// Runs `body` on a thread with a small stack, where a search that recursed
// once per level would overflow long before the bottom of a deep chain.
void RunOnSmallStack(std::function<void()> body)
{
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    // 256 KiB spread over 100000 levels leaves under 3 bytes per level, too little for any call
    // frame.
    pthread_attr_setstacksize(&attributes, 256 * 1024);
    pthread_t thread;
    // Captures nothing, so it converts to the plain function pointer that pthread_create takes;
    // body reaches it through the void pointer.
    const auto run = [](void* argument) -> void* {
        (*static_cast<std::function<void()>*>(argument))();
        return nullptr;
    };
    // ASSERT returns from this function if the thread cannot start, and body then never runs.
    ASSERT_EQ(pthread_create(&thread, &attributes, run, &body), 0);
    // Joining before returning keeps body, which lives in this stack frame, alive while the thread
    // uses it.
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);
}

TEST(FindElementTest, DeepNestingIsWalkedWithoutRecursion)
{
    // In a child process: an overflow ends the child, not the test program.
    const int exitCode = test::RunInChildProcess([] {
        // The chain is built and torn down on the child's ordinary stack; only the searches below
        // run on the small one.
        const DeepChain chain(100000);
        const TiXmlElement* root = chain.Document().RootElement();
        const TiXmlElement* bottom = nullptr;
        const TiXmlElement* after = nullptr;
        // Starts non-null, so a null afterwards proves that the search ran and found nothing, not
        // that it never assigned.
        const TiXmlElement* missing = root;
        RunOnSmallStack([&] {
            bottom = FindChildElement(root, "bottom");
            // Down to the bottom and all the way back up to the root's next child.
            after = FindChildElement(root, "after");
            missing = FindElement(chain.Document(), "missing");
        });
        // Any wrong result throws, which ends the child with a failure the parent sees in its exit
        // code.
        if (!bottom || std::string(bottom->Value()) != "bottom" || !after || missing)
            throw std::runtime_error("wrong elements found");
    });
    EXPECT_EQ(exitCode, 0) << "-1: the search overflowed the stack; 1: it found the wrong elements";
}

TEST(FindElementTest, TheRestrictedSearchLooksOnlyInsideAcceptedElements)
{
    // Refuses only elements named skip; every other element may be entered.
    const auto enterUnlessSkipped = [](const TiXmlElement& element) { return element.ValueStr() != "skip"; };
    const Document document("<a><skip><c>hidden</c></skip><w><v><c>wrapped</c></v></w><c>direct</c></a>");
    // The c under skip is passed over, so the first accepted c is the one under w and v, which
    // comes before the direct c.
    EXPECT_EQ(GetElementText(FindChildElementWithin(document.Root(), "c", enterUnlessSkipped)), "wrapped");
    EXPECT_EQ(GetElementText(FindChildElement(document.Root(), "c")), "hidden");
    // A refused element may still be the match.
    EXPECT_EQ(FindChildElementWithin(document.Root(), "skip", enterUnlessSkipped), document.Root()->FirstChildElement());
    const Document onlyHidden("<a><skip><c>hidden</c></skip></a>");
    // With the only c behind a refused element, nothing is found.
    EXPECT_EQ(FindChildElementWithin(onlyHidden.Root(), "c", enterUnlessSkipped), nullptr);
    EXPECT_EQ(FindChildElementWithin(nullptr, "c", enterUnlessSkipped), nullptr);
}

TEST(GetElementTextTest, OnlyAFirstTextChildCounts)
{
    // Only a text node that is the element's first child counts: CDATA counts as text, text after
    // a child element is ignored, and a leading comment or element gives empty text.
    const struct {
        const char* xml;
        const char* text;
    } cases[] = {
        { "<e>text</e>", "text" },
        { "<e>  two   words  </e>", "two words" },
        { "<e><![CDATA[raw <b> & text]]></e>", "raw <b> & text" },
        { "<e>first<x/>second</e>", "first" },
        { "<e><!-- note -->text</e>", "" },
        { "<e><x>inner</x>text</e>", "" },
        { "<e></e>", "" },
        { "<e/>", "" },
    };
    for (const auto& c : cases) {
        const Document document(c.xml);
        // Runs of white space are condensed by the parser, which is why the second case reads two
        // words with one space between them.
        EXPECT_EQ(GetElementText(document.Root()), c.text) << c.xml;
    }
    // A null element gives an empty string.
    EXPECT_EQ(GetElementText(nullptr), "");
}

TEST(ReadFileBytesTest, ReadsTheWholeFileAsItIs)
{
    test::TempDir dir;
    // The explicit length of 18 keeps the embedded zero bytes that a C string would cut off.
    const std::string content("\x89PNG\r\n\x1a\n\0\0 tail\r\n", 18);
    const auto path = dir.WriteFile("Avatar/123", content);

    // Pre-filled, so the test shows the result replaces the old content instead of being appended
    // to it.
    std::vector<char> bytes { 'o', 'l', 'd' };
    ReadFileBytes(path, bytes);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), content);

    const auto empty = dir.WriteFile("Avatar/empty", "");
    // An empty file leaves the vector empty.
    ReadFileBytes(empty, bytes);
    EXPECT_TRUE(bytes.empty());

    // Longer than two reads.
    std::string large(150000, '\0');
    for (std::size_t i = 0; i < large.size(); ++i)
        large[i] = static_cast<char>(i * 7 % 251);
    ReadFileBytes(dir.WriteFile("Avatar/large", large), bytes);
    // Comparing with == keeps a failure from printing all 150000 bytes; only the size is shown.
    EXPECT_TRUE(std::string(bytes.begin(), bytes.end()) == large) << bytes.size() << " bytes read";
}

TEST(ReadFileBytesTest, NothingThereLeavesTheBytesUntouched)
{
    test::TempDir dir;
    const auto file = dir.WriteFile("file", "x");
    // A missing name, a name below a regular file and an over-long name each leave nothing to
    // read, and none of them may throw.
    const boost::filesystem::path paths[] = {
        dir.Path() / "missing", file / "below-a-file",
        dir.Path() / std::string(300, 'n'),  // too long a name: no status
    };
    for (const auto& path : paths) {
        std::vector<char> bytes { 'o', 'l', 'd' };
        ReadFileBytes(path, bytes);
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "old") << path;
    }
}

// A FIFO would make a plain open wait for a writer for ever.
TEST(ReadFileBytesTest, AFolderOrAFifoRaisesAndLeavesTheBytesUntouched)
{
    test::TempDir dir;
    const auto fifo = dir.Path() / "fifo";
    // The FIFO is made with permissions 0644, and the test stops here if it cannot be made.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    for (const auto& path : { dir.Path(), fifo }) {
        std::vector<char> bytes { 'o', 'l', 'd' };
        // Both kinds raise instead of being read, and the vector keeps its old content.
        EXPECT_THROW(ReadFileBytes(path, bytes), std::exception) << path;
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "old") << path;
    }
}

}  // namespace
