// The progress bar: colour arithmetic, blocks, the filled length and what
// lands on which pixel, down to bars smaller than their margin.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QPixmap>
#include <functional>

#include "controls/progress_bar_colours.h"
#include "controls/progress_bar_layout.h"
#include "controls/widgets/q_progress_bar.h"
#include "platform/text_codec.h"

namespace {

// Red is the lowest byte of a bar colour and blue the third, so 0x0000FF is red and 0xFF0000 is
// blue.
constexpr TBarColor kLime = 0x00FF00;

TEST(ProgressBarColours, HLSOfKnownColours)
{
    struct Case {
        TBarColor color;
        THLS hls;
        TBarColor back; // HLSToRGB of hls: the 0..240 scale loses a step on greys
    };
    // Hue, lightness and saturation each run to 240, with red at 0, green at 80 and blue at 160.
    // Greys have saturation 0 and are given hue 160. For 0x808080 the lightness is 128 x 240 / 255
    // = 120.5, kept as 120; back again, 120 x 255 / 240 = 127.5 becomes 127, which is 0x7F.
    const Case cases[] = {
        {0x0000FF, {0, 120, 240}, 0x0000FF},   {0x00FF00, {80, 120, 240}, 0x00FF00},
        {0xFF0000, {160, 120, 240}, 0xFF0000}, {0x808080, {160, 120, 0}, 0x7F7F7F},
        {0xFFFFFF, {160, 240, 0}, 0xFFFFFF},   {0x000000, {160, 0, 0}, 0x000000},
        {0x00FFFF, {40, 120, 240}, 0x00FFFF},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RGBToHLS(c.color), c.hls) << std::hex << c.color;
        EXPECT_EQ(HLSToRGB(c.hls), c.back) << std::hex << c.color;
    }
}

TEST(ProgressBarColours, GradientBlendsEachChannelAlongTheBar)
{
    const TBarColor start = 0x0000FF, final = 0xFF0000; // red to blue
    EXPECT_EQ(GradientColour(start, final, false, 0, 100), start);
    EXPECT_EQ(GradientColour(start, final, false, 100, 100), final);
    // A place beyond the length takes the final colour instead of running on past it.
    EXPECT_EQ(GradientColour(start, final, false, 150, 100), final);
    // Halfway: red 255 - 127, blue 0 + 127 (truncated).
    EXPECT_EQ(GradientColour(start, final, false, 50, 100), 0x7F0080u);
    // With the third argument true there is no blend, and the start colour holds for the whole
    // length.
    EXPECT_EQ(GradientColour(start, final, true, 50, 100), start);
}

TEST(ProgressBarColours, GlassTakesTheCurvesLightnessAndMetalShiftsItsOwn)
{
    EXPECT_NEAR(ShadeCurve(0), 164.6, 1e-9);
    const TCLRArray glass = ShadeColumn(kLime, 12, TQBarLook::blGlass);
    ASSERT_EQ(glass.size(), 12u);
    // The curve starts at 164.6, which rounds to 165. Lime's own lightness of 120 plays no part in
    // glass.
    EXPECT_EQ(RGBToHLS(glass[0]).lightness, 165);
    for (size_t i = 0; i < glass.size(); ++i) {
        // Entry i of 12 takes the curve at i / 12. The lightness has been through whole RGB bytes
        // and back by the time it is read here, hence the tolerance of one step.
        const int curve = static_cast<int>(std::nearbyint(ShadeCurve(double(i) / 12)));
        EXPECT_NEAR(RGBToHLS(glass[i]).lightness, curve, 1) << i;
    }
    // A dark base gets the same glass lightness.
    EXPECT_EQ(RGBToHLS(ShadeColumn(0x004000, 12, TQBarLook::blGlass)[0]).lightness, 165);
    // Metal: lime's 120 + 164 - 212 = 72.
    const TCLRArray metal = ShadeColumn(kLime, 12, TQBarLook::blMetal);
    // Metal adds the curve's distance from 212 to the colour's own lightness, here -48, and leaves
    // the hue as it was.
    EXPECT_NEAR(RGBToHLS(metal[0]).lightness, 72, 1);
    EXPECT_EQ(RGBToHLS(metal[0]).hue, 80);
}

