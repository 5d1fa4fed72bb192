/*
 * Each step returns a new Pointer and leaves this one unchanged; keys are escaped per character.
 */
#include "common/json/JsonPointer.h"

namespace cmn::json {

Pointer Pointer::Key(std::string_view key) const
{
    std::string text = m_text + '/';
    // Escaping each character once turns the key "a/~b" into "/a~1~0b".
    for (const char c : key) {
        if (c == '~')
            text += "~0";
        else if (c == '/')
            text += "~1";
        else
            text += c;
    }
    return Pointer(std::move(text));
}

Pointer Pointer::Index(std::size_t index) const
{
    return Pointer(m_text + '/' + std::to_string(index));
}

}  // namespace cmn::json
