#include "common/xml/DocumentAccess.h"

#include "common/ErrorMessages.h"
#include "common/FileWrapper.h"
#include "common/SystemErrorException.h"
#include "platform/SystemError.h"

#include <boost/filesystem/operations.hpp>

#include <QCoreApplication>
#include <QString>

#include <cerrno>

namespace cmn::xml {
namespace {

// Depth-first, pre-order walk over the elements from `first` on: first's
// subtree, then its following siblings' subtrees, never above `boundary`
// (first's parent), and never into an element that `enters` refuses.
// Climbs through parent pointers instead of recursing, so any nesting depth
// is safe.
template <typename Predicate, typename EnterTest>
const TiXmlElement* FindFirst(const TiXmlElement* first, const TiXmlNode* boundary, Predicate matches, EnterTest enters)
{
    const TiXmlElement* current = first;
    while (current) {
        if (matches(*current))
            return current;
        const TiXmlElement* child = enters(*current) ? ElementFrom(current->FirstChild()) : nullptr;
        if (child) {
            current = child;
            continue;
        }
        while (current) {
            if (const TiXmlElement* sibling = ElementFrom(current->NextSibling())) {
                current = sibling;
                break;
            }
            const TiXmlNode* parent = current->Parent();
            current = parent == boundary ? nullptr : parent->ToElement();
        }
    }
    return nullptr;
}

// Exact, case-sensitive name test.
class NameIs {
public:
    explicit NameIs(const std::string& name)
        : m_name(name)
    {
    }
    bool operator()(const TiXmlElement& element) const { return element.ValueStr() == m_name; }

private:
    const std::string& m_name;
};

bool EnterEvery(const TiXmlElement&)
{
    return true;
}

}  // namespace

const TiXmlElement* FindElement(const TiXmlDocument& document, const std::string& name)
{
    return FindFirst(ElementFrom(document.FirstChild()), &document, NameIs(name), EnterEvery);
}

const TiXmlElement* FindChildElement(const TiXmlElement* element, const std::string& name)
{
    if (!element)
        return nullptr;
    return FindFirst(ElementFrom(element->FirstChild()), element, NameIs(name), EnterEvery);
}

const TiXmlElement* FindChildElementWithin(
    const TiXmlElement* element, const std::string& name, bool (*enters)(const TiXmlElement&))
{
    if (!element)
        return nullptr;
    return FindFirst(ElementFrom(element->FirstChild()), element, NameIs(name), enters);
}

std::string GetElementText(const TiXmlElement* element)
{
    if (!element)
        return {};
    const TiXmlNode* first = element->FirstChild();
    // CDATA sections are text nodes too.
    const TiXmlText* text = first ? first->ToText() : nullptr;
    return text ? text->ValueStr() : std::string();
}

void ReadFileBytes(const boost::filesystem::path& path, std::vector<char>& bytes)
{
    FileWrapper file;
    try {
        file.OpenRegularFile(path);
    } catch (const std::exception&) {
        // Whether anything is there is asked only when the open fails: a
        // file that opens is there.
        boost::system::error_code error;
        const auto type = boost::filesystem::status(path, error).type();
        if (type == boost::filesystem::status_error || type == boost::filesystem::file_not_found)
            return;
        throw;
    }
    std::vector<char> content;
    if (!file.AppendRest(content)) {
        const int runtimeError = errno;
        throw SystemErrorException({ "cmn::xml::ReadFileBytes", __LINE__ }, kErrorKindUnableToReadFile,
            QCoreApplication::translate("cmn", "Can't read file %1")
                .arg(QString::fromStdString(path.string()))
                .toStdString(),
            platform::ErrorFromErrno(runtimeError));
    }
    bytes.swap(content);
}

}  // namespace cmn::xml
