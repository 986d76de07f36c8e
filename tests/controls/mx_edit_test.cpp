// The Mx edit: the info area at its left edge (glyph and preview box), the
// text margins it reserves, a press on the glyph, the preview box's frame and
// painting event, the Tab key and the typed value accessors.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <memory>

#include "controls/widgets/mx_edit.h"
#include "platform/form.h"

namespace {

// The key colour must differ from the ink, so that a pixel test can tell a see-through part of the
// glyph from a painted one.
constexpr TColor kEditGlyphKey = clLime;
constexpr TColor kEditGlyphInk = clMaroon;

// A glyph of the given size, key-coloured at its bottom-left pixel and in
// its left column, the rest ink.
std::unique_ptr<TBitmap> EditGlyph(int width, int height)
{
    // The transparent colour is taken from the bottom-left pixel, so the whole left column is
    // drawn in it and gives the tests a column where the edit should show through.
    auto glyph = std::make_unique<TBitmap>();
    glyph->SetPixelFormat(pf24bit);
    glyph->SetSize(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            glyph->SetPixelColor(x, y, x == 0 ? kEditGlyphKey : kEditGlyphInk);
    return glyph;
}

// Two edits, one under the other, so that Tab has somewhere to go. They are created in tab order,
// and the form owns both.
struct EditForm {
    TForm form{"EditForm", "Edit"};
    TMxEdit* edit;
    TMxEdit* next;
    EditForm()
    {
        form.resize(200, 80);
        edit = new TMxEdit(&form);
        edit->SetBounds(10, 10, 185, 21);
        next = new TMxEdit(&form);
        next->SetBounds(10, 40, 185, 21);
        form.show();
        QApplication::setActiveWindow(&form);
    }
};

TEST(MxEdit, InfoAreaAndMarginsFollowGlyphAndPreview)
{
    struct Case {
        int glyphWidth; // 0: no glyph
        bool preview;
        int marginLeft;
        bool infoShown;
        int infoWidth;
        int appliedLeft;
    };
    // A glyph takes its width plus 4, and the preview takes 20. The applied margin is that sum
    // plus the set margin, with 5 more when the preview is shown. Glyph 16, preview and margin 5
    // give 16 + 4 + 20 = 40 and 40 + 5 + 5 = 50.
    const Case cases[] = {
        {0, false, 0, false, 0, 0},   {0, false, 3, false, 0, 3},
        {16, false, 0, true, 20, 20}, {16, false, 5, true, 20, 25},
        {0, true, 0, true, 20, 25},   {16, true, 5, true, 40, 50},
        {7, true, 0, true, 31, 36},
    };
    for (const Case& c : cases) {
        EditForm f;
        f.edit->EditMargins().SetLeft(c.marginLeft);
        if (c.glyphWidth > 0)
            f.edit->SetGlyph(*EditGlyph(c.glyphWidth, 12));
        f.edit->SetShowPreview(c.preview);
        const std::string what = std::to_string(c.glyphWidth) + (c.preview ? " preview" : "") +
                                 " margin " + std::to_string(c.marginLeft);
        EXPECT_EQ(f.edit->InfoArea().isVisible(), c.infoShown) << what;
        EXPECT_EQ(f.edit->InfoRight(), c.infoWidth) << what;
        if (c.infoShown) {
            // The info area sits inside the 2 pixel border, so its height is 21 - 4 = 17.
            EXPECT_EQ(f.edit->InfoArea().geometry(), QRect(2, 2, c.infoWidth, 17)) << what;
        }
        EXPECT_EQ(f.edit->AppliedLeftMargin(), c.appliedLeft) << what;
    }
}

TEST(MxEdit, PressOnTheGlyphClicksOnceAndOnThePreviewNot)
{
    EditForm f;
    f.edit->SetGlyph(*EditGlyph(16, 12));
    f.edit->SetShowPreview(true);
    int clicks = 0;
    f.edit->OnGlyphClick = [&clicks] { ++clicks; };
    QTest::mouseClick(&f.edit->InfoArea(), Qt::LeftButton, {}, QPoint(8, 8));
    EXPECT_EQ(clicks, 1);
    // The glyph is 16 by 12 and starts at (0, 2), so this point is its top-right pixel and tests
    // the edge of the clickable area.
    QTest::mouseClick(&f.edit->InfoArea(), Qt::RightButton, {}, QPoint(15, 2));
    EXPECT_EQ(clicks, 2) << "a press of any button on the glyph counts";
    // The preview box covers x 18 to 37, so this press lands in its middle.
    QTest::mouseClick(&f.edit->InfoArea(), Qt::LeftButton, {}, QPoint(30, 8));
    EXPECT_EQ(clicks, 2) << "the preview box is no glyph";

    EditForm bare;
    bare.edit->SetShowPreview(true);
    int bareClicks = 0;
    bare.edit->OnGlyphClick = [&bareClicks] { ++bareClicks; };
    QTest::mouseClick(&bare.edit->InfoArea(), Qt::LeftButton, {}, QPoint(4, 8));
    EXPECT_EQ(bareClicks, 0) << "without a glyph nothing is clicked";
}

TEST(MxEdit, GlyphKeyColourShowsTheEditAndThePreviewIsFramedGrey)
{
    EditForm f;
    f.edit->SetColor(clWhite);
    // The temporary bitmap is gone after this statement, yet the grab below still expects its
    // pixels.
    f.edit->SetGlyph(*EditGlyph(16, 12));
    f.edit->SetShowPreview(true);
    // Starts empty, so the comparison below also proves that the painting event ran.
    TRect drawn = Rect(0, 0, 0, 0);
    f.edit->OnCustomPreviewDraw = [&drawn](const TRect& rect) { drawn = rect; };
    // grab paints at once, so the handler has filled the rectangle by the time it returns.
    const QImage info = f.edit->InfoArea().grab().toImage();
    // Info area 40 x 17: the glyph at (0, 2), the preview box from x = 18.
    const int glyphTop = 2;
    // The glyph is centred in the height of 17: the spare 5 pixels are halved to 2 above it.
    EXPECT_EQ(ColorFromQRgb(info.pixel(5, glyphTop + 4)), kEditGlyphInk);
    EXPECT_EQ(ColorFromQRgb(info.pixel(0, glyphTop + 4)), clWhite)
        << "the glyph's bottom-left colour is transparent";
    // This and the next point are opposite corners of the 20 by 17 preview box, so the frame
    // reaches both ends.
    EXPECT_EQ(ColorFromQRgb(info.pixel(18, 0)), TColor(0x808080));
    EXPECT_EQ(ColorFromQRgb(info.pixel(37, 16)), TColor(0x808080));
    EXPECT_EQ(drawn, Rect(19, 1, 37, 16)) << "the event paints inside the frame";

    f.edit->SetPreviewBorder(false);
    // Only the repaint is wanted here, to raise the event again; the picture is dropped. Without
    // the frame the rectangle grows by one pixel on each side.
    f.edit->InfoArea().grab();
    EXPECT_EQ(drawn, Rect(18, 0, 38, 17));
}

TEST(MxEdit, TabMovesOnUnlessWantTabs)
{
    for (bool wantTabs : {false, true}) {
        EditForm f;
        f.edit->SetWantTabs(wantTabs);
        f.edit->setFocus();
        ASSERT_TRUE(f.edit->hasFocus());
        QTest::keyClick(f.edit, Qt::Key_Tab);
        // Exactly one of the two edits ends up with the focus: the first one when it wants tabs,
        // the second one otherwise.
        EXPECT_EQ(f.edit->hasFocus(), wantTabs);
        EXPECT_EQ(f.next->hasFocus(), !wantTabs);
    }
}

TEST(MxEdit, TypedValuesGoThroughTheText)
{
    TMxEdit edit(nullptr);
    edit.SetBooleanValue(true);
    EXPECT_EQ(edit.Text(), "True");
    // The accessors read the text each time, so text set by hand counts as well, and "0" reads as
    // false.
    edit.SetText("0");
    EXPECT_FALSE(edit.GetBooleanValue());
    edit.SetIntegerValue(-42);
    EXPECT_EQ(edit.Text(), "-42");
    EXPECT_EQ(edit.GetIntegerValue(), -42);
    edit.SetText("abc");
    // Text that is no number raises an exception instead of returning a default value, so callers
    // must be ready for it.
    EXPECT_THROW(edit.GetIntegerValue(), EValueConvertError);
}

} // namespace
