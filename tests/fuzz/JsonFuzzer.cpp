// Reads a fuzzed text as JSON with a small nesting limit, so that short
// inputs can go past it, and checks the tree against the text: no array or
// object deeper than the limit; every value and key placed after the one
// before it, each value's bytes inside the text; numbers and literals as
// written; decoded texts valid UTF-8. A refusal must name a place.

#include "common/json/JsonDocument.h"
#include "common/json/JsonException.h"
#include "tests/fuzz/support/ScratchFolder.h"

#include <QTextCodec>

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

using cmn::json::Document;
using cmn::json::Position;
using cmn::json::Value;
using cmn::json::ValueType;

constexpr int kLimit = 4;

// Whether the text, NULs included, is valid UTF-8. A leading U+FEFF is a
// character of the text here, not a byte order mark to drop.
bool IsUtf8(const std::string& text)
{
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    QTextCodec::codecForMib(106)->toUnicode(text.data(), static_cast<int>(text.size()), &state);
    return state.invalidChars == 0 && state.remainingChars == 0;
}

std::string PlaceText(Position position)
{
    return std::to_string(position.line) + ":" + std::to_string(position.column);
}

// Walks the tree in the document's order.
class TreeCheck {
public:
    TreeCheck(const Document& document, const std::string& text)
        : m_document(document)
        , m_text(text)
    {
    }

    void Check(const Value& value, int depth)
    {
        const bool container = value.type == ValueType::kArray || value.type == ValueType::kObject;
        if (container && depth + 1 > kLimit)
            fuzz::Fail("a container at depth " + std::to_string(depth + 1) + " got past the limit");
        Follows(value.position);
        if (value.begin >= value.end || value.end > m_text.size())
            fuzz::Fail("value bytes " + std::to_string(value.begin) + ".." + std::to_string(value.end));
        const std::string written = m_text.substr(value.begin, value.end - value.begin);
        const bool asWritten = value.type == ValueType::kNumber || value.type == ValueType::kNull
            || value.type == ValueType::kFalse || value.type == ValueType::kTrue;
        if (asWritten && (value.text != written || m_document.Written(value) != written))
            fuzz::Fail("\"" + value.text + "\" is written \"" + written + "\"");
        if (!IsUtf8(value.text) || !IsUtf8(m_document.Written(value)))
            fuzz::Fail("a text at " + PlaceText(value.position) + " is not UTF-8");
        for (const auto& element : value.elements)
            Check(element, depth + 1);
        for (const auto& member : value.members) {
            Follows(member.keyPosition);
            if (!IsUtf8(member.key))
                fuzz::Fail("a key at " + PlaceText(member.keyPosition) + " is not UTF-8");
            Check(member.value, depth + 1);
        }
    }

private:
    // Each place starts a character after the one before.
    void Follows(Position position)
    {
        const bool after
            = position.line > m_last.line || (position.line == m_last.line && position.column > m_last.column);
        if (position.column < 1 || !after)
            fuzz::Fail(PlaceText(position) + " follows " + PlaceText(m_last));
        m_last = position;
    }

    const Document& m_document;
    const std::string& m_text;
    Position m_last { 1, 0 };
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        const Document document = Document::Read(text, kLimit);
        TreeCheck(document, text).Check(document.Root(), 0);
    } catch (const cmn::json::JsonException& e) {
        if (e.GetPosition().line < 1 || e.GetPosition().column < 1 || e.GetUserMessage().empty())
            fuzz::Fail("refused at " + PlaceText(e.GetPosition()) + ": " + e.GetUserMessage());
    }
    return 0;
}
