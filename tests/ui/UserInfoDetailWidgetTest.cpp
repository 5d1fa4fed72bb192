/*
 * Tests how UserInfoDetailWidget turns a UserInfoView record into rows of a FluidFormLayout, with
 * an avatar and a progress bar for long builds. DetailWidget makes the protected row and spacer
 * operations public, so rows can be added directly without a whole record. Rows, CellTexts and
 * IsSpaceRow read the form back as lines of text, showing each space row by its height. The tests
 * cover row order, a long record built across event-loop turns, skipped empty values, avatar
 * decoding and its save button, plain text kept out of markup, and captions taken from the
 * installed translator.
 */
#include "ui/UserInfoDetailWidget.h"

#include "tests/support/BlankPng.h"
#include "ui/ElideHyperLabel.h"
#include "ui/FluidFormLayout.h"
#include "ui/HighLitedTextEdit.h"
#include "ui/ImageWidget.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

using userinfo::UserInfoView;
using userinfo::ui::FluidFormLayout;
using userinfo::ui::ImageWidget;
using userinfo::ui::UserInfoDetailWidget;

// Opens the sink operations that the walk calls, to drive them one by one.
class DetailWidget : public UserInfoDetailWidget {
public:
    DetailWidget()
        : UserInfoDetailWidget(nullptr)
    {
    }
    using UserInfoDetailWidget::AddPlacesLived;
    using UserInfoDetailWidget::AddRow;
    using UserInfoDetailWidget::AddSpacer;
    using UserInfoDetailWidget::IsLastRowSpacer;

    FluidFormLayout* Form() const
    {
        // Finds the scroll content by object name; qobject_cast gives null if its layout is not a
        // FluidFormLayout.
        return qobject_cast<FluidFormLayout*>(findChild<QWidget*>("scrollAreaWidgetUserInfo")->layout());
    }
};

// Every eliding label of a cell, in order, with its full text.
QStringList CellTexts(QLayoutItem* item)
{
    QStringList texts;
    // A null item, or an item holding only a widget, yields no texts.
    if (!item || !item->layout())
        return texts;
    QLayout* layout = item->layout();
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* child = layout->itemAt(i);
        // Nested layouts are walked in order, so a cell built from several labels reads left to
        // right. An eliding label contributes its full text, not the elided one.
        if (auto* label = dynamic_cast<viewers::gui::ElideLabel*>(child->widget()))
            texts << label->FullText();
        else if (auto* edit = qobject_cast<pluginGui::HighLitedTextEdit*>(child->widget()))
            texts << edit->toPlainText();
        else if (child->layout())
            texts << CellTexts(child);
    }
    return texts;
}

bool IsSpaceRow(const FluidFormLayout& form, int row)
{
    const auto [caption, value] = form.ItemsAtRow(row);
    // A space row is recognised by its value layout's object name, and it must also have a caption
    // item.
    return caption && value && value->layout() && value->layout()->objectName() == "SPACE_PLACEHOLDER";
}

// The rows as "caption = value; value" lines, "<space 22>" for space rows.
QStringList Rows(const FluidFormLayout& form)
{
    QStringList rows;
    for (int row = 0; row < form.RowCount(); ++row) {
        const auto [caption, value] = form.ItemsAtRow(row);
        if (IsSpaceRow(form, row))
            rows << QString("<space %1>").arg(value->layout()->itemAt(0)->sizeHint().height());
        else
            rows << CellTexts(caption).join("; ") + " = " + CellTexts(value).join("; ");
    }
    return rows;
}

ImageWidget* Avatar(const QWidget& page)
{
    return page.findChild<ImageWidget*>();
}

TEST(UserInfoDetailWidgetTest, RecordBecomesRowsInTheWalksOrder)
{
    UserInfoView record;
    record.id = "42";
    record.displayName = "Anna Joanna";
    // The empty address of the second entry is skipped: the expected row shows only two addresses.
    record.emails = { { "home", "anna@example.org" }, { "work", "" }, { "other", "aj@example.com" } };
    record.placesLived = { { "Szeged", true } };
    record.url = "https://profiles.example.com/42";
    record.aboutMe = "Line one\nLine two";
    record.isPlusUser = { true, false, "true" };

    DetailWidget page;
    page.Fill(&record, nullptr);
    // Two space rows of 22 pixels surround the places row, one above and one below.
    EXPECT_EQ(Rows(*page.Form()),
        QStringList({ "Display name: = Anna Joanna", "ID: = 42", "E-mails: = anna@example.org; aj@example.com",
            "<space 22>", "Places lived: = Szeged", "<space 22>", "Profile: = https://profiles.example.com/42",
            "Is G+ account: = true", "About user: = Line one\nLine two" }));
    ASSERT_NE(Avatar(page), nullptr);
}

