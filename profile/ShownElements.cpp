#include "profile/ShownElements.h"

namespace google::userinfo::details {
namespace placement {

void AppendStep(std::string& path, const std::string& name, int position, bool numbered)
{
    path += '/';
    path += name;
    if (numbered) {
        path += '[';
        path += std::to_string(position);
        path += ']';
    }
}

namespace {

// How many siblings after a name's first child are looked at for another
// of its name before all the children are counted.
constexpr int kLookAhead = 8;

}  // namespace

ChildSteps::ChildSteps(const TiXmlNode& parent)
    : m_parent(parent)
{
}

void ChildSteps::Append(std::string& path, const TiXmlElement& child)
{
    Name& name = Find(child);
    ++name.seen;
    AppendStep(path, *name.name, name.seen, name.numbered);
}

ChildSteps::Name& ChildSteps::Find(const TiXmlElement& child)
{
    // A list's entries mostly share one name: the last one found comes first.
    if (m_last < m_names.size() && *m_names[m_last].name == child.ValueStr())
        return m_names[m_last];
    for (m_last = 0; m_last < m_names.size(); ++m_last) {
        if (*m_names[m_last].name == child.ValueStr())
            return m_names[m_last];
    }
    // The name's first child; counting all the children names every one.
    const bool numbered = HasLaterNamesake(child);
    if (m_counted) {
        for (m_last = 0; *m_names[m_last].name != child.ValueStr(); ++m_last) { }
        return m_names[m_last];
    }
    m_names.push_back({ &child.ValueStr(), 0, numbered });
    m_last = m_names.size() - 1;
    return m_names.back();
}

bool ChildSteps::HasLaterNamesake(const TiXmlElement& child)
{
    int looked = 0;
    for (const TiXmlElement* sibling = cmn::xml::ElementFrom(child.NextSibling()); sibling;
         sibling = cmn::xml::ElementFrom(sibling->NextSibling())) {
        if (sibling->ValueStr() == child.ValueStr())
            return true;
        if (++looked == kLookAhead) {
            CountAll();
            return false;
        }
    }
    return false;
}

void ChildSteps::CountAll()
{
    std::vector<int> counts(m_names.size(), 0);
    for (const TiXmlElement* child = cmn::xml::ElementFrom(m_parent.FirstChild()); child;
         child = cmn::xml::ElementFrom(child->NextSibling())) {
        std::size_t i = 0;
        while (i < m_names.size() && *m_names[i].name != child->ValueStr())
            ++i;
        if (i == m_names.size()) {
            m_names.push_back({ &child->ValueStr(), 0, false });
            counts.push_back(0);
        }
        ++counts[i];
    }
    for (std::size_t i = 0; i < m_names.size(); ++i)
        m_names[i].numbered = counts[i] > 1;
    m_counted = true;
}

}  // namespace placement

namespace {

using ::userinfo::UserInfo;

// Appends the element's step below its parent, its position found among its
// siblings.
void AppendStepOf(std::string& path, const TiXmlElement& element)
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
    placement::AppendStep(path, element.ValueStr(), position, count > 1);
}

// The path of a child of the placed element, made in one allocation.
std::string PathOfChild(const PlacedElement& parent, const TiXmlElement& child)
{
    std::string path;
    path.reserve(parent.path.size() + child.ValueStr().size() + 16);
    path = parent.path;
    AppendStepOf(path, child);
    return path;
}

// Appends the element's path: the ancestor's when there is one, then the
// steps down to the element; without one, from the document's root.
void AppendPathUpTo(std::string& path, const PlacedElement* ancestor, const TiXmlElement& element)
{
    if (ancestor && &element == &ancestor->element) {
        path += ancestor->path;
        return;
    }
    if (const TiXmlElement* parent = element.Parent() ? element.Parent()->ToElement() : nullptr)
        AppendPathUpTo(path, ancestor, *parent);
    AppendStepOf(path, element);
}

std::string PathUpTo(const PlacedElement* ancestor, const TiXmlElement& element)
{
    std::string path;
    path.reserve(64);
    AppendPathUpTo(path, ancestor, element);
    return path;
}

// The element's direct texts, joined.
std::string OwnText(const TiXmlElement& element)
{
    std::string text;
    for (const TiXmlNode* child = element.FirstChild(); child; child = child->NextSibling()) {
        if (child->Type() == TiXmlNode::TINYXML_TEXT)
            text += child->ValueStr();
    }
    return text;
}

// Walks the elements below a parent in the document's order; a path is made
// only for what is listed. Each level keeps the step of its element once
// made, and the position of the last child placed, so that the entries of a
// long list are placed without counting their siblings again.
class UnshownWalk {
public:
    UnshownWalk(const ShownElements& shown, std::vector<UserInfo::Unshown>& unshown)
        : m_shown(&shown)
        , m_unshown(unshown)
    {
        m_levels.reserve(16);
    }

