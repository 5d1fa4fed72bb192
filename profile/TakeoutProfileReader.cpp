#include "profile/TakeoutProfileReader.h"

#include "common/CommonExceptions.h"
#include "common/Translation.h"
#include "common/json/JsonDocument.h"
#include "common/json/JsonException.h"
#include "common/json/JsonPointer.h"
#include "logging/Log.h"
#include "profile/DateParser.h"

#include <QCoreApplication>

#include <array>
#include <cstdio>
#include <optional>
#include <unordered_set>
#include <utility>

namespace google::userinfo {
namespace {

using cmn::json::Document;
using cmn::json::Pointer;
using cmn::json::Value;
using cmn::json::ValueType;
using ::userinfo::UserInfo;

constexpr char kFunction[] = "google::userinfo::TakeoutProfileReader::Read";

// A value of the document with its pointer.
struct Placed {
    const Value* value;
    Pointer pointer;
};

QString TypeText(ValueType type)
{
    switch (type) {
    case ValueType::kNull: return QCoreApplication::translate("cmn", "null");
    case ValueType::kFalse:
    case ValueType::kTrue: return QCoreApplication::translate("cmn", "true or false");
    case ValueType::kNumber: return QCoreApplication::translate("cmn", "a number");
    case ValueType::kString: return QCoreApplication::translate("cmn", "a text");
    case ValueType::kArray: return QCoreApplication::translate("cmn", "an array");
    case ValueType::kObject: return QCoreApplication::translate("cmn", "an object");
    }
    return {};
}

QString LineText(const Placed& placed)
{
    return QString::number(placed.value->position.line);
}

QString PointerText(const Placed& placed)
{
    return QString::fromStdString(placed.pointer.Text());
}

// The failure's message and its English form for the log: the text with
// the document's name and why, each in its own form.
cmn::PlugInCommonException Unreadable(
    const char* text, const QString& documentName, const QString& why, const QString& whyInEnglish)
{
    return cmn::PlugInCommonException({ kFunction, __LINE__ },
        QCoreApplication::translate("cmn", text).arg(documentName, why).toStdString(),
        QString::fromLatin1(text).arg(documentName, whyInEnglish).toStdString());
}

// The document's tree; raises when the bytes are not JSON or hold no object.
Document ReadObjectDocument(const std::string& bytes, const QString& documentName)
{
    std::optional<Document> document;
    try {
        document = Document::Read(bytes);
    } catch (const cmn::json::JsonException& e) {
        throw Unreadable(QT_TRANSLATE_NOOP("cmn", "%1 is not a JSON document: %2"), documentName,
            QString::fromStdString(e.GetUserMessage()), QString::fromStdString(e.GetFullMessage()));
    }
    const Value& root = document->Root();
    if (root.type != ValueType::kObject) {
        const char* const why = QT_TRANSLATE_NOOP("cmn", "its top level, at line %1, column %2, is %3, not an object");
        const QString line = QString::number(root.position.line);
        const QString column = QString::number(root.position.column);
        throw Unreadable(QT_TRANSLATE_NOOP("cmn", "%1 holds no profile: %2"), documentName,
            QCoreApplication::translate("cmn", why).arg(line, column, TypeText(root.type)),
            QString::fromLatin1(why).arg(line, column, TypeText(root.type)));
    }
    return std::move(*document);
}

// Reads the profile's fields from the document, noting each value a row
// shows, and warns about what it reads other than the format says.
class ProfileFields {
public:
    ProfileFields(const Document& document, const std::string& documentName, const ParseWarningSink& sink)
        : m_document(document)
        , m_name(QString::fromStdString(documentName))
        , m_sink(sink)
    {
    }

    Placed Root() const { return { &m_document.Root(), {} }; }

    // The object's first member of that name; none when there is none or it
    // is null. Members of that name written after it are warned about.
    std::optional<Placed> Field(const Placed& object, const char* key) const
    {
        std::optional<Placed> first;
        for (const auto& member : object.value->members) {
            if (member.key != key)
                continue;
            const Placed placed { &member.value, object.pointer.Key(member.key) };
            if (!first) {
                first = placed;
                continue;
            }
            Warn(QT_TRANSLATE_NOOP("cmn",
                     "%1: %2 is written again at line %3; the first, at line %4, is read, and this one is listed "
                     "as not shown"),
                PointerText(placed), LineText(placed), LineText(*first));
        }
        if (first && first->value->type == ValueType::kNull)
            return std::nullopt;
        return first;
    }

    // Whether the value is an array or object of that type, as read; one of
    // another type is warned about (a null is no value, without a warning).
    // An empty one is noted: it holds nothing left to show.
    bool IsContainer(const Placed& placed, ValueType type) const
    {
        if (placed.value->type == type) {
            if (placed.value->members.empty() && placed.value->elements.empty())
                Note(placed);
            return true;
        }
        if (placed.value->type != ValueType::kNull) {
            Warn(QT_TRANSLATE_NOOP(
                     "cmn", "%1: %2 (line %3) is %4 where %5 is expected; its values are listed as not shown"),
                PointerText(placed), LineText(placed), TypeText(placed.value->type), TypeText(type));
        }
        return false;
    }