TEST(ProgressBarLayout, HorizontalBlocksStopBeforeTheEnd)
{
    // The arguments are length 30, margin 4, block 5 and space 2. The map has an entry for both
    // ends, 0 and 30, so it holds 31 cells. Blocks start at margin - 1 = 3 and repeat every 5 + 2
    // = 7 cells; the next would start at 31, past the end.
    const auto cells = QBarBlocks(TQBarOrientation::boHorizontal, 30, 4, 5, 2);
    ASSERT_EQ(cells.size(), 31u);
    std::string map;
    for (int i = 0; i <= 30; ++i)
        map += cells[i].IsBlock ? '#' : '.';
    // Blocks 3-7, 10-14, 17-21, 24-28; 29 and 30 stay gaps.
    EXPECT_EQ(map, "...#####..#####..#####..#####..");
    // A cell carries the end of the block it belongs to, so that painting can tell from one cell
    // whether the fill has reached the whole block.
    EXPECT_EQ(cells[5].BlockEnd, 7);
    EXPECT_EQ(cells[12].BlockEnd, 14);
    // Without a space there are no blocks, and the map is empty rather than one solid run.
    EXPECT_TRUE(QBarBlocks(TQBarOrientation::boHorizontal, 30, 4, 5, 0).empty());
}

TEST(ProgressBarLayout, VerticalBlocksRunUpFromTheBottom)
{
    // The first block starts at 30 - 3 = 27 and the cells are filled towards 0, again in steps of
    // 7. The last one starts at 6 and would run to 2, but is cut at 4.
    const auto cells = QBarBlocks(TQBarOrientation::boVertical, 30, 4, 5, 2);
    std::string map;
    for (int i = 0; i <= 30; ++i)
        map += cells[i].IsBlock ? '#' : '.';
    // 27 down to 23, 20-16, 13-9, 6-4 (stops at the margin).
    EXPECT_EQ(map, "....###..#####..#####..#####...");
    // Blocks run upwards on the screen, so their end is the smaller index: 23 for the block from
    // 27, and 4 for the one that is cut short.
    EXPECT_EQ(cells[25].BlockEnd, 23);
    EXPECT_EQ(cells[5].BlockEnd, 4);
}

TEST(ProgressBarLayout, FillFromPosition)
{
    struct Case {
        int position, maximum;
        int fill;
        double percent;
    };
    // 209 wide: length 205, least fill 5.
    const Case cases[] = {
        {50, 100, 102, 50}, // 102.5 rounds to the even 102
        {1, 100, 5, 1},     // 2.05 is below the least fill
        {150, 100, 205, 100}, {100, 100, 205, 100}, {3, 500, 5, 0.6}, {250, 500, 102, 50},
    };
    for (const Case& c : cases) {
        // The fill is length x position / maximum, raised to the least fill where it is smaller: 3
        // of 500 gives 1.23 and so 5. The percentage comes from the limited position and not from
        // the pixels, so 1 of 100 stays 1 although 5 pixels are filled.
        const TQBarFill fill = QBarFill(c.position, c.maximum, 205, 5);
        EXPECT_EQ(fill.fillPixels, c.fill) << c.position << "/" << c.maximum;
        EXPECT_DOUBLE_EQ(fill.percent, c.percent) << c.position << "/" << c.maximum;
    }
}

QColor ColourAt(const QImage& image, int x, int y)
{
    return image.pixelColor(x, y);
}

TEST(QProgressBar, HalfFullBarPaintsColumnsThreeToOneHundredAndTwo)
{
    TQProgressBar bar(nullptr);
    bar.resize(209, 16);
    // Without the shape there is no outline or background, so the pixels around the fill can be
    // told from it.
    bar.SetShaped(false);
    bar.SetPosition(50);
    EXPECT_EQ(bar.Geometry().margin, 4);
    EXPECT_EQ(bar.Geometry().length, 205);
    EXPECT_EQ(bar.FillPixels(), 102);
    const QImage image = bar.Render();
    const QColor lime(0, 255, 0);
    struct Case {
        int x, y;
        bool filled;
    };
    // The points sit just inside and just outside each edge. The fill begins at margin - 1 = 3 and
    // ends at column 102, the fill length itself; across the bar it covers rows 3 to 12.
    const Case cases[] = {{3, 3, true},    {102, 3, true},  {3, 12, true},
                          {102, 12, true}, {2, 8, false},   {103, 8, false},
                          {50, 2, false},  {50, 13, false}, {150, 8, false}};
    for (const Case& c : cases)
        EXPECT_EQ(ColourAt(image, c.x, c.y) == lime, c.filled) << c.x << "," << c.y;
}

