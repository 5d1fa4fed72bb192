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
// order, in one pass over them (placement::ChildSteps).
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

// Appends "/name", with "[position]" when the name is numbered (its parent
// has several children of that name).
void AppendStep(std::string& path, const std::string& name, int position, bool numbered);

// The steps of a parent's child elements, asked for in the children's order.
// Whether a name has several children is looked for when its first child is
// placed: among the few siblings after it, and past them by counting the
// names of all the parent's children, once. A list's entries are so placed
// in one pass over them.
class ChildSteps {
public:
    explicit ChildSteps(const TiXmlNode& parent);
    // Appends the child's step; the child follows the one asked for before.
    void Append(std::string& path, const TiXmlElement& child);

private:
    struct Name {
        const std::string* name;
        int seen;
        bool numbered;
    };
    Name& Find(const TiXmlElement& child);
    bool HasLaterNamesake(const TiXmlElement& child);
    void CountAll();

    const TiXmlNode& m_parent;
    std::vector<Name> m_names;
    std::size_t m_last = 0;
    bool m_counted = false;
};

}  // namespace placement

template <typename Function> void ForEachPlacedChild(const PlacedElement& parent, Function function)
{
    placement::ChildSteps steps(parent.element);
    for (const TiXmlElement* child = cmn::xml::ElementFrom(parent.element.FirstChild()); child;
         child = cmn::xml::ElementFrom(child->NextSibling())) {
        std::string path;
        path.reserve(parent.path.size() + child->ValueStr().size() + 8);
        path = parent.path;
        steps.Append(path, *child);
        function(PlacedElement { *child, std::move(path) });
    }
}

}  // namespace google::userinfo::details
