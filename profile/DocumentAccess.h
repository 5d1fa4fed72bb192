#pragma once

// Reading the manifest's and the profile's elements: the element search, the
// text accessor and typed readers with defaults, and the whole-file reader.

#include <boost/filesystem/path.hpp>

#include <tinyxml.h>

#include <cstdint>
#include <string>
#include <vector>

namespace cmn::xml {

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

// The text of the named descendant (possibly empty), or the default when there is none.
std::string ReadChildText(const TiXmlElement* element, const std::string& name, const std::string& defaultValue);
// The named descendant's text as a number, or the default when it is missing
// or empty. A text that is not a number raises.
std::int64_t ReadChildInt64(const TiXmlElement* element, const std::string& name, std::int64_t defaultValue);
// ReadChildInt64 with the default as 0 or 1; true when not 0.
bool ReadChildBool(const TiXmlElement* element, const std::string& name, bool defaultValue);

// Replaces the bytes with the file's whole content when a file exists at the
// path; leaves them untouched when nothing is there. Anything there that is
// not a regular file, or a file that cannot be read, raises a std::exception.
void ReadFileBytes(const boost::filesystem::path& path, std::vector<char>& bytes);

}  // namespace cmn::xml
