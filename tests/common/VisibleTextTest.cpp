/*
 * Tests MakeVisible, which turns every format, control, noncharacter and lone surrogate code point
 * of a text into a visible code such as ⟨U+202E⟩ and records where each code lies. It also tests
 * VisibleHtml, which escapes that text, wraps each code in a small coloured span and lays
 * caller-given marks over it, and InOwnDirection, which puts right-to-left text in a right-to-left
 * block. The expected codes are built with the helpers Code and Marked, so a change to the shown
 * form or the span's style must be made in both places.
 */
#include "common/VisibleText.h"

#include "tests/support/QStringPrinter.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

using cmn::utils::InOwnDirection;
using cmn::utils::MakeVisible;
using cmn::utils::TextRange;
using cmn::utils::VisibleHtml;

// Builds the shown form of one code point from its hex digits as written, e.g. "202E" gives
// ⟨U+202E⟩. Upper case and four or five digits match what the regular expression below accepts.
QString Code(const char* hex)
{
    return QString::fromUtf8("\u27E8U+%1\u27E9").arg(hex);
}

// The exact span VisibleHtml is expected to wrap each code, or each piece of a code, in; the style
// text must match character for character.
QString Marked(const QString& code)
{
    return "<span style=\"color: #B3261E; font-size: small;\">" + code + "</span>";
}

TEST(VisibleTextTest, FormatCharactersBecomeTheirCodesAndNothingElseChanges)
{
    const struct {
        QString text;
        QString visible;
    } cases[] = {
        // A right-to-left override that shows "evil" as "live".
        { QString::fromUtf8("\u202Elive"), Code("202E") + "live" },
        { QString::fromUtf8("a\u202Ab\u202Bc\u202Cd\u202De"),
            "a" + Code("202A") + "b" + Code("202B") + "c" + Code("202C") + "d" + Code("202D") + "e" },
        { QString::fromUtf8("\u2066\u2067\u2068\u2069"), Code("2066") + Code("2067") + Code("2068") + Code("2069") },
        { QString::fromUtf8("x\u200By\u200Cz\u200D\u200E\u200F"),
            "x" + Code("200B") + "y" + Code("200C") + "z" + Code("200D") + Code("200E") + Code("200F") },
        { QString::fromUtf8("\u2060\u2061\u2062\u2063\u2064\uFEFF\u00AD"),
            Code("2060") + Code("2061") + Code("2062") + Code("2063") + Code("2064") + Code("FEFF") + Code("00AD") },
        // A tag character, outside the basic plane.
        { QString::fromUtf8("a\U000E0041b"), "a" + Code("E0041") + "b" },
        // Visible text, marks of other categories and line breaks stay.
        { QString::fromUtf8("Élodie e\u0301 \U0001F600 \u05E9\u05DC\u05D5\u05DD\n\t"),
            QString::fromUtf8("Élodie e\u0301 \U0001F600 \u05E9\u05DC\u05D5\u05DD\n\t") },
        { QString(), QString() },
        // Half a surrogate pair, controls other than tab and the line ends,
        // and noncharacters are not drawn as themselves either.
        { QString(QChar(0xD800)) + "x", Code("D800") + "x" },
        { QString::fromUtf8("a\x01" "b\x7F\u0085\r\f\uFFFE\uFDD0"),
            "a" + Code("0001") + "b" + Code("007F") + Code("0085") + QString::fromUtf8("\r\f") + Code("FFFE")
                + Code("FDD0") },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.visible.toStdString());
        const cmn::utils::VisibleText visible = MakeVisible(c.text);
        EXPECT_EQ(visible.text, c.visible);
        // The codes are where the visible text shows them, each whole.
        const QRegularExpression code(QString::fromUtf8("^\u27E8U\\+[0-9A-F]{4,5}\u27E9$"));
        // One recorded range per opening bracket, so no code may be missed or counted twice. This
        // holds only because no input text contains that bracket itself.
        EXPECT_EQ(static_cast<int>(visible.codes.size()), visible.text.count(QChar(0x27E8)));
        for (const TextRange& range : visible.codes)
            EXPECT_TRUE(code.match(visible.text.mid(range.start, range.length)).hasMatch());
    }
}

TEST(VisibleTextTest, HtmlEscapesTheTextAndMarksCodesAndMarks)
{
    const QString mark = "<b>%1</b>";
    const struct {
        QString text;
        std::vector<TextRange> marks;
        QString html;
    } cases[] = {
        { "<i>&", {}, "&lt;i&gt;&amp;" },
        { QString::fromUtf8("a\u202E<b"), {}, "a" + Marked(Code("202E")) + "&lt;b" },
        { "Anna", { { 1, 2 } }, "A<b>nn</b>a" },
        { "aa", { { 0, 1 }, { 1, 1 } }, "<b>a</b><b>a</b>" },
        // A mark across a code: the code stays marked inside the mark.
        { QString::fromUtf8("x\u200By"), { { 0, 10 } }, "<b>x</b><b>" + Marked(Code("200B")) + "</b><b>y</b>" },
        { QString::fromUtf8("\u200B"), { { 1, 4 } },
            Marked(QString(QChar(0x27E8))) + "<b>" + Marked("U+20") + "</b>" + Marked(QString::fromUtf8("0B\u27E9")) },
        { QString(), {}, QString() },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.html.toStdString());
        EXPECT_EQ(VisibleHtml(MakeVisible(c.text), c.marks, mark), c.html);
    }
}

TEST(VisibleTextTest, RightToLeftTextGoesIntoARightToLeftBlockAlignedLeft)
{
    const struct {
        QString text;
        bool rightToLeft;
    } cases[] = {
        { QString::fromUtf8("\u05E9\u05DC\u05D5\u05DD 123"), true },
        { QString::fromUtf8("\u0633\u0644\u0627\u0645"), true },
        // The direction of the text held, not of its codes.
        { QString::fromUtf8("\u200F\u05E9"), true },
        { QString::fromUtf8("\u200B\u05E9"), true },
        { QString::fromUtf8("\u202Eevil"), false },
        { QString::fromUtf8("\u2067\u05E9\u2069 abc"), false },
        { "abc \u05E9", false },
        { "123", false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const cmn::utils::VisibleText visible = MakeVisible(c.text);
        EXPECT_EQ(visible.rightToLeft, c.rightToLeft);
        // Only right-to-left text is wrapped; all other html comes back unchanged.
        EXPECT_EQ(InOwnDirection(visible, "x"), c.rightToLeft ? "<div dir=\"rtl\" align=\"left\">x</div>" : "x");
    }
}

}  // namespace
