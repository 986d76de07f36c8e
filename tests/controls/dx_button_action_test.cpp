// The dx push button linked to an action: it shows the action's caption,
// enabled state, hint and image, follows their changes, runs the action when
// clicked, and lets go of an action, image list or itself safely.
#include <gtest/gtest.h>

#include <QTest>
#include <memory>

#include "controls/widgets/dx_button.h"
#include "dx_test_support.h"
#include "platform/action.h"
#include "platform/image_list.h"

namespace {

using dxtest::Grab;
using dxtest::HasColor;
using dxtest::PixelAt;

constexpr TColor kActionParent = 0x00D8E9EC;

// A shown 73 x 21 button on a parent of a known colour, and an action with
// an image list of `images` 8 x 8 squares: red, green, blue..., each with a
// transparent bottom-left pixel.
struct ButtonWithAction {
    QWidget parent;
    TdxButton* button;
    TImageList images{8, 8};
    TActionList list;
    std::unique_ptr<TAction> action = std::make_unique<TAction>();
    int executed = 0;

    explicit ButtonWithAction(int imageCount = 0)
    {
        QPalette colors = parent.palette();
        colors.setColor(QPalette::Window, ToQColor(kActionParent));
        parent.setPalette(colors);
        parent.resize(120, 60);
        button = new TdxButton(&parent);
        button->SetBounds(10, 10, 73, 21);
        button->SetCaption("Old");
        for (int i = 0; i < imageCount; ++i)
            AddSquare(i == 0 ? clRed : i == 1 ? clLime : clBlue);
        list.Images = &images;
        action->SetActionList(&list);
        action->SetCaption("&Save");
        action->SetHint("Save the game");
        action->OnExecute = [this] { ++executed; };
        parent.show();
    }
    void AddSquare(TColor color)
    {
        TBitmap square(8, 8, pf24bit);
        square.Canvas().Brush.Color = color;
        square.Canvas().FillRect(Rect(0, 0, 8, 8));
        square.SetPixelColor(0, 7, clFuchsia);
        images.AddMasked(square, clFuchsia);
    }
    void ClickButton() { QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(20, 10)); }
};

QRect BoxOf(const QImage& image, TColor color)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (PixelAt(image, x, y) == color)
                box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace

TEST(DxButtonAction, TakesCaptionEnabledStateAndHintAndFollowsTheirChanges)
{
    ButtonWithAction on;
    on.action->SetEnabled(false);
    on.button->SetAction(on.action.get());
    EXPECT_EQ(on.button->Action(), on.action.get());
    EXPECT_EQ(on.button->Caption(), "&Save");
    EXPECT_FALSE(on.button->Enabled());
    EXPECT_EQ(on.button->toolTip().toStdString(), "Save the game");

    on.action->SetCaption("Load");
    on.action->SetEnabled(true);
    on.action->SetHint("Load a game");
    EXPECT_EQ(on.button->Caption(), "Load");
    EXPECT_TRUE(on.button->Enabled());
    EXPECT_EQ(on.button->toolTip().toStdString(), "Load a game");
    EXPECT_TRUE(HasColor(Grab(*on.button), QRect(0, 0, 73, 21), 0x00733800))
        << "an enabled border again";
}

TEST(DxButtonAction, AClickRunsTheActionUnlessTheButtonHasItsOwnHandler)
{
    ButtonWithAction on;
    on.button->SetAction(on.action.get());
    on.ClickButton();
    EXPECT_EQ(on.executed, 1);

    // Space clicks like the mouse.
    on.button->setFocus();
    QTest::keyClick(on.button, Qt::Key_Space);
    EXPECT_EQ(on.executed, 2);

    // A disabled action disables the button: no click, no run.
    on.action->SetEnabled(false);
    on.ClickButton();
    EXPECT_EQ(on.executed, 2);
    EXPECT_FALSE(on.action->Execute()) << "a disabled action does not run";
    on.action->SetEnabled(true);

    int ownClicks = 0;
    on.button->OnClick = [&] { ++ownClicks; };
    on.ClickButton();
    EXPECT_EQ(ownClicks, 1);
    EXPECT_EQ(on.executed, 2);

    on.button->OnClick = nullptr;
    on.button->SetAction(nullptr);
    EXPECT_EQ(on.button->Action(), nullptr);
    on.ClickButton();
    EXPECT_EQ(on.executed, 2) << "an unlinked button no longer runs the action";
    on.action->SetCaption("Changed");
    EXPECT_EQ(on.button->Caption(), "&Save") << "an unlinked button no longer follows it";
}