    // The field when it is an array or object of that type.
    std::optional<Placed> Container(const Placed& object, const char* key, ValueType type) const
    {
        std::optional<Placed> field = Field(object, key);
        if (field && !IsContainer(*field, type))
            return std::nullopt;
        return field;
    }

    // A string's text; the JSON text of any other value, with a warning.
    std::string TextOf(const Placed& field) const
    {
        if (field.value->type == ValueType::kString)
            return field.value->text;
        const std::string written = Written(field);
        Warn(QT_TRANSLATE_NOOP("cmn", "%1: %2 (line %3) is %4 where a text is expected; it is kept as written: %5"),
            PointerText(field), LineText(field), TypeText(field.value->type), QString::fromStdString(written));
        return written;
    }

    // The object's field as a row shows it: its text, noted, with its
    // source; empty, without a source, when there is none.
    std::string ReadText(const Placed& object, const char* key, UserInfo::Source& source) const
    {
        const std::optional<Placed> field = Field(object, key);
        if (!field)
            return {};
        Note(*field);
        source = SourceOf(*field);
        return TextOf(*field);
    }

    std::string Written(const Placed& placed) const { return m_document.Written(*placed.value); }

    // A value, with all it holds, that a row shows.
    void Note(const Placed& placed) const { m_shown.insert(placed.value); }

    static UserInfo::Source SourceOf(const Placed& placed)
    {
        return { placed.pointer.Text(), placed.value->position.line };
    }

    // Logs the message and hands its translation to the sink: a source text
    // of the context "cmn" whose %1 is the document's name.
    template <typename... Texts> void Warn(const char* text, const Texts&... texts) const
    {
        LOG_AT(plog::warning, kFunction, __LINE__) << QString::fromLatin1(text).arg(m_name, texts...).toStdString();
        if (m_sink)
            m_sink(QCoreApplication::translate("cmn", text).arg(m_name, texts...));
    }

    // Every value below the root that is not noted, nor inside one that is.
    std::vector<UserInfo::Unshown> ListUnshown() const
    {
        std::vector<UserInfo::Unshown> unshown;
        for (const auto& member : m_document.Root().members)
            ListBelow({ &member.value, Pointer().Key(member.key) }, unshown);
        return unshown;
    }

private:
    void ListBelow(const Placed& placed, std::vector<UserInfo::Unshown>& unshown) const
    {
        const Value& value = *placed.value;
        if (m_shown.count(&value) != 0)
            return;
        if (value.type == ValueType::kArray && !value.elements.empty()) {
            for (std::size_t i = 0; i < value.elements.size(); ++i)
                ListBelow({ &value.elements[i], placed.pointer.Index(i) }, unshown);
        } else if (value.type == ValueType::kObject && !value.members.empty()) {
            for (const auto& member : value.members)
                ListBelow({ &member.value, placed.pointer.Key(member.key) }, unshown);
        } else {
            const bool container = value.type == ValueType::kArray || value.type == ValueType::kObject;
            unshown.push_back({ placed.pointer.Text(), value.position.line, container ? Written(placed) : value.text });
        }
    }

