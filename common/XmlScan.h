#pragma once

#include <cstddef>
#include <string>

namespace cmn::xml {

// Follows a text the way TinyXML 2.6 reads it, without recursion, to tell
// whether TinyXML may be given it. TinyXML parses and frees nested elements
// recursively, so their depth must be known before it sees them.
class XmlScan {
public:
    explicit XmlScan(const std::string& text);

    // Why the text must not be parsed: elements nested deeper than maxDepth,
    // or a byte TinyXML takes for the start of a character several bytes
    // long that runs over markup or the text's end (TinyXML then reads on
    // past them). Empty when the text may be parsed.
    std::string RefusalReason(int maxDepth) const;

private:
    char At(std::size_t i) const { return i < m_end ? m_text[i] : '\0'; }
    bool StartsWith(std::size_t i, const char* prefix, bool ignoreCase = false) const;
    std::size_t SkipPast(std::size_t from, const char* end) const;
    std::size_t SkipSpace(std::size_t i) const;
    std::size_t SkipTag(std::size_t from) const;
    std::size_t SkipDeclaration(std::size_t from) const;
    std::size_t SkipDeclarationAttribute(std::size_t from) const;
    bool HidesMarkup() const;

    const std::string& m_text;
    std::size_t m_end;  // TinyXML stops at the first NUL
};

}  // namespace cmn::xml
