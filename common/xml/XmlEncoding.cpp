#include "common/xml/XmlEncoding.h"

#include <QByteArray>
#include <QString>
#include <QTextCodec>

#include <cctype>

namespace cmn::xml {
namespace {

// The single-byte encodings converted, under the names a declaration may
// give them (IANA's names and aliases), with Qt's identifiers (MIB enums).
// Only these are asked of Qt: a lookup of any other name could reach ICU.
const struct {
    const char* name;
    int mib;
} kSingleByteEncodings[] = {
    { "ISO-8859-1", 4 },
    { "ISO_8859-1", 4 },
    { "latin1", 4 },
    { "l1", 4 },
    { "CP819", 4 },
    { "IBM819", 4 },
    { "windows-1252", 2252 },
    { "cp1252", 2252 },
};

bool StartsWith(const std::string& text, const char* prefix)
{
    return text.rfind(prefix, 0) == 0;
}

// The byte at the index as an unsigned number, 0 past the end.
unsigned char Byte(const std::string& text, std::size_t index)
{
    return index < text.size() ? static_cast<unsigned char>(text[index]) : 0;
}

// The encoding the XML declaration at the start of the text names; empty
// when there is none. Read with plain text operations: every document loaded
// passes here.
std::string DeclaredEncoding(const std::string& text)
{
    if (!StartsWith(text, "<?xml"))
        return {};
    const std::size_t end = text.find("?>");
    const std::size_t name = text.find("encoding", 5);
    if (end == std::string::npos || name == std::string::npos || name > end || !std::isspace(Byte(text, name - 1)))
        return {};
    std::size_t at = name + 8;
    while (std::isspace(Byte(text, at)))
        ++at;
    if (Byte(text, at) != '=')
        return {};
    ++at;
    while (std::isspace(Byte(text, at)))
        ++at;
    const char quote = static_cast<char>(Byte(text, at));
    if (quote != '"' && quote != '\'')
        return {};
    const std::size_t close = text.find(quote, at + 1);
    return close == std::string::npos || close > end ? std::string() : text.substr(at + 1, close - at - 1);
}

// The codec the text must be converted with, and the length of its
// byte-order mark; none for a text that is UTF-8 already or is read so.
QTextCodec* CodecOf(const std::string& text, std::size_t& markLength)
{
    markLength = 2;
    if (StartsWith(text, "\xFF\xFE"))
        return QTextCodec::codecForName("UTF-16LE");
    if (StartsWith(text, "\xFE\xFF"))
        return QTextCodec::codecForName("UTF-16BE");
    markLength = 0;
    const QByteArray declared = QByteArray::fromStdString(DeclaredEncoding(text));
    for (const auto& encoding : kSingleByteEncodings) {
        if (declared.compare(encoding.name, Qt::CaseInsensitive) == 0)
            return QTextCodec::codecForMib(encoding.mib);
    }
    return nullptr;
}

// Puts U+FFFD in place of every surrogate that is not half of a pair, which
// UTF-16 codecs pass on as they are; returns how many there were.
int ReplaceLoneSurrogates(QString& text)
{
    int replaced = 0;
    for (int i = 0; i < text.size(); ++i) {
        const QChar unit = text.at(i);
        if (unit.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            ++i;
        } else if (unit.isSurrogate()) {
            text[i] = QChar::ReplacementCharacter;
            ++replaced;
        }
    }
    return replaced;
}

}  // namespace

std::string ToUtf8(std::string text, std::string& warning)
{
    std::size_t markLength = 0;
    QTextCodec* codec = CodecOf(text, markLength);
    if (!codec)
        return text;
    // The mark is taken off here; one further on is a character of the text.
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    QString decoded = codec->toUnicode(text.data() + markLength, static_cast<int>(text.size() - markLength), &state);
    int invalid = state.invalidChars + ReplaceLoneSurrogates(decoded);
    // Bytes left over at the end make no whole character.
    if (state.remainingChars > 0) {
        decoded += QChar::ReplacementCharacter;
        ++invalid;
    }
    if (invalid > 0) {
        warning = std::to_string(invalid) + " byte sequence(s) not valid in " + codec->name().toStdString()
            + ", replaced by U+FFFD";
    }
    return decoded.toUtf8().toStdString();
}

}  // namespace cmn::xml