TEST(QProgressBar, ShapeAndInactivePart)
{
    TQProgressBar bar(nullptr);
    bar.resize(209, 16);
    bar.SetShowInactivePos(true);
    bar.SetPosition(50);
    const QImage image = bar.Render();
    EXPECT_EQ(ColourAt(image, 50, 8), QColor(0, 255, 0));
    // Column 150 lies past the fill of 102 but within the length of 205, so it shows the inactive
    // colour, grey unless set otherwise. Column 206 is beyond the length.
    EXPECT_EQ(ColourAt(image, 150, 8), QColor(128, 128, 128));
    EXPECT_EQ(ColourAt(image, 206, 8), QColor(255, 255, 255)); // background inside the shape
    EXPECT_EQ(ColourAt(image, 100, 0), QColor(0, 60, 116));    // the shape's outline
}

TEST(QProgressBar, PositionIsStoredAsGivenAndLimitedForTheFill)
{
    TQProgressBar bar(nullptr);
    bar.resize(209, 16);
    bar.SetPosition(150);
    EXPECT_EQ(bar.position(), 150);
    EXPECT_EQ(bar.FillPixels(), 205);
    EXPECT_DOUBLE_EQ(bar.Percent(), 100);
    bar.SetPosition(1);
    // One percent of 205 is 2.05 pixels, so the least fill of 5 applies.
    EXPECT_EQ(bar.FillPixels(), 5);

    // A maximum of 0 leaves nothing to divide by. The position is still stored, but the fill reads
    // 5 as before, where 100 of 100 would have given 205.
    bar.SetMaximum(0);
    bar.SetPosition(100);
    EXPECT_EQ(bar.position(), 100);
    EXPECT_EQ(bar.FillPixels(), 5); // inert without a maximum
    // A negative maximum is stored as 0.
    bar.SetMaximum(-7);
    EXPECT_EQ(bar.maximum(), 0);
}

TEST(QProgressBar, HidesAtTheMaximumWhenAskedTo)
{
    TQProgressBar bar(nullptr);
    // The bar must be shown first, since a widget that was never shown is not visible anyway and
    // the last check would prove nothing.
    bar.show();
    bar.SetHideOnTerminate(true);
    bar.SetPosition(99);
    EXPECT_TRUE(bar.isVisible());
    // A position past the maximum hides the bar too, not only one that hits it exactly.
    bar.SetPosition(150);
    EXPECT_FALSE(bar.isVisible());
}

TEST(QProgressBar, CaptionAndHintFromThePosition)
{
    TQProgressBar bar(nullptr);
    bar.resize(209, 16);
    bar.SetAutoCaption(true);
    bar.SetAutoHint(true);
    bar.SetShowPosAsPct(true);
    bar.SetPosition(100);
    bar.Render();
    // The caption has no blank before the percent sign, while the hint has one.
    EXPECT_EQ(bar.caption(), "100%");
    EXPECT_EQ(FromQt(bar.toolTip()), "100 %");
    // Back to 0: the fill goes, the percentage stays.
    bar.SetPosition(0);
    bar.Render();
    // At position 0 the least fill of 5 does not apply: the bar is empty.
    EXPECT_EQ(bar.FillPixels(), 0);
    EXPECT_EQ(bar.caption(), "100%");
    EXPECT_EQ(FromQt(bar.toolTip()), "100 %");

    // 42 of 100 is also 42 percent, so the missing percent sign is what shows that the plain
    // position is used.
    bar.SetShowPosAsPct(false);
    bar.SetPosition(42);
    bar.Render();
    EXPECT_EQ(bar.caption(), "42");
    EXPECT_EQ(FromQt(bar.toolTip()), "42");
}

TEST(QProgressBar, CaptionPlacement)
{
    TQProgressBar bar(nullptr);
    bar.resize(209, 16);
    bar.SetCaption("Week");
    EXPECT_EQ(bar.CaptionX(), 0);
    bar.SetCaptionAlign(taCenter);
    // The width of the text depends on the font, so the centred start is checked against bounds:
    // it must stay left of the bar's middle at 104.
    const int centre = bar.CaptionX();
    EXPECT_GT(centre, 80);
    EXPECT_LT(centre, 104);
    bar.SetCaptionAlign(taRightJustify);
    EXPECT_EQ(bar.CaptionX(), 2 * centre + (209 - 2 * centre) % 2 - 1);
}

