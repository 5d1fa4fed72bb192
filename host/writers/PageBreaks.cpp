#include "host/writers/PageBreaks.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>

#include <algorithm>
#include <optional>

namespace writers {
namespace {

// What a cut keeps off both pages where two blocks touch: too little to see,
// enough that Qt draws each block on one page only.
constexpr qreal kHairline = 0.5;

// A stretch of the document that no page break crosses.
struct Band {
    qreal top;
    qreal bottom;
    // A heading, which goes on the page of what follows it.
    bool keepWithNext = false;
};

// Where one page ends and the next begins.
struct Cut {
    qreal pageBottom;
    qreal nextTop;
};

// A place between two bands to cut at, the bottom of the band above it, and
// whether the band below it is taller than a page.
struct Gap {
    qreal above;
    Cut cut;
    bool tallBelow;
};

// The bands sorted from the top, those that overlap joined, a heading joined
// with what follows it.
std::vector<Band> Joined(std::vector<Band> bands)
{
    std::stable_sort(bands.begin(), bands.end(), [](const Band& a, const Band& b) { return a.top < b.top; });
    std::vector<Band> joined;
    for (const Band& band : bands) {
        if (!joined.empty() && (band.top < joined.back().bottom || joined.back().keepWithNext)) {
            Band& last = joined.back();
            last.keepWithNext = band.bottom >= last.bottom ? band.keepWithNext : last.keepWithNext;
            last.bottom = std::max(last.bottom, band.bottom);
        } else {
            joined.push_back(band);
        }
    }
    return joined;
}

// The cuts between neighbouring bands: the middle of the space between them,
// which both pages show as far as border on either side, but never a band.
std::vector<Gap> Gaps(const std::vector<Band>& bands, qreal pageHeight, qreal border)
{
    std::vector<Gap> gaps;
    for (std::size_t i = 0; i + 1 < bands.size(); ++i) {
        const qreal above = bands[i].bottom;
        const qreal below = bands[i + 1].top;
        const qreal middle = (above + below) / 2;
        gaps.push_back(
            { above, { std::min(middle + border, below - kHairline), std::max(middle - border, above + kHairline) },
                bands[i + 1].bottom - below > pageHeight });
    }
    return gaps;
}

// The last gap to end a page starting at top no lower than limit, if any.
std::optional<Gap> LastGap(const std::vector<Gap>& gaps, qreal top, qreal limit)
{
    const auto after = std::partition_point(
        gaps.begin(), gaps.end(), [limit](const Gap& gap) { return gap.cut.pageBottom <= limit; });
    if (after == gaps.begin() || std::prev(after)->above <= top)
        return std::nullopt;
    return *std::prev(after);
}

// The table row or other frame directly under the root frame that a block is
// part of; no frame for a block of the root frame itself.
struct Unit {
    const QTextFrame* frame = nullptr;
    int row = -1;

    bool operator==(const Unit& other) const { return frame == other.frame && row == other.row; }
};

Unit UnitOf(const QTextDocument& document, const QTextBlock& block)
{
    const QTextFrame* root = document.rootFrame();
    const QTextFrame* frame = document.frameAt(block.position());
    if (frame == root)
        return {};
    while (frame->parentFrame() != root)
        frame = frame->parentFrame();
    const auto* table = qobject_cast<const QTextTable*>(frame);
    return { frame, table ? table->cellAt(block.position()).row() : -1 };
}

// The bands of a document: kept, each row of a table, each other frame and
// each block outside them; blocks, each block.
struct Bands {
    std::vector<Band> kept;
    std::vector<Band> blocks;
};

Bands CollectBands(const QTextDocument& document)
{
    Bands bands;
    const QAbstractTextDocumentLayout& layout = *document.documentLayout();
    std::optional<Unit> current;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (!block.isVisible() || block.layout()->lineCount() == 0)
            continue;
        const QRectF rect = layout.blockBoundingRect(block);
        bands.blocks.push_back({ rect.top(), rect.bottom() });
        const Unit unit = UnitOf(document, block);
        if (!unit.frame) {
            bands.kept.push_back({ rect.top(), rect.bottom(), block.blockFormat().headingLevel() > 0 });
        } else if (current == unit) {
            bands.kept.back().top = std::min(bands.kept.back().top, rect.top());
            bands.kept.back().bottom = std::max(bands.kept.back().bottom, rect.bottom());
        } else {
            bands.kept.push_back({ rect.top(), rect.bottom() });
        }
        current = unit;
    }
    bands.kept = Joined(std::move(bands.kept));
    bands.blocks = Joined(std::move(bands.blocks));
    return bands;
}

// Makes each line of a block taller than height a block of its own, so that
// a page can end between them: Qt draws a block's line above the part of it
// that it is asked to draw too, which would put that line's text on two pages.
void SplitTallBlocks(QTextDocument& document, qreal height)
{
    std::vector<int> lineStarts;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout& lines = *block.layout();
        if (!block.isVisible() || lines.boundingRect().height() <= height)
            continue;
        for (int i = 1; i < lines.lineCount(); ++i)
            lineStarts.push_back(block.position() + lines.lineAt(i).textStart());
    }
    QTextCursor cursor(&document);
    for (auto start = lineStarts.rbegin(); start != lineStarts.rend(); ++start) {
        cursor.setPosition(*start);
        QTextBlockFormat format = cursor.blockFormat();
        format.setTopMargin(0);
        cursor.insertBlock(format);
    }
}

}  // namespace

std::vector<PageSpan> BreakIntoPages(QTextDocument& document, qreal pageHeight, qreal border)
{
    SplitTallBlocks(document, pageHeight);
    const Bands bands = CollectBands(document);
    const std::vector<Gap> keptGaps = Gaps(bands.kept, pageHeight, border);
    const std::vector<Gap> blockGaps = Gaps(bands.blocks, pageHeight, border);
    const qreal textBottom = bands.blocks.empty() ? 0 : bands.blocks.back().bottom;
    std::vector<PageSpan> pages;
    qreal top = 0;
    while (textBottom - top > pageHeight) {
        const qreal limit = top + pageHeight;
        const std::optional<Gap> kept = LastGap(keptGaps, top, limit);
        const std::optional<Gap> block = LastGap(blockGaps, top, limit);
        // What is taller than a page is cut between its blocks anyway, and
        // starts on this page.
        const Cut cut = kept && !(kept->tallBelow && block) ? kept->cut : block ? block->cut : Cut { limit, limit };
        pages.push_back({ top, cut.pageBottom });
        top = cut.nextTop;
    }
    pages.push_back({ top, std::min(document.size().height(), top + pageHeight) });
    return pages;
}

}  // namespace writers
