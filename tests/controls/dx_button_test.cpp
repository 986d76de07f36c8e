// The dx push button: its look in each state, mouse, space, Enter and
// Escape.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "controls/widgets/dx_button.h"
#include "controls/widgets/dx_check_box.h"
#include "dx_test_support.h"
#include "platform/form.h"
#include "support/screen_driver.h"

namespace {

using dxtest::Grab;
using dxtest::PixelAt;

// A TColor keeps red in its low byte: 0x00D8E9EC is red EC, green E9, blue D8.
constexpr TColor kParent = 0x00D8E9EC;
constexpr TColor kBorder = 0x00733800;

// A 73 x 21 button on a parent of a known colour.
struct ButtonOnParent {
    // The parent owns the button and deletes it, so the raw pointer below is valid for the life of
    // this struct.
    QWidget parent;
    dxtest::StateProbe<TdxButton>* button;
    // The parent is not shown here. Tests that only grab pixels leave it hidden, and those that
    // send mouse events show it first.
    ButtonOnParent()
    {
        QPalette colors = parent.palette();
        colors.setColor(QPalette::Window, ToQColor(kParent));
        parent.setPalette(colors);
        parent.resize(120, 60);
        button = new dxtest::StateProbe<TdxButton>(&parent);
        button->SetBounds(10, 10, 73, 21);
        button->SetCaption("Start");
    }
};

// Bounding box of the exactly black pixels, used to locate the caption. Uniting with an empty
// QRect gives the other one, so the first hit starts the box; with no black pixel it stays empty.
// Blended edge pixels of smoothed text do not count.
QRect BlackInk(const QImage& image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (PixelAt(image, x, y) == clBlack)
                box |= QRect(x, y, 1, 1);
    return box;
}

TEST(DxButton, DefaultsAndLayoutKind)
{
    TdxButton button(nullptr);
    EXPECT_EQ(button.width(), 73);
    EXPECT_EQ(button.height(), 21);
    EXPECT_TRUE(button.AutoGray());
    EXPECT_FALSE(button.Cancel());
    EXPECT_FALSE(button.Default());
    EXPECT_EQ(button.Layout(), blGlyphLeft);
    EXPECT_TRUE(button.ShowAccelChar());
    EXPECT_FALSE(button.ShowFocusRect());
    EXPECT_TRUE(button.SmoothEdges());
    EXPECT_EQ(button.Spacing(), 3);
    EXPECT_TRUE(button.WordWrap());
    EXPECT_EQ(button.focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(std::string(ckdxButton.className), "TdxButton");
}

// The faces fill the inside of a one-pixel border, so each side loses 2 pixels: 73 x 21 gives 71 x
// 19, and 100 x 30 gives 98 x 28. Each group of reads follows a Grab, so the button has painted at
// its current size.
TEST(DxButton, FacesFollowTheSize)
{
    ButtonOnParent on;
    Grab(*on.button);
    EXPECT_EQ(on.button->NormalFace().Width(), 71);
    EXPECT_EQ(on.button->NormalFace().Height(), 19);
    EXPECT_EQ(on.button->HotRingFace().Width(), 71);
    on.button->resize(100, 30);
    Grab(*on.button);
    EXPECT_EQ(on.button->PressedFace().Width(), 98);
    EXPECT_EQ(on.button->FocusRingFace().Height(), 28);
    // Top rows are the start colours of the four gradients.
    EXPECT_EQ(on.button->NormalFace().PixelColor(40, 0), 0x00FFFFFFu);
    EXPECT_EQ(on.button->PressedFace().PixelColor(40, 0), 0x00C6CFD6u);
    EXPECT_EQ(on.button->FocusRingFace().PixelColor(40, 0), 0x00FFE7CEu);
    EXPECT_EQ(on.button->HotRingFace().PixelColor(40, 0), 0x00CEF3FFu);
}

TEST(DxButton, PixelsInEachState)
{
    ButtonOnParent on;
    auto& b = *on.button;
    struct Sample {
        int x, y;
        // With a face set, the expected colour is read from that bitmap at (fx, fy) and `color` is
        // ignored.
        const TBitmap* face; // nullptr: the colour below
        int fx, fy;
        TColor color;
    };
    struct Case {
        const char* state;
        TdxDrawState drawState;
        bool enabled;
        std::vector<Sample> samples;
    };
    // Faces start at (1, 1) inside the border, so button pixel (1, 10) is face pixel (0, 9).
    // Inside a ring the normal face starts again at (3, 3): pixel (3, 10) is then (0, 7) and pixel
    // (36, 3) is (33, 0). The table stores addresses of the button's own bitmaps, so these must
    // stay the same objects across repaints.
    const std::vector<Case> cases = {
        {"normal",
         0,
         true,
         {{0, 10, nullptr, 0, 0, kBorder},
          {1, 10, &b.NormalFace(), 0, 9, 0},
          {36, 1, &b.NormalFace(), 35, 0, 0},
          {0, 0, nullptr, 0, 0, kParent}}},
        {"hot",
         dsHot,
         true,
         {{1, 10, &b.HotRingFace(), 0, 9, 0},
          {2, 10, &b.HotRingFace(), 1, 9, 0},
          {3, 10, &b.NormalFace(), 0, 7, 0},
          {36, 3, &b.NormalFace(), 33, 0, 0}}},
        {"pressed",
         dsHot | dsPressed,
         true,
         {{1, 10, &b.PressedFace(), 0, 9, 0}, {36, 1, nullptr, 0, 0, 0x00C6CFD6}}},
        {"dragged off",
         dsPressed,
         true,
         {{1, 10, &b.FocusRingFace(), 0, 9, 0}, {3, 10, &b.NormalFace(), 0, 7, 0}}},
        {"focused",
         dsFocused,
         true,
         {{1, 10, &b.FocusRingFace(), 0, 9, 0}, {2, 2, &b.FocusRingFace(), 1, 1, 0}}},
        {"disabled",
         0,
         false,
         {{0, 10, nullptr, 0, 0, 0x00BDC7CE}, {72, 10, nullptr, 0, 0, 0x00BDC7CE}}},
    };
    for (const Case& c : cases) {
        b.SetEnabled(c.enabled);
        // Forced after SetEnabled and right before the grab, so this is the state that gets
        // painted whatever the earlier case left behind.
        b.Force(c.drawState);
        const QImage image = Grab(b);
        for (const Sample& s : c.samples) {
            // Looked up only after the grab, when the faces hold what was just painted.
            const TColor expected = s.face ? s.face->PixelColor(s.fx, s.fy) : s.color;
            EXPECT_EQ(PixelAt(image, s.x, s.y), expected) << c.state << " at " << s.x << "," << s.y;
        }
    }
}

// The samples are two direct neighbours of corner pixels: (0, 1) below the top-left corner and
// (71, 0) left of the top-right one. Without smoothing the first must lose the blended colour.
TEST(DxButton, SmoothEdgesSoftenTheCorners)
{
    ButtonOnParent on;
    QImage image = Grab(*on.button);
    EXPECT_EQ(PixelAt(image, 0, 1), 0x00AD9E7Bu);
    EXPECT_EQ(PixelAt(image, 71, 0), 0x00AD9E7Bu);
    on.button->SetSmoothEdges(false);
    image = Grab(*on.button);
    EXPECT_NE(PixelAt(image, 0, 1), 0x00AD9E7Bu);
}

TEST(DxButton, PressedCaptionMovesOnePixelRightAndDown)
{
    ButtonOnParent on;
    const QRect resting = BlackInk(Grab(*on.button));
    // Both flags are needed for the pressed look; dsPressed alone is the dragged-off state.
    on.button->Force(dsHot | dsPressed);
    const QRect pressed = BlackInk(Grab(*on.button));
    ASSERT_FALSE(resting.isEmpty());
    // Comparing whole boxes shows that the text moved without changing size.
    EXPECT_EQ(pressed, resting.translated(1, 1));
    // Centred: as much room left as right, give or take a pixel.
    EXPECT_LE(std::abs(resting.left() - (72 - resting.right())), 2);
}

TEST(DxButton, DisabledCaptionIsEmbossed)
{
    ButtonOnParent on;
    on.button->SetEnabled(false);
    const QImage image = Grab(*on.button);
    EXPECT_TRUE(BlackInk(image).isEmpty());
    // The search area keeps 3 pixels away from every edge (73 - 6 = 67, 21 - 6 = 15), so the
    // colours must come from the caption and not from the border.
    EXPECT_TRUE(dxtest::HasColor(image, QRect(3, 3, 67, 15), ColorToRGB(clBtnShadow)));
    EXPECT_TRUE(dxtest::HasColor(image, QRect(3, 3, 67, 15), ColorToRGB(clBtnHighlight)));
}

TEST(DxButton, TooLongCaptionEndsInEllipsisInsideTheButton)
{
    ButtonOnParent on;
    // Wrapping is on by default; with it off the text has to fit on a single line.
    on.button->SetWordWrap(false);
    on.button->SetCaption("Upgrade the tool of the whole department");
    const QRect ink = BlackInk(Grab(*on.button));
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_GE(ink.left(), 0);
    EXPECT_LE(ink.right(), 72);
    // The full text would be far wider than the button.
    EXPECT_GT(QFontMetrics(on.button->font()).horizontalAdvance("Upgrade the tool of the whole"),
              73);
}

TEST(DxButton, GlyphStandsLeftOfTheCaptionAndGreysWhenDisabled)
{
    ButtonOnParent on;
    TBitmap glyph(8, 8, pf24bit);
    glyph.Canvas().Brush.Color = clRed;
    glyph.Canvas().FillRect(Rect(0, 0, 8, 8));
    glyph.SetPixelColor(0, 7, clFuchsia); // the transparent colour
    on.button->SetGlyph(glyph);
    QImage image = Grab(*on.button);
    const QRect text = BlackInk(image);
    // Only one corner pixel of the glyph is not red, so the red pixels still span the full 8 x 8
    // box and its edges are the glyph's edges.
    QRect redBox;
    for (int y = 0; y < 21; ++y)
        for (int x = 0; x < 73; ++x)
            if (PixelAt(image, x, y) == clRed)
                redBox |= QRect(x, y, 1, 1);
    ASSERT_FALSE(redBox.isEmpty());
    // Centred with integer division: (21 - 8) / 2 is 6, which leaves 6 rows above and 7 below.
    EXPECT_EQ(redBox.top(), (21 - 8) / 2);
    EXPECT_LT(redBox.right(), text.left());
    // Compares the glyph's keyed pixel with the bare face 3 pixels to its left in the same row,
    // which avoids a fixed colour from the gradient.
    EXPECT_EQ(PixelAt(image, redBox.left(), redBox.top() + 7),
              PixelAt(image, redBox.left() - 3, redBox.top() + 7))
        << "the bottom-left colour is transparent";
    on.button->SetEnabled(false);
    image = Grab(*on.button);
    EXPECT_FALSE(dxtest::HasColor(image, QRect(0, 0, 73, 21), clRed));
    // Red (255, 0, 0) greys to 85 + 100 = 185.
    EXPECT_TRUE(dxtest::HasColor(image, QRect(0, 0, 73, 21), 0x00B9B9B9));
    EXPECT_EQ(on.button->Glyph().PixelColor(3, 3), clRed) << "painting leaves Glyph alone";
}

TEST(DxButton, MouseClickFiresOnceAndDisabledDoesNot)
{
    ButtonOnParent on;
    int clicks = 0;
    on.button->OnClick = [&] { ++clicks; };
    on.parent.show();
    QTest::mouseClick(on.button, Qt::LeftButton, {}, QPoint(20, 10));
    EXPECT_EQ(clicks, 1);
    QTest::mouseClick(on.button, Qt::RightButton, {}, QPoint(20, 10));
    EXPECT_EQ(clicks, 1);
    // Released outside: no click.
    QTest::mousePress(on.button, Qt::LeftButton, {}, QPoint(20, 10));
    // The point is in button coordinates, and (90, 40) lies outside 73 x 21.
    QTest::mouseRelease(on.button, Qt::LeftButton, {}, QPoint(90, 40));
    EXPECT_EQ(clicks, 1);
    // The press must end even though no click came of it, or the button would stay down.
    EXPECT_FALSE(on.button->DrawState() & dsPressed);
    on.button->SetEnabled(false);
    QTest::mouseClick(on.button, Qt::LeftButton, {}, QPoint(20, 10));
    EXPECT_EQ(clicks, 1);
}

TEST(DxButton, DoubleClickIsTwoClicks)
{
    ButtonOnParent on;
    int clicks = 0;
    on.button->OnClick = [&] { ++clicks; };
    on.parent.show();
    // The event sequence of a double click: the second press arrives as a
    // double-click event.
    const QPoint at(20, 10);
    QTest::mouseClick(on.button, Qt::LeftButton, {}, at);
    // The event is built by hand, so it needs both the local and the global position. The release
    // that follows completes the second click.
    QMouseEvent second(QEvent::MouseButtonDblClick, at, on.button->mapToGlobal(at), Qt::LeftButton,
                       Qt::LeftButton, {});
    QApplication::sendEvent(on.button, &second);
    QTest::mouseRelease(on.button, Qt::LeftButton, {}, at);
    EXPECT_EQ(clicks, 2);
}

TEST(DxButton, PressAndDragOffShowsTheRestingFaceInTheBlueRing)
{
    ButtonOnParent on;
    on.parent.show();
    // Hovering first sets dsHot, so the test can tell a press on the button from one that was
    // dragged off.
    dxtest::Hover(*on.button);
    QTest::mousePress(on.button, Qt::LeftButton, {}, QPoint(20, 10));
    // The mask leaves out other flags, such as focus gained through the press.
    EXPECT_EQ(on.button->DrawState() & (dsHot | dsPressed), dsHot | dsPressed);
    dxtest::Unhover(*on.button);
    EXPECT_TRUE(on.button->ShowsRing(true));
    const QImage image = Grab(*on.button);
    EXPECT_EQ(PixelAt(image, 1, 10), on.button->FocusRingFace().PixelColor(0, 9));
    QTest::mouseRelease(on.button, Qt::LeftButton, {}, QPoint(90, 40));
    EXPECT_FALSE(on.button->DrawState() & dsPressed);
}

// A form with one standard control and three dx controls, for tests of where a key goes. The form
// owns the controls. The click handlers capture `this`, so a KeyForm must stay where it was built
// and not be copied.
struct KeyForm {
    TForm form{"KeyForm", "Keys"};
    QLineEdit* edit;
    TdxButton* ok;
    TdxButton* cancel;
    TdxCheckbox* box;
    int oks = 0, cancels = 0;
    KeyForm()
    {
        form.resize(300, 120);
        edit = new QLineEdit(&form);
        edit->setGeometry(10, 10, 100, 20);
        ok = new TdxButton(&form);
        ok->SetBounds(10, 40, 73, 21);
        // The ampersand makes S the accelerator that the Alt test uses.
        ok->SetCaption("&Start");
        ok->SetModalResult(mrOk);
        ok->OnClick = [this] { ++oks; };
        cancel = new TdxButton(&form);
        cancel->SetBounds(100, 40, 73, 21);
        cancel->SetCaption("Cancel");
        cancel->SetCancel(true);
        cancel->OnClick = [this] { ++cancels; };
        box = new TdxCheckbox(&form);
        box->SetBounds(10, 70, 150, 17);
    }
};

TEST(DxButton, SpaceClicksTheFocusedButtonOnce)
{
    KeyForm f;
    // Keyboard focus needs an active window, so the test stops if the form cannot become active.
    ASSERT_TRUE(dxtest::ShowActive(f.form));
    f.ok->setFocus();
    QTest::keyPress(f.ok, Qt::Key_Space);
    EXPECT_EQ(f.ok->DrawState() & (dsHot | dsPressed), dsHot | dsPressed);
    // Pressing Space only pushes the button down; the click comes with the release.
    EXPECT_EQ(f.oks, 0);
    QTest::keyRelease(f.ok, Qt::Key_Space);
    EXPECT_EQ(f.oks, 1);
    EXPECT_FALSE(f.ok->DrawState() & dsPressed);
    // Another key released while the mouse button is held does not click.
    QTest::mousePress(f.ok, Qt::LeftButton, {}, QPoint(20, 10));
    // The button is down because of the mouse here, so a key release must not be taken for the end
    // of a Space press.
    QTest::keyRelease(f.ok, Qt::Key_A);
    EXPECT_EQ(f.oks, 1);
    // Released far outside the button, so the mouse press brings no click either.
    QTest::mouseRelease(f.ok, Qt::LeftButton, {}, QPoint(200, 200));
    EXPECT_EQ(f.oks, 1);
}

TEST(DxButton, EnterClicksTheFocusedOrDefaultButton)
{
    KeyForm f;
    ASSERT_TRUE(dxtest::ShowActive(f.form));
    // Focused dx button.
    f.cancel->setFocus();
    // The focused button answers Enter itself, though it is not the default button.
    QTest::keyClick(f.cancel, Qt::Key_Return);
    EXPECT_EQ(f.cancels, 1);
    EXPECT_EQ(f.oks, 0);
    // Default button while a standard control has the focus.
    f.ok->SetDefault(true);
    f.edit->setFocus();
    QTest::keyClick(f.edit, Qt::Key_Return);
    EXPECT_EQ(f.oks, 1);
    // The click hands the button's modal result to the form even though the form is not shown
    // modally.
    EXPECT_EQ(f.form.ModalResult(), mrOk);
    // Not while another dx control has it.
    f.box->setFocus();
    // The default button is still enabled, so the unchanged count is due to the focused check box
    // alone.
    QTest::keyClick(f.box, Qt::Key_Return);
    EXPECT_EQ(f.oks, 1);
    // A disabled default button does not answer.
    f.edit->setFocus();
    f.ok->SetEnabled(false);
    QTest::keyClick(f.edit, Qt::Key_Return);
    EXPECT_EQ(f.oks, 1);
}

TEST(DxButton, DefaultButtonShowsItsRingWhileAStandardControlHasTheFocus)
{
    KeyForm f;
    ASSERT_TRUE(dxtest::ShowActive(f.form));
    f.edit->setFocus();
    f.ok->SetDefault(true);
    EXPECT_TRUE(f.ok->ShowsRing(false));
    // The ring is checked in the painted pixels too: button pixel (1, 10) is pixel (0, 9) of the
    // ring face.
    EXPECT_EQ(PixelAt(Grab(*f.ok), 1, 10), f.ok->FocusRingFace().PixelColor(0, 9));
    // The same default button loses its ring once a dx control takes the focus, in line with Enter
    // no longer reaching it.
    f.box->setFocus();
    EXPECT_TRUE(f.ok->ActiveIsDxControl());
    EXPECT_FALSE(f.ok->ShowsRing(false));
}

TEST(DxButton, EscapeClicksTheCancelButtonOnlyWithoutModifiers)
{
    KeyForm f;
    ASSERT_TRUE(dxtest::ShowActive(f.form));
    f.edit->setFocus();
    struct Case {
        Qt::KeyboardModifiers modifiers;
        int expected;
    };
    // The expected values are running totals. The plain key clicks once, the three modified ones
    // leave the total at 1, and the last plain key raises it to 2, which shows that the form still
    // answers.
    const Case cases[] = {{Qt::NoModifier, 1},
                          {Qt::ShiftModifier, 1},
                          {Qt::ControlModifier, 1},
                          {Qt::AltModifier, 1},
                          {Qt::NoModifier, 2}};
    for (const Case& c : cases) {
        QTest::keyClick(f.edit, Qt::Key_Escape, c.modifiers);
        EXPECT_EQ(f.cancels, c.expected) << int(c.modifiers);
    }
    EXPECT_EQ(f.oks, 0);
}

TEST(DxButton, AltAcceleratorClicksFromAnywhereOnTheForm)
{
    KeyForm f;
    ASSERT_TRUE(dxtest::ShowActive(f.form));
    // The focus is on another dx control, so a click on the Start button can only come through the
    // form.
    f.box->setFocus();
    QTest::keyClick(f.box, Qt::Key_S);
    EXPECT_EQ(f.oks, 0) << "without Alt only the focused control answers";
    QTest::keyClick(f.box, Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(f.oks, 1);
    f.ok->setFocus();
    // The focused button takes its own accelerator letter without Alt.
    QTest::keyClick(f.ok, Qt::Key_S);
    EXPECT_EQ(f.oks, 2);
}

TEST(DxButton, EnterOnAModalFormClosesItWithTheButtonsResult)
{
    KeyForm f;
    f.ok->SetDefault(true);
    // Registered before ShowModal, which does not return until the form closes, so the key has to
    // be sent from inside the modal loop.
    vxtest::WhenModal([&](TForm& form) {
        f.edit->setFocus();
        QTest::keyClick(f.edit, Qt::Key_Return);
        // If Enter failed to close the form, this closes it, so the test fails on the result below
        // instead of hanging.
        if (form.Modal())
            form.Close();
    });
    EXPECT_EQ(f.form.ShowModal(), mrOk);
    EXPECT_EQ(f.oks, 1);
}

} // namespace