TEST(QProgressBar, BlocksNeedBothSizes)
{
    TQProgressBar bar(nullptr);
    bar.resize(34, 16); // length 30
    bar.SetBlockSize(5);
    // A block size alone is not enough. With a space of 0 the bar stays solid.
    bar.SetSpaceSize(0);
    EXPECT_FALSE(bar.BlocksOn());
    // The sign of a negative size is dropped, so -2 is stored as 2.
    bar.SetSpaceSize(-2);
    EXPECT_EQ(bar.spaceSize(), 2);
    EXPECT_TRUE(bar.BlocksOn());
    // The map has length + 1 = 31 cells. With block 5 and space 2 the first block is 3 to 7, which
    // makes 8 a gap.
    ASSERT_EQ(bar.Blocks().size(), 31u);
    EXPECT_TRUE(bar.Blocks()[3].IsBlock);
    EXPECT_FALSE(bar.Blocks()[8].IsBlock);
    // 40 exceeds the length of 30, so the setter keeps the old 5 and does not limit the value.
    bar.SetBlockSize(40); // longer than the bar: ignored
    EXPECT_EQ(bar.blockSize(), 5);
}

TEST(QProgressBar, FullBlocksShowOnlyOnceTheFillReachesTheirEnd)
{
    TQProgressBar bar(nullptr);
    bar.resize(34, 16);
    bar.SetShaped(false);
    bar.SetBlockSize(5);
    bar.SetSpaceSize(2);
    bar.SetShowFullBlock(true);
    bar.SetShowInactivePos(true);
    // The first block ends at 7, within the fill of 12, and is painted full. The second ends at
    // 14, so it counts as inactive as a whole, even at its cells 10 to 12.
    bar.SetPosition(40); // 12 of 30: block 10-14 reached only in part
    ASSERT_EQ(bar.FillPixels(), 12);
    const QImage image = bar.Render();
    EXPECT_EQ(ColourAt(image, 5, 8), QColor(0, 255, 0));      // block 3-7, full
    EXPECT_EQ(ColourAt(image, 11, 8), QColor(128, 128, 128)); // block 10-14, part
    EXPECT_EQ(ColourAt(image, 8, 8).alpha(), 0);              // gap
    // With the inactive part off, the block reached only in part is not painted at all.
    bar.SetShowInactivePos(false);
    EXPECT_EQ(ColourAt(bar.Render(), 11, 8).alpha(), 0);
}

TEST(QProgressBar, VerticalBarFillsFromTheBottom)
{
    TQProgressBar bar(nullptr);
    bar.resize(64, 16);
    // Turning the bar swaps its width and height, so 64 x 16 becomes 16 x 64.
    bar.SetOrientation(TQBarOrientation::boVertical);
    EXPECT_EQ(bar.size(), QSize(16, 64));
    EXPECT_EQ(bar.BorderUnit(), 2);
    bar.SetShaped(false);
    bar.SetPosition(50); // length 60, fill 30
    ASSERT_EQ(bar.FillPixels(), 30);
    const QImage image = bar.Render();
    // The fill rises from the bottom, and its top row is 64 - 30 = 34; row 33 is the first one
    // left transparent.
    EXPECT_EQ(ColourAt(image, 8, 59), QColor(0, 255, 0));
    EXPECT_EQ(ColourAt(image, 8, 34), QColor(0, 255, 0));
    EXPECT_EQ(ColourAt(image, 8, 33).alpha(), 0);

    // A bar 8 pixels across has a border unit of 1, where 16 pixels gave 2.
    TQProgressBar thin(nullptr);
    thin.resize(64, 8);
    thin.SetOrientation(TQBarOrientation::boVertical);
    EXPECT_EQ(thin.size(), QSize(8, 64));
    EXPECT_EQ(thin.BorderUnit(), 1);
}

