// The transparent check box on a gradient parent: which pixels are its own
// and which are the parent's, in each state; mouse, keyboard and layout.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPainter>
#include <QTest>

#include "controls/classic_glyphs.h"
#include "controls/widgets/classic_faces.h"
#include "controls/widgets/tr_check_box.h"
#include "controls/widgets/tr_group_box.h"
#include "platform/form.h"
#include "support/screen_driver.h"
#include "dx_test_support.h"

namespace {

// A parent whose every pixel differs from its neighbours and from every
// colour a check box draws, so a pixel that shows through is recognisable.
class GradientParent : public QWidget {
public:
    // The box of the fixture covers columns 10 to 149 and rows 10 to 26, well inside this size.
    // Red wraps at column 200, so columns 200 to 219 repeat the colours of columns 0 to 19.
    GradientParent() { resize(220, 90); }
    // Taken off the blue part of the whole gradient, so a test can change the background at once:
    // 100 turns blue 170 into 70. Setting it repaints nothing by itself, and the expected colour
    // must be asked for with the same shift.
    int shift = 0;
    static QColor At(int x, int y, int shift = 0)
    {
        // Within the 90 rows green stays between 90 and 179 and red does not fall below 40, so a
        // gradient pixel is neither pure white nor pure black. Pixel (10, 26), for example, is
        // (50, 116, 170).
        return QColor(40 + x % 200, 90 + y % 150, 170 - shift);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        for (int y = 0; y < height(); ++y)
            for (int x = 0; x < width(); ++x)
                painter.fillRect(x, y, 1, 1, At(x, y, shift));
    }
};

using dxtest::Grab;

// The box is a child of the parent, which deletes it, so the raw pointer is valid as long as the
// fixture lives. The colour given to the box doubles as its key while it is transparent: what it
// draws in that colour shows the parent instead.
struct BoxFixture {
    GradientParent parent;
    TTrCheckBox* box;
    explicit BoxFixture(TColor color = clBlack, TColor fontColor = clWhite)
    {
        box = new TTrCheckBox(&parent, "CheckBox1");
        box->SetBounds(10, 10, 140, 17);
        box->SetCaption("Auto save");
        box->SetColor(color);
        box->SetFontColor(fontColor);
    }
    // A pixel of the glyph, in the box's coordinates plus the box's place.
    QPoint Glyph(int x, int y) const
    {
        // The place comes from the layout function, not from fixed offsets. The default face
        // matches the box as the fixture builds it, so this does not follow a later change of
        // alignment.
        const QRect glyph = ButtonGlyphRect(box->size(), TButtonFace{});
        return box->pos() + glyph.topLeft() + QPoint(x, y);
    }
    QRect Caption() const
    {
        // The layout function works in the box's own coordinates; the shift by the box's position
        // makes the result usable on an image of the parent.
        return ButtonCaptionRect(box->size(), TButtonFace{}, box->text(), box->font())
            .translated(box->pos());
    }
};

// Counts what has been drawn over the gradient in an area. The area is in parent coordinates, so
// the image has to be a grab of the whole parent. QRect's bottom() and right() are the last row
// and column inside, hence the <= in the loops; an empty rectangle counts as 0.
int PixelsUnlike(const QImage& image, const QRect& area, int shift = 0)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.pixelColor(x, y) != GradientParent::At(x, y, shift);
    return count;
}

const QColor kWhiteQColor(255, 255, 255), kBlackQColor(0, 0, 0);
const QColor kFace = ToQColor(clBtnFace), kShadow = ToQColor(clBtnShadow),
             kDarkShadow = ToQColor(cl3DDkShadow), kGrayTextQColor = ToQColor(clGrayText);

