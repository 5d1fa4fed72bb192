#pragma once

// Reading the profile's fields at their places in the document.

#include "framework/ICategoryParserBase.h"
#include "profile/ShownElements.h"
#include "profile/UserInfo.h"

#include <tinyxml.h>

#include <cstdint>
#include <optional>
#include <string>

namespace google::userinfo::details {

// Reads each field of the profile from its place: a child of its container
// (the profile's root, a name, an entry of a list, an image, an age range).
// Numbers, flags and dates are read from their texts; what the document
// holds other than the format says (a field found only inside an element the
// format does not name, a text that does not convert) is kept as written
// where the record can show it, logged, and reported to the warning sink.
// A field read for a row is noted as shown, and its source is given.
class ProfileFieldReader {
public:
    // A number field as the document writes it.
    struct Number {
        // The element is there.
        bool present = false;
        // The element; null when it is not there.
        const TiXmlElement* element = nullptr;
        // Its number, white space around it ignored; none when its text is
        // empty or not a number.
        std::optional<std::int64_t> value;
        // Its text as written when that is not a number.
        std::string unconverted;
    };

    // Without a sink the warnings go to the log only; without the shown
    // elements nothing is noted.
    explicit ProfileFieldReader(ParseWarningSink sink = {}, ShownElements* shown = nullptr);

    // The container's field: its first child of that name; when it has none,
    // the first of that name inside elements the format does not name (with a
    // warning naming its path), never one inside a structure of the format;
    // null when there is none.
    const TiXmlElement* Find(const TiXmlElement& container, const char* name) const;
    // The source of a row's value: the field; without one, the container,
    // where the row's default text stands for it.
    static ::userinfo::UserInfo::Source SourceOf(const PlacedElement& container, const TiXmlElement* field);
    // SourceOf, the field noted as shown.
    ::userinfo::UserInfo::Source Show(const PlacedElement& container, const TiXmlElement* field) const;
    // Notes an element whose text a row shows or decides what a row shows.
    void NoteShown(const TiXmlElement& element) const;

    // The reads below give the field's source (Show) when asked for one.
    // The field's text (possibly empty), or the default when there is no field.
    std::string ReadText(const PlacedElement& container, const char* name, const std::string& defaultValue,
        ::userinfo::UserInfo::Source* source = nullptr) const;
    Number ReadNumber(
        const PlacedElement& container, const char* name, ::userinfo::UserInfo::Source* source = nullptr) const;
    // A flag's row: its source always.
    ::userinfo::UserInfo::Flag ReadFlag(const PlacedElement& container, const char* name) const;
    // A date: the calendar day of an exact YYYY-MM-DD, otherwise the text as
    // written (with a warning when it is not empty).
    ::userinfo::UserDate ReadDate(
        const PlacedElement& container, const char* name, ::userinfo::UserInfo::Source* source = nullptr) const;
    // A flag's value: true for a number other than 0.
    static bool IsSet(const Number& number);

private:
    // Logs the message, and hands its translation to the sink. The text is a
    // source text of the context "cmn" with %1, %2 and %3.
    void Warn(const char* text, const QString& first, const QString& second, const QString& third) const;

    ParseWarningSink m_sink;
    ShownElements* m_shown;
};

}  // namespace google::userinfo::details