    const Document& m_document;
    const QString m_name;
    const ParseWarningSink& m_sink;
    mutable std::unordered_set<const Value*> m_shown;
};

void ReadName(const ProfileFields& fields, UserInfo& record)
{
    const std::optional<Placed> name = fields.Container(fields.Root(), "name", ValueType::kObject);
    if (!name)
        return;
    record.name.givenName = fields.ReadText(*name, "givenName", record.sources.givenName);
    record.name.familyName = fields.ReadText(*name, "familyName", record.sources.familyName);
    // No row shows it: kept, and listed as not shown.
    if (const std::optional<Placed> formatted = fields.Field(*name, "formattedName"))
        record.name.formatted = fields.TextOf(*formatted);
}

void ReadEmails(const ProfileFields& fields, UserInfo& record)
{
    const std::optional<Placed> list = fields.Container(fields.Root(), "emails", ValueType::kArray);
    if (!list)
        return;
    const std::string noValue = cmn::TrUtf8(QT_TRANSLATE_NOOP("cmn", "No Value"));
    // The type and value of the address kept as the account's; a later one
    // replaces it, so they are noted only at the end.
    std::vector<Placed> primary;
    const std::vector<Value>& entries = list->value->elements;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Placed entry { &entries[i], list->pointer.Index(i) };
        if (!fields.IsContainer(entry, ValueType::kObject))
            continue;
        const std::optional<Placed> type = fields.Field(entry, "type");
        const std::optional<Placed> value = fields.Field(entry, "value");
        if (!type && !value)
            continue;
        UserInfo::Email email { type ? fields.TextOf(*type) : std::string(), value ? fields.TextOf(*value) : noValue,
            ProfileFields::SourceOf(value ? *value : entry) };
        std::vector<Placed> parts;
        for (const std::optional<Placed>& part : { type, value }) {
            if (part)
                parts.push_back(*part);
        }
        if (email.type == "account") {
            record.primaryEmail = std::move(email);
            primary = std::move(parts);
            continue;
        }
        record.emails.push_back(std::move(email));
        for (const Placed& part : parts)
            fields.Note(part);
    }
    for (const Placed& part : primary)
        fields.Note(part);
}

// A birthday part written as a whole number without sign, fraction or
// exponent.
std::optional<int> WholeNumber(const std::optional<Placed>& part)
{
    if (!part || part->value->type != ValueType::kNumber)
        return std::nullopt;
    const std::string& text = part->value->text;
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return std::stoi(text);
}

// Whether the month has the day in some year.
bool IsMonthDay(int month, int day)
{
    static constexpr std::array<int, 12> kLongest { 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
    return month >= 1 && month <= 12 && day >= 1 && day <= kLongest[static_cast<std::size_t>(month - 1)];
}

void WarnNotADate(const ProfileFields& fields, const Placed& birthday, const std::string& text)
{
    fields.Warn(QT_TRANSLATE_NOOP("cmn", "%1: %2 (line %3) is not a calendar date and is shown as written: \"%4\""),
        PointerText(birthday), LineText(birthday), QString::fromStdString(text));
}

// A birthday written as an object of year, month and day.
::userinfo::UserDate BirthdayOfParts(const ProfileFields& fields, const Placed& birthday)
{
    const std::optional<Placed> year = fields.Field(birthday, "year");
    const std::optional<Placed> month = fields.Field(birthday, "month");
    const std::optional<Placed> day = fields.Field(birthday, "day");
    const std::optional<int> y = WholeNumber(year);
    const std::optional<int> m = WholeNumber(month);
    const std::optional<int> d = WholeNumber(day);
    if (y && m && d) {
        char text[40];
        std::snprintf(text, sizeof text, "%04d-%02d-%02d", *y, *m, *d);
        const boost::posix_time::ptime date = details::DateParser::Instance().Parse(text);
        if (!date.is_special()) {
            for (const Placed& part : { *year, *month, *day })
                fields.Note(part);
            return { date, {} };
        }
    } else if (!year && m && d && IsMonthDay(*m, *d)) {
        char text[16];
        std::snprintf(text, sizeof text, "--%02d-%02d", *m, *d);
        for (const Placed& part : { *month, *day })
            fields.Note(part);
        return { {}, text };
    }
    fields.Note(birthday);
    const std::string written = fields.Written(birthday);
    WarnNotADate(fields, birthday, written);
    return { {}, written };
}

void ReadBirthday(const ProfileFields& fields, UserInfo& record)
{
    const std::optional<Placed> birthday = fields.Field(fields.Root(), "birthday");
    if (!birthday)
        return;
    record.sources.birthday = ProfileFields::SourceOf(*birthday);
    if (birthday->value->type == ValueType::kObject) {
        record.birthday = BirthdayOfParts(fields, *birthday);
        return;
    }
    fields.Note(*birthday);
    const std::string text = fields.TextOf(*birthday);
    if (birthday->value->type != ValueType::kString) {
        record.birthday = { {}, text };
        return;
    }
    if (text.empty())
        return;
    const boost::posix_time::ptime day = details::DateParser::Instance().Parse(text);
    if (day.is_special())
        WarnNotADate(fields, *birthday, text);
    record.birthday = { day, day.is_special() ? text : std::string() };
}

}  // namespace

TakeoutProfileReader::TakeoutProfileReader(ParseWarningSink sink)
    : m_sink(std::move(sink))
{
}

std::vector<UserInfo::Unshown> TakeoutProfileReader::Read(
    const std::string& bytes, const std::string& documentName, UserInfo& record) const
{
    const Document document = ReadObjectDocument(bytes, QString::fromStdString(documentName));
    const ProfileFields fields(document, documentName, m_sink);
    for (const cmn::json::Warning& warning : document.Warnings())
        fields.Warn(QT_TRANSLATE_NOOP("cmn", "%1: %2"), QString::fromStdString(warning.message));
    record.displayName = fields.ReadText(fields.Root(), "displayName", record.sources.displayName);
    ReadName(fields, record);
    ReadEmails(fields, record);
    ReadBirthday(fields, record);
    if (const std::optional<Placed> gender = fields.Container(fields.Root(), "gender", ValueType::kObject))
        record.gender = fields.ReadText(*gender, "type", record.sources.gender);
    return fields.ListUnshown();
}

}  // namespace google::userinfo