TEST(TransparentCheckBox, StatesOverAGradient)
{
    // Glyph pixels: (0,0) outer shadow, (1,1) inner dark shadow,
    // (2,2) inside, (3,5) on the tick. "parent" means the gradient shows.
    const QColor parent;
    struct Case {
        const char* state;
        TColor color;
        std::function<void(TTrCheckBox&)> set;
        QColor outer, inner, inside, tick;
    };
    // On black, the gray tick of the grayed and disabled states differs from the key and so stays
    // visible, while the black tick of a normal checked box does not.
    const Case cases[] = {
        {"unchecked on black", clBlack, [](TTrCheckBox&) {}, kShadow, kDarkShadow, kWhiteQColor, kWhiteQColor},
        {"checked on black: the black tick is the key and shows the parent", clBlack,
         [](TTrCheckBox& b) { b.SetChecked(true); }, kShadow, kDarkShadow, kWhiteQColor, parent},
        {"checked on white: the white inside is the key and shows the parent", clWhite,
         [](TTrCheckBox& b) { b.SetChecked(true); }, kShadow, kDarkShadow, parent, kBlackQColor},
        {"disabled checked", clBlack,
         [](TTrCheckBox& b) {
             b.SetChecked(true);
             b.setEnabled(false);
         },
         kShadow, kDarkShadow, kFace, kGrayTextQColor},
        {"grayed", clBlack, [](TTrCheckBox& b) { b.SetState(cbGrayed); }, kShadow, kDarkShadow,
         kFace, kGrayTextQColor},
        {"pressed", clBlack, [](TTrCheckBox& b) { b.setDown(true); }, kShadow, kDarkShadow, kFace,
         kFace},
        {"pressed on face colour: the face-coloured inside is the key", clBtnFace,
         [](TTrCheckBox& b) { b.setDown(true); }, kShadow, kDarkShadow, parent, parent},
    };
    for (const Case& c : cases) {
        // A new fixture for each case keeps a state such as disabled or pressed from leaking into
        // the next one.
        BoxFixture f(c.color);
        c.set(*f.box);
        const QImage image = Grab(f.parent);
        // Compares one pixel in parent coordinates. A default-constructed QColor is invalid, and
        // that stands for the gradient's colour at this very pixel, which a fixed table entry
        // could not hold.
        auto expect = [&](QPoint at, QColor want, const char* what) {
            const QColor seen = image.pixelColor(at);
            EXPECT_EQ(seen, want.isValid() ? want : GradientParent::At(at.x(), at.y()))
                << c.state << ": " << what;
        };
        expect(f.Glyph(0, 0), c.outer, "outer ring");
        expect(f.Glyph(1, 1), c.inner, "inner ring");
        expect(f.Glyph(2, 2), c.inside, "inside");
        expect(f.Glyph(3, 5), c.tick, "tick");
        // The background around the glyph and text is the parent's.
        expect(f.box->pos() + QPoint(0, 16), parent, "bottom-left corner");
        // The box is 140 by 17, so column 139 and row 16 are its last ones; these two corners are
        // still inside the box.
        expect(f.box->pos() + QPoint(139, 0), parent, "top-right corner");
        expect(f.Glyph(0, -1), parent, "above the glyph");
    }
}

TEST(TransparentCheckBox, TextOfTheKeyColourVanishes)
{
    struct Case {
        TColor color;
        TColor fontColor;
        bool textShows;
    };
    const Case cases[] = {
        {clBlack, clWhite, true},
        {clBlack, clBlack, false},
        {clBtnFace, clBlack, true},
        {clWhite, clWhite, false},
    };
    for (const Case& c : cases) {
        BoxFixture f(c.color, c.fontColor);
        const QImage image = Grab(f.parent);
        // Only the caption's rectangle is searched, since the glyph always has pixels of its own
        // and would hide the difference. The limit of 10 is loose on purpose of not depending on
        // the exact shapes of the letters.
        const int own = PixelsUnlike(image, f.Caption());
        if (c.textShows)
            EXPECT_GT(own, 10) << std::hex << c.color << " / " << c.fontColor;
        else
            EXPECT_EQ(own, 0) << std::hex << c.color << " / " << c.fontColor;
    }
}

TEST(TransparentCheckBox, FocusRectangleDotsAroundTheCaption)
{
    BoxFixture f;
    // The focus rectangle runs one pixel outside the caption's rectangle. The grab before focusing
    // proves that this pixel belongs to the parent until then.
    const QPoint corner = f.Caption().topLeft() - QPoint(1, 1);
    EXPECT_EQ(Grab(f.parent).pixelColor(corner), GradientParent::At(corner.x(), corner.y()));
    f.parent.show();
    // Qt gives keyboard focus only within the active window, so the parent is shown and activated
    // before setFocus(). The ASSERT ends the test if that fails, as the pixel checks would then
    // mean nothing.
    QApplication::setActiveWindow(&f.parent);
    f.box->setFocus();
    ASSERT_TRUE(f.box->hasFocus());
    const QImage focused = Grab(f.parent);
    // The dot is the inverse of the box's own black, not of the gradient beneath it: black
    // inverted gives white.
    EXPECT_EQ(focused.pixelColor(corner), kWhiteQColor) << "a dot inverted against black";
    EXPECT_EQ(focused.pixelColor(corner + QPoint(1, 0)),
              GradientParent::At(corner.x() + 1, corner.y()))
        << "every other pixel only";
}

