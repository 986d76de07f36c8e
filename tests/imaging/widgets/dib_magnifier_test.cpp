// The magnifier: what it shows of the picture beneath it.
#include <gtest/gtest.h>

#include "dib_image_control_fixture.h"
#include "imaging/widgets/dib_image_control.h"
#include "imaging/widgets/dib_magnifier.h"

namespace {

using namespace dibimagetest;

// A 200 x 100 picture, red left of x 100 and blue from there, under a lens
// spanning x 80..160 (centre 120).
class MagnifierTest : public testing::Test {
protected:
    MagnifierTest()
    {
        container.SetBounds(0, 0, 200, 100);
        AddHalves(list, 200, 100);
        AddSolid(list, 10, 10, 0xFF00FF00); // a green frame picture
        picture = new TDIBImage(&container, "picture");
        picture->SetDIBImageList(&list);
        picture->IndexMain().SetDIBIndex(0);
        picture->SetBounds(0, 0, 200, 100);
        lens = new TDIBMagnifier(&container, "lens");
        lens->SetDIBImageList(&list);
        lens->SetBounds(80, 20, 80, 60);
    }
    TDIBImageList list;
    TDIBContainer container{nullptr, "start"};
    TDIBImage* picture = nullptr;
    TDIBMagnifier* lens = nullptr;
};

TEST_F(MagnifierTest, DefaultsAndTemplateProperties)
{
    EXPECT_EQ(lens->Scale(), 200);
    EXPECT_EQ(lens->MagnifyOpacity(), 255);
    EXPECT_EQ(lens->Angle(), 0);
    EXPECT_EQ(lens->TemplateProperties(),
              (std::vector<std::string>{"Width", "Height", "Angle", "MagnifyOpacity", "Scale"}));
}

TEST_F(MagnifierTest, EnlargesWhatLiesBeneathAboutItsCentre)
{
    // x 95 is red beneath, but twice enlarged about x 120 it shows x 107.5.
    EXPECT_EQ(At(container, 95, 50), kBlue);
    EXPECT_EQ(At(container, 70, 50), kRed); // outside the lens
    lens->SetScale(100);
    EXPECT_EQ(At(container, 95, 50), kRed);
}

TEST_F(MagnifierTest, OpacityZeroShowsOnlyTheFrameOverTheUnchangedBackground)
{
    lens->SetMagnifyOpacity(0);
    EXPECT_TRUE(SameColour(At(container, 95, 50), kRed));
    lens->IndexMain().SetDIBIndex(1);
    EXPECT_EQ(At(container, 85, 25), 0xFF00FF00u); // the 10 x 10 frame at the lens origin
    EXPECT_TRUE(SameColour(At(container, 95, 50), kRed));
}

TEST_F(MagnifierTest, StartScreenSettingTiltsAndEnlargesSlightly)
{
    // Lens centre x 80: x 101 shows x 80 + 21 / 1.1 = 99.1, red over blue,
    // blended at the control's opacity 75.
    lens->SetBounds(0, 0, 160, 100);
    lens->SetScale(110);
    lens->SetAngle(1);
    lens->SetOpacity(75);
    EXPECT_TRUE(SameColour(At(container, 20, 50), kRed));
    EXPECT_EQ(At(container, 180, 50), kBlue); // outside the lens
    QRgb seam = At(container, 101, 50);
    EXPECT_NEAR(qRed(seam), 75, 3);
    EXPECT_NEAR(qBlue(seam), 180, 3);
    lens->SetOpacity(0);
    EXPECT_EQ(At(container, 101, 50), kBlue);
}

struct AffectCase {
    TDIBRect rect;
    TDIBRect expected;
};

class AffectsRectTable : public MagnifierTest, public testing::WithParamInterface<AffectCase> {};

TEST_P(AffectsRectTable, AChangeTouchingTheLensRepaintsAllOfIt)
{
    TDIBRect r = GetParam().rect;
    lens->AffectsRect(r);
    EXPECT_EQ(r, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rects, AffectsRectTable,
    testing::Values(AffectCase{{0, 0, 10, 10}, {0, 0, 10, 10}},          // apart
                    AffectCase{{70, 10, 81, 21}, {70, 10, 160, 80}},     // one pixel inside
                    AffectCase{{60, 0, 80, 20}, {60, 0, 80, 20}},        // touching the corner
                    AffectCase{{100, 40, 110, 50}, {80, 20, 160, 80}})); // inside

} // namespace