TEST(UserInfoDetailWidgetTest, LongProfileIsBuiltFromTheEventLoopInTheWalksOrder)
{
    // 1500 addresses and 1500 links make a page long enough for Fill to return before it is
    // complete. The expected lines are built alongside the record.
    constexpr int kCount = 1500;
    UserInfoView record;
    record.displayName = "Anna";
    QStringList addresses;
    QStringList expected { "Display name: = Anna" };
    for (int i = 0; i < kCount; ++i) {
        addresses << QString("a%1@example.org").arg(i);
        record.emails.push_back({ "home", addresses.back() });
    }
    expected << "E-mails: = " + addresses.join("; ") << "<space 22>";
    for (int i = 0; i < kCount; ++i) {
        record.links.push_back({ "", "", QString("https://example.org/%1").arg(i) });
        expected << QString("Link: = https://example.org/%1").arg(i);
    }
    record.aboutMe = "The end";
    expected << "<space 22>"
             << "About user: = The end";

    DetailWidget page;
    page.resize(900, 600);
    page.show();
    page.Fill(&record, nullptr);
    EXPECT_FALSE(page.IsBuilt()) << "the walk returns before a long page is whole";

    const auto* progress = page.findChild<QProgressBar*>("progressBuilding");
    ASSERT_NE(progress, nullptr);
    // qWaitFor runs the event loop until the bar is visible or its default timeout runs out.
    ASSERT_TRUE(QTest::qWaitFor([&] { return progress->isVisible(); }));
    EXPECT_LT(progress->value(), progress->maximum());
    // The whole build gets up to 120 seconds of event-loop time.
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.IsBuilt(); }, 120000));
    EXPECT_FALSE(progress->isVisible());

    EXPECT_EQ(Rows(*page.Form()), expected);
    int hidden = 0;
    for (const QLabel* label : page.findChildren<QLabel*>())
        hidden += label->isHidden() ? 1 : 0;
    // No label is left hidden once building ends.
    EXPECT_EQ(hidden, 0);
    const auto [caption, value] = page.Form()->ItemsAtRow(page.Form()->RowCount() - 1);
    ASSERT_NE(value, nullptr);
    // Each link row lies below the previous one, so the last row starts below 1500 × 24 = 36000
    // pixels.
    EXPECT_GT(value->geometry().top(), kCount * 24) << "the last row is laid out below the others";
}

// Flags the document does not hold get no row.
TEST(UserInfoDetailWidgetTest, EmptyRecordShowsTheDefaultPictureAndNoRows)
{
    const UserInfoView empty;
    DetailWidget page;
    page.Fill(&empty, nullptr);
    EXPECT_EQ(Rows(*page.Form()), QStringList());
    ImageWidget* avatar = Avatar(page);
    ASSERT_NE(avatar, nullptr);
    // An empty record still shows the default picture in a 220 by 220 square at the origin.
    EXPECT_EQ(avatar->ImageRect(), QRect(0, 0, 220, 220));
}

