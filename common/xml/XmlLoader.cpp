#include "common/xml/XmlLoader.h"

#include "common/ErrorMessages.h"
#include "common/FileWrapper.h"
#include "common/SystemErrorException.h"
#include "common/xml/XmlEncoding.h"
#include "common/xml/XmlException.h"
#include "common/xml/XmlScan.h"

#include <mutex>
#include <stdexcept>
#include <string>
#include <utility>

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

}  // namespace

std::string ParseText(
    std::string text, TiXmlDocument& document, TiXmlEncoding encoding, int maxDepth, std::string& warning)
{
    // The scan must know how TinyXML will step through characters.
    if (encoding == TIXML_ENCODING_UNKNOWN)
        throw std::invalid_argument("cmn::xml::ParseText: the encoding must be given");
    // A UTF-8 load reads documents in other encodings converted.
    if (encoding == TIXML_ENCODING_UTF8)
        text = ToUtf8(std::move(text), warning);
    // TinyXML parses the text as its file reader would give it: line ends
    // made "\n", up to the first NUL. The scan reads what TinyXML will read.
    NormaliseLineEnds(text);
    std::string refusal = XmlScan(text, encoding).RefusalReason(maxDepth);
    if (refusal.empty()) {
        document.Clear();
        document.Parse(text.c_str(), nullptr, encoding);
    }
    return refusal;
}

std::string LoadFromFile(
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
    std::string text;
    // A file that failed to read is refused as TinyXML's own file reader
    // refuses it.
    if (!file.AppendRest(text))
        throw unreadable("");
    const WhiteSpaceSwitch whiteSpaceSwitch(whiteSpace);
    std::string warning;
    const std::string refusal = ParseText(std::move(text), document, encoding, kMaxElementDepth, warning);
    if (!refusal.empty())
        throw unreadable(": " + refusal);
    if (document.Error())
        throw unreadable("");
    return warning;
}

}  // namespace cmn::xml
