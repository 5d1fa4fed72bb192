/*
 * Parses a JSON text into a tree of Values and keeps the text so that each value's original bytes
 * can be read back. Document::Read moves the text into the document, and a Reader then walks it
 * once, giving each Value its type, decoded text, line and column, and its begin and end byte
 * offsets. The first syntax error throws a JsonException with its line and column. Invalid UTF-8
 * and lone surrogates in strings become U+FFFD, with one warning per string. Written returns a
 * value's bytes as they stand, repaired to UTF-8.
 */
#include "common/json/JsonDocument.h"

#include "common/json/JsonException.h"

#include <QCoreApplication>
#include <QString>

#include <string_view>

namespace cmn::json {
namespace {

// The UTF-8 byte order mark, which the Reader steps over at the start of the text.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// U+FFFD in UTF-8, put in place of each run of bytes that is not UTF-8.
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// One character of a UTF-8 text: its bytes when they are UTF-8; otherwise
// the bytes that U+FFFD stands for, the longest start of a sequence that
// could have been UTF-8, at least one byte.
struct Utf8Step {
    std::size_t length;
    bool valid;
};

// Needs at < text.size(). A lead from 0x80 to 0xC1 or above 0xF4 is one bad byte. A cut-short run
// counts the bytes seen so far: "\xE2\x82" at the end gives length 2, so both bytes become one
// U+FFFD. "\xE0\x80" gives length 1, as 0x80 is an overlong second byte, and the 0x80 is then
// stepped on its own.
Utf8Step StepUtf8(std::string_view text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80)
        return { 1, true };
    std::size_t length = 0;
    // The range of the second byte; every later one is 0x80..0xBF.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : low;    // no overlong forms
        high = lead == 0xED ? 0x9F : high;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : low;    // no overlong forms
        high = lead == 0xF4 ? 0x8F : high;  // nothing above U+10FFFF
    } else {
        return { 1, false };
    }
    for (std::size_t i = 1; i < length; ++i) {
        // i is at least 1 here, so every step moves on by at least one byte.
        if (at + i >= text.size())
            return { i, false };
        const auto byte = static_cast<unsigned char>(text[at + i]);
        if (byte < low || byte > high)
            return { i, false };
        low = 0x80;
        high = 0xBF;
    }
    return { length, true };
}

std::string RepairUtf8(std::string_view text)
{
    std::string repaired;
    repaired.reserve(text.size());
    // Every step moves at least one byte, so the loop ends; valid text comes out unchanged.
    for (std::size_t at = 0; at < text.size();) {
        const Utf8Step step = StepUtf8(text, at);
        if (step.valid)
            repaired.append(text.substr(at, step.length));
        else
            repaired.append(kReplacement);
        at += step.length;
    }
    return repaired;
}