TEST(QProgressBar, CylinderColumnsAreShadedAcross)
{
    TQProgressBar bar(nullptr);
    bar.resize(209, 16);
    bar.SetBarKind(TQBarKind::bkCylinder);
    bar.SetBarLook(TQBarLook::blGlass);
    // The first index runs along the bar, the second across it. The reference is used up before
    // SetInvertInactPos below, because a changed bar shades its columns anew.
    const TCLRArray& column = bar.Columns()[50];
    ASSERT_EQ(column.size(), 13u); // 16 - 4 + 1
    EXPECT_EQ(RGBToHLS(column[0]).lightness, 165);
    EXPECT_NE(column[0], column[4]);
    // Inverting mirrors the lightness on its scale of 240, so a light edge of the inactive grey
    // becomes dark.
    bar.SetInvertInactPos(true);
    // Inverting goes through RGB twice, which may cost a lightness step.
    EXPECT_NEAR(RGBToHLS(bar.InactiveColumn()[0]).lightness,
                240 - RGBToHLS(ShadeColumn(0x808080, 13, TQBarLook::blGlass)[0]).lightness, 1);
}

TEST(QProgressBar, BarsSmallerThanTheirMarginPaintWithoutFault)
{
    // In most of these one side or both are no longer than the margin of 4 that a 16-pixel bar
    // has, which leaves a length or thickness of zero or less.
    const QSize sizes[] = {{0, 0},  {1, 1},   {3, 3}, {4, 4}, {5, 5},
                           {4, 16}, {209, 4}, {6, 2}, {2, 40}};
    for (QSize size : sizes)
        for (auto orientation : {TQBarOrientation::boHorizontal, TQBarOrientation::boVertical}) {
            TQProgressBar bar(nullptr);
            // The orientation is set before the size, because turning the bar swaps its sides and
            // would otherwise change the size under test.
            bar.SetOrientation(orientation);
            bar.resize(size);
            bar.SetShaped(false);
            bar.SetBarKind(TQBarKind::bkCylinder);
            bar.SetShowInactivePos(true);
            // Block and space of 1 are the smallest sizes that switch blocks on, so the block map
            // is built for these tiny lengths too.
            bar.SetBlockSize(1);
            bar.SetSpaceSize(1);
            bar.SetInvertInactPos(true);
            for (int position : {-5, 0, 1, 50, 100, 1000}) {
                bar.SetPosition(position);
                // Where there is room to paint, only completing the rendering is tested. Otherwise
                // each pixel must be transparent, and an image of size 0 x 0 has none to look at.
                const QImage image = bar.Render();
                // Nothing to fill along or across: nothing painted at all.
                if (bar.Geometry().length > 0 && bar.Geometry().thickness > 1)
                    continue;
                for (int y = 0; y < image.height(); ++y)
                    for (int x = 0; x < image.width(); ++x)
                        EXPECT_EQ(image.pixelColor(x, y).alpha(), 0);
            }
        }
}

// The bar's columns are shaded when first read or painted after a change:
// whatever was changed, and whether or not the columns had been read in
// between, they are those of a bar given the last settings at once.
TEST(QProgressBar, ColoursFollowTheLastSettingsWhateverWasReadBefore)
{
    struct Case {
        const char* change;
        std::function<void(TQProgressBar&)> apply;
    };
    const Case cases[] = {
        {"start colour", [](TQProgressBar& b) { b.SetStartColor(0x0000FF); }},
        {"final colour", [](TQProgressBar& b) { b.SetFinalColor(0xFF0000); }},
        {"bar colour", [](TQProgressBar& b) { b.SetBarColor(0x00FFFF); }},
        {"flat", [](TQProgressBar& b) { b.SetBarKind(TQBarKind::bkFlat); }},
        {"look", [](TQProgressBar& b) { b.SetBarLook(TQBarLook::blGlass); }},
        {"inactive colour", [](TQProgressBar& b) { b.SetInactivePosColor(0x00FF00); }},
        {"inverted inactive part", [](TQProgressBar& b) { b.SetInvertInactPos(true); }},
        {"size", [](TQProgressBar& b) { b.resize(150, 24); }},
        {"vertical", [](TQProgressBar& b) { b.SetOrientation(TQBarOrientation::boVertical); }},
    };
    // The start values make each change visible: start and final colour differ, the kind is a
    // cylinder so that a look has an effect, and position 30 leaves an inactive part for the
    // inactive colours.
    const auto setUp = [](TQProgressBar& bar) {
        bar.resize(209, 20);
        bar.SetBarKind(TQBarKind::bkCylinder);
        bar.SetStartColor(0x00C000);
        bar.SetFinalColor(0x00FFFF);
        bar.SetShowInactivePos(true);
        bar.SetInactivePosColor(0x505050);
        bar.SetPosition(30);
    };
    for (const Case& c : cases)
        for (const bool readFirst : {false, true}) {
            SCOPED_TRACE(std::string(c.change) + (readFirst ? ", read before" : ""));
            TQProgressBar changed(nullptr);
            setUp(changed);
            // Rendering here makes the bar shade its columns with the old settings, so the change
            // that follows has to discard them.
            if (readFirst)
                changed.Render();
            c.apply(changed);
            // This bar gets the same calls in the same order but is never read in between, which
            // makes it the measure for the other.
            TQProgressBar fresh(nullptr);
            setUp(fresh);
            c.apply(fresh);
            EXPECT_EQ(changed.Columns(), fresh.Columns());
            EXPECT_EQ(changed.InactiveColumn(), fresh.InactiveColumn());
            EXPECT_EQ(changed.Render(), fresh.Render());
            if (readFirst) {
                // This guards the comparisons above: if a change altered nothing, a bar that kept
                // stale columns would pass them as well.
                TQProgressBar unchanged(nullptr);
                setUp(unchanged);
                EXPECT_NE(changed.Render(), unchanged.Render()) << "the change shows nothing";
            }
        }
}

