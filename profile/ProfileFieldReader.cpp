/*
 * Locates profile fields and reads them as text, numbers, flags or dates, reporting where the
 * document departs from the format. Every read goes through Find, which tries the container's
 * direct children first and only then a depth-first search that enters elements the format does
 * not name, warning when the field is found that way. Show then notes the field in the optional
 * ShownElements and builds its Source. Values that fail to convert are kept as written in the
 * result and reported through Warn, which logs the untranslated text and sends the translated one
 * to the optional sink.
 */
#include "profile/ProfileFieldReader.h"

#include "common/xml/DocumentAccess.h"
#include "common/xml/String2Number.h"
#include "logging/Log.h"
#include "profile/DateParser.h"

#include <QCoreApplication>

#include <string_view>
#include <unordered_set>

namespace google::userinfo::details {
namespace {

// Every element name of the profile format: containers, lists and fields.
// A field away from its place is looked for only inside other elements.
bool IsUnknownElement(const TiXmlElement& element)
{
    // Serves as the search's enter test: a descendant is looked into only when its name is absent
    // from this set. Example: a Nickname under an unlisted Extra element is found, while one
    // inside Name is not.
    static const std::unordered_set<std::string_view> names { "GoogleUserInfo", "Id", "DisplayName", "ObjectType",
        "Nickname", "Gender", "Url", "Tagline", "RelationshipStatus", "Domain", "Occupation", "Skills", "AboutMe",
        "Language", "BraggingRights", "Name", "Formatted", "FamilyName", "GivenName", "MiddleName", "HonorificPrefix",
        "HonorificSuffix", "Urls", "Type", "Label", "Value", "Emails", "Organizations", "Title", "StartDate", "EndDate",
        "Primary", "PlacesLived", "IsPlusUser", "Verified", "PlusOneCount", "CircledByCount", "AgeRange", "Min", "Max",
        "Birthday", "Image", "IsDefault" };
    return names.count(element.ValueStr()) == 0;
}

// The element's names from the document's root down, joined by "/".
QString NamesPath(const TiXmlElement& element)
{
    QString path = QString::fromStdString(element.ValueStr());
    // Climbs until the parent is no longer an element, that is, the document node. Example:
    // "GoogleUserInfo/Extra/Nickname".
    for (const TiXmlNode* node = element.Parent(); node && node->ToElement(); node = node->Parent())
        path = QString::fromStdString(node->ValueStr()) + '/' + path;
    return path;
}

}  // namespace

ProfileFieldReader::ProfileFieldReader(ParseWarningSink sink, ShownElements* shown)
    : m_sink(std::move(sink))
    , m_shown(shown)
{
}

const TiXmlElement* ProfileFieldReader::Find(const TiXmlElement& container, const char* name) const
{
    // TinyXML's element walk makes a call and a virtual cast for every node;
    // the names are compared by length first.
    const std::string_view wanted(name);
    // Direct children are checked first, so a field in its proper place wins over any misplaced
    // copy.
    for (const TiXmlNode* child = container.FirstChild(); child; child = child->NextSibling()) {
        if (child->Type() == TiXmlNode::TINYXML_ELEMENT && child->ValueStr() == wanted)
            return static_cast<const TiXmlElement*>(child);
    }
    // The fallback searches only inside unknown elements and uses the first match.
    const TiXmlElement* wrapped = cmn::xml::FindChildElementWithin(&container, name, IsUnknownElement);
    if (wrapped) {
        Warn(QT_TRANSLATE_NOOP("cmn", "%1 is not at its place in the profile; it was read from %2 (line %3)."),
            QString::fromUtf8(name), NamesPath(*wrapped), QString::number(wrapped->Row()));
    }
    return wrapped;
}

::userinfo::UserInfo::Source ProfileFieldReader::SourceOf(const PlacedElement& container, const TiXmlElement* field)
{
    // With no field, the row's default text stands for it, so the container is given as the
    // source.
    if (!field)
        return { container.path, container.element.Row() };
    return { PathBelow(container, *field), field->Row() };
}

::userinfo::UserInfo::Source ProfileFieldReader::Show(const PlacedElement& container, const TiXmlElement* field) const
{
    if (field)
        NoteShown(*field);
    return SourceOf(container, field);
}

void ProfileFieldReader::NoteShown(const TiXmlElement& element) const
{
    if (m_shown)
        m_shown->Note(element);
}

std::string ProfileFieldReader::ReadText(const PlacedElement& container, const char* name,
    const std::string& defaultValue, ::userinfo::UserInfo::Source* source) const
{
    const TiXmlElement* field = Find(container.element, name);
    if (source)
        *source = Show(container, field);
    // A present field with no text gives an empty string, not the default.
    return field ? cmn::xml::GetElementText(field) : defaultValue;
}

ProfileFieldReader::Number ProfileFieldReader::ReadNumber(
    const PlacedElement& container, const char* name, ::userinfo::UserInfo::Source* source) const
{
    Number number;
    const TiXmlElement* field = Find(container.element, name);
    if (source)
        *source = Show(container, field);
    if (!field)
        return number;
    number.present = true;
    number.element = field;
    const std::string text = cmn::xml::GetElementText(field);
    std::int64_t value = 0;
    if (cmn::utils::IsWholeNumber(text, value)) {
        number.value = value;
    } else if (text.find_first_not_of(" \t\r\n") != std::string::npos) {
        number.unconverted = text;
        Warn(QT_TRANSLATE_NOOP("cmn", "%1 (line %2) is not a number: \"%3\""), NamesPath(*field),
            QString::number(field->Row()), QString::fromStdString(text));
    }
    return number;
}

::userinfo::UserInfo::Flag ProfileFieldReader::ReadFlag(const PlacedElement& container, const char* name) const
{
    ::userinfo::UserInfo::Source source;
    // The source is always requested, so a flag's row can always point at its field or, when that
    // is missing, its container.
    const Number number = ReadNumber(container, name, &source);
    // Example: "1" gives present and set; "abc" gives present and not set, with "abc" kept; a
    // missing element gives neither.
    return { number.present, IsSet(number), number.unconverted, std::move(source) };
}

::userinfo::UserDate ProfileFieldReader::ReadDate(
    const PlacedElement& container, const char* name, ::userinfo::UserInfo::Source* source) const
{
    const TiXmlElement* field = Find(container.element, name);
    if (source)
        *source = Show(container, field);
    const std::string text = cmn::xml::GetElementText(field);
    // An empty text gives the empty date without a warning.
    if (text.empty())
        return {};
    const boost::posix_time::ptime day = DateParser::Instance().Parse(text);
    // A valid day is returned with no text; otherwise the not-a-date-time value is paired with the
    // text as written. Example: "2023-7-5" fails the shape check and is shown as written.
    if (!day.is_special())
        return { day, {} };
    Warn(QT_TRANSLATE_NOOP("cmn", "%1 (line %2) is not a calendar date (YYYY-MM-DD) and is shown as written: \"%3\""),
        NamesPath(*field), QString::number(field->Row()), QString::fromStdString(text));
    return { day, text };
}

bool ProfileFieldReader::IsSet(const Number& number)
{
    // A missing or unconverted value counts as 0; any other number, negative ones included, counts
    // as set.
    return number.value.value_or(0) != 0;
}

void ProfileFieldReader::Warn(const char* text, const QString& first, const QString& second, const QString& third) const
{
    // The log gets the untranslated source text, while the sink gets its "cmn" translation;
    // QT_TRANSLATE_NOOP at the call sites marks these texts for translation.
    LOG_AT(plog::warning, "google::userinfo::details::ProfileFieldReader::Warn", __LINE__)
        << QString::fromLatin1(text).arg(first, second, third).toStdString();
    if (m_sink)
        m_sink(QCoreApplication::translate("cmn", text).arg(first, second, third));
}

}  // namespace google::userinfo::details
