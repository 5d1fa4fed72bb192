// Checks the nesting check against TinyXML itself: whatever text the check
// lets through, TinyXML must build no element deeper than the limit. The
// limit is small here so that short inputs can go past it. The first byte
// chooses the encoding (even: UTF-8, odd: legacy), the rest is the text.

#include "common/xml/XmlLoader.h"
#include "tests/fuzz/support/ScratchFolder.h"

#include <tinyxml.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

namespace {

constexpr int kLimit = 4;

// The deepest element in the document, walked without recursion.
int DeepestElement(const TiXmlDocument& document)
{
    int deepest = 0;
    int depth = 0;
    const TiXmlNode* node = document.FirstChild();
    while (node) {
        const bool element = node->Type() == TiXmlNode::TINYXML_ELEMENT;
        if (element && depth + 1 > deepest)
            deepest = depth + 1;
        if (element && node->FirstChild()) {
            ++depth;
            node = node->FirstChild();
            continue;
        }
        while (node && !node->NextSibling()) {
            node = node->Parent();
            if (node == &document)
                return deepest;
            --depth;
        }
        if (node)
            node = node->NextSibling();
    }
    return deepest;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const TiXmlEncoding encoding = data[0] % 2 == 0 ? TIXML_ENCODING_UTF8 : TIXML_ENCODING_LEGACY;
    std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

    TiXmlDocument document;
    std::string warning;
    if (!cmn::xml::ParseText(std::move(text), document, encoding, kLimit, warning).empty())
        return 0;  // refused
    const int deepest = DeepestElement(document);
    if (deepest > kLimit)
        fuzz::Fail("elements " + std::to_string(deepest) + " deep got past a limit of " + std::to_string(kLimit));
    return 0;
}
