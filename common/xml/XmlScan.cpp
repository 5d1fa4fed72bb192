#include "common/xml/XmlScan.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace cmn::xml {
namespace {

// Where a reading ends: TinyXML fails there, or reads past the text's end.
constexpr std::size_t kFails = std::string::npos;
constexpr std::size_t kOverruns = kFails - 1;

bool Stops(std::size_t i)
{
    return i >= kOverruns;
}

bool IsSpace(char c)
{
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// TinyXML counts every byte from 127 up as a letter.
bool IsNameStart(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 127 || std::isalpha(byte) || c == '_';
}

bool IsNameChar(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 127 || std::isalnum(byte) || c == '_' || c == '-' || c == '.' || c == ':';
}

}  // namespace

XmlScan::XmlScan(const std::string& text, TiXmlEncoding encoding)
    : m_text(text)
    , m_end(std::min(text.find('\0'), text.size()))
    , m_utf8(encoding == TIXML_ENCODING_UTF8)
{
}

// The bytes TinyXML takes for the character starting at a byte: in UTF-8,
// as many as its table gives the first byte, without looking at them.
std::size_t XmlScan::CharLength(std::size_t i) const
{
    const auto byte = static_cast<unsigned char>(m_text[i]);
    if (!m_utf8 || byte < 0xC2 || byte > 0xF4)
        return 1;
    return byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
}

bool XmlScan::StartsWith(std::size_t i, const char* prefix, bool ignoreCase) const
{
    for (; *prefix; ++prefix, ++i) {
        const auto c = static_cast<unsigned char>(At(i));
        const auto expected = static_cast<unsigned char>(*prefix);
        if (ignoreCase ? std::tolower(c) != std::tolower(expected) : c != expected)
            return false;
    }
    return true;
}

// Past the first `end` from a byte on, byte by byte, as comments, CDATA
// sections and end tags are read.
std::size_t XmlScan::SkipPast(std::size_t from, const char* end) const
{
    const std::size_t found = m_text.find(end, from);
    return found < m_end ? found + std::strlen(end) : kFails;
}

// White space as TinyXML skips it, with byte-order marks in UTF-8.
std::size_t XmlScan::SkipSpace(std::size_t i) const
{
    for (;;) {
        if (m_utf8 && (StartsWith(i, "\xEF\xBB\xBF") || StartsWith(i, "\xEF\xBF\xBE") || StartsWith(i, "\xEF\xBF\xBF")))
            i += 3;
        else if (i < m_end && IsSpace(m_text[i]))
            ++i;
        else
            return i;
    }
}

// The first `end` from a byte on, read character by character as TinyXML
// reads texts and quoted attribute values.
std::size_t XmlScan::ReadText(std::size_t from, char end) const
{
    std::size_t i = from;
    while (i < m_end && m_text[i] != end)
        i += CharLength(i);
    if (i > m_end)
        return kOverruns;
    return i < m_end ? i : kFails;
}

// Past a quoted attribute value, from its opening quote.
std::size_t XmlScan::SkipQuoted(std::size_t quote) const
{
    const std::size_t close = ReadText(quote + 1, m_text[quote]);
    return Stops(close) ? close : close + 1;
}

// The end of a start tag, quoted attribute values skipped.
std::size_t XmlScan::SkipTag(std::size_t from) const
{
    std::size_t i = from;
    while (i < m_end && m_text[i] != '>') {
        if (m_text[i] == '"' || m_text[i] == '\'') {
            i = SkipQuoted(i);
            if (Stops(i))
                return i;
        } else {
            ++i;
        }
    }
    return i < m_end ? i + 1 : kFails;
}

// The end of "<?xml ...": the first '>' outside the values of the version,
// encoding and standalone attributes.
std::size_t XmlScan::SkipDeclaration(std::size_t from) const
{
    std::size_t i = from;
    while (i < m_end) {
        if (m_text[i] == '>')
            return i + 1;
        i = SkipSpace(i);
        if (StartsWith(i, "version", true) || StartsWith(i, "encoding", true) || StartsWith(i, "standalone", true)) {
            i = SkipDeclarationAttribute(i);
            if (Stops(i))
                return i;
        } else {
            while (i < m_end && m_text[i] != '>' && !IsSpace(m_text[i]))
                ++i;
        }
    }
    return kFails;
}

// One attribute of a declaration.
std::size_t XmlScan::SkipDeclarationAttribute(std::size_t from) const
{
    std::size_t i = from;
    while (i < m_end && IsNameChar(m_text[i]))
        ++i;
    i = SkipSpace(i);
    if (At(i) != '=')
        return kFails;
    i = SkipSpace(i + 1);
    if (At(i) == '"' || At(i) == '\'')
        return SkipQuoted(i);
    for (; i < m_end && !IsSpace(m_text[i]) && m_text[i] != '/' && m_text[i] != '>'; ++i) {
        if (m_text[i] == '"' || m_text[i] == '\'')
            return kFails;
    }
    return i;
}

// Whether the text has fewer '<' than the count. Each element TinyXML makes
// starts at one, so a text with no more of them than a limit cannot nest
// elements deeper.
bool XmlScan::HasFewerMarkupStartsThan(int count) const
{
    const auto begin = m_text.begin();
    return std::count(begin, begin + static_cast<std::ptrdiff_t>(m_end), '<') < count;
}

// Whether one of the last three bytes announces more bytes: only a step from
// one of them can take TinyXML past the end.
bool XmlScan::EndsInLeadByte() const
{
    for (std::size_t i = m_end > 3 ? m_end - 3 : 0; i < m_end; ++i) {
        if (CharLength(i) > 1)
            return true;
    }
    return false;
}

std::string XmlScan::RefusalReason(int maxDepth) const
{
    // A text too short in markup to nest that deep, which TinyXML cannot
    // read past the end of either, needs no closer reading.
    if (HasFewerMarkupStartsThan(maxDepth + 1) && !EndsInLeadByte())
        return "";
    int depth = 0;
    std::size_t i = SkipSpace(0);
    while (At(i) == '<') {
        std::size_t next = kFails;
        // The byte after '<' tells which prefixes can match: most tags are
        // told apart without comparing one.
        const char second = At(i + 1);
        if (second == '?' && StartsWith(i, "<?xml", true)) {
            next = SkipDeclaration(i + 5);
        } else if (second == '!' && StartsWith(i, "<!--")) {
            next = SkipPast(i + 4, "-->");
        } else if (second == '!' && StartsWith(i, "<![CDATA[")) {
            next = SkipPast(i + 9, "]]>");
        } else if (second == '/' && depth > 0) {
            --depth;
            next = SkipPast(i + 2, ">");
        } else if (IsNameStart(second)) {
            // TinyXML makes the element before it reads the rest of its tag.
            if (depth + 1 > maxDepth)
                return "elements nested deeper than " + std::to_string(maxDepth) + " levels";
            next = SkipTag(i + 1);
            if (!Stops(next) && m_text[next - 2] != '/')
                ++depth;
        } else {
            // Anything else, an end tag outside every element among it, is
            // read up to the first '>'.
            next = SkipPast(i + 1, ">");
        }
        // Between nodes TinyXML reads white space only outside every
        // element, and text up to the next '<' inside one.
        if (!Stops(next))
            next = depth == 0 ? SkipSpace(next) : ReadText(next, '<');
        if (next == kOverruns)
            return "a byte starting a character of several bytes runs over the end";
        // Where TinyXML fails the parse ends.
        i = next;
    }
    return "";
}

}  // namespace cmn::xml
