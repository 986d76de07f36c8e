// The DIB image control: property rules, sizes, pixels and repainting.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "dib_image_control_fixture.h"
#include "imaging/dib/dib_image_list.h"
#include "imaging/dib/memory_dib.h"
#include "imaging/widgets/dib_container.h"
#include "imaging/widgets/dib_image_control.h"
#include "test_support.h"

namespace {

using namespace dibimagetest;

// Checks an image control through its property values and through colours read back from the
// container it sits in. The fixture gives each test a white 200 x 120 container, a list of three
// pictures, and a control tied to that list with no picture chosen yet. A test picks a picture
// through IndexMain(), sets bounds or transform properties, then reads pixels in container
// coordinates, so the control's own position has to be added. The last test counts paint events
// instead, to show that an idle control settles.
class DIBImageTest : public testing::Test {
protected:
    DIBImageTest()
    {
        container.SetBounds(0, 0, 200, 120);
        container.SetColor(0xFFFFFF);
        AddHalves(list, 20, 10);  // image 0
        AddHalves(list, 100, 50); // image 1
        AddHalves(list, 101, 51); // image 2
        image = new TDIBImage(&container, "picture");
        image->SetDIBImageList(&list);
    }
    // Declared before the container and so destroyed after it: the control works with this list
    // through the pointer it was given.
    TDIBImageList list;
    TDIBContainer container{nullptr, "board"};
    TDIBImage* image = nullptr;
};

TEST_F(DIBImageTest, DefaultsAndTemplateProperties)
{
    EXPECT_EQ(image->Angle(), 0);
    EXPECT_EQ(image->Scale(), 100);
    EXPECT_FALSE(image->AutoSize());
    EXPECT_FALSE(image->Center());
    EXPECT_FALSE(image->Stretch());
    EXPECT_EQ(image->TemplateProperties(),
              (std::vector<std::string>{"Width", "Height", "Angle", "AutoSize", "Center", "Opacity",
                                        "Scale", "Stretch"}));
}

TEST_F(DIBImageTest, ScaleTurnsStretchOffAndStretchTurnsAutoSizeOff)
{
    image->SetAutoSize(true);
    image->SetStretch(true);
    EXPECT_FALSE(image->AutoSize());
    image->SetScale(200);
    EXPECT_FALSE(image->Stretch());
}

struct SizeCase {
    int index;
    long double scale;
    int angle;
    int width, height;
};

class AutoSizeTable : public DIBImageTest, public testing::WithParamInterface<SizeCase> {};

TEST_P(AutoSizeTable, SizesTheControlToTheTransformedPicture)
{
    const SizeCase& c = GetParam();
    image->IndexMain().SetDIBIndex(c.index);
    image->SetScale(c.scale);
    image->SetAngle(c.angle);
    image->SetAutoSize(true);
    EXPECT_EQ(image->width(), c.width);
    EXPECT_EQ(image->height(), c.height);
}

// Image 2 is 101 x 51; turned by 90 degrees it is 51 x 101, and both sides go up by one. Image 0
// at 150 % would be 30 x 15, so only its height changes, to 16.
INSTANTIATE_TEST_SUITE_P(Sizes, AutoSizeTable,
                         testing::Values(SizeCase{2, 100, 90, 52, 102}, // rounded up to even
                                         SizeCase{0, 100, 0, 20, 10}, SizeCase{0, 200, 0, 40, 20},
                                         SizeCase{0, 150, 0, 30, 16}));

TEST_F(DIBImageTest, WithoutAPictureAutoSizeKeepsTheSize)
{
    image->SetBounds(5, 5, 33, 44);
    image->SetAutoSize(true);
    EXPECT_EQ(image->width(), 33);
    EXPECT_EQ(image->height(), 44);
    // Deleting the shown picture leaves the control empty without failure.
    image->IndexMain().SetDIBIndex(0);
    // Two pictures stay in the list, yet the index falls to -1 instead of passing to one of them.
    list.DIBImages().Delete(0);
    EXPECT_EQ(image->IndexMain().DIBIndex(), -1);
    EXPECT_EQ(At(container, 10, 10), kWhite);
}

TEST_F(DIBImageTest, StretchedScaledAndRotatedPixels)
{
    // Stretched: the 20 x 10 halves fill a 100 x 50 control.
    image->IndexMain().SetDIBIndex(0);
    image->SetBounds(10, 10, 100, 50);
    image->SetStretch(true);
    // The stretch is five times each way, so x 25 shows source column 5 (red) and x 75 column 15
    // (blue). The sample at (98, 48) shows that the far corner is filled too.
    EXPECT_EQ(At(container, 10 + 25, 10 + 25), kRed);
    EXPECT_EQ(At(container, 10 + 75, 10 + 25), kBlue);
    EXPECT_EQ(At(container, 10 + 98, 10 + 48), kBlue);
    EXPECT_EQ(At(container, 5, 5), kWhite);

    // Scaled 200 with AutoSize: 40 x 20, red left and blue right.
    image->SetScale(200);
    image->SetAutoSize(true);
    ASSERT_EQ(image->width(), 40);
    EXPECT_EQ(At(container, 10 + 5, 10 + 10), kRed);
    EXPECT_EQ(At(container, 10 + 35, 10 + 10), kBlue);
    EXPECT_EQ(At(container, 10 + 60, 10 + 10), kWhite);

    // Rotated 180: the halves swap sides.
    image->SetAngle(180);
    EXPECT_EQ(At(container, 10 + 6, 10 + 10), kBlue);
    EXPECT_EQ(At(container, 10 + image->width() - 6, 10 + 10), kRed);
}

TEST_F(DIBImageTest, CenterPlacesThePictureInTheMiddleUnlessAutoSized)
{
    image->IndexMain().SetDIBIndex(0);
    image->SetBounds(0, 0, 100, 50);
    image->SetCenter(true);
    // 20 x 10 at (40, 20): red 40..49, blue 50..59.
    EXPECT_EQ(At(container, 39, 25), kWhite);
    EXPECT_EQ(At(container, 41, 25), kRed);
    EXPECT_EQ(At(container, 58, 25), kBlue);
    EXPECT_EQ(At(container, 60, 25), kWhite);
    image->SetAutoSize(true);
    // The control has shrunk to 20 x 10 at the origin, so Center, though still on, has no margin
    // left to share out.
    EXPECT_EQ(At(container, 1, 1), kRed);
}

TEST_F(DIBImageTest, StretchSetsScalesOnItsOwnCopyNotOnTheListsPicture)
{
    image->IndexMain().SetDIBIndex(1); // 100 x 50 in a 150 x 150 control: 150 % and 300 %
    image->SetBounds(0, 0, 150, 150);
    image->SetStretch(true);
    // The halves meet at x 75, and y 100 lies below the 50 rows of the unscaled picture, so these
    // samples depend on both scales.
    EXPECT_EQ(At(container, 70, 100), kRed);
    EXPECT_EQ(At(container, 80, 100), kBlue);
    TMemoryDIB& shared = list.DIBImages().Items(1).DIB();
    // Other controls may show this same object; a stretch that wrote to it would leave 150 and 300
    // here.
    EXPECT_EQ(shared.ScaleX(), 100);
    EXPECT_EQ(shared.ScaleY(), 100);
    EXPECT_EQ(shared.Angle(), 0);
}

// Counts the container's paints.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            ++paints;
        // False passes the event on, so the container still paints itself.
        return false;
    }
};

TEST_F(DIBImageTest, AnIdleStretchedImageStopsRepainting)
{
    image->IndexMain().SetDIBIndex(1);
    image->SetBounds(0, 0, 150, 150);
    image->SetAngle(30);
    image->SetStretch(true);
    PaintCounter counter;
    container.installEventFilter(&counter);
    container.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&container, vxtest::GenerousWaitMs));
    QTest::qWait(50);
    ASSERT_GT(counter.paints, 0);
    counter.paints = 0;
    QTest::qWait(200);
    // A paint that asked for another paint, say by setting the stretch scales anew, would keep
    // this count rising.
    EXPECT_EQ(counter.paints, 0);
    image->SetOpacity(100);
    EXPECT_TRUE(vxtest::ProcessEventsUntil([&] { return counter.paints >= 1; }));
    QTest::qWait(100);
    EXPECT_LE(counter.paints, 2);
}

} // namespace
