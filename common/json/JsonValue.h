#pragma once

// A JSON value as the document writes it, with its place.

#include <cstddef>
#include <string>
#include <vector>

namespace cmn::json {

// A place in the document, 1-based. A line ends at "\n", "\r\n" or a lone
// "\r"; the column counts characters (Unicode code points) from the line's
// start, a byte-order mark before the first line not counted.
struct Position {
    int line = 0;
    int column = 0;
};

enum class ValueType { kNull, kFalse, kTrue, kNumber, kString, kArray, kObject };

struct Member;

struct Value {
    ValueType type = ValueType::kNull;
    // Where the value's first character is written.
    Position position;
    // A string's text, decoded, in UTF-8; a number exactly as written;
    // "null", "false" or "true"; empty for an array or an object.
    std::string text;
    // An array's elements, in the document's order.
    std::vector<Value> elements;
    // An object's members, in the document's order, a repeated key kept as
    // often as it is written.
    std::vector<Member> members;
    // The value's bytes in the document's text: from begin up to end.
    std::size_t begin = 0;
    std::size_t end = 0;
};

struct Member {
    // Decoded, in UTF-8.
    std::string key;
    // Where the key's opening quote is written.
    Position keyPosition;
    Value value;
};

}  // namespace cmn::json
