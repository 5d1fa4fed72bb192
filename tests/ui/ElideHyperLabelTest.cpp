/*
 * Tests for the link-showing label. Each case puts an ElideHyperLabel on a LabelPage, sets its
 * text and then a link through SetLink, using an anchor template whose %1 takes the link. It then
 * checks three things: the rich text the label shows, what a mouse click hands to DesktopRecorder,
 * and the context menu built by CreateContextMenu. Helpers turn a menu into its action texts and
 * parse the label's HTML back into plain text and a link target, so checks follow what a reader
 * sees.
 */
#include "tests/support/DesktopRecorder.h"
#include "tests/ui/LabelPage.h"
#include "ui/ElideHyperLabel.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTranslator>

#include <gtest/gtest.h>

using pluginGui::ElideHyperLabel;

namespace {

// The anchor format of the user-information page.
const QString kAnchor = "<a href=\"%1\"  style=\"color: #1A75BC; text-decoration: none;\">";

// Collects the action texts in menu order, so a whole menu can be compared in one EXPECT_EQ.
QStringList ActionTexts(const QMenu& menu)
{
    QStringList texts;
    for (const QAction* action : menu.actions())
        texts << action->text();
    return texts;
}

// The text and link target the label's rich text shows.
std::pair<QString, QString> ShownLink(const QString& html)
{
    QTextDocument document;
    document.setHtml(html);
    // The link target is read from the first fragment of the first block, which holds the anchor
    // when the label's HTML starts with it.
    const QTextFragment fragment = document.begin().begin().fragment();
    return { document.toPlainText(), fragment.charFormat().anchorHref() };
}

// Translates in one context only, so that a wrong context shows.
class LabelContextTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // Any other context gets an empty QString, which makes Qt fall back to the source text, so
        // a text looked up under the wrong context stays without brackets.
        return QByteArray(context) == "pluginGui::ElideHyperLabel" ? QString("[%1]").arg(source) : QString();
    }
    // Reports the translator as holding translations, which a plain QTranslator with nothing
    // loaded would not.
    bool isEmpty() const override { return false; }
};