TEST(TransparentCheckBox, HoverChangesNothingOnScreen)
{
    BoxFixture f;
    const QImage normal = Grab(f.parent);
    // A synthetic enter event replaces a real cursor. MouseInControl() shows that the box took the
    // event; without that check, two equal images would prove nothing about hovering.
    QEnterEvent enter(QPointF(30, 8), QPointF(30, 8), QPointF(30, 8));
    QApplication::sendEvent(f.box, &enter);
    EXPECT_TRUE(f.box->MouseInControl());
    EXPECT_EQ(Grab(f.parent), normal);
}

TEST(TransparentCheckBox, FollowsTheParentAndSiblingsBelow)
{
    BoxFixture f(clBtnFace);
    f.parent.show();
    const QPoint corner = f.box->pos() + QPoint(0, 16);
    f.parent.shift = 100;
    f.parent.update();
    EXPECT_EQ(Grab(f.parent).pixelColor(corner), GradientParent::At(corner.x(), corner.y(), 100));

    // An opaque sibling below the box shows through where it overlaps;
    // one that does not overlap leaves the box's pixels alone.
    auto* below = new QWidget(&f.parent);
    // A plain child widget paints no background by default; this makes the sibling fill its area
    // with the palette's colour.
    below->setAutoFillBackground(true);
    below->setPalette(QPalette(QColor(10, 200, 30)));
    below->setGeometry(0, 20, 60, 30);
    // A new child starts on top of its siblings and would cover the box. It spans rows 20 to 49
    // and the box rows 10 to 26, so the last seven rows of the box overlap it, the tested corner
    // (10, 26) included.
    below->stackUnder(f.box);
    below->show();
    auto* apart = new QWidget(&f.parent);
    apart->setAutoFillBackground(true);
    apart->setPalette(QPalette(QColor(250, 0, 0)));
    apart->setGeometry(160, 0, 40, 40);
    // Children added to a parent that is already visible stay hidden until they are shown.
    apart->show();
    const QImage image = Grab(f.parent);
    EXPECT_EQ(image.pixelColor(corner), QColor(10, 200, 30));
    EXPECT_EQ(image.pixelColor(f.Glyph(0, 0)), kShadow) << "the glyph stays on top";
    // The box's top-right pixel is (10 + 139, 10) = (149, 10), left of the second sibling, which
    // starts at column 160.
    EXPECT_EQ(image.pixelColor(f.box->pos() + QPoint(139, 0)), GradientParent::At(149, 10, 100));
}

TEST(TransparentCheckBox, OpaqueWhenTransparentIsOff)
{
    BoxFixture f(clBtnFace);
    EXPECT_TRUE(f.box->Transparent());
    f.box->SetTransparent(false);
    const QPoint corner = f.box->pos() + QPoint(0, 16);
    EXPECT_EQ(Grab(f.parent).pixelColor(corner), kFace);
    EXPECT_EQ(Grab(f.parent).pixelColor(f.box->pos() + QPoint(139, 0)), kFace);
    // Switching back must bring the parent through again, so the filled background may not linger.
    f.box->SetTransparent(true);
    EXPECT_EQ(Grab(f.parent).pixelColor(corner), GradientParent::At(corner.x(), corner.y()));
}

TEST(TransparentCheckBox, InsideATransparentGroupBoxShowsTheGroupsParent)
{
    GradientParent parent;
    auto* group = new TTrGroupBox(&parent, "GroupBox1");
    group->SetBounds(20, 5, 180, 70);
    group->SetCaption("Options");
    auto* box = new TTrCheckBox(group, "CheckBox1");
    box->SetBounds(12, 30, 120, 17);
    box->SetCaption("Free phone");
    const QImage image = Grab(parent);
    // The check box's position is relative to the group, so both positions are added: (20 + 12, 5
    // + 30 + 16) = (32, 51). That pixel has to come through two transparent controls.
    const QPoint corner = group->pos() + box->pos() + QPoint(0, 16);
    EXPECT_EQ(image.pixelColor(corner), GradientParent::At(corner.x(), corner.y()));
    // A pixel of the glyph's left edge proves that the box was drawn at all; a missing box would
    // pass the corner check too.
    EXPECT_EQ(image.pixelColor(group->pos() + box->pos() + QPoint(0, 2)), kShadow);
}

