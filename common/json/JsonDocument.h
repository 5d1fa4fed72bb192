#pragma once

// Reading a JSON text (RFC 8259) into a tree that keeps where each value and
// each key is written.

#include "common/json/JsonValue.h"

#include <string>
#include <vector>

namespace cmn::json {

// Arrays and objects may nest at most this deep; the outermost one is at
// depth 1.
inline constexpr int kMaxDepth = 256;

// Something read other than as written: a string or key holding bytes that
// are not UTF-8, or a "\u" escape of half a surrogate pair.
struct Warning {
    // Of the first such character in the string or key.
    Position position;
    // Translated, with the line and column.
    std::string message;
};

class Document {
public:
    // Reads a UTF-8 text, a byte-order mark before it allowed. In a string or
    // key, each sequence that is not UTF-8 and each escape of half a
    // surrogate pair becomes U+FFFD, with a warning for the string. Raises a
    // cmn::json::JsonException with the line and column of the first thing
    // that is not JSON: text after the value included, and an array or
    // object nested deeper than maxDepth, refused before it is read.
    static Document Read(std::string text, int maxDepth = kMaxDepth);

    const Value& Root() const { return m_root; }
    // The value exactly as the document writes it (an array or object with
    // its white space), each sequence that is not UTF-8 as U+FFFD.
    std::string Written(const Value& value) const;
    // In the document's order.
    const std::vector<Warning>& Warnings() const { return m_warnings; }

private:
    std::string m_text;
    Value m_root;
    std::vector<Warning> m_warnings;
};

}  // namespace cmn::json
