#pragma once

// Reading the manifest's and the profile's elements: the element search, the
// text accessor and the whole-file reader.

#include <boost/filesystem/path.hpp>

#include <tinyxml.h>

#include <string>
#include <vector>

namespace cmn::xml {

// The first element among the node and its following siblings, or null:
// TinyXML's FirstChildElement and NextSiblingElement, without a call and a
// virtual cast for every node.
inline const TiXmlElement* ElementFrom(const TiXmlNode* node)
{
    while (node && node->Type() != TiXmlNode::TINYXML_ELEMENT)
        node = node->NextSibling();
    return static_cast<const TiXmlElement*>(node);
}

// The first element of that name in the document, depth first, or null.
const TiXmlElement* FindElement(const TiXmlDocument& document, const std::string& name);
// The first element of that name among the element's descendants, depth
// first, or null. A null element gives null.
const TiXmlElement* FindChildElement(const TiXmlElement* element, const std::string& name);
// FindChildElement that looks inside a descendant only when `enters` accepts
// it; a refused descendant can still be the match itself.
const TiXmlElement* FindChildElementWithin(
    const TiXmlElement* element, const std::string& name, bool (*enters)(const TiXmlElement&));
// The element's text: its first child when that is text, otherwise empty.
std::string GetElementText(const TiXmlElement* element);

// Replaces the bytes with the file's whole content when a file exists at the
// path; leaves them untouched when nothing is there. Anything there that is
// not a regular file, or a file that cannot be read, raises a std::exception.
void ReadFileBytes(const boost::filesystem::path& path, std::vector<char>& bytes);

}  // namespace cmn::xml
