#include "profile/ShownElements.h"

#include <algorithm>

namespace google::userinfo::details {
namespace placement {

std::vector<NameCount> CountChildNames(const TiXmlNode& parent)
{
    std::vector<NameCount> counts;
    for (const TiXmlElement* child = parent.FirstChildElement(); child; child = child->NextSiblingElement()) {
        const auto found = std::find_if(
            counts.rbegin(), counts.rend(), [&](const NameCount& count) { return *count.name == child->ValueStr(); });
        if (found != counts.rend())
            ++found->count;
        else
            counts.push_back({ &child->ValueStr(), 1, 0 });
    }
    return counts;
}

std::string Step(const std::string& name, int position, int count)
{
    return count > 1 ? name + '[' + std::to_string(position) + ']' : name;
}

}  // namespace placement

namespace {

using ::userinfo::UserInfo;

// The element's step below its parent, its position found among its siblings.
std::string StepOf(const TiXmlElement& element)
{
    const TiXmlNode* parent = element.Parent();
    int position = 0;
    int count = 0;
    for (const TiXmlNode* sibling = parent ? parent->FirstChild() : &element; sibling;
         sibling = sibling->NextSibling()) {
        if (sibling->Type() != TiXmlNode::TINYXML_ELEMENT || sibling->ValueStr() != element.ValueStr())
            continue;
        ++count;
        if (sibling == &element)
            position = count;
    }
    return placement::Step(element.ValueStr(), position, count);
}

// The element's path: the ancestor's when there is one, then the steps down
// to the element; without one, from the document's root.
std::string PathUpTo(const PlacedElement* ancestor, const TiXmlElement& element)
{
    if (ancestor && &element == &ancestor->element)
        return ancestor->path;
    const TiXmlElement* parent = element.Parent() ? element.Parent()->ToElement() : nullptr;
    return (parent ? PathUpTo(ancestor, *parent) : std::string()) + '/' + StepOf(element);
}

// The element's direct texts, joined.
std::string OwnText(const TiXmlElement& element)
{
    std::string text;
    for (const TiXmlNode* child = element.FirstChild(); child; child = child->NextSibling()) {
        if (const TiXmlText* part = child->ToText())
            text += part->ValueStr();
    }
    return text;
}

// Walks the elements below a parent in the document's order, each child's
// step counted once for its parent; a path is made only for what is listed.
class UnshownWalk {
public:
    UnshownWalk(const std::vector<const TiXmlElement*>& shown, std::vector<UserInfo::Unshown>& unshown)
        : m_shown(shown)
        , m_unshown(unshown)
    {
    }

    void Children(const TiXmlNode& parent)
    {
        std::vector<placement::NameCount> counts = placement::CountChildNames(parent);
        for (const TiXmlElement* child = parent.FirstChildElement(); child; child = child->NextSiblingElement()) {
            const auto name = std::find_if(counts.begin(), counts.end(),
                [&](const placement::NameCount& count) { return *count.name == child->ValueStr(); });
            ++name->seen;
            m_steps.push_back(&*name);
            Element(*child);
            m_steps.pop_back();
        }
    }

private:
    void Element(const TiXmlElement& element)
    {
        const bool listed = !std::binary_search(m_shown.begin(), m_shown.end(), &element);
        std::string text = listed ? OwnText(element) : std::string();
        if (!text.empty())
            m_unshown.push_back({ Path(), element.Row(), std::move(text) });
        for (const TiXmlAttribute* attribute = element.FirstAttribute(); attribute; attribute = attribute->Next())
            m_unshown.push_back({ Path() + "/@" + attribute->Name(), element.Row(), attribute->ValueStr() });
        Children(element);
    }

    std::string Path() const
    {
        std::string path;
        for (const placement::NameCount* step : m_steps)
            path += '/' + placement::Step(*step->name, step->seen, step->count);
        return path;
    }

    const std::vector<const TiXmlElement*>& m_shown;
    std::vector<UserInfo::Unshown>& m_unshown;
    std::vector<const placement::NameCount*> m_steps;
};

}  // namespace

std::string PathBelow(const PlacedElement& ancestor, const TiXmlElement& element)
{
    return PathUpTo(&ancestor, element);
}

std::string PathOf(const TiXmlElement& element)
{
    return PathUpTo(nullptr, element);
}

void ShownElements::Note(const TiXmlElement& element)
{
    m_shown.push_back(&element);
}

std::vector<UserInfo::Unshown> ShownElements::ListUnshown(const TiXmlDocument& document)
{
    std::sort(m_shown.begin(), m_shown.end());
    std::vector<UserInfo::Unshown> unshown;
    UnshownWalk(m_shown, unshown).Children(document);
    return unshown;
}

}  // namespace google::userinfo::details