TEST(UserInfoDetailWidgetTest, UndecodableAvatarShowsTheDefaultPictureWithoutSave)
{
    const QImage placeholder(":/Resources/images/default-photo.png");
    ASSERT_FALSE(placeholder.isNull());
    // The placeholder is scaled to cover the square, so its centre pixel can be compared with the
    // pixel shown.
    const QImage expected = placeholder.scaled(220, 220, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);

    struct Case {
        const char* name;
        std::vector<char> bytes;
        bool isDefault;
    };
    const Case cases[] = {
        { "corrupt bytes", { '\x89', 'P', 'N', 'G', 'x', 'y' }, false },
        { "no bytes", {}, false },
        { "default avatar flag", {}, true },
    };
    for (const Case& c : cases) {
        UserInfoView record;
        record.avatar = c.bytes;
        record.avatarIsDefault = { c.isDefault, c.isDefault, {} };
        DetailWidget page;
        page.Fill(&record, nullptr);
        ImageWidget* avatar = Avatar(page);
        ASSERT_NE(avatar, nullptr) << c.name;
        // Converted to the expected image's format so the two pixel values compare directly.
        const QImage shown = avatar->grab(QRect(40, 0, 220, 220)).toImage().convertToFormat(expected.format());
        // The centre of the placeholder, clipped to the circle.
        EXPECT_EQ(shown.pixel(110, 110), expected.pixel(110, 110)) << c.name;
        const auto* save = avatar->findChild<QPushButton*>();
        ASSERT_NE(save, nullptr);
        EXPECT_TRUE(save->isHidden()) << c.name << ": the placeholder is no evidence to save";
    }
}

TEST(UserInfoDetailWidgetTest, AvatarTooLargeToDecodeShowsItsDimensionsWithoutSave)
{
    // An image whose stated size is 30000 by 30000, for which a tooltip naming the size is
    // expected.
    const std::string bomb = test::BlankPng(30000, 30000);
    UserInfoView record;
    record.avatar.assign(bomb.begin(), bomb.end());
    DetailWidget page;
    page.Fill(&record, nullptr);
    ImageWidget* avatar = Avatar(page);
    ASSERT_NE(avatar, nullptr);
    EXPECT_EQ(avatar->toolTip(), "[image 30000 x 30000 pixels, too large to show]");
    EXPECT_EQ(avatar->ImageRect(), QRect(0, 0, 220, 220));
    const auto* save = avatar->findChild<QPushButton*>();
    ASSERT_NE(save, nullptr);
    EXPECT_TRUE(save->isHidden());

    // Neither the default picture nor the black picture itself is drawn.
    const UserInfoView empty;
    DetailWidget defaultPage;
    defaultPage.Fill(&empty, nullptr);
    // The shown picture must differ from the default page's picture, and it must not be black at
    // (110, 20).
    const QImage shown = avatar->grab(QRect(40, 0, 220, 220)).toImage();
    EXPECT_NE(shown, Avatar(defaultPage)->grab(QRect(40, 0, 220, 220)).toImage());
    EXPECT_NE(shown.pixelColor(110, 20), QColor(Qt::black));
}

TEST(UserInfoDetailWidgetTest, DecodedAvatarOffersSave)
{
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");

    UserInfoView record;
    record.avatar.assign(png.begin(), png.end());
    DetailWidget page;
    page.Fill(&record, nullptr);
    const auto* save = Avatar(page)->findChild<QPushButton*>();
    ASSERT_NE(save, nullptr);
    EXPECT_FALSE(save->isHidden());
}

TEST(UserInfoDetailWidgetTest, PlacesGetOneSpaceAboveAndOneBelow)
{
    const std::vector<UserInfoView::Place> places = { { "Pécs", false } };

    DetailWidget afterRow;
    // A fresh page has no rows, and a text row is not a spacer.
    EXPECT_FALSE(afterRow.IsLastRowSpacer());
    afterRow.AddRow("Name:", "x", {}, {}, false, {});
    EXPECT_FALSE(afterRow.IsLastRowSpacer());
    afterRow.AddPlacesLived(places);
    EXPECT_EQ(Rows(*afterRow.Form()), QStringList({ "Name: = x", "<space 22>", "Places lived: = Pécs", "<space 22>" }));
    EXPECT_TRUE(afterRow.IsLastRowSpacer());

    DetailWidget afterSpace;
    afterSpace.AddSpacer(9, true);
    afterSpace.AddSpacer(5, false);
    afterSpace.AddPlacesLived(places);
    // The second spacer adds no row after the first one. Places then add no space above, because
    // the last row is already a spacer.
    EXPECT_EQ(Rows(*afterSpace.Form()), QStringList({ "<space 9>", "Places lived: = Pécs", "<space 22>" }));

    DetailWidget none;
    // An empty list adds nothing, not even spacers.
    none.AddPlacesLived({});
    EXPECT_EQ(none.Form()->RowCount(), 0);
}

