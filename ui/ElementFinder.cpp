/*
 * Finds where an element named by a slash path lies in an XML text by streaming it with
 * QXmlStreamReader. A count of each child name per open element resolves "[n]" steps, and matched
 * counts how many leading steps are met by the current open ancestors. FindLine and LineAt count
 * lines on text whose line ends are already '\n'.
 */
#include "ui/ElementFinder.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>

#include <vector>

namespace userinfo::ui {
namespace {

struct Step {
    QString name;
    // 1-based among same-named siblings.
    int position = 1;
};

std::vector<Step> ElementSteps(const QStringList& parts)
{
    // The position must be 1 or more without a leading zero: "entry[3]" gives {entry, 3}, while
    // "entry[0]" or "entry[03]" match nothing and are taken whole as a name.
    static const QRegularExpression positioned(QStringLiteral("^(.+)\\[([1-9][0-9]*)\\]$"));
    std::vector<Step> steps;
    for (const QString& part : parts) {
        const QRegularExpressionMatch match = positioned.match(part);
        if (match.hasMatch())
            steps.push_back({ match.captured(1), match.captured(2).toInt() });
        else
            steps.push_back({ part, 1 });
    }
    return steps;
}

}  // namespace

std::optional<TextSpan> FindElement(const QString& text, const QString& path)
{
    // Empty parts are dropped, so "/a//b" gives the steps a and b.
    QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // The attribute's name is not looked for; only its element's start tag is returned.
    const bool attribute = !parts.isEmpty() && parts.last().startsWith(QLatin1Char('@'));
    if (attribute)
        parts.removeLast();
    const std::vector<Step> steps = ElementSteps(parts);
    if (steps.empty())
        return std::nullopt;

    QXmlStreamReader reader(text);
    // For each open element, and the document above them: how many children
    // of each name it has had so far.
    std::vector<QHash<QString, int>> seen(1);
    // The open elements that are the path's first steps.
    std::size_t matched = 0;
    int start = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            const QString name = reader.qualifiedName().toString();
            // Counted for every element, whether on the path or not, so "[n]" counts every
            // same-named sibling.
            const int position = ++seen.back()[name];
            // matched + 1 == seen.size() holds only when every ancestor of this element is a
            // matched step. For a/b[2] in <a><b/><b/></a>, the first b has position 1 and is
            // skipped; the second has position 2 and completes the path.
            const bool onPath = matched + 1 == seen.size() && matched < steps.size() && steps[matched].name == name
                && steps[matched].position == position;
            // Pushed for every start tag, so seen.size() stays one more than the depth.
            seen.emplace_back();
            if (!onPath)
                continue;
            ++matched;
            if (matched < steps.size())
                continue;
            // The reader has read the start tag; no '<' is inside a tag.
            const int end = static_cast<int>(reader.characterOffset());
            // characterOffset is just past the start tag's '>', so the nearest '<' before it opens
            // that tag.
            start = text.lastIndexOf(QLatin1Char('<'), end - 1);
            if (attribute)
                return TextSpan { start, end };
        } else if (token == QXmlStreamReader::EndElement) {
            seen.pop_back();
            // After the pop, equality means the closing element is the deepest matched one: with
            // every step matched the span runs to the end tag (for <b/>, to its "/>"); otherwise
            // leaving it undoes its step.
            if (matched == seen.size()) {
                if (matched == steps.size())
                    return TextSpan { start, static_cast<int>(reader.characterOffset()) };
                --matched;
            }
        }
    }
    return std::nullopt;
}

std::optional<TextSpan> FindLine(const QString& text, int line)
{
    if (line < 1)
        return std::nullopt;
    int start = 0;
    for (int i = 1; i < line; ++i) {
        start = text.indexOf(QLatin1Char('\n'), start);
        if (start < 0)
            return std::nullopt;
        ++start;
    }
    const int end = text.indexOf(QLatin1Char('\n'), start);
    return TextSpan { start, end < 0 ? static_cast<int>(text.size()) : end };
}

int LineAt(const QString& text, int offset)
{
    return 1 + static_cast<int>(text.leftRef(offset).count(QLatin1Char('\n')));
}

}  // namespace userinfo::ui
