// The hardware board's use of DIB images: a chip dragged onto the board by
// its moveable feature, scaled, and a heat overlay blended over it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include "dib_image_control_fixture.h"
#include "imaging/widgets/dib_feature.h"
#include "imaging/widgets/dib_image_container.h"
#include "imaging/widgets/dib_image_control.h"
#include "test_support.h"

namespace {

using namespace dibimagetest;

void SendMouse(QWidget& w, QEvent::Type type, QPoint containerPoint, Qt::MouseButtons buttons)
{
    // Points are given in container coordinates and turned into the widget's own by its present
    // position, so the calls stay right while the chip moves under the mouse: 60, 45 becomes 50,
    // 35 as long as the chip is at 10, 10.
    QPointF local = containerPoint - w.pos();
    QMouseEvent e(type, local, w.mapToGlobal(local), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(&w, &e);
}

class Board : public testing::Test {
protected:
    Board()
    {
        board.SetBounds(0, 0, 300, 200);
        board.SetColor(0xFFFFFF);
        AddSolid(list, 20, 10, kBlue); // chip
        AddSolid(list, 20, 10, kRed);  // heat
        chip = new TDIBImage(&board, "chip1");
        chip->SetDIBImageList(&list);
        chip->IndexMain().SetDIBIndex(0);
        chip->DIBFeatures().Add("TMoveableDIB");
        chip->Loaded();
        chip->SetBounds(10, 10, 20, 10);
        chip->SetAutoSize(true); // the board's order: AutoSize, then Stretch
        chip->SetStretch(true);
        chip->OnMouseUp = [this](TMouseButton, TShiftState, int, int) { ++drops; };
        board.show();
    }
    // Declared before the board, so it is destroyed after it: the images on the board were given a
    // pointer to this list.
    TDIBImageList list;
    TDIBImageContainer board{nullptr, "board"};
    TDIBImage* chip = nullptr;
    int drops = 0;
};

TEST_F(Board, AChipIsDraggedAndDroppedPixelByPixel)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&board, vxtest::GenerousWaitMs));
    SendMouse(*chip, QEvent::MouseButtonPress, {15, 15}, Qt::LeftButton);
    SendMouse(*chip, QEvent::MouseMove, {60, 45}, Qt::LeftButton);
    SendMouse(*chip, QEvent::MouseMove, {115, 85}, Qt::LeftButton);
    SendMouse(*chip, QEvent::MouseButtonRelease, {115, 85}, Qt::NoButton);
    // The press grips the chip 5, 5 from its corner, and that offset lasts through the drag: 115 -
    // 5 = 110 and 85 - 5 = 80.
    EXPECT_EQ(chip->pos(), QPoint(110, 80));
    EXPECT_EQ(drops, 1);
    // Moving after the release does not drag any more.
    SendMouse(*chip, QEvent::MouseMove, {200, 150}, Qt::NoButton);
    EXPECT_EQ(chip->pos(), QPoint(110, 80));
    EXPECT_EQ(At(board, 115, 85), kBlue);
    EXPECT_EQ(At(board, 15, 15), kWhite);
}

TEST_F(Board, ScalingAChipAndItsHeatOverlay)
{
    chip->SetScale(300); // Stretch goes off; the 20 x 10 chip draws 60 x 30
    chip->SetBounds(100, 100, 60, 30);
    EXPECT_FALSE(chip->Stretch());
    // This pixel is at 55, 25 within the chip, outside the unscaled 20 x 10, so blue here shows
    // that the scaling took effect.
    EXPECT_EQ(At(board, 155, 125), kBlue);

    auto* heat = new TDIBImage(&board, "heat1");
    heat->SetDIBImageList(&list);
    heat->IndexMain().SetDIBIndex(1);
    heat->SetScale(chip->Scale());
    // Has to follow SetScale, which switches Stretch off, as checked on the chip above.
    heat->SetStretch(true);
    heat->SetBounds(chip->x(), chip->y(), chip->width(), chip->height());
    const int level = 3;
    heat->SetOpacity(static_cast<uint8_t>(10 * level + 50)); // 80
    QRgb mixed = At(board, 155, 125);
    // Red over blue at 80 of 255 leaves 80 red and 255 - 80 = 175 blue; the margin of 2 allows for
    // rounding.
    EXPECT_NEAR(qRed(mixed), 80, 2);
    EXPECT_NEAR(qBlue(mixed), 175, 2);
    EXPECT_LE(qGreen(mixed), 1);
    heat->SetOpacity(0);
    EXPECT_EQ(At(board, 155, 125), kBlue);
}

} // namespace
