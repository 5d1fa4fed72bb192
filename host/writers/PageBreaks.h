#pragma once

#include <QtGlobal>

#include <vector>

class QTextDocument;

namespace writers {

// What one page shows of a document laid out as one long page
// (QTextDocument::setTextWidth), in the document's coordinates.
struct PageSpan {
    qreal top;
    qreal bottom;
};

// Cuts a document laid out as one long page into pages of at most
// pageHeight: between the rows of its tables and between its other
// paragraphs, a heading on the page of what follows it. What is taller than a
// page is cut between its lines, each line of such a paragraph made a
// paragraph of its own first; a line taller than a page where the page ends.
// Where the cut lies between two rows, both pages show as much as `border`
// of the space around it, so that the line between the rows closes the one
// page and opens the next; no text is drawn on two pages.
std::vector<PageSpan> BreakIntoPages(QTextDocument& document, qreal pageHeight, qreal border);

}  // namespace writers
