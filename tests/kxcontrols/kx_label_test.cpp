// The shadow label: its size from text and shadow, its shadow in each
// direction, the disabled look, transparency, focus and hover.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QTest>

#include "kx_test_support.h"
#include "kxcontrols/widgets/kx_label.h"
#include "platform/canvas.h"
#include "platform/controls/control_canvas.h"
#include "platform/controls/edit.h"
#include "platform/font_map.h"

namespace {

using kxtest::PixelAt;
using kxtest::Rendered;

// The highest byte of a colour is blue and the lowest red, so 0x800000 is a dark blue. The five
// colours differ, which lets a test tell background, text, shadow and highlight apart by exact
// value.
constexpr TColor kNavy = 0x800000;
constexpr TColor kBlack = 0x000000;
constexpr TColor kGrey = 0x808080;
constexpr TColor kWhite = 0xFFFFFF;
constexpr TColor kHeadingShadow = 0xD8D8D8;

// The box around the pixels of one colour.
struct TInkBox {
    // Stays 0 when the colour does not occur, and then the edges below mean nothing.
    int count = 0;
    // The edges start inside out, the low ones beyond any image used here and the high ones at -1,
    // so the first matching pixel sets all four.
    int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
};

// Scans the whole image for exact matches, so blended pixels at the rim of a letter do not count.
// The edges are inclusive: matches at (3, 5) and (7, 6) give left 3, top 5, right 7, bottom 6 and
// a count of 2.
TInkBox InkOf(const QImage& image, TColor color)
{
    TInkBox box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (PixelAt(image, x, y) == color) {
                ++box.count;
                box.left = std::min(box.left, x);
                box.top = std::min(box.top, y);
                box.right = std::max(box.right, x);
                box.bottom = std::max(box.bottom, y);
            }
    return box;
}

// Gives each test a shown form with one label on it. The label is a child of the form, which
// deletes it, so the plain pointer must not be deleted here.
struct LabelFixture : ::testing::Test {
    std::unique_ptr<TForm> form = kxtest::ShownForm();
    TKxLabel* label = nullptr;

    void SetUp() override
    {
        label = new TKxLabel(form.get(), "KxLabel");
        // Font and text colour are fixed so that measured sizes and the search for black pixels do
        // not depend on defaults.
        label->setFont(MapFont("Arial", 10, true));
        label->SetFontColor(kBlack);
        label->SetBounds(20, 20, 65, 17);
        label->show();
    }

    // Measures the label for one combination of settings. The position goes first because changing
    // it alone does not resize the label; the size and caption set after it bring the measuring
    // about.
    QSize SizeWith(const std::string& caption, TShadowPosition position, int size)
    {
        label->SetShadowPos(position);
        label->SetShadowSize(size);
        label->SetCaption(caption);
        return label->size();
    }