// A bare address of kind Mail is expected to open with mailto: in front, while a mailto: link of
// kind Web opens unchanged. Cases with an empty opens must show no anchor and open nothing, yet
// Link() still returns the link exactly as given.
TEST(ElideHyperLabelTest, AClickOpensWebAndMailLinksAsWrittenAndNothingElse)
{
    using Kind = ElideHyperLabel::LinkKind;
    const struct {
        const char* link;
        Kind kind;
        QString opens;
    } cases[] = {
        { "https://x.example/a%20b?c=1&d=%C3%A9#e", Kind::Web, "https://x.example/a%20b?c=1&d=%C3%A9#e" },
        { "http://x.example", Kind::Web, "http://x.example" },
        { "ftp://files.example/pub/", Kind::Web, "ftp://files.example/pub/" },
        { "mailto:a@x.example", Kind::Web, "mailto:a@x.example" },
        { "a@x.example", Kind::Mail, "mailto:a@x.example" },
        // Not a link a click may open: shown as text, never handed on.
        { "x.example", Kind::Web, {} },
        { "httpx://x.example", Kind::Web, {} },
        { "javascript:alert(1)", Kind::Web, {} },
        { "file:///etc/passwd", Kind::Web, {} },
        { "data:text/html,x", Kind::Web, {} },
        { "http://x.example/\"onmouseover=\"y", Kind::Web, {} },
        { "http://", Kind::Web, {} },
        { "mailto:", Kind::Web, {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        // A fresh recorder and page per case, so one case's opened links never leak into the next.
        test::DesktopRecorder desktop;
        test::LabelPage<ElideHyperLabel> page;
        // Both flags let any anchor open on its own, so a link that is not opened is refused by
        // the label and not by the flags.
        page.Item().setOpenExternalLinks(true);
        page.Item().setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse);
        page.Item().SetText("Link text", true);
        page.Item().SetLink(c.link, kAnchor, c.kind);
        // The wide page and adjustSize fit the whole text, so the click at x 10 and half the
        // label's height lands on the start of the link text.
        page.Resize(500);
        page.Item().adjustSize();

        QTest::mouseClick(&page.Item(), Qt::LeftButton, Qt::NoModifier, QPoint(10, page.Item().height() / 2));

        // A refused link must leave the recorder with no entries at all, not with one empty
        // string.
        EXPECT_EQ(desktop.Opened(), c.opens.isEmpty() ? QStringList() : QStringList { c.opens });
        EXPECT_EQ(page.Item().text().contains("<a "), !c.opens.isEmpty());
        EXPECT_EQ(page.Item().Link(), c.link);
    }
}

// Both halves are escaped: the text's tags show literally and the ampersand in the link becomes
// &amp; in the attribute. The single quotes stay, since the href is double-quoted.
TEST(ElideHyperLabelTest, AnchorWrapsTheEscapedTextAndLink)
{
    test::LabelPage<ElideHyperLabel> page;
    page.Item().SetText("<b>x</b>", true);
    page.Item().SetLink("http://a.b/?q='x'&z=y", kAnchor);
    page.Resize(500);

    EXPECT_EQ(page.Item().text(),
        "<a href=\"http://a.b/?q='x'&amp;z=y\"  style=\"color: #1A75BC; "
        "text-decoration: none;\"><span style=\"white-space:pre\">&lt;b&gt;x&lt;/b&gt;</span></a>");
    // Parsing back gives the original text and link, so an HTML reader undoes the escaping
    // exactly.
    EXPECT_EQ(ShownLink(page.Item().text()), std::make_pair(QString("<b>x</b>"), QString("http://a.b/?q='x'&z=y")));
}

// The highlight span sits inside the white-space:pre span, which sits inside the anchor, so the
// marked part still belongs to the link.
TEST(ElideHyperLabelTest, MarkingGoesInsideTheAnchor)
{
    test::LabelPage<ElideHyperLabel> page;
    page.Item().SetText("Anna", true);
    page.Item().SetLink("http://x.org", "<a href=\"%1\">");
    page.Item().OnSearchTag("nn");
    page.Resize(500);
    EXPECT_EQ(page.Item().text(),
        "<a href=\"http://x.org\"><span style=\"white-space:pre\">A<span style=\" background: "
        "#FFF100;\">nn</span>a</span></a>");
}

// An empty link gives escaped text with no anchor, yet the custom context menu policy is still
// set.
TEST(ElideHyperLabelTest, EmptyUrlLeavesPlainEscapedTextWithAMenu)
{
    test::LabelPage<ElideHyperLabel> page;
    page.Item().SetText("<i>Paris</i>", true);
    page.Item().SetLink("", kAnchor);
    page.Resize(500);
    EXPECT_EQ(page.Item().text(), "<span style=\"white-space:pre\">&lt;i&gt;Paris&lt;/i&gt;</span>");
    EXPECT_TRUE(page.Item().Link().isEmpty());
    EXPECT_EQ(page.Item().contextMenuPolicy(), Qt::CustomContextMenu);
}

// These cases include a bare host, an unknown scheme and a Mail address without mailto:, and each
// must be copied exactly as held.
TEST(ElideHyperLabelTest, MenuCopiesTheFullTextAndTheLinkAsHeld)
{
    using Kind = ElideHyperLabel::LinkKind;
    const struct {
        const char* link;
        Kind kind;
    } cases[] = {
        { "alexander.example", Kind::Web },
        { "https://alexander.example/a%20b", Kind::Web },
        { "httpx://alexander.example", Kind::Web },
        { "alexander@example.org", Kind::Mail },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        // The text as held, with its invisible character, not as shown.
        const QString text = QString::fromUtf8("Alex\u200Bander");
        test::LabelPage<ElideHyperLabel> page;
        page.Item().SetText(text, true);
        page.Item().SetLink(c.link, kAnchor, c.kind);
        // The width of "Alexa" is too narrow for the text, so the shown text must end in an
        // ellipsis before the menu is checked.
        page.Resize(page.Item().fontMetrics().horizontalAdvance("Alexa"));
        ASSERT_TRUE(ShownLink(page.Item().text()).first.endsWith(QChar(0x2026)));

        const std::unique_ptr<QMenu> menu = page.Item().CreateContextMenu();
        ASSERT_EQ(ActionTexts(*menu), QStringList({ "Copy", "Copy Link Location" }));
        // The actions are triggered directly, without showing the menu, and the clipboard is read
        // after each one.
        menu->actions().at(0)->trigger();
        // Copy must give the held text with its U+200B, not the shortened text that is shown.
        EXPECT_EQ(QApplication::clipboard()->text(), text);
        menu->actions().at(1)->trigger();
        EXPECT_EQ(QApplication::clipboard()->text(), c.link);
    }
}

TEST(ElideHyperLabelTest, MenuWithoutLinkOnlyCopies)
{
    // A bare label without a page is enough, since only the menu is checked.
    ElideHyperLabel label;
    label.SetText("Paris", true);
    label.SetLink("", kAnchor);
    EXPECT_EQ(ActionTexts(*label.CreateContextMenu()), QStringList({ "Copy" }));
}

TEST(ElideHyperLabelTest, MenuTextsAreTranslatedInTheLabelsContext)
{
    LabelContextTranslator translator;
    QCoreApplication::installTranslator(&translator);
    ElideHyperLabel label;
    label.SetLink("http://x.org", kAnchor);
    const QStringList texts = ActionTexts(*label.CreateContextMenu());
    // The translator is removed right after the menu is built, so the texts show what was
    // translated when the actions were made.
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(texts, QStringList({ "[Copy]", "[Copy Link Location]" }));
}

}  // namespace
