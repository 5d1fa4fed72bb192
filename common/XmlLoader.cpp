#include "common/XmlLoader.h"

#include "common/ErrorMessages.h"
#include "common/FileWrapper.h"
#include "common/SystemErrorException.h"
#include "common/XmlException.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>

namespace cmn::xml {
namespace {

std::mutex& WhiteSpaceSwitchMutex()
{
    static std::mutex mutex;
    return mutex;
}

// Sets TinyXML's white-space switch for one load and puts the default back.
class WhiteSpaceSwitch {
public:
    explicit WhiteSpaceSwitch(WhiteSpace whiteSpace)
        : m_lock(WhiteSpaceSwitchMutex())
    {
        TiXmlBase::SetCondenseWhiteSpace(whiteSpace == WhiteSpace::kCondensed);
    }
    ~WhiteSpaceSwitch() { TiXmlBase::SetCondenseWhiteSpace(true); }

    WhiteSpaceSwitch(const WhiteSpaceSwitch&) = delete;
    WhiteSpaceSwitch& operator=(const WhiteSpaceSwitch&) = delete;

private:
    std::lock_guard<std::mutex> m_lock;
};

std::string ReadAll(std::FILE* file)
{
    std::string content;
    // Room for the whole file from the start, so that a long document is not
    // copied again each time the text outgrows its room.
    struct stat status { };
    if (fstat(fileno(file), &status) == 0 && status.st_size > 0)
        content.reserve(static_cast<std::size_t>(status.st_size));
    char buffer[64 * 1024];
    std::size_t count = 0;
    // A short read means the end (or an error): no further read is asked for.
    while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        content.append(buffer, count);
        if (count < sizeof buffer)
            break;
    }
    return content;
}

// Turns "\r\n" and a lone "\r" into "\n", as TinyXML's file reader does
// before it parses.
void NormaliseLineEnds(std::string& text)
{
    std::size_t out = text.find('\r');
    if (out == std::string::npos)
        return;
    for (std::size_t in = out; in < text.size(); ++in) {
        if (text[in] == '\r') {
            text[out++] = '\n';
            if (in + 1 < text.size() && text[in + 1] == '\n')
                ++in;
        } else {
            text[out++] = text[in];
        }
    }
    text.resize(out);
}

// Skips to the end of the markup that starts at `from` and ends with `end`;
// npos when it never ends.
std::size_t SkipPast(const std::string& text, std::size_t from, const char* end)
{
    const std::size_t found = text.find(end, from);
    return found == std::string::npos ? found : found + std::strlen(end);
}

// The end of a start or end tag beginning at `from`, quoted attribute values
// skipped; npos when the tag never ends.
std::size_t SkipTag(const std::string& text, std::size_t from)
{
    for (std::size_t i = from; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"' || c == '\'') {
            i = text.find(c, i + 1);
            if (i == std::string::npos)
                return i;
        } else if (c == '>') {
            return i + 1;
        }
    }
    return std::string::npos;
}

// Whether elements nest deeper than the limit. A rough scan of the markup:
// anything it cannot follow is left for TinyXML to reject.
bool NestsTooDeep(const std::string& text)
{
    int depth = 0;
    std::size_t i = text.find('<');
    while (i != std::string::npos && i + 1 < text.size()) {
        std::size_t next = std::string::npos;
        // The character after '<' tells the kinds apart; only "<!" needs a
        // longer look.
        const char kind = text[i + 1];
        if (kind == '!' && text.compare(i, 4, "<!--") == 0) {
            next = SkipPast(text, i + 4, "-->");
        } else if (kind == '!' && text.compare(i, 9, "<![CDATA[") == 0) {
            next = SkipPast(text, i + 9, "]]>");
        } else if (kind == '?') {
            next = SkipPast(text, i + 2, "?>");
        } else if (kind == '!') {
            next = SkipTag(text, i + 2);
        } else if (kind == '/') {
            --depth;
            next = SkipTag(text, i + 2);
        } else {
            next = SkipTag(text, i + 1);
            if (next != std::string::npos && text[next - 2] != '/' && ++depth > kMaxElementDepth)
                return true;
        }
        if (next == std::string::npos)
            return false;
        i = text.find('<', next);
    }
    return false;
}

}  // namespace

void LoadFromFile(
    const boost::filesystem::path& path, TiXmlDocument& document, TiXmlEncoding encoding, WhiteSpace whiteSpace)
{
    FileWrapper file;
    try {
        file.OpenRegularFile(path);
    } catch (const SystemErrorException& e) {
        throw XmlException(
            { "cmn::xml::LoadFromFile", 241 }, kErrorKindUnableToReadFile, e.GetUserMessage(), e.GetFullMessage());
    }
    const auto unreadable = [&path](const std::string& reason) {
        return XmlException({ "cmn::xml::LoadFromFile", 236 }, kErrorKindUnableToReadFile,
            GetErrorMessage(kErrorKindUnableToReadFile), "Can't load file " + path.string() + reason);
    };
    std::string text = ReadAll(file.GetHandle());
    if (NestsTooDeep(text))
        throw unreadable(": elements nested deeper than " + std::to_string(kMaxElementDepth) + " levels");

    const WhiteSpaceSwitch whiteSpaceSwitch(whiteSpace);
    // A file that failed to read is handed to TinyXML itself, so that it meets
    // the failure as it always did.
    if (std::ferror(file.GetHandle())) {
        std::rewind(file.GetHandle());
        if (!document.LoadFile(file.GetHandle(), encoding))
            throw unreadable("");
        return;
    }
    // Otherwise TinyXML parses the text already read, as its file reader
    // would: from a clear document, line ends made "\n", up to the first NUL.
    NormaliseLineEnds(text);
    document.Clear();
    document.Parse(text.c_str(), nullptr, encoding);
    if (document.Error())
        throw unreadable("");
}

}  // namespace cmn::xml