// Takes code points up to 0x10FFFF, which the callers keep free of surrogates; U+00E9 gives 0xC3
// 0xA9.
void AppendUtf8(std::string& text, unsigned codePoint)
{
    if (codePoint < 0x80) {
        text += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        text += static_cast<char>(0xC0 | codePoint >> 6);
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        text += static_cast<char>(0xE0 | codePoint >> 12);
        text += static_cast<char>(0x80 | (codePoint >> 6 & 0x3F));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | codePoint >> 18);
        text += static_cast<char>(0x80 | (codePoint >> 12 & 0x3F));
        text += static_cast<char>(0x80 | (codePoint >> 6 & 0x3F));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The message's translation and its English form for the log, %1 and %2
// the line and column, %3 the extra text when there is one.
struct Message {
    std::string translated;
    std::string english;
};

// QString::arg fills %1, %2 and %3 with line, column and extra, whatever their order in the text;
// a null extra fills only %1 and %2.
Message Compose(const char* text, Position at, const QString& extra = QString())
{
    const QString line = QString::number(at.line);
    const QString column = QString::number(at.column);
    const QString translated = QCoreApplication::translate("cmn", text);
    const QString english = QString::fromLatin1(text);
    if (extra.isNull())
        return { translated.arg(line, column).toStdString(), english.arg(line, column).toStdString() };
    return { translated.arg(line, column, extra).toStdString(), english.arg(line, column, extra).toStdString() };
}

// Reads the text from its start to its end, keeping track of the line and
// column; each array or object one call deeper, up to the depth limit.
class Reader {
public:
    // Holds a reference: the text must outlive the Reader, and the offsets it records index that
    // text.
    Reader(const std::string& text, int maxDepth, std::vector<Warning>& warnings)
        : m_text(text)
        , m_maxDepth(maxDepth)
        , m_warnings(warnings)
    {
        // The mark is stepped over without moving the column, so a value right after it is still
        // at column 1.
        if (m_text.substr(0, kByteOrderMark.size()) == kByteOrderMark)
            m_at = kByteOrderMark.size();
    }

    void ReadDocument(Value& root)
    {
        SkipWhiteSpace();
        ReadValue(root, 0);
        SkipWhiteSpace();
        // An empty or blank text fails in ReadValue at its first position; text left over after
        // the value fails here.
        if (!AtEnd())
            Fail(QT_TRANSLATE_NOOP("cmn", "Unexpected text after the JSON value at line %1, column %2"), Here());
    }

private:
    Position Here() const { return { m_line, m_column }; }
    bool AtEnd() const { return m_at >= m_text.size(); }
    bool At(char c) const { return !AtEnd() && m_text[m_at] == c; }

    // Steps over one byte of white space or of JSON's own ASCII syntax.
    void Advance()
    {
        const char c = m_text[m_at++];
        // CR, LF and CR LF each end one line: the LF of a CR LF pair moves neither the line nor
        // the column.
        const bool secondHalfOfCrLf = c == '\n' && m_at >= 2 && m_text[m_at - 2] == '\r';
        if (c == '\r' || (c == '\n' && !secondHalfOfCrLf)) {
            ++m_line;
            m_column = 1;
        } else if (c != '\n') {
            // Outside strings each byte is one column, and only ASCII is ever stepped over there.
            ++m_column;
        }
    }

    void SkipWhiteSpace()
    {
        while (At(' ') || At('\t') || At('\n') || At('\r'))
            Advance();
    }

    [[noreturn]] void Fail(const char* text, Position at, const QString& extra = QString()) const
    {
        const Message message = Compose(text, at, extra);
        throw JsonException({ "cmn::json::Document::Read", __LINE__ }, at, message.translated, message.english);
    }

    void ReadValue(Value& value, int depth)
    {
        // begin and end are byte offsets into the text, end one past the value's last byte, for
        // Document::Written.
        value.position = Here();
        value.begin = m_at;
        if (At('{')) {
            // A container is one level deeper than the value holding it, so the root's array or
            // object is at depth 1.
            ReadObject(value, depth + 1);
        } else if (At('[')) {
            ReadArray(value, depth + 1);
        } else if (At('"')) {
            value.type = ValueType::kString;
            value.text = ReadString();
        } else if (At('t')) {
            ReadLiteral(value, "true", ValueType::kTrue);
        } else if (At('f')) {
            ReadLiteral(value, "false", ValueType::kFalse);
        } else if (At('n')) {
            ReadLiteral(value, "null", ValueType::kNull);
        } else if (At('-') || (!AtEnd() && IsDigit(m_text[m_at]))) {
            ReadNumber(value);
        } else {
            Fail(QT_TRANSLATE_NOOP("cmn", "Expected a JSON value at line %1, column %2"), Here());
        }
        value.end = m_at;
    }

    void CheckDepth(int depth) const
    {
        // With maxDepth 2, "[[[]]]" fails at the third '[', at depth 3; the check runs before the
        // bracket is stepped over, so the position is that bracket.
        if (depth > m_maxDepth) {
            Fail(QT_TRANSLATE_NOOP("cmn", "Arrays and objects nest deeper than %3 levels at line %1, column %2"),
                Here(), QString::number(m_maxDepth));
        }
    }

    void ReadObject(Value& value, int depth)
    {
        CheckDepth(depth);
        value.type = ValueType::kObject;
        Advance();
        SkipWhiteSpace();
        if (At('}')) {
            Advance();
            return;
        }
        for (;;) {
            SkipWhiteSpace();
            // A ',' right before '}' fails here, as the loop then wants a key.
            if (!At('"'))
                Fail(QT_TRANSLATE_NOOP("cmn", "Expected a key in double quotes at line %1, column %2"), Here());
            // Members keep their text order, and a repeated key is kept as another member.
            Member& member = value.members.emplace_back();
            member.keyPosition = Here();
            member.key = ReadString();
            SkipWhiteSpace();
            if (!At(':'))
                Fail(QT_TRANSLATE_NOOP("cmn", "Expected ':' after the key at line %1, column %2"), Here());
            Advance();
            SkipWhiteSpace();
            ReadValue(member.value, depth);
            SkipWhiteSpace();
            if (At(',')) {
                Advance();
            } else if (At('}')) {
                Advance();
                return;
            } else {
                Fail(QT_TRANSLATE_NOOP("cmn", "Expected ',' or '}' at line %1, column %2"), Here());
            }
        }
    }

    void ReadArray(Value& value, int depth)
    {
        CheckDepth(depth);
        value.type = ValueType::kArray;
        Advance();
        SkipWhiteSpace();
        if (At(']')) {
            Advance();
            return;
        }
        for (;;) {
            SkipWhiteSpace();
            // The element is added before it is read, so a ',' right before ']' fails in
            // ReadValue.
            ReadValue(value.elements.emplace_back(), depth);
            SkipWhiteSpace();
            if (At(',')) {
                Advance();
            } else if (At(']')) {
                Advance();
                return;
            } else {
                Fail(QT_TRANSLATE_NOOP("cmn", "Expected ',' or ']' at line %1, column %2"), Here());
            }
        }
    }

    void ReadLiteral(Value& value, std::string_view word, ValueType type)
    {
        for (const char c : word) {
            // The error points at the start of the literal, not at the mismatched byte; "tru" at
            // the end of the text fails the same way.
            if (!At(c))
                Fail(QT_TRANSLATE_NOOP("cmn", "Expected a JSON value at line %1, column %2"), value.position);
            Advance();
        }
        value.type = type;
        value.text = std::string(word);
    }

    // Steps over digits; false when there are none.
    bool SkipDigits()
    {
        const std::size_t first = m_at;
        while (!AtEnd() && IsDigit(m_text[m_at]))
            Advance();
        return m_at > first;
    }

    void ReadNumber(Value& value)
    {
        const char* const invalid = QT_TRANSLATE_NOOP("cmn", "Invalid number at line %1, column %2");
        if (At('-'))
            Advance();
        // A leading 0 may not be followed by digits, so "01" and "-01" fail, as does "-" with no
        // digits.
        if (At('0')) {
            Advance();
            if (!AtEnd() && IsDigit(m_text[m_at]))
                Fail(invalid, Here());
        } else if (!SkipDigits()) {
            Fail(invalid, Here());
        }
        if (At('.')) {
            Advance();
            if (!SkipDigits())
                Fail(invalid, Here());
        }
        if (At('e') || At('E')) {
            Advance();
            if (At('+') || At('-'))
                Advance();
            if (!SkipDigits())
                Fail(invalid, Here());
        }
        value.type = ValueType::kNumber;
        // The number is kept as its text and is not converted.
        value.text = m_text.substr(value.begin, m_at - value.begin);
    }

    // Whether the four characters at the offset are hex digits; their value
    // into unit.
    bool HexAt(std::size_t at, unsigned& unit) const
    {
        if (at + 4 > m_text.size())
            return false;
        unit = 0;
        for (std::size_t i = at; i < at + 4; ++i) {
            const char c = m_text[i];
            const int digit = IsDigit(c) ? c - '0'
                : c >= 'a' && c <= 'f'   ? c - 'a' + 10
                : c >= 'A' && c <= 'F'   ? c - 'A' + 10
                                         : -1;
            if (digit < 0)
                return false;
            // Digits are taken most significant first: "00e9" gives 0xE9.
            unit = unit << 4 | static_cast<unsigned>(digit);
        }
        return true;
    }

    // A string's text from its opening quote to its closing one.
    std::string ReadString()
    {
        // An unclosed string is reported at its opening quote.
        const Position start = Here();
        Advance();
        std::string text;
        Position firstReplaced;
        int replaced = 0;
        // Counts every replacement in this string and keeps the first one's position for its one
        // warning.
        const auto replace = [&](Position at) {
            if (replaced++ == 0)
                firstReplaced = at;
            text.append(kReplacement);
        };
        for (;;) {
            if (AtEnd())
                Fail(QT_TRANSLATE_NOOP("cmn", "A string that starts at line %1, column %2 is not closed"), start);
            const auto c = static_cast<unsigned char>(m_text[m_at]);
            if (c == '"') {
                Advance();
                break;
            }
            if (c < 0x20) {
                Fail(QT_TRANSLATE_NOOP("cmn", "A control character not escaped in a string at line %1, column %2"),
                    Here());
            }
            if (c == '\\') {
                ReadEscape(text, replace);
                continue;
            }
            // A character outside escapes is copied whole and counts one column; a bad run also
            // counts one column for all its bytes.
            const Utf8Step step = StepUtf8(m_text, m_at);
            if (step.valid)
                text.append(m_text, m_at, step.length);
            else
                replace(Here());
            m_at += step.length;
            ++m_column;
        }
        if (replaced > 0) {
            // One warning per string however many replacements, keys included, kept only in its
            // translated form.
            m_warnings.push_back({ firstReplaced,
                Compose(QT_TRANSLATE_NOOP("cmn",
                            "A text at line %1, column %2 holds characters that are not UTF-8 or are half a "
                            "surrogate pair (%3 in all); each is read as U+FFFD"),
                    firstReplaced, QString::number(replaced))
                    .translated });
        }
        return text;
    }

    template <typename Replace> void ReadEscape(std::string& text, const Replace& replace)
    {
        const Position at = Here();
        const char* const invalid = QT_TRANSLATE_NOOP("cmn", "Invalid escape sequence at line %1, column %2");
        Advance();
        if (AtEnd())
            Fail(invalid, at);
        const char c = m_text[m_at];
        // The two strings pair up by index: each escape letter in simple stands for the character
        // at the same index in meaning.
        const std::string_view simple = "\"\\/bfnrt";
        const std::string_view meaning = "\"\\/\b\f\n\r\t";
        if (const std::size_t index = simple.find(c); index != std::string_view::npos) {
            text += meaning[index];
            Advance();
            return;
        }
        unsigned unit = 0;
        if (c != 'u' || !HexAt(m_at + 1, unit))
            Fail(invalid, at);
        // Steps over the 'u' and its four hex digits.
        for (int i = 0; i < 5; ++i)
            Advance();
        const bool high = unit >= 0xD800 && unit <= 0xDBFF;
        unsigned low = 0;
        if (high && At('\\') && m_at + 1 < m_text.size() && m_text[m_at + 1] == 'u' && HexAt(m_at + 2, low)
            && low >= 0xDC00 && low <= 0xDFFF) {
            for (int i = 0; i < 6; ++i)
                Advance();
            AppendUtf8(text, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            replace(at);
        } else {
            AppendUtf8(text, unit);
        }
    }

    const std::string& m_text;
    const int m_maxDepth;
    std::vector<Warning>& m_warnings;
    std::size_t m_at = 0;
    int m_line = 1;
    int m_column = 1;
};

}  // namespace

Document Document::Read(std::string text, int maxDepth)
{
    Document document;
    // The text is moved in first, so the offsets the Reader records index the copy the document
    // keeps.
    document.m_text = std::move(text);
    // Throws on the first error, and the warnings gathered so far go with the discarded document.
    Reader(document.m_text, maxDepth, document.m_warnings).ReadDocument(document.m_root);
    return document;
}

std::string Document::Written(const Value& value) const
{
    // Escapes stay as written; only bytes that are not UTF-8, which can stand only inside strings,
    // become U+FFFD.
    return RepairUtf8(std::string_view(m_text).substr(value.begin, value.end - value.begin));
}

}  // namespace cmn::json