TEST(UserInfoDetailWidgetTest, EmptyValuesGiveNoRow)
{
    DetailWidget page;
    // An empty value, or an empty caption, adds no row.
    page.AddRow("Name:", "", {}, {}, false, {});
    page.AddRow("", "value without caption", {}, {}, false, {});
    EXPECT_EQ(page.Form()->RowCount(), 0);
}

TEST(UserInfoDetailWidgetTest, LongTextIsShownWhole)
{
    UserInfoView record;
    for (int line = 0; line < 40; ++line)
        record.aboutMe += QString("Line %1 of a story long enough to wrap on a page of this width.\n").arg(line);
    DetailWidget page;
    page.Fill(&record, nullptr);
    page.resize(900, 600);
    page.show();

    const auto* edit = page.findChild<pluginGui::HighLitedTextEdit*>();
    ASSERT_NE(edit, nullptr);
    const auto* content = page.findChild<QWidget*>("scrollAreaWidgetUserInfo");
    // The box grows with its text, then the page with the box, so that the
    // scroll area reaches the last line; each step is a posted layout request.
    const auto wholeTextShown = [&] {
        return edit->height() >= edit->document()->size().height() && content->height() > edit->geometry().bottom();
    };
    EXPECT_TRUE(QTest::qWaitFor(wholeTextShown));
    // The document is taller than 40 font-height lines, so no line was lost.
    EXPECT_GT(edit->document()->size().height(), 40 * edit->fontMetrics().height());
}

TEST(UserInfoDetailWidgetTest, DocumentTextNeverBecomesMarkup)
{
    DetailWidget page;
    // The fifth argument true makes the value bold, which is checked below; the third argument
    // becomes the link.
    page.AddRow("Name:", "<b>x</b>", "https://example.com/?a=1&b='y'", {}, true, {});
    // Not a URL: kept for copying, never an anchor.
    page.AddRow("Link:", "<i>y</i>", "https://example.com/\" onclick=\"y", {}, false, {});
    page.resize(900, 600);
    page.show();
    QCoreApplication::processEvents();

    const auto labels = page.findChildren<pluginGui::ElideHyperLabel*>();
    ASSERT_EQ(labels.size(), 2);
    const pluginGui::ElideHyperLabel* value = labels[0];
    EXPECT_EQ(value->property("font_bold").toString(), "true");
    EXPECT_EQ(QTextDocumentFragment::fromHtml(value->text()).toPlainText(), "<b>x</b>");
    // Inside the href, & is written as &amp; and the single quotes are kept.
    EXPECT_TRUE(value->text().contains("href=\"https://example.com/?a=1&amp;b='y'\"")) << value->text().toStdString();

    const pluginGui::ElideHyperLabel* notALink = labels[1];
    EXPECT_EQ(QTextDocumentFragment::fromHtml(notALink->text()).toPlainText(), "<i>y</i>");
    // A link containing a double quote becomes no anchor, yet Link() still returns it unchanged.
    EXPECT_FALSE(notALink->text().contains("<a ")) << notALink->text().toStdString();
    EXPECT_EQ(notALink->Link(), "https://example.com/\" onclick=\"y");
}

TEST(UserInfoDetailWidgetTest, CaptionsFollowTheInstalledCatalogue)
{
    QTranslator russian;
    ASSERT_TRUE(russian.load(":/translation_ru"));
    // Captions are looked up in the "cmn" context; the test stops if the catalogue lacks a
    // different text.
    const QString expected = russian.translate("cmn", "E-mails:");
    ASSERT_FALSE(expected.isEmpty());
    ASSERT_NE(expected, "E-mails:");
    QCoreApplication::installTranslator(&russian);

    UserInfoView record;
    record.displayName = "Anna";
    record.emails = { { "home", "anna@example.org" } };
    DetailWidget page;
    page.Fill(&record, nullptr);
    // The translator is removed right after Fill. The rows keep the captions that were translated
    // while they were built.
    QCoreApplication::removeTranslator(&russian);

    const QStringList rows = Rows(*page.Form());
    ASSERT_GE(rows.size(), 2);
    EXPECT_EQ(rows[0], russian.translate("cmn", "Display name:") + " = Anna");
    EXPECT_EQ(rows[1], expected + " = anna@example.org");
}

}  // namespace
