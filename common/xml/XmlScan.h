#pragma once

#include <tinyxml.h>

#include <cstddef>
#include <string>

namespace cmn::xml {

// Follows a text the way TinyXML 2.6 reads it, without recursion, to tell
// whether TinyXML may be given it. TinyXML parses and frees nested elements
// recursively, so their depth must be known before it sees them.
class XmlScan {
public:
    // The encoding is the one TinyXML is given, UTF-8 or legacy: in UTF-8
    // TinyXML steps over the bytes a character's first byte announces in
    // texts and quoted attribute values, markup among them.
    XmlScan(const std::string& text, TiXmlEncoding encoding);

    // Why the text must not be parsed: elements nested deeper than maxDepth,
    // or a character whose first byte announces more bytes than the text
    // has left (TinyXML would read past its end). Empty when the text may be
    // parsed.
    std::string RefusalReason(int maxDepth) const;

private:
    bool HasFewerMarkupStartsThan(int count) const;
    bool EndsInLeadByte() const;
    char At(std::size_t i) const { return i < m_end ? m_text[i] : '\0'; }
    std::size_t CharLength(std::size_t i) const;
    bool StartsWith(std::size_t i, const char* prefix, bool ignoreCase = false) const;
    std::size_t SkipPast(std::size_t from, const char* end) const;
    std::size_t SkipSpace(std::size_t i) const;
    std::size_t ReadText(std::size_t from, char end) const;
    std::size_t SkipQuoted(std::size_t quote) const;
    std::size_t SkipTag(std::size_t from) const;
    std::size_t SkipDeclaration(std::size_t from) const;
    std::size_t SkipDeclarationAttribute(std::size_t from) const;

    const std::string& m_text;
    std::size_t m_end;  // TinyXML stops at the first NUL
    bool m_utf8;
};

}  // namespace cmn::xml
