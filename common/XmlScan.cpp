#include "common/XmlScan.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace cmn::xml {
namespace {

constexpr std::size_t npos = std::string::npos;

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

// The bytes that end texts, attribute values, comments and CDATA sections,
// and the text's end.
bool IsMarkup(char c)
{
    return c == '\0' || c == '<' || c == '>' || c == '"' || c == '\'' || c == '-' || c == ']';
}

// The bytes TinyXML reads as one character from a byte on, without looking
// at them; rounded up for bytes that start no character.
std::size_t CharLength(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0xC0 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
}

}  // namespace

XmlScan::XmlScan(const std::string& text)
    : m_text(text)
    , m_end(std::min(text.find('\0'), text.size()))
{
}

bool XmlScan::StartsWith(std::size_t i, const char* prefix, bool ignoreCase) const
{
    for (; *prefix; ++prefix, ++i) {
        const auto c = static_cast<unsigned char>(At(i));
        if (ignoreCase ? std::tolower(c) != std::tolower(static_cast<unsigned char>(*prefix)) : c != *prefix)
            return false;
    }
    return true;
}

std::size_t XmlScan::SkipPast(std::size_t from, const char* end) const
{
    const std::size_t found = m_text.find(end, from);
    return found < m_end ? found + std::strlen(end) : npos;
}

// White space as TinyXML skips it, byte-order marks included.
std::size_t XmlScan::SkipSpace(std::size_t i) const
{
    for (;;) {
        if (StartsWith(i, "\xEF\xBB\xBF") || StartsWith(i, "\xEF\xBF\xBE") || StartsWith(i, "\xEF\xBF\xBF"))
            i += 3;
        else if (i < m_end && IsSpace(m_text[i]))
            ++i;
        else
            return i;
    }
}

// The end of a start tag, quoted attribute values skipped.
std::size_t XmlScan::SkipTag(std::size_t from) const
{
    for (std::size_t i = from; i < m_end; ++i) {
        const char c = m_text[i];
        if (c == '"' || c == '\'') {
            i = m_text.find(c, i + 1);
            if (i >= m_end)
                return npos;
        } else if (c == '>') {
            return i + 1;
        }
    }
    return npos;
}

// The end of "<?xml ...": the first '>' outside the quoted values of the
// version, encoding and standalone attributes.
std::size_t XmlScan::SkipDeclaration(std::size_t from) const
{
    std::size_t i = from;
    while (i < m_end) {
        if (m_text[i] == '>')
            return i + 1;
        i = SkipSpace(i);
        if (StartsWith(i, "version", true) || StartsWith(i, "encoding", true) || StartsWith(i, "standalone", true)) {
            i = SkipDeclarationAttribute(i);
        } else {
            while (i < m_end && m_text[i] != '>' && !IsSpace(m_text[i]))
                ++i;
        }
    }
    return npos;
}

// One attribute of a declaration; npos where TinyXML fails.
std::size_t XmlScan::SkipDeclarationAttribute(std::size_t from) const
{
    std::size_t i = from;
    while (i < m_end && IsNameChar(m_text[i]))
        ++i;
    i = SkipSpace(i);
    if (At(i) != '=')
        return npos;
    i = SkipSpace(i + 1);
    const char quote = At(i);
    if (quote == '"' || quote == '\'') {
        const std::size_t close = m_text.find(quote, i + 1);
        return close < m_end ? close + 1 : npos;
    }
    for (; i < m_end && !IsSpace(m_text[i]) && m_text[i] != '/' && m_text[i] != '>'; ++i) {
        if (m_text[i] == '"' || m_text[i] == '\'')
            return npos;
    }
    return i;
}

bool XmlScan::HidesMarkup() const
{
    for (std::size_t i = 0; i < m_end; ++i) {
        for (std::size_t k = 1; k < CharLength(m_text[i]); ++k) {
            if (IsMarkup(At(i + k)))
                return true;
        }
    }
    return false;
}

std::string XmlScan::RefusalReason(int maxDepth) const
{
    if (HidesMarkup())
        return "a byte starting a character of several bytes runs over markup or the end";
    int depth = 0;
    std::size_t i = m_text.find('<');
    while (i < m_end) {
        std::size_t next = npos;
        if (StartsWith(i, "<?xml", true)) {
            next = SkipDeclaration(i + 5);
        } else if (StartsWith(i, "<!--")) {
            next = SkipPast(i + 4, "-->");
        } else if (StartsWith(i, "<![CDATA[")) {
            next = SkipPast(i + 9, "]]>");
        } else if (At(i + 1) == '/' && depth > 0) {
            --depth;
            next = SkipPast(i + 2, ">");
        } else if (IsNameStart(At(i + 1))) {
            next = SkipTag(i + 1);
            if (next != npos && m_text[next - 2] != '/' && ++depth > maxDepth)
                return "elements nested deeper than " + std::to_string(maxDepth) + " levels";
        } else {
            // Anything else, an end tag outside every element among it, is
            // read up to the first '>'.
            next = SkipPast(i + 1, ">");
        }
        // Where TinyXML fails the parse ends.
        if (next == npos)
            return "";
        i = m_text.find('<', next);
    }
    return "";
}

}  // namespace cmn::xml