// A cylinder's columns run from the start to the final colour, each shaded
// across the bar, however many settings were made before they were read.
TEST(QProgressBar, CylinderColumnsBlendTheGradientAndShadeEachStep)
{
    TQProgressBar bar(nullptr);
    bar.resize(64, 16);
    bar.SetBarKind(TQBarKind::bkCylinder);
    bar.SetBarLook(TQBarLook::blMetal);
    bar.SetStartColor(0x00C000);
    bar.SetFinalColor(0x00FFFF);
    // The size changes after the colours and the look, so the columns must be made for the last
    // length and thickness and not for those of 64 x 16.
    bar.resize(208, 20);
    const TQBarGeometry geometry = bar.Geometry();
    const std::vector<TCLRArray>& columns = bar.Columns();
    // Both ends of the gradient have a column of their own, 0 with the start colour and length
    // with the final one, hence the extra element.
    ASSERT_EQ(columns.size(), static_cast<size_t>(geometry.length + 1));
    for (int r = 0; r <= geometry.length; r += 17)
        EXPECT_EQ(columns[static_cast<size_t>(r)],
                  ShadeColumn(GradientColour(0x00C000, 0x00FFFF, false, r, geometry.length),
                              geometry.thickness, TQBarLook::blMetal))
            << r;
}

