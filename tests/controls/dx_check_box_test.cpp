// The dx check box: box, face and mark in each state and theme, caption
// placement, and the click that toggles before OnClick.
#include <gtest/gtest.h>

#include <QTest>

#include "controls/widgets/dx_check_box.h"
#include "dx_test_support.h"

namespace {

using dxtest::Grab;
using dxtest::PixelAt;

// Unlike any of the face, outline and mark colours below, so a sample that shows it means nothing
// was painted there.
constexpr TColor kCheckBoxParent = 0x00E0F0F0;
constexpr TColor kOutline = 0x00845118;
// Mark colour under the WindowsXP theme; the OfficeXP cases expect a black mark, or a white one
// while pressed.
constexpr TColor kXpMark = 0x0021A621;

// The parent owns the check box. The box sits at the parent's origin in its default size of 161 x
// 17, and the sample positions in the tests depend on that size.
struct BoxOnParent {
    QWidget parent;
    dxtest::StateProbe<TdxCheckbox>* box;
    BoxOnParent()
    {
        QPalette colors = parent.palette();
        colors.setColor(QPalette::Window, ToQColor(kCheckBoxParent));
        parent.setPalette(colors);
        parent.resize(200, 40);
        box = new dxtest::StateProbe<TdxCheckbox>(&parent);
        box->SetBounds(0, 0, 161, 17);
        box->SetCaption("Show weekends");
    }
};

TEST(DxCheckbox, Defaults)
{
    TdxCheckbox box(nullptr);
    EXPECT_EQ(box.width(), 161);
    EXPECT_EQ(box.height(), 17);
    EXPECT_FALSE(box.Checked());
    EXPECT_EQ(box.CheckSize(), 13);
    EXPECT_EQ(box.Spacing(), 3);
    EXPECT_EQ(box.BoundLines(), 0);
    EXPECT_EQ(box.focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(std::string(ckdxCheckbox.className), "TdxCheckbox");
}

// The 13-pixel check square less a one-pixel outline on each side leaves 11 x 11. The box is
// grabbed first so that it has painted before its faces are read.
TEST(DxCheckbox, FacesAreElevenPixelGradients)
{
    BoxOnParent on;
    Grab(*on.box);
    struct Case {
        // Refers to the box's own bitmap without copying it, so the table must not outlive the
        // box.
        const TBitmap& face;
        TColor top, bottom;
    };
    // The last band is the single bottom row; in the dithered faces its top
    // row (k = 0) takes the band before's colour, entry 14 of the ramp.
    const Case cases[] = {{on.box->NormalFace(), 0x00FFFFFF, 0x00E7EBEF},
                          {on.box->PressedFace(), 0x00C6CFD6, 0x00E9F1F5},
                          {on.box->HotRingFace(), 0x00CEF3FF, 0x000E9CE9}};
    for (const Case& c : cases) {
        // Column 5 is the middle one, and rows 0 and 10 are the first and last of the face.
        EXPECT_EQ(c.face.Width(), 11);
        EXPECT_EQ(c.face.Height(), 11);
        EXPECT_EQ(c.face.PixelColor(5, 0), c.top);
        EXPECT_EQ(c.face.PixelColor(5, 10), c.bottom);
    }
}

TEST(DxCheckbox, PixelsInEachStateAndTheme)
{
    BoxOnParent on;
    auto& b = *on.box;
    struct Sample {
        int x, y;
        const TBitmap* face;
        int fx, fy;
        // Used only when `face` is null; otherwise the expected colour comes from that bitmap at
        // (fx, fy).
        TColor color;
    };
    struct Case {
        const char* what;
        TdxTheme theme;
        TdxDrawState state;
        bool checked;
        std::vector<Sample> samples;
    };
    // The outline runs from x = 2 to 14, which is 13 pixels, and starts at y = (17 - 13) / 2 = 2.
    // The face therefore begins at (3, 3), so box pixel (13, 13) is face pixel (10, 10). When hot,
    // a one-pixel ring comes first and the normal face begins at (4, 4). In the checked case, (6,
    // 7) is a gap in the mark where face pixel (3, 4) shows through.
    const std::vector<Case> cases = {
        {"xp normal",
         WindowsXP,
         0,
         false,
         {{2, 8, nullptr, 0, 0, kOutline},
          {14, 8, nullptr, 0, 0, kOutline},
          {8, 2, nullptr, 0, 0, kOutline},
          {1, 8, nullptr, 0, 0, kCheckBoxParent},
          {3, 3, &b.NormalFace(), 0, 0, 0},
          {13, 13, &b.NormalFace(), 10, 10, 0}}},
        {"xp hot",
         WindowsXP,
         dsHot,
         false,
         {{3, 3, &b.HotRingFace(), 0, 0, 0},
          {13, 8, &b.HotRingFace(), 10, 5, 0},
          {4, 4, &b.NormalFace(), 0, 0, 0}}},
        {"xp pressed",
         WindowsXP,
         dsHot | dsPressed,
         false,
         {{3, 3, &b.PressedFace(), 0, 0, 0}, {12, 12, &b.PressedFace(), 9, 9, 0}}},
        // Mark rows: "......X" at y 5, "X...XXX" at y 7, from x 5.
        {"xp checked",
         WindowsXP,
         0,
         true,
         {{11, 5, nullptr, 0, 0, kXpMark},
          {5, 7, nullptr, 0, 0, kXpMark},
          {6, 7, &b.NormalFace(), 3, 4, 0},
          {7, 11, nullptr, 0, 0, kXpMark}}},
        {"office normal",
         OfficeXP,
         0,
         false,
         {{2, 8, nullptr, 0, 0, kOutline}, {3, 3, nullptr, 0, 0, kCheckBoxParent}}},
        {"office hot",
         OfficeXP,
         dsHot,
         false,
         {{2, 8, nullptr, 0, 0, 0x00663300}, {3, 3, nullptr, 0, 0, 0x00D6BEB5}}},
        {"office pressed checked",
         OfficeXP,
         dsHot | dsPressed,
         true,
         {{3, 3, nullptr, 0, 0, 0x00CC9999}, {11, 5, nullptr, 0, 0, clWhite}}},
        {"office checked", OfficeXP, 0, true, {{11, 5, nullptr, 0, 0, clBlack}}},
    };
    for (const Case& c : cases) {
        // Theme, checked state and draw state all carry over between cases, so each case sets all
        // three before the grab.
        b.Style().SetTheme(c.theme);
        b.SetChecked(c.checked);
        b.Force(c.state);
        const QImage image = Grab(b);
        for (const Sample& s : c.samples) {
            const TColor expected = s.face ? s.face->PixelColor(s.fx, s.fy) : s.color;
            EXPECT_EQ(PixelAt(image, s.x, s.y), expected) << c.what << " at " << s.x << "," << s.y;
        }
    }
}

TEST(DxCheckbox, BoundLinesAndFocusRectangle)
{
    BoxOnParent on;
    // The samples lie on the outermost pixels of the 161 x 17 control: rows 0 and 16, and column
    // 160.
    on.box->SetBoundLines(blAll);
    QImage image = Grab(*on.box);
    EXPECT_EQ(PixelAt(image, 80, 0), 0x00733800u);
    EXPECT_EQ(PixelAt(image, 80, 16), 0x00733800u);
    EXPECT_EQ(PixelAt(image, 160, 8), 0x00733800u);
    on.box->Style().SetTheme(OfficeXP);
    image = Grab(*on.box);
    EXPECT_EQ(PixelAt(image, 80, 0), 0x00F7FBFFu);
    // The bound lines go first, as they share the top row with the focus rectangle and would hide
    // the parent's colour there.
    on.box->SetBoundLines(0);
    on.box->Force(dsFocused);
    image = Grab(*on.box);
    // A dotted outline: every other pixel of the top row is inverted.
    EXPECT_NE(PixelAt(image, 80, 0) == kCheckBoxParent, PixelAt(image, 81, 0) == kCheckBoxParent);
}

TEST(DxCheckbox, CaptionStartsAtTwentyAndIsCentred)
{
    BoxOnParent on;
    on.box->SetCaption("Wage");
    QImage image = Grab(*on.box);
    // The search starts at x = 16, past the outline's last column at 14, so only the caption can
    // count as ink.
    const QRect ink = dxtest::InkBox(image, QRect(16, 0, 145, 17), kCheckBoxParent);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_GE(ink.left(), 20);
    EXPECT_LE(ink.left(), 21);
    // Compares the empty rows above the ink with those below it, row 16 being the last. The letter
    // g reaches below the baseline, so a difference of up to 3 is allowed.
    EXPECT_LE(std::abs(ink.top() - (16 - ink.bottom())), 3);
    // Spacing grows from the default 3 to 10, so the caption's earliest start moves 7 pixels, from
    // 20 to 27.
    on.box->SetSpacing(10);
    image = Grab(*on.box);
    EXPECT_GE(dxtest::InkBox(image, QRect(16, 0, 145, 17), kCheckBoxParent).left(), 27);
}

TEST(DxCheckbox, DisabledCaptionIsEmbossed)
{
    BoxOnParent on;
    on.box->SetEnabled(false);
    const QImage image = Grab(*on.box);
    // Begins right of the check square and runs to the control's edge (161 - 18 = 143), so the
    // outline and face cannot add to the colours found.
    const QRect caption(18, 0, 143, 17);
    EXPECT_FALSE(dxtest::HasColor(image, caption, clBlack));
    EXPECT_TRUE(dxtest::HasColor(image, caption, ColorToRGB(clBtnShadow)));
    EXPECT_TRUE(dxtest::HasColor(image, caption, ColorToRGB(clBtnHighlight)));
}

TEST(DxCheckbox, ClickTogglesBeforeOnClickAndDisabledIgnores)
{
    BoxOnParent on;
    std::vector<bool> seen;
    // Records the checked state as the handler sees it. Toggling after OnClick would give false,
    // true instead of true, false.
    on.box->OnClick = [&] { seen.push_back(on.box->Checked()); };
    on.parent.show();
    QTest::mouseClick(on.box, Qt::LeftButton, {}, QPoint(8, 8));
    // At x = 60 the click lands on the caption, which toggles just as the square does.
    QTest::mouseClick(on.box, Qt::LeftButton, {}, QPoint(60, 8));
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    EXPECT_FALSE(on.box->Checked());
    on.box->SetEnabled(false);
    QTest::mouseClick(on.box, Qt::LeftButton, {}, QPoint(8, 8));
    // The handler did not run again, so a disabled box neither toggles nor reports a click.
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_FALSE(on.box->Checked());
}

TEST(DxCheckbox, SpaceDoesNotToggleButTheAcceleratorDoes)
{
    BoxOnParent on;
    on.box->SetCaption("Show &weekends");
    // Focus and keys need an active window, so the test stops if the parent cannot become active.
    ASSERT_TRUE(dxtest::ShowActive(on.parent));
    on.box->setFocus();
    // The check box differs from the dx button here, which clicks on Space.
    QTest::keyClick(on.box, Qt::Key_Space);
    EXPECT_FALSE(on.box->Checked());
    // With the focus on the box the letter works without Alt, and the Alt form below toggles it
    // back.
    QTest::keyClick(on.box, Qt::Key_W);
    EXPECT_TRUE(on.box->Checked());
    QTest::keyClick(on.box, Qt::Key_W, Qt::AltModifier);
    EXPECT_FALSE(on.box->Checked());
}

// Setting the state from code changes it without calling OnClick, so a handler may rely on being
// called for user clicks and not for such assignments.
TEST(DxCheckbox, SettingCheckedDoesNotClick)
{
    BoxOnParent on;
    int clicks = 0;
    on.box->OnClick = [&] { ++clicks; };
    on.box->SetChecked(true);
    EXPECT_TRUE(on.box->Checked());
    EXPECT_EQ(clicks, 0);
}

} // namespace