    void Children(const TiXmlNode& parent)
    {
        for (const TiXmlElement* child = cmn::xml::ElementFrom(parent.FirstChild()); child;
             child = cmn::xml::ElementFrom(child->NextSibling())) {
            m_levels.push_back({ child, {} });
            Element(*child);
            m_levels.pop_back();
        }
    }

private:
    struct Level {
        const TiXmlElement* element;
        // Its step, once made.
        std::string step;
        // The last child placed, its position among its same-named siblings
        // and their number.
        const TiXmlElement* lastChild = nullptr;
        int lastPosition = 0;
        int lastCount = 0;
    };

    void Element(const TiXmlElement& element)
    {
        const bool listed = element.GetUserData() != m_shown;
        std::string text = listed ? OwnText(element) : std::string();
        if (!text.empty())
            m_unshown.push_back({ Path(), element.Row(), std::move(text) });
        for (const TiXmlAttribute* attribute = element.FirstAttribute(); attribute; attribute = attribute->Next())
            m_unshown.push_back({ Path() + "/@" + attribute->Name(), element.Row(), attribute->ValueStr() });
        Children(element);
    }

    std::string Path()
    {
        std::string path;
        for (std::size_t depth = 0; depth < m_levels.size(); ++depth) {
            if (m_levels[depth].step.empty())
                m_levels[depth].step = Step(depth == 0 ? nullptr : &m_levels[depth - 1], *m_levels[depth].element);
            path += m_levels[depth].step;
        }
        return path;
    }

    // The element's step; the parent's level, when there is one, remembers it.
    static std::string Step(Level* parent, const TiXmlElement& element)
    {
        std::string step;
        if (!parent) {
            AppendStepOf(step, element);
            return step;
        }
        const std::string& name = element.ValueStr();
        if (!parent->lastChild || parent->lastChild->ValueStr() != name) {
            parent->lastChild = nullptr;
            parent->lastPosition = 0;
            parent->lastCount = 0;
            for (const TiXmlElement* sibling = cmn::xml::ElementFrom(parent->element->FirstChild()); sibling;
                 sibling = cmn::xml::ElementFrom(sibling->NextSibling()))
                parent->lastCount += sibling->ValueStr() == name ? 1 : 0;
        }
        const TiXmlElement* from = cmn::xml::ElementFrom(
            parent->lastChild ? parent->lastChild->NextSibling() : parent->element->FirstChild());
        for (const TiXmlElement* sibling = from; sibling; sibling = cmn::xml::ElementFrom(sibling->NextSibling())) {
            if (sibling->ValueStr() != name)
                continue;
            ++parent->lastPosition;
            if (sibling == &element)
                break;
        }
        parent->lastChild = &element;
        placement::AppendStep(step, name, parent->lastPosition, parent->lastCount > 1);
        return step;
    }

    const ShownElements* m_shown;
    std::vector<UserInfo::Unshown>& m_unshown;
    std::vector<Level> m_levels;
};

}  // namespace

std::string PathBelow(const PlacedElement& ancestor, const TiXmlElement& element)
{
    // The fields of a container are mostly its children.
    if (element.Parent() == &ancestor.element)
        return PathOfChild(ancestor, element);
    return PathUpTo(&ancestor, element);
}

std::string PathOf(const TiXmlElement& element)
{
    return PathUpTo(nullptr, element);
}

void ShownElements::Note(const TiXmlElement& element)
{
    // The parse's document is its own; the mark names this note-taker.
    const_cast<TiXmlElement&>(element).SetUserData(this);
}

std::vector<UserInfo::Unshown> ShownElements::ListUnshown(const TiXmlDocument& document) const
{
    std::vector<UserInfo::Unshown> unshown;
    UnshownWalk(*this, unshown).Children(document);
    return unshown;
}

}  // namespace google::userinfo::details