TEST(TransparentCheckBox, ClickAndSpaceToggleAndClickOnce)
{
    BoxFixture f;
    f.parent.show();
    int clicks = 0;
    f.box->OnClick = [&] { ++clicks; };
    QTest::mouseClick(f.box, Qt::LeftButton, {}, QPoint(100, 8)); // on the caption
    EXPECT_TRUE(f.box->Checked());
    EXPECT_EQ(clicks, 1);
    QTest::keyClick(f.box, Qt::Key_Space);
    EXPECT_FALSE(f.box->Checked());
    EXPECT_EQ(clicks, 2);

    f.box->setEnabled(false);
    // If both the click and the key got through, they would toggle the box twice and leave it
    // unchecked again. The click count is what tells that apart from being ignored.
    QTest::mouseClick(f.box, Qt::LeftButton, {}, QPoint(6, 8));
    QTest::keyClick(f.box, Qt::Key_Space);
    EXPECT_FALSE(f.box->Checked());
    EXPECT_EQ(clicks, 2) << "a disabled box ignores mouse and keys";
}

TEST(TransparentCheckBox, ChangesByCodeDoNotClick)
{
    BoxFixture f;
    int clicks = 0;
    f.box->OnClick = [&] { ++clicks; };
    f.box->SetChecked(true);
    EXPECT_TRUE(f.box->Checked());
    f.box->SetState(cbGrayed);
    EXPECT_EQ(f.box->State(), cbGrayed);
    EXPECT_FALSE(f.box->Checked()) << "grayed is not checked";
    f.box->SetChecked(false);
    EXPECT_EQ(clicks, 0);
}

TEST(TransparentCheckBox, ClicksStepThroughGrayedWhenAllowed)
{
    BoxFixture f;
    f.box->SetAllowGrayed(true);
    // The state carries over from one click to the next, so the order matters: from unchecked the
    // box goes to grayed, then checked, then back to unchecked.
    const TCheckBoxState expected[] = {cbGrayed, cbChecked, cbUnchecked};
    for (TCheckBoxState state : expected) {
        f.box->click();
        EXPECT_EQ(f.box->State(), state);
    }
}

TEST(TransparentCheckBox, CaptionOnTheLeftWhenLeftJustified)
{
    BoxFixture f(clBtnFace, clBlack);
    f.box->SetAlignment(taLeftJustify);
    const QImage image = Grab(f.parent);
    // The glyph now ends at the right edge of the 140-pixel box, so its left column is 140 less
    // its size. The fixture's Glyph() still describes the other alignment.
    EXPECT_EQ(image.pixelColor(f.box->pos() + QPoint(140 - kCheckGlyphSize, 2)), kShadow);
    // The left end, where the glyph used to be, must now hold pixels of the caption.
    EXPECT_GT(PixelsUnlike(image, QRect(f.box->pos() + QPoint(0, 2), QSize(40, 13))), 10);
}

TEST(TransparentCheckBox, LayoutRowsAndScreenDriver)
{
    TForm form("DesktopForm", "Desktop");
    const TControlStyle whiteOnBlack{"Arial", 8, fsBold, clWhite, clBlack};
    const TControlSpec rows[] = {
        {ckTrCheckBox, "AutoSaveBox", "", 10, 10, 120, 17, "Auto save", whiteOnBlack},
        {ckTrCheckBox, "HideBox", "", 10, 30, 120, 17, "Hide status", {.disabled = true}},
    };
    BuildControls(form, rows);
    TTrCheckBox* autoSave = nullptr;
    Bind(autoSave, form, "AutoSaveBox");
    EXPECT_EQ(autoSave->Caption(), "Auto save");
    EXPECT_EQ(autoSave->Color(), clBlack);
    // With auto-fill on, Qt would paint the palette's background before the box paints itself, and
    // the parent could no longer show through.
    EXPECT_FALSE(autoSave->autoFillBackground()) << "a row's colour must not fill the box";
    EXPECT_TRUE(autoSave->font().bold());

    int clicks = 0;
    autoSave->OnClick = [&] { ++clicks; };
    form.Show();
    // The driver has to act as a player would: the handler counts one click, which a plain
    // SetChecked(true) would not cause.
    EXPECT_TRUE(vxtest::Check(form, "AutoSaveBox", true));
    EXPECT_TRUE(autoSave->Checked());
    EXPECT_EQ(clicks, 1);
    TTrCheckBox* hide = nullptr;
    Bind(hide, form, "HideBox");
    hide->OnClick = [&] { ++clicks; };
    // Both boxes share one counter, so it must stay at the 1 left by the first box.
    QTest::mouseClick(hide, Qt::LeftButton, {}, QPoint(6, 8));
    EXPECT_FALSE(hide->Checked()) << "the row made it disabled";
    EXPECT_EQ(clicks, 1);
}

} // namespace
