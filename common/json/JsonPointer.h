#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace cmn::json {

// A JSON Pointer (RFC 6901) to a value: "" for the whole document, each step
// a "/" and a key ("~" written "~0", "/" written "~1") or a 0-based array
// index, as in "/emails/1/value".
class Pointer {
public:
    Pointer() = default;

    Pointer Key(std::string_view key) const;
    Pointer Index(std::size_t index) const;
    const std::string& Text() const { return m_text; }

private:
    explicit Pointer(std::string text)
        : m_text(std::move(text))
    {
    }

    std::string m_text;
};

}  // namespace cmn::json
