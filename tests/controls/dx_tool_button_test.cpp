// The dx tool button: its fixed size, frames and glyph colours.
#include <gtest/gtest.h>

#include <QTest>

#include "controls/dx_glyph_patterns.h"
#include "controls/widgets/dx_tool_button.h"
#include "dx_test_support.h"

namespace {

using dxtest::Grab;
using dxtest::PixelAt;

// Paints a dx tool button on a grey parent and reads pixels back to check its frame, fill and
// glyph. The tests build their own ToolOnParent; the picture tests then set a type, theme or
// state, grab an image and compare it with fixed colours or with the glyph patterns, while the
// size and click tests question the live widget. The grey differs from the colours the button is
// expected to paint, so a pixel showing it was left to the parent.
constexpr TColor kToolButtonParent = 0x00D0D0D0;

// Qt deletes the tool together with its parent, so the raw pointer stays valid as long as this
// struct.
struct ToolOnParent {
    QWidget parent;
    dxtest::StateProbe<TdxToolButton>* tool;
    ToolOnParent()
    {
        QPalette colors = parent.palette();
        colors.setColor(QPalette::Window, ToQColor(kToolButtonParent));
        parent.setPalette(colors);
        parent.resize(60, 40);
        tool = new dxtest::StateProbe<TdxToolButton>(&parent);
        tool->SetBounds(5, 5, 15, 15);
    }
};

TEST(DxToolButton, StaysFifteenPixelsSquare)
{
    ToolOnParent on;
    on.parent.show();
    EXPECT_EQ(on.tool->size(), QSize(15, 15));
    // Both ways of resizing must end at 15 by 15, the size the glyph origins in the other tests
    // are worked out for.
    on.tool->resize(40, 15);
    EXPECT_EQ(on.tool->size(), QSize(15, 15));
    on.tool->SetBounds(0, 0, 30, 30);
    EXPECT_EQ(on.tool->size(), QSize(15, 15));
    EXPECT_EQ(on.tool->ToolType(), ttClose);
    EXPECT_EQ(on.tool->Color(), clBlack);
}

TEST(DxToolButton, GlyphColourAndFrameByState)
{
    ToolOnParent on;
    // The close cross: glyph at (2, 3); its row 1 ".XX....XX." puts ink at
    // (3, 4); (2, 3) is background.
    struct Case {
        const char* what;
        TdxTheme theme;
        TdxDrawState state;
        bool enabled;
        TColor color;
        // The pressed look of WindowsXP shifts the glyph by one pixel, so the same ink is probed
        // at 4, 5; under OfficeXP it stays at 3, 4.
        TPoint ink;
        TColor inkColor;
        // Left and right together tell the bevel: white then black is raised, black then white is
        // sunken, and OfficeXP has one colour on both.
        TColor left, right; // frame at (0, 7) and (14, 7)
        TColor inside;      // at (1, 1)
    };
    // Dragged off mixes two looks: the glyph stays shifted as in a press but is black, and the
    // frame is raised as when hot.
    const Case cases[] = {
        {"rest", WindowsXP, 0, true, clBlack, {3, 4}, clBlack, kToolButtonParent, kToolButtonParent, kToolButtonParent},
        {"green", WindowsXP, 0, true, clGreen, {3, 4}, clGreen, kToolButtonParent, kToolButtonParent, kToolButtonParent},
        {"disabled", WindowsXP, 0, false, clGreen, {3, 4}, 0x808080, kToolButtonParent, kToolButtonParent, kToolButtonParent},
        {"hot", WindowsXP, dsHot, true, clBlack, {3, 4}, clBlack, clWhite, clBlack, kToolButtonParent},
        {"pressed",
         WindowsXP,
         dsHot | dsPressed,
         true,
         clBlack,
         {4, 5},
         clWhite,
         clBlack,
         clWhite,
         kToolButtonParent},
        {"dragged off",
         WindowsXP,
         dsPressed,
         true,
         clBlack,
         {4, 5},
         clBlack,
         clWhite,
         clBlack,
         kToolButtonParent},
        {"office hot",
         OfficeXP,
         dsHot,
         true,
         clBlack,
         {3, 4},
         clBlack,
         0x663300,
         0x663300,
         0xD6BEB5},
        {"office pressed",
         OfficeXP,
         dsHot | dsPressed,
         true,
         clBlack,
         {3, 4},
         clWhite,
         0x663300,
         0x663300,
         0xCC9999},
    };
    for (const Case& c : cases) {
        // One button serves all cases, so each sets all four properties. Force comes last because
        // it drops the previous hot, pressed and focused bits and then redraws.
        on.tool->Style().SetTheme(c.theme);
        on.tool->SetEnabled(c.enabled);
        on.tool->SetColor(c.color);
        on.tool->Force(c.state);
        const QImage image = Grab(*on.tool);
        EXPECT_EQ(PixelAt(image, c.ink.X, c.ink.Y), c.inkColor) << c.what;
        EXPECT_EQ(PixelAt(image, 0, 7), c.left) << c.what;
        EXPECT_EQ(PixelAt(image, 14, 7), c.right) << c.what;
        EXPECT_EQ(PixelAt(image, 1, 1), c.inside) << c.what;
    }
}

TEST(DxToolButton, PopupTriangleAtFourFive)
{
    ToolOnParent on;
    on.tool->SetToolType(ttPopup);
    const QImage image = Grab(*on.tool);
    const QRect ink = dxtest::InkBox(image, QRect(0, 0, 15, 15), kToolButtonParent);
    EXPECT_EQ(ink, QRect(4, 5, 7, 4));
    // The tip sits in the last row, 5 + 3 = 8, at the middle column, 4 + 3 = 7, with a blank to
    // its left, so the triangle points down.
    EXPECT_EQ(PixelAt(image, 7, 8), clBlack);
    EXPECT_EQ(PixelAt(image, 6, 8), kToolButtonParent);
}

TEST(DxToolButton, EveryGlyphMatchesItsPattern)
{
    ToolOnParent on;
    for (TdxToolType type :
         {ttArrowLeft, ttArrowRight, ttClose, ttMaximize, ttMinimize, ttPopup, ttRestore}) {
        on.tool->SetToolType(type);
        const QImage image = Grab(*on.tool);
        const TdxGlyphPattern& pattern = ToolGlyphPattern(type);
        const TSize size = PatternSize(pattern);
        const TPoint at = ToolGlyphOrigin(15, 15, size, false);
        // Blank cells are compared too, so stray ink inside the glyph's box fails as well as
        // missing ink.
        for (int y = 0; y < size.cy; ++y)
            for (int x = 0; x < size.cx; ++x)
                ASSERT_EQ(PixelAt(image, at.X + x, at.Y + y),
                          pattern[y][x] == 'X' ? clBlack : kToolButtonParent)
                    << int(type) << " at " << x << "," << y;
    }
}

TEST(DxToolButton, ClickFiresOnceAndNotWhenDisabled)
{
    ToolOnParent on;
    int clicks = 0;
    on.tool->OnClick = [&] { ++clicks; };
    on.parent.show();
    QTest::mouseClick(on.tool, Qt::LeftButton, {}, QPoint(7, 7));
    EXPECT_EQ(clicks, 1);
    on.tool->SetEnabled(false);
    QTest::mouseClick(on.tool, Qt::LeftButton, {}, QPoint(7, 7));
    EXPECT_EQ(clicks, 1);
}

} // namespace
