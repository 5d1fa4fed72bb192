#pragma once

// Where the profile document writes what the page shows, and what it writes
// that the page does not show.

#include "common/xml/DocumentAccess.h"
#include "profile/UserInfo.h"

#include <tinyxml.h>

#include <string>
#include <vector>

namespace google::userinfo::details {

// An element of the profile document and its path from the document's root:
// one step per element, "[n]" after a step whose element has same-named
// siblings (its 1-based position among them).
struct PlacedElement {
    const TiXmlElement& element;
    std::string path;
};

// The element's path: the ancestor's, then a step for each element below it.
std::string PathBelow(const PlacedElement& ancestor, const TiXmlElement& element);
// The element's path from the document's root.
std::string PathOf(const TiXmlElement& element);

// Calls function(PlacedElement) for each child element of the parent, in
// order; the positions are counted in one pass over the children.
template <typename Function> void ForEachPlacedChild(const PlacedElement& parent, Function function);

// The elements whose text a row of the page shows, or decides what a row
// shows. Noted while the parse reads them, in the elements' user data, which
// nothing else of the parse's own document uses; listed against the document
// once it is read.
class ShownElements {
public:
    void Note(const TiXmlElement& element);
    // The document's elements with text that were not noted, and every
    // attribute (a last step "@name"), in the document's order. Comments,
    // declarations and processing instructions are no elements.
    std::vector<::userinfo::UserInfo::Unshown> ListUnshown(const TiXmlDocument& document) const;
};

// The parse's document with the marks of what its rows show, kept after the
// parse so that what no row shows is listed only when asked for.
struct MarkedDocument {
    TiXmlDocument document;
    ShownElements shown;
};

namespace placement {

// The number of the parent's child elements of each name, for the names in
// the order they first appear.
struct NameCount {
    const std::string* name;
    int count;
    int seen;
};
std::vector<NameCount> CountChildNames(const TiXmlNode& parent);
// Appends "/name", with "[position]" when count is more than 1.
void AppendStep(std::string& path, const std::string& name, int position, int count);

}  // namespace placement

template <typename Function> void ForEachPlacedChild(const PlacedElement& parent, Function function)
{
    std::vector<placement::NameCount> counts = placement::CountChildNames(parent.element);
    std::size_t last = 0;
    for (const TiXmlElement* child = cmn::xml::ElementFrom(parent.element.FirstChild()); child;
         child = cmn::xml::ElementFrom(child->NextSibling())) {
        // A list's entries mostly share one name: the last one looked up comes first.
        if (*counts[last].name != child->ValueStr()) {
            last = 0;
            while (*counts[last].name != child->ValueStr())
                ++last;
        }
        placement::NameCount& name = counts[last];
        ++name.seen;
        std::string path;
        path.reserve(parent.path.size() + name.name->size() + 8);
        path = parent.path;
        placement::AppendStep(path, *name.name, name.seen, name.count);
        function(PlacedElement { *child, std::move(path) });
    }
}

}  // namespace google::userinfo::details
