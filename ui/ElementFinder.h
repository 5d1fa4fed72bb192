#pragma once

#include <QString>

#include <optional>

namespace userinfo::ui {

// Where a piece of a text is: [start, end) in characters.
struct TextSpan {
    int start = 0;
    int end = 0;
};

// The element of an XML text at a path as the module writes it (each step
// an element name, with "[n]" for the n-th of same-named siblings; a last
// step "@name" for an attribute): from its start tag to its end tag, or the
// start tag of an attribute's element. None when the path leads nowhere or
// the text cannot be read as XML up to the element.
std::optional<TextSpan> FindElement(const QString& text, const QString& path);

// The line (1-based) of the text, without its line end; none past the last.
// Lines end at '\n' only: the text's line ends are normalised.
std::optional<TextSpan> FindLine(const QString& text, int line);

// The 1-based line that the character at offset is on.
int LineAt(const QString& text, int offset);

}  // namespace userinfo::ui