// What the bar shows on screen: its paint event drawn into a picture.
QImage Painted(TQProgressBar& bar)
{
    // grab() runs the widget's paint code into a pixmap. One fixed format lets two such pictures
    // be compared directly.
    return bar.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

// True when every opaque pixel of the bar's fresh rendering is on screen.
::testing::AssertionResult ShowsItsRendering(TQProgressBar& bar)
{
    // The screen picture is taken before Render is called, so it shows what the bar paints by
    // itself and not something the rendering has just renewed.
    const QImage shown = Painted(bar);
    const QImage fresh = bar.Render();
    // The sizes are compared first because the loop below reads both images at the same
    // coordinates, which must exist in both.
    if (shown.size() != fresh.size())
        return ::testing::AssertionFailure() << "painted at another size";
    // Only fully opaque pixels are compared. Elsewhere the widget's background shows through on
    // screen, and the two pictures may differ rightly.
    for (int y = 0; y < fresh.height(); ++y)
        for (int x = 0; x < fresh.width(); ++x)
            if (qAlpha(fresh.pixel(x, y)) == 255 && shown.pixel(x, y) != fresh.pixel(x, y))
                return ::testing::AssertionFailure() << "stale pixel at " << x << "," << y;
    return ::testing::AssertionSuccess();
}

TEST(QProgressBar, EveryChangeReachesTheScreenAfterAPaintWithoutOne)
{
    struct Case {
        const char* change;
        bool autoCaption;
        std::function<void(TQProgressBar&)> apply;
    };
    const Case cases[] = {
        {"position", false, [](TQProgressBar& b) { b.SetPosition(70); }},
        {"bar colour", false, [](TQProgressBar& b) { b.SetBarColor(0x0000FF); }},
        {"start colour", false, [](TQProgressBar& b) { b.SetStartColor(0xFF0000); }},
        {"final colour", false, [](TQProgressBar& b) { b.SetFinalColor(0xFF0000); }},
        {"background", false, [](TQProgressBar& b) { b.SetBackgroundColor(0x00FFFF); }},
        {"outline colour", false, [](TQProgressBar& b) { b.SetShapeColor(0x00FF00); }},
        {"no outline", false, [](TQProgressBar& b) { b.SetShaped(false); }},
        {"inactive part off", false, [](TQProgressBar& b) { b.SetShowInactivePos(false); }},
        {"inactive colour", false, [](TQProgressBar& b) { b.SetInactivePosColor(0x0000FF); }},
        {"cylinder", false, [](TQProgressBar& b) { b.SetBarKind(TQBarKind::bkCylinder); }},
        {"blocks", false,
         [](TQProgressBar& b) {
             b.SetBlockSize(6);
             b.SetSpaceSize(3);
         }},
        {"caption", false, [](TQProgressBar& b) { b.SetCaption("Wait"); }},
        {"caption alignment", false, [](TQProgressBar& b) { b.SetCaptionAlign(taRightJustify); }},
        {"percentage caption", true, [](TQProgressBar& b) { b.SetShowPosAsPct(true); }},
        {"font", false,
         [](TQProgressBar& b) {
             QFont font = b.font();
             font.setPixelSize(16);
             b.setFont(font);
         }},
        {"text colour", false,
         [](TQProgressBar& b) {
             QPalette colours = b.palette();
             colours.setColor(QPalette::WindowText, Qt::red);
             b.setPalette(colours);
         }},
        {"size", false, [](TQProgressBar& b) { b.resize(90, 18); }},
    };
    for (const Case& c : cases) {
        QWidget window;
        window.resize(200, 40);
        // The window is the bar's parent and deletes it at the end of each round.
        auto& bar = *new TQProgressBar(&window);
        bar.setGeometry(10, 10, 120, 18);
        window.show();
        QCoreApplication::processEvents();
        bar.SetShowInactivePos(true);
        // The percentage case needs the caption the bar makes itself. The others get a fixed text,
        // which gives the alignment, font and text colour cases something to show.
        bar.SetAutoCaption(c.autoCaption);
        if (!c.autoCaption)
            bar.SetCaption("40");
        bar.SetPosition(40);
        // This paint comes before the change, so a bar that failed to notice the change would show
        // this picture again.
        const QImage before = Painted(bar); // the picture the bar keeps
        c.apply(bar);
        // The two checks complement each other: the first proves that something changed on screen,
        // the second that no opaque part of the picture was left behind.
        EXPECT_NE(Painted(bar), before) << c.change << " left the old picture";
        EXPECT_TRUE(ShowsItsRendering(bar)) << c.change;
    }
}

// Counts the bar's paint events.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Only paint events are counted; returning false below passes every event on, so the bar
        // still paints as usual.
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

TEST(QProgressBar, TheSameFiguresAgainAskNoRepaint)
{
    QWidget window;
    window.resize(200, 40);
    auto* bar = new TQProgressBar(&window);
    bar->setGeometry(10, 10, 120, 18);
    bar->SetCaption("40");
    bar->SetPosition(40);
    window.show();
    // The first paints from showing the window are worked off before the counter is installed, so
    // it starts from a bar at rest.
    QCoreApplication::processEvents();
    PaintCounter counter;
    bar->installEventFilter(&counter);

    // The position, caption and left alignment are those the bar already has, so the setters must
    // see that nothing differs and request nothing.
    bar->SetPosition(40);
    bar->SetCaption("40");
    bar->SetCaptionAlign(taLeftJustify);
    // Qt delivers requested repaints from the event loop, so without this call the count would be
    // 0 in any case.
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.paints, 0);

    bar->SetPosition(41);
    QCoreApplication::processEvents();
    // The platform may paint more than once for one request, so only a lower bound is checked.
    EXPECT_GE(counter.paints, 1);
    EXPECT_TRUE(ShowsItsRendering(*bar));

    // The count is cleared so that the next check sees only paints caused by the caption.
    counter.paints = 0;
    bar->SetCaption("41");
    QCoreApplication::processEvents();
    EXPECT_GE(counter.paints, 1);
    EXPECT_TRUE(ShowsItsRendering(*bar));
}

} // namespace
