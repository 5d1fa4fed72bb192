#pragma once

#include <QString>

#include <vector>

namespace cmn::utils {

// A stretch of a text: where it starts and how many UTF-16 units it holds.
struct TextRange {
    int start;
    int length;
};

// A text as it is shown to a reader. Characters that change how the text
// around them reads, or are not drawn at all, are replaced by their codes
// (U+202E as "⟨U+202E⟩"), so that what is shown is what the text holds.
struct VisibleText {
    QString text;
    // Where the codes stand in text, in order.
    std::vector<TextRange> codes;
    // Whether the original text reads from right to left (its first strong
    // character, outside isolates, is right-to-left).
    bool rightToLeft = false;
};

// The visible form of text: every character of Unicode's format category
// (Cf: the bidirectional controls U+202A..U+202E and U+2066..U+2069, the
// zero-width characters and marks U+200B..U+200F, U+2060..U+2064, the
// byte-order mark U+FEFF, the tag characters, ...) becomes its code, and so
// does a control character other than tab and the line ends, a
// noncharacter (U+FFFE, U+FDD0..U+FDEF, ...) and half a surrogate pair.
VisibleText MakeVisible(const QString& text);

// The visible form as rich text: escaped for HTML, each code in a small
// marked span, and each range of marks (ranges of visible.text, in order,
// not overlapping) wrapped in markFormat, whose %1 stands for the marked
// part.
QString VisibleHtml(
    const VisibleText& visible, const std::vector<TextRange>& marks = {}, const QString& markFormat = QString());

// html, the rich text of visible, laid out in the original text's own
// direction and aligned to the left as left-to-right text is: a text read
// from right to left goes into a right-to-left block.
QString InOwnDirection(const VisibleText& visible, const QString& html);

}  // namespace cmn::utils
