// The page of the bundled sample in a real window: its screenshot is kept as
// an artefact, and its pixels show the round avatar, the split between the
// caption and value columns, and the two buttons under the avatar.

#include "tests/module/RecordPresenter.h"
#include "ui/ExportButton.h"
#include "ui/FluidFormLayout.h"
#include "ui/ImageWidget.h"
#include "ui/UserInfoWidget.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QColor kPageBackground(241, 241, 242);
const QColor kButtonGrey(128, 129, 132);

bool Near(QRgb pixel, const QColor& colour, int tolerance = 6)
{
    return std::abs(qRed(pixel) - colour.red()) <= tolerance && std::abs(qGreen(pixel) - colour.green()) <= tolerance
        && std::abs(qBlue(pixel) - colour.blue()) <= tolerance;
}

// Pixels of the rectangle that differ from the page background.
int InkIn(const QImage& shot, const QRect& area)
{
    int ink = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ink += Near(shot.pixel(x, y), kPageBackground, 12) ? 0 : 1;
    return ink;
}

class ViewScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_view.resize(1000, 800);
        m_view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_view));
        // Let the resizes run through the layouts and the labels.
        QApplication::processEvents();
        m_shot = m_view.screen()->grabWindow(m_view.winId()).toImage();
        ASSERT_EQ(m_shot.size(), QSize(1000, 800));
        QDir().mkpath(ARTIFACT_DIR);
        m_shot.save(QStringLiteral(ARTIFACT_DIR "/view.png"));

        m_image = m_view.findChild<userinfo::ui::ImageWidget*>();
        ASSERT_NE(m_image, nullptr);
        m_content = m_view.findChild<QWidget*>(QStringLiteral("scrollAreaWidgetUserInfo"));
        ASSERT_NE(m_content, nullptr);
        // The whole page, also what lies below the window's fold.
        m_content->grab().save(QStringLiteral(ARTIFACT_DIR "/page.png"));
    }

    // The picture's square in window coordinates.
    QRect PictureRect() const
    {
        const QMargins m = m_image->contentsMargins();
        return QRect(m_image->mapTo(&m_view, QPoint(m.left(), m.top())), m_image->ImageRect().size());
    }

    test::RecordPresenter m_presenter = test::RecordPresenter::FromSample();
    userinfo::ui::UserInfoWidget m_view { &m_presenter, nullptr };
    QImage m_shot;
    userinfo::ui::ImageWidget* m_image = nullptr;
    QWidget* m_content = nullptr;
};

TEST_F(ViewScreenshotTest, AvatarIsClippedToACircle)
{
    const QRect picture = PictureRect();
    ASSERT_EQ(picture.size(), QSize(220, 220));
    for (const QPoint& corner :
        { picture.topLeft() + QPoint(3, 3), picture.topRight() + QPoint(-3, 3), picture.bottomLeft() + QPoint(3, -3) })
        EXPECT_TRUE(Near(m_shot.pixel(corner), kPageBackground)) << corner.x() << "," << corner.y();
    // Inside the circle the picture shows: most of its middle square is not
    // page background.
    const QRect middle(picture.center() - QPoint(50, 50), QSize(100, 100));
    EXPECT_GT(InkIn(m_shot, middle), 100 * 100 / 2);
}

TEST_F(ViewScreenshotTest, CaptionsEndAtTheSplitLineAndValuesStartAfterIt)
{
    // The layout puts the avatar's widget at the split line.
    const int split = m_content->mapTo(&m_view, QPoint(m_image->x(), 0)).x();
    const int rowsTop = m_image->mapTo(&m_view, QPoint(0, m_image->height())).y();
    const int rowsBottom = 800 - 80 - 1;
    ASSERT_LT(rowsTop, rowsBottom);

    // Nothing is drawn in the value indent right of the split; captions are
    // drawn just left of it, values further right.
    EXPECT_EQ(InkIn(m_shot, QRect(QPoint(split, rowsTop), QPoint(split + 39, rowsBottom))), 0);
    EXPECT_GT(InkIn(m_shot, QRect(QPoint(split - 40, rowsTop), QPoint(split - 1, rowsBottom))), 0);
    EXPECT_GT(InkIn(m_shot, QRect(QPoint(split + 40, rowsTop), QPoint(split + 200, rowsBottom))), 0);
}

TEST_F(ViewScreenshotTest, ExportButtonSitsBesideSaveUnderTheAvatar)
{
    const auto* save = m_image->findChild<QPushButton*>();
    const auto* exportButton = m_view.GetExportButton();
    ASSERT_NE(save, nullptr);
    ASSERT_NE(exportButton, nullptr);
    ASSERT_TRUE(save->isVisible());
    ASSERT_TRUE(exportButton->isVisible());

    const QRect picture = PictureRect();
    const QRect saveRect(save->mapTo(&m_view, QPoint(0, 0)), save->size());
    const QRect exportRect(exportButton->mapTo(&m_view, QPoint(0, 0)), exportButton->size());
    EXPECT_EQ(saveRect.bottom(), picture.bottom());
    EXPECT_EQ(exportRect.bottom(), picture.bottom());
    EXPECT_EQ(saveRect.left(), picture.right() + 1 - 20);
    EXPECT_EQ(exportRect.left(), saveRect.right() + 1 + 10);
    // Both are grey buttons: their left edges, clear of the text, are grey.
    for (const QRect& button : { saveRect, exportRect })
        EXPECT_TRUE(Near(m_shot.pixel(button.left() + 2, button.top() + 3), kButtonGrey))
            << button.x() << "," << button.y();
}

}  // namespace