TEST(DxButtonAction, ImageIndexFollowsTheActionAndItsImageList)
{
    struct Case {
        const char* label;
        int imagesAtLink;
        int imageIndex;
        int expectedAtLink;
    };
    const Case cases[] = {
        {"index in the list", 2, 1, 1},
        {"index past the list", 2, 2, -1},
        {"no image", 2, -1, -1},
        {"empty list", 0, 0, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        ButtonWithAction on(c.imagesAtLink);
        on.action->SetImageIndex(c.imageIndex);
        on.button->SetAction(on.action.get());
        EXPECT_EQ(on.button->ActionImageIndex(), c.expectedAtLink);
    }

    // The image list's changes reach the button: an image added brings the
    // index into the list, clearing the list takes it out.
    ButtonWithAction on(2);
    on.action->SetImageIndex(2);
    on.button->SetAction(on.action.get());
    EXPECT_EQ(on.button->ActionImageIndex(), -1);
    on.AddSquare(clBlue);
    EXPECT_EQ(on.button->ActionImageIndex(), 2);
    on.images.Clear();
    EXPECT_EQ(on.button->ActionImageIndex(), -1);

    // A new index on the action is taken at once.
    on.AddSquare(clRed);
    on.AddSquare(clLime);
    on.action->SetImageIndex(1);
    EXPECT_EQ(on.button->ActionImageIndex(), 1);
    on.button->SetAction(nullptr);
    EXPECT_EQ(on.button->ActionImageIndex(), -1);
}

TEST(DxButtonAction, ShowsTheActionsImageBesideTheCaptionUnlessItHasAGlyph)
{
    ButtonWithAction on(2);
    on.action->SetImageIndex(0);
    on.button->SetAction(on.action.get());
    QImage image = Grab(*on.button);
    const QRect red = BoxOf(image, clRed);
    ASSERT_EQ(red.height(), 8);
    EXPECT_EQ(red.width(), 8);
    EXPECT_EQ(red.top(), (21 - 8) / 2);
    EXPECT_NE(PixelAt(image, red.left(), red.bottom()), clRed)
        << "the image's transparent pixel lets the face through";
    EXPECT_NE(PixelAt(image, red.left(), red.bottom()), clFuchsia);
    const QRect text = BoxOf(image, clBlack);
    ASSERT_FALSE(text.isEmpty());
    EXPECT_LT(red.right(), text.left());

    on.action->SetImageIndex(1);
    image = Grab(*on.button);
    EXPECT_FALSE(HasColor(image, QRect(0, 0, 73, 21), clRed));
    EXPECT_EQ(BoxOf(image, clLime).size(), QSize(8, 8));

    // Disabled, the image greys as a glyph does, and its transparent pixel
    // stays transparent.
    on.action->SetEnabled(false);
    image = Grab(*on.button);
    EXPECT_FALSE(HasColor(image, QRect(0, 0, 73, 21), clLime));
    EXPECT_FALSE(HasColor(image, QRect(0, 0, 73, 21), clFuchsia));
    on.action->SetEnabled(true);

    TBitmap glyph(6, 6, pf24bit);
    glyph.Canvas().Brush.Color = clBlue;
    glyph.Canvas().FillRect(Rect(0, 0, 6, 6));
    glyph.SetPixelColor(0, 5, clFuchsia); // the transparent colour
    on.button->SetGlyph(glyph);
    image = Grab(*on.button);
    EXPECT_FALSE(HasColor(image, QRect(0, 0, 73, 21), clLime)) << "the glyph comes first";
    EXPECT_EQ(BoxOf(image, clBlue).size(), QSize(6, 6));
    EXPECT_FALSE(HasColor(image, QRect(0, 0, 73, 21), clFuchsia));
}

TEST(DxButtonAction, EitherSideMayGoFirst)
{
    {
        ButtonWithAction on(1);
        on.action->SetImageIndex(0);
        on.button->SetAction(on.action.get());
        on.action.reset();
        EXPECT_EQ(on.button->Action(), nullptr);
        EXPECT_EQ(on.button->ActionImageIndex(), -1);
        on.ClickButton(); // nothing to run, nothing to crash
        Grab(*on.button);
    }
    {
        auto images = std::make_unique<TImageList>(8, 8);
        ButtonWithAction on(1);
        on.list.Images = images.get();
        on.button->SetAction(on.action.get());
        images.reset(); // the list goes while the button is registered with it
        on.list.Images = nullptr;
        on.action->SetCaption("After");
        EXPECT_EQ(on.button->Caption(), "After");
    }
    {
        ButtonWithAction on(1);
        on.button->SetAction(on.action.get());
        delete on.button; // the button goes first
        on.action->SetCaption("After");
        on.AddSquare(clBlue);
        EXPECT_EQ(on.action->Caption(), "After");
    }
}
