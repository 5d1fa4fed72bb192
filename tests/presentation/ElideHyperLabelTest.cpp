#include "presentation/widgets/ElideHyperLabel.h"
#include "tests/presentation/LabelPage.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QTextBlock>
#include <QTextDocument>
#include <QTranslator>

#include <gtest/gtest.h>

using pluginGui::ElideHyperLabel;

namespace {

// The anchor format of the user-information page.
const QString kAnchor = "<a href=\"%1\"  style=\"color: #1A75BC; text-decoration: none;\">";

// Collects the action texts in menu order, so each comparison checks both the entries and their
// order.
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
    // setHtml parses the label's rich text. The first fragment of the first block carries the
    // anchor's href, in unescaped form.
    const QTextFragment fragment = document.begin().begin().fragment();
    return { document.toPlainText(), fragment.charFormat().anchorHref() };
}

// Translates in one context only, so that a wrong context shows.
class LabelContextTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // Any other context gets an empty string, which Qt treats as no translation. A text looked
        // up in the wrong context would therefore show without brackets.
        return QByteArray(context) == "pluginGui::ElideHyperLabel" ? QString("[%1]").arg(source) : QString();
    }
    bool isEmpty() const override { return false; }
};

TEST(ElideHyperLabelTest, LinkGetsHttpUnlessItStartsWithIt)
{
    const struct {
        const char* url;
        const char* link;
    } cases[] = {
        { "example.com", "http://example.com" },
        { "https://x", "https://x" },
        { "http://x", "http://x" },
        { "HTTP://X", "http://HTTP://X" },
    };
    for (const auto& c : cases) {
        ElideHyperLabel label;
        label.SetLink(c.url, kAnchor);
        EXPECT_EQ(label.Link(), c.link) << c.url;
    }
}

TEST(ElideHyperLabelTest, AnchorWrapsTheEscapedTextAndLink)
{
    test::LabelPage<ElideHyperLabel> page;
    page.Item().SetText("<b>x</b>", true);
    // The link holds quotes and an ampersand. Inside href they must come out as &quot; and &amp;
    // so the quotes stay within the attribute value, and the text's tags come out escaped as well.
    page.Item().SetLink("a.b/?q=\"x\" onmouseover=\"y\"&z", kAnchor);
    page.Resize(500);

    EXPECT_EQ(page.Item().text(),
        "<a href=\"http://a.b/?q=&quot;x&quot; onmouseover=&quot;y&quot;&amp;z\"  style=\"color: #1A75BC; "
        "text-decoration: none;\"><span style=\"white-space:pre\">&lt;b&gt;x&lt;/b&gt;</span></a>");
    // Parsing the HTML back must yield the original text and URL, which shows the escaping is
    // undone exactly once and not doubled.
    EXPECT_EQ(ShownLink(page.Item().text()),
        std::make_pair(QString("<b>x</b>"), QString("http://a.b/?q=\"x\" onmouseover=\"y\"&z")));
}

TEST(ElideHyperLabelTest, MarkingGoesInsideTheAnchor)
{
    test::LabelPage<ElideHyperLabel> page;
    page.Item().SetText("Anna", true);
    page.Item().SetLink("x.org", "<a href=\"%1\">");
    // The search marking span sits inside the white-space span, which sits inside the anchor, so
    // the whole text stays one link.
    page.Item().OnSearchTag("nn");
    page.Resize(500);
    EXPECT_EQ(page.Item().text(),
        "<a href=\"http://x.org\"><span style=\"white-space:pre\">A<span style=\" background: "
        "#FFF100;\">nn</span>a</span></a>");
}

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

TEST(ElideHyperLabelTest, MenuCopiesTheFullTextAndTheLink)
{
    test::LabelPage<ElideHyperLabel> page;
    page.Item().SetText("Alexander", true);
    page.Item().SetLink("alexander.example", kAnchor);
    // The width fits only five letters, so the shown text is elided. The ASSERT makes sure of this
    // before the test checks that Copy still takes the full text.
    page.Resize(page.Item().fontMetrics().horizontalAdvance("Alexa"));
    ASSERT_NE(ShownLink(page.Item().text()).first, "Alexander");

    const std::unique_ptr<QMenu> menu = page.Item().CreateContextMenu();
    ASSERT_EQ(ActionTexts(*menu), QStringList({ "Copy", "Copy Link Location" }));
    // Each action writes straight to the application clipboard, which is read back after every
    // trigger.
    menu->actions().at(0)->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), "Alexander");
    menu->actions().at(1)->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), "http://alexander.example");
}

TEST(ElideHyperLabelTest, MenuWithoutLinkOnlyCopies)
{
    ElideHyperLabel label;
    label.SetText("Paris", true);
    label.SetLink("", kAnchor);
    // Without a link, the second entry is left out of the menu rather than disabled.
    EXPECT_EQ(ActionTexts(*label.CreateContextMenu()), QStringList({ "Copy" }));
}

TEST(ElideHyperLabelTest, MenuTextsAreTranslatedInTheLabelsContext)
{
    LabelContextTranslator translator;
    // The translator is installed only while the menu is built. The texts are captured first, and
    // then it is removed so later tests in the process see untranslated texts.
    QCoreApplication::installTranslator(&translator);
    ElideHyperLabel label;
    label.SetLink("x.org", kAnchor);
    const QStringList texts = ActionTexts(*label.CreateContextMenu());
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(texts, QStringList({ "[Copy]", "[Copy Link Location]" }));
}

}  // namespace