    // A heading-sized label that does not size itself, text centred, so a
    // shadow in any direction stays inside it.
    void MakeRoomy()
    {
        // Sizing must be off before the caption is set, or the label would shrink to its text and
        // lose the room around it.
        label->SetAutoSize(false);
        label->SetBounds(20, 20, 200, 60);
        label->SetAlignment(taCenter);
        label->SetLayout(tlCenter);
        label->SetColor(kNavy);
        label->SetCaption("Shadow");
    }
};

TEST_F(LabelFixture, NewLabelHasThePartDefaults)
{
    // A label without parent, because the fixture's own has already had settings changed.
    TKxLabel fresh(nullptr);
    EXPECT_TRUE(fresh.AutoSize());
    EXPECT_TRUE(fresh.ShowAccelChar());
    EXPECT_EQ(fresh.ShadowColor(), clBtnHighlight);
    EXPECT_EQ(fresh.ShadowSize(), 1);
    EXPECT_EQ(fresh.ShadowPos(), spLeftTop);
    EXPECT_FALSE(fresh.Transparent());
    EXPECT_EQ(fresh.Alignment(), taLeftJustify);
    EXPECT_EQ(fresh.Layout(), tlTop);
    EXPECT_FALSE(fresh.ShowFocus());
}

TEST_F(LabelFixture, EmptyCaptionIsOneLineHighAndOneBlankPlusTwoWide)
{
    // Without a shadow the measured size comes from the text alone.
    label->SetShadowSize(0);
    label->SetCaption("");
    // One pixel is enough: the canvas is used only to measure with the label's font, and nothing
    // is drawn on it.
    QImage scratch(1, 1, QImage::Format_ARGB32);
    TCanvas canvas(scratch);
    canvas.Font = CanvasFontOf(*label);
    EXPECT_EQ(label->width(), canvas.TextWidth(" ") + 2);
    EXPECT_EQ(label->height(), canvas.TextHeight("Ag"));
    EXPECT_GT(label->height(), 0);
}

TEST_F(LabelFixture, AmpersandAloneMeasuresAsOneBlank)
{
    const QSize empty = SizeWith("", spLeftTop, 1);
    // With accelerators on, an ampersand with no letter after it marks nothing and shows nothing,
    // so the label measures like an empty one.
    EXPECT_EQ(SizeWith("&", spLeftTop, 1), empty);
    label->SetShowAccelChar(false);
    label->SetCaption("&");
    EXPECT_GT(label->width(), empty.width()); // now a real "&"
}

TEST_F(LabelFixture, ShadowsToTheRightOrBelowEnlargeTheLabel)
{
    // With a shadow size of 0 the position adds nothing, so this is the size of the text alone.
    const QSize plain = SizeWith("Heading", spRightBottom, 0);
    struct Case {
        TShadowPosition position;
        int size;
        // Growth against the plain label, in pixels.
        int wider, higher;
    };
    // Only a shadow to the right adds width and only one below adds height. Left-bottom with size
    // 2 therefore gives 0 and 2, while left-top leaves the size as it was.
    const Case cases[] = {
        {spRightBottom, 2, 2, 2}, {spLeftTop, 2, 0, 0},     {spLeftBottom, 2, 0, 2},
        {spRightTop, 2, 2, 0},    {spRightBottom, 4, 4, 4}, {spRightBottom, 1, 1, 1},
    };
    for (const Case& c : cases) {
        const QSize size = SizeWith("Heading", c.position, c.size);
        EXPECT_EQ(size.width() - plain.width(), c.wider) << c.position << " " << c.size;
        EXPECT_EQ(size.height() - plain.height(), c.higher) << c.position << " " << c.size;
    }
}

TEST_F(LabelFixture, ChangingShadowPosDoesNotResizeUntilASizeSettingChanges)
{
    const QSize before = SizeWith("Heading", spLeftTop, 2);
    label->SetShadowPos(spRightBottom);
    EXPECT_EQ(label->size(), before);
    // The value is the same as before, but setting it still measures again. Only now does the
    // right-bottom shadow count, adding 2 each way where left-top had added nothing.
    label->SetShadowSize(2);
    EXPECT_EQ(label->size(), before + QSize(2, 2));
}

TEST_F(LabelFixture, RightJustifiedLabelGrowsToTheLeft)
{
    label->SetAlignment(taRightJustify);
    label->SetCaption("Hi");
    // The right edge is the fixed one here. QRect::right() is one less than left plus width, which
    // does no harm as it is compared only with itself.
    const int right = label->geometry().right();
    const int left = label->x();
    label->SetCaption("A much longer heading");
    EXPECT_EQ(label->geometry().right(), right);
    EXPECT_LT(label->x(), left);
    // The other way round: left-justified text keeps its left edge and grows to the right.
    label->SetAlignment(taLeftJustify);
    label->SetCaption("Hi");
    const int keptLeft = label->x();
    label->SetCaption("A much longer heading");
    EXPECT_EQ(label->x(), keptLeft);
}

TEST_F(LabelFixture, WithoutAutoSizeTheBoundsStay)
{
    label->SetAutoSize(false);
    label->SetBounds(20, 20, 50, 30);
    // Both this and the shadow size would resize a label that sizes itself.
    label->SetCaption("A much longer heading than fits");
    label->SetShadowSize(4);
    EXPECT_EQ(label->geometry(), QRect(20, 20, 50, 30));
}

TEST_F(LabelFixture, ShadowLiesOffsetInEachDirection)
{
    MakeRoomy();
    label->SetShadowColor(kHeadingShadow);
    label->SetShadowSize(2);
    struct Case {
        TShadowPosition position;
        int dx, dy;
    };
    // The offsets are the shadow size with a sign: negative for left and top, positive for right
    // and below.
    const Case cases[] = {
        {spLeftTop, -2, -2}, {spLeftBottom, -2, 2}, {spRightBottom, 2, 2}, {spRightTop, 2, -2}};
    for (const Case& c : cases) {
        label->SetShadowPos(c.position);
        const QImage shown = Rendered(*label);
        const TInkBox text = InkOf(shown, kBlack);
        const TInkBox shadow = InkOf(shown, kHeadingShadow);
        // Without any ink the boxes hold only their starting values, and comparing edges would say
        // nothing.
        ASSERT_GT(text.count, 0);
        ASSERT_GT(shadow.count, 0);
        // The shadow shows beyond the text on the sides it is offset to.
        if (c.dx > 0)
            EXPECT_EQ(shadow.right, text.right + c.dx) << c.position;
        else
            EXPECT_EQ(shadow.left, text.left + c.dx) << c.position;
        // Only the far edge is compared in each direction, since text and shadow overlap and the
        // near edge of the shadow can be covered.
        if (c.dy > 0)
            EXPECT_EQ(shadow.bottom, text.bottom + c.dy) << c.position;
        else
            EXPECT_EQ(shadow.top, text.top + c.dy) << c.position;
        // The corner keeps the background, so the shadow did not spread that far.
        EXPECT_EQ(PixelAt(shown, 0, 0), kNavy) << c.position;
    }
}

TEST_F(LabelFixture, DisabledLabelWithoutShadowIsGreyWithAHighlightBelowRight)
{
    MakeRoomy();
    label->SetShadowSize(0);
    QImage shown = Rendered(*label);
    EXPECT_GT(InkOf(shown, kBlack).count, 0);
    // No white while enabled, so white found later must come from the disabled look.
    EXPECT_EQ(InkOf(shown, kWhite).count, 0);

    label->setEnabled(false);
    shown = Rendered(*label);
    const TInkBox grey = InkOf(shown, kGrey);
    const TInkBox highlight = InkOf(shown, kWhite);
    ASSERT_GT(grey.count, 0);
    ASSERT_GT(highlight.count, 0);
    EXPECT_EQ(InkOf(shown, kBlack).count, 0);
    // The highlight is one pixel off to the right and below although the shadow size is 0.
    EXPECT_EQ(highlight.right, grey.right + 1);
    EXPECT_EQ(highlight.bottom, grey.bottom + 1);
}

TEST_F(LabelFixture, DisabledLabelKeepsItsOwnShadowDirectionInHighlight)
{
    MakeRoomy();
    label->SetShadowSize(2);
    label->SetShadowPos(spLeftTop);
    label->SetShadowColor(kHeadingShadow);
    label->setEnabled(false);
    const QImage shown = Rendered(*label);
    const TInkBox grey = InkOf(shown, kGrey);
    const TInkBox highlight = InkOf(shown, kWhite);
    // The label's own shadow colour must be gone completely: the highlight takes its place.
    EXPECT_EQ(InkOf(shown, kHeadingShadow).count, 0);
    // The offset is the full shadow size of 2 to the left and up, not the single pixel used when
    // there is no shadow.
    EXPECT_EQ(highlight.left, grey.left - 2);
    EXPECT_EQ(highlight.top, grey.top - 2);
}

TEST_F(LabelFixture, VerticalLayoutMovesTheTextDown)
{
    MakeRoomy();
    label->SetShadowSize(0);
    label->SetLayout(tlTop);
    // The same caption is drawn each time, so the top of its ink moves exactly as far as the text
    // does.
    const int top = InkOf(Rendered(*label), kBlack).top;
    label->SetLayout(tlCenter);
    const int centre = InkOf(Rendered(*label), kBlack).top;
    label->SetLayout(tlBottom);
    const int bottom = InkOf(Rendered(*label), kBlack).top;
    EXPECT_LT(top, centre);
    EXPECT_LT(centre, bottom);
    // Centred text has as much room above it as below it, give or take the
    // rounding of the half.
    EXPECT_NEAR(centre - top, bottom - centre, 1);
}

TEST_F(LabelFixture, TransparentLabelShowsItsParent)
{
    QPalette colors = form->palette();
    // The form's window colour is made one that the label does not use, so it is recognised when
    // it shows through.
    colors.setColor(QPalette::Window, ToQColor(0x336699));
    form->setPalette(colors);
    MakeRoomy();
    // First the opaque label, to show that the corner was its own colour before the switch.
    EXPECT_EQ(PixelAt(Rendered(*label), 0, 0), kNavy);
    label->SetTransparent(true);
    EXPECT_TRUE(label->Transparent());
    EXPECT_EQ(PixelAt(Rendered(*label), 0, 0), 0x336699u);
}

TEST_F(LabelFixture, FocusRectangleFramesTheLabelWhileItsControlHasFocus)
{
    auto* edit = new TEdit(form.get());
    // Placed below the label, which ends at 80, so the edit cannot cover it.
    edit->setGeometry(20, 120, 100, 20);
    edit->show();
    MakeRoomy();
    label->SetFocusControl(edit);
    label->SetShowFocus(true);
    // The picture without focus serves twice: the framed one must differ from it, and the last one
    // must equal it again.
    const QImage before = Rendered(*label);
    edit->setFocus();
    // Lets pending focus and paint events be handled before the label is asked and drawn.
    QApplication::processEvents();
    EXPECT_TRUE(label->TargetFocused());
    const QImage framed = Rendered(*label);
    EXPECT_NE(framed, before);
    label->setFocus(); // labels take no focus: the focus stays put
    // Takes the focus from the edit, so the frame has to disappear.
    form->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(label->TargetFocused());
    EXPECT_EQ(Rendered(*label), before);
}

TEST_F(LabelFixture, AcceleratorFocusesTheFocusControl)
{
    auto* edit = new TEdit(form.get());
    edit->setGeometry(20, 120, 100, 20);
    edit->show();
    label->SetCaption("&Name");
    label->SetFocusControl(edit);
    // The key goes to the form, not the label, as when a user types Alt+N with the focus
    // elsewhere.
    QTest::keyClick(form.get(), Qt::Key_N, Qt::AltModifier);
    EXPECT_TRUE(edit->hasFocus());
}

TEST_F(LabelFixture, FreedFocusControlIsForgotten)
{
    auto* edit = new TEdit(form.get());
    label->SetFocusControl(edit);
    // Deleting the edit also takes it off the form, so the form will not delete it again. The
    // label must drop its pointer, which would otherwise dangle.
    delete edit;
    EXPECT_EQ(label->FocusControl(), nullptr);
}

TEST_F(LabelFixture, HoverEventsFireOnceAndNotWhileDisabledOrPressed)
{
    int entered = 0, left = 0;
    label->OnMouseEnter = [&] { ++entered; };
    label->OnMouseLeave = [&] { ++left; };
    // The events are made by hand and sent directly, so hovering does not depend on where the real
    // pointer is.
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(label, &enter);
    // A second enter without a leave between must not be reported again.
    QApplication::sendEvent(label, &enter);
    EXPECT_EQ(entered, 1);
    EXPECT_TRUE(label->Hovered());
    QTest::mousePress(label, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_TRUE(label->LeftPressed());
    QApplication::sendEvent(label, &leave);
    EXPECT_EQ(left, 0); // held: still hovered
    // Released with the pointer elsewhere: the label finds it is no longer
    // under the mouse.
    QCursor::setPos(form->mapToGlobal(QPoint(290, 190)));
    // The release itself lies inside the label at (2, 2). Hovering ends because the real pointer
    // was moved away, so that move has to come first.
    QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_FALSE(label->LeftPressed());
    EXPECT_FALSE(label->Hovered());
    EXPECT_EQ(left, 1);
    label->setEnabled(false);
    // Entering a disabled label neither hovers nor fires, which leaves the count at 1.
    QApplication::sendEvent(label, &enter);
    EXPECT_FALSE(label->Hovered());
    EXPECT_EQ(entered, 1);
}

TEST_F(LabelFixture, ClickFiresOnceAndNotWhenDisabled)
{
    int clicks = 0;
    label->OnClick = [&] { ++clicks; };
    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(clicks, 1);
    label->setEnabled(false);
    // The same click at the same point, so only the disabled state can keep the count at 1.
    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(clicks, 1);
}

TEST(KxLabelLayout, StoredSizeOfAnAutoSizeRowIsReplacedByTheMeasuredOne)
{
    TForm form("Form_rows", "Rows");
    const TControlSpec rows[] = {
        {ckKxLabel, "KxLabel1", "", 10, 10, 300, 80, "Heading", {"Arial", 10, fsBold}},
    };
    // The row asks for 300 x 80, but a label sizes itself by default, so the text's measured size
    // has to win.
    BuildControls(form, rows);
    TKxLabel* label = nullptr;
    Bind(label, form, "KxLabel1");
    EXPECT_EQ(label->Caption(), "Heading");
    form.show();
    QApplication::processEvents();
    EXPECT_LT(label->width(), 300);
    EXPECT_LT(label->height(), 80);
    // A lower bound as well, so a label that collapsed to almost nothing would not pass.
    EXPECT_GT(label->width(), 20);
}

} // namespace
