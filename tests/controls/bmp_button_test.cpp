// The bitmap buttons: caption placement, faces by state, clicks, and a
// program folder without face files.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QTest>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>

#include "controls/bmp_button_caption.h"
#include "controls/widgets/bmp_button.h"
#include "controls/widgets/bmp_button_big.h"
#include "controls/widgets/bmp_button_long.h"
#include "model/file_helpers.h"
#include "platform/bitmap.h"
#include "platform/form.h"
#include "support/screen_driver.h"
#include "test_support.h"

// Readable failures for the line tables.
void PrintTo(const TBMPCaptionLine& line, std::ostream* out)
{
    *out << "(" << line.x << ", " << line.y << ", \"" << line.text << "\")";
}

namespace {

// TColor keeps blue in the high byte and red in the low one, the reverse of an 0xRRGGBB value.
// That is why blue is 0xFF0000 here and why picture pixels go through ColorFromQRgb before they
// are compared.
constexpr TColor kBlack = 0x000000;
constexpr TColor kBlue = 0xFF0000;
constexpr TColor kGrey = 0x808080;

// Compares whole line vectors, so the number of lines counts as well as their place and text:
// Normal and Long captions give one line, Big ones give two even when the second is empty.
TEST(BMPButtonCaption, LinesSitWhereTheCharacterCountPutsThem)
{
    using S = TBMPButtonShape;
    struct Case {
        S shape;
        int width;
        const char* caption;
        bool pressed;
        std::vector<TBMPCaptionLine> lines;
    };
    // The Normal rows fit x = half width - 4 - 2n - n/2 for n characters: "Close" on 78 gives 39 -
    // 4 - 10 - 2 = 23. The Long and Big rows fit half width - 3n, less 4 more when n is even:
    // "Close" on 116 gives 58 - 15 = 43, "Cancel" gives 58 - 18 - 4 = 36, and the empty second
    // line of "Quit" gives 39 - 0 - 4 = 35. A pressed button adds 1 to y and leaves x alone.
    const Case cases[] = {
        {S::Normal, 78, "Close", false, {{23, 6, "Close"}}},
        {S::Normal, 78, "Close", true, {{23, 7, "Close"}}},
        // 79 halves to 40 (even), 77 to 38.
        {S::Normal, 79, "Close", false, {{40 - 4 - 10 - 2, 6, "Close"}}},
        {S::Normal, 77, "OK", false, {{38 - 4 - 4 - 1, 6, "OK"}}},
        {S::Long, 116, "Close", false, {{43, 6, "Close"}}},
        {S::Long, 116, "Cancel", false, {{36, 6, "Cancel"}}},
        {S::Long, 116, "Cancel", true, {{36, 7, "Cancel"}}},
        {S::Big, 78, "Hire\\employee", false, {{23, 13, "Hire"}, {11, 26, "employee"}}},
        {S::Big, 78, "Hire\\employee", true, {{23, 14, "Hire"}, {11, 27, "employee"}}},
        // Leading blanks count and stay: " Finish" is 7 long.
        {S::Big, 78, " Finish\\project", false, {{18, 13, " Finish"}, {18, 26, "project"}}},
        // No "\": line 2 is empty; a second "\" and what follows are dropped.
        {S::Big, 78, "Quit", false, {{23, 13, "Quit"}, {35, 26, ""}}},
        {S::Big, 78, "a\\b\\c", false, {{36, 13, "a"}, {36, 26, "b"}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BMPButtonCaptionLines(c.shape, c.width, c.caption, c.pressed), c.lines)
            << c.caption << " on " << c.width << (c.pressed ? " pressed" : "");
}

TEST(BMPButtonCaption, HalfWidthRoundsHalvesToEven)
{
    // The odd widths are the telling ones: 77 is 38.5 and goes down to 38, 79 is 39.5 and goes up
    // to 40, 1 goes down to 0 and 3 goes up to 2. Plain integer division would fail on 79 and 3,
    // rounding halves up on 77 and 1.
    const std::pair<int, int> cases[] = {{78, 39}, {77, 38}, {79, 40}, {116, 58}, {1, 0}, {3, 2}};
    for (auto [width, half] : cases)
        EXPECT_EQ(BMPButtonHalfWidth(width), half) << width;
}

TEST(BMPButtonCaption, ColourByState)
{
    // The first argument is the pressed state and the second the enabled state.
    EXPECT_EQ(BMPButtonCaptionColor(true, true), kBlue);
    EXPECT_EQ(BMPButtonCaptionColor(false, true), kBlack);
    EXPECT_EQ(BMPButtonCaptionColor(false, false), kGrey);
}

// The picture's pixels of one colour inside a box.
struct TInk {
    int count = 0;
    // Both start far beyond any picture coordinate used here, so the first matching pixel replaces
    // them through std::min. With a count of 0 they stay at 1 << 20 and mean nothing, so check the
    // count before trusting a lower bound on left or top.
    int left = 1 << 20, top = 1 << 20;
};

// Counts exact colour matches only; a blended edge pixel of a glyph is not ink. The box must lie
// inside the picture, because the pixels are read without a bounds check of its own.
TInk InkOf(TBMPButtonBase& button, TColor color, QRect box)
{
    TInk ink;
    // Taken once before the loops, so all pixels come from the same state of the button.
    const QImage picture = button.Picture();
    // QRect's bottom() and right() are the last row and column inside the box, hence <=: a 78 x 25
    // box at the origin runs to x 77 and y 24.
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (ColorFromQRgb(picture.pixel(x, y)) == color) {
                ++ink.count;
                ink.left = std::min(ink.left, x);
                ink.top = std::min(ink.top, y);
            }
    return ink;
}

// Takes the expected colour from the face file itself, so the tests hold when the artwork changes.
// The file is loaded again on each call.
TColor FacePixel(const char* file, int x, int y)
{
    TBitmap face;
    face.LoadFromFile(AppDir() + file);
    return face.PixelColor(x, y);
}

TColor PicturePixel(TBMPButtonBase& button, int x, int y)
{
    return ColorFromQRgb(button.Picture().pixel(x, y));
}

// Delivers the event synchronously to the widget, so the hover state changes before the call
// returns and does not depend on where the real pointer is.
void Enter(QWidget& widget)
{
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(&widget, &enter);
}

void Leave(QWidget& widget)
{
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&widget, &leave);
}

// The whole picture of a TBMPButton, not just the area of its text.
const QRect kCaptionBox(0, 0, 78, 25);

TEST(BMPButton, ReadsItsFacesFromTheProgramFolder)
{
    struct Case {
        // A factory rather than a button, so that each button is made inside the loop, one at a
        // time. It has no parent, so the unique_ptr there owns it.
        std::function<TBMPButtonBase*()> make;
        const char* face;
        QSize picture;
        QSize control;
    };
    // The TBMPButton control is 80 wide while its picture is 78; for the other two both sizes
    // agree. Picture and control size are therefore checked apart.
    const Case cases[] = {
        {[] { return new TBMPButton(nullptr); }, "buttons/black.bmp", {78, 25}, {80, 25}},
        {[] { return new TBMPButtonbig(nullptr); }, "buttons/black_big.bmp", {78, 50}, {78, 50}},
        {[] { return new TBMPButtonlong(nullptr); },
         "buttons/black_long.bmp",
         {116, 25},
         {116, 25}},
    };
    for (const Case& c : cases) {
        std::unique_ptr<TBMPButtonBase> button(c.make());
        EXPECT_EQ(button->Picture().size(), c.picture) << c.face;
        EXPECT_EQ(button->size(), c.control) << c.face;
        // A corner is not under any caption: it shows the normal face.
        EXPECT_EQ(PicturePixel(*button, 2, c.picture.height() - 3),
                  FacePixel(c.face, 2, c.picture.height() - 3))
            << c.face;
    }
}

TEST(BMPButton, FaceFollowsPointerAndMouseButtons)
{
    TBMPButton button(nullptr);
    button.SetCaption("Close");
    const int x = 70, y = 12; // right of the caption
    auto face = [&](const char* file) { return FacePixel(file, x, y); };
    // The later checks tell the faces apart by this one pixel. If neighbouring states had the same
    // colour there, a button that never changed its face would pass, so the test stops here
    // instead.
    ASSERT_NE(face("buttons/black.bmp"), face("buttons/white.bmp"));
    ASSERT_NE(face("buttons/white.bmp"), face("buttons/whitePress.bmp"));

    EXPECT_EQ(PicturePixel(button, x, y), face("buttons/black.bmp"));
    Enter(button);
    EXPECT_EQ(PicturePixel(button, x, y), face("buttons/white.bmp"));
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(40, 12));
    EXPECT_TRUE(button.Pressed());
    EXPECT_EQ(PicturePixel(button, x, y), face("buttons/whitePress.bmp"));
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(40, 12));
    EXPECT_FALSE(button.Pressed());
    // The pointer has not left, so a release goes back to the hover face; only Leave brings back
    // the normal one.
    EXPECT_EQ(PicturePixel(button, x, y), face("buttons/white.bmp"));
    Leave(button);
    EXPECT_EQ(PicturePixel(button, x, y), face("buttons/black.bmp"));

    // Writing the caption under the pointer brings back the normal face.
    Enter(button);
    button.SetCaption("Open");
    EXPECT_EQ(PicturePixel(button, x, y), face("buttons/black.bmp"));
}

TEST(BMPButton, CaptionIsBlackAtItsPlaceAndBluePressedOnePixelLower)
{
    TBMPButton button(nullptr);
    button.SetCaption("Close");
    // The count is asserted before left is used, since an empty result would satisfy the lower
    // bound on left with its starting value.
    const TInk normal = InkOf(button, kBlack, kCaptionBox);
    ASSERT_GT(normal.count, 10);
    // The text starts at x 23; a glyph may start a pixel into its cell.
    EXPECT_GE(normal.left, 23);
    EXPECT_LE(normal.left, 25);
    EXPECT_EQ(InkOf(button, kBlue, kCaptionBox).count, 0);

    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(40, 12));
    const TInk pressed = InkOf(button, kBlue, kCaptionBox);
    // The same glyphs are drawn in another colour one row down, so count and left must agree
    // exactly and only top moves.
    EXPECT_EQ(pressed.count, normal.count);
    EXPECT_EQ(pressed.left, normal.left);
    EXPECT_EQ(pressed.top, normal.top + 1);
    EXPECT_EQ(InkOf(button, kBlack, kCaptionBox).count, 0);
}

TEST(BMPButton, ShowallTurnsTheCaptionGreyWhileDisabledAndBlackAgain)
{
    TBMPButton button(nullptr);
    button.SetCaption("Close");
    // The number of caption pixels serves as the measure for the whole test: the same count in
    // grey, and later in black again, shows that the same text was redrawn in another colour.
    const int black = InkOf(button, kBlack, kCaptionBox).count;

    button.setEnabled(false);
    // Enabled alone does not redraw.
    EXPECT_EQ(InkOf(button, kBlack, kCaptionBox).count, black);
    button.Showall();
    EXPECT_EQ(InkOf(button, kGrey, kCaptionBox).count, black);
    EXPECT_EQ(InkOf(button, kBlack, kCaptionBox).count, 0);

    // Pointer and mouse leave a disabled button as it is.
    const QImage before = button.Picture();
    // The picture is compared as a whole afterwards, so a change of face or a shifted caption
    // would show as well as a changed caption colour.
    Enter(button);
    QTest::mousePress(&button, Qt::RightButton, {}, QPoint(40, 12));
    Leave(button);
    EXPECT_EQ(button.Picture(), before);
    EXPECT_FALSE(button.Pressed());

    button.setEnabled(true);
    button.Showall();
    EXPECT_EQ(InkOf(button, kBlack, kCaptionBox).count, black);
    EXPECT_EQ(InkOf(button, kGrey, kCaptionBox).count, 0);
}

TEST(BMPButton, BoldCaptionUsesMoreInk)
{
    TBMPButton button(nullptr);
    button.SetCaption("Close");
    const int plain = InkOf(button, kBlack, kCaptionBox).count;
    // Nothing else is called before the ink is counted again, so setting the font must redraw the
    // caption by itself.
    button.SetBoldFont(true);
    EXPECT_TRUE(button.BoldFont());
    EXPECT_GT(InkOf(button, kBlack, kCaptionBox).count, plain);
}

TEST(BMPButton, BigButtonDrawsTwoLinesAndKeepsItsHelpText)
{
    TBMPButtonbig button(nullptr);
    button.SetCaption("Hire\\employee");
    // The two boxes split the picture into rows 0 to 24 and 25 to 49; the caption lines are placed
    // at y 13 and 26. "employee" is the longer line and so starts further left, at 11 against 23.
    const TInk top = InkOf(button, kBlack, QRect(0, 0, 78, 25));
    const TInk bottom = InkOf(button, kBlack, QRect(0, 25, 78, 25));
    EXPECT_GT(top.count, 5);
    EXPECT_GT(bottom.count, 5);
    EXPECT_GE(top.left, 23);
    EXPECT_GE(bottom.left, 11);
    EXPECT_LT(bottom.left, top.left);

    // The setter's value is not kept: reading the property gives the fixed hint whatever was
    // written.
    button.SetCaption_help("anything");
    EXPECT_EQ(button.Caption_help(), "Insert \\ sign to word wrap");
}

TEST(BMPButton, AnyButtonPressesButOnlyALeftReleaseClicks)
{
    const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
    for (Qt::MouseButton mouse : buttons) {
        // A new button and new counters for each mouse button, so no pressed state or click
        // carries over from the round before.
        TBMPButton button(nullptr);
        int clicks = 0;
        bool downOrUp = false;
        int moves = 0;
        button.OnClick = [&] { ++clicks; };
        // One flag serves both handlers because neither may fire: a press shows only through
        // Pressed(), and a left release through OnClick. Moves are still reported, even while a
        // button is held.
        button.OnMouseDown = [&](TMouseButton, TShiftState, int, int) { downOrUp = true; };
        button.OnMouseUp = [&](TMouseButton, TShiftState, int, int) { downOrUp = true; };
        button.OnMouseMove = [&](TShiftState, int, int) { ++moves; };
        QTest::mousePress(&button, mouse, {}, QPoint(40, 12));
        EXPECT_TRUE(button.Pressed()) << mouse;
        QTest::mouseMove(&button, QPoint(41, 12));
        QTest::mouseRelease(&button, mouse, {}, QPoint(40, 12));
        EXPECT_EQ(clicks, mouse == Qt::LeftButton ? 1 : 0) << mouse;
        EXPECT_FALSE(downOrUp) << mouse;
        // At least one, not exactly one, so additional move events do not fail the test.
        EXPECT_GE(moves, 1) << mouse;
    }
}

TEST(BMPButton, ClickFromTheScreenFiresOnceAndNotWhileDisabled)
{
    constexpr TControlSpec kLayout[] = {
        {ckBMPButton, "BMPButton1", "", 10, 10, 78, 25, "Close", {}},
        {ckBMPButtonbig, "BMPButtonbig1", "", 10, 40, 78, 50, "Hire\\employee", {}},
        {ckBMPButtonlong, "BMPButtonlong1", "", 10, 100, 116, 25, "Cancel", {}},
    };
    TForm form("Form_buttons", "Buttons");
    BuildControls(form, kLayout);
    TBMPButton* close = nullptr;
    TBMPButtonbig* hire = nullptr;
    TBMPButtonlong* cancel = nullptr;
    // Bind finds the control by the name given in the layout, so these strings must match the
    // table above.
    Bind(close, form, "BMPButton1");
    Bind(hire, form, "BMPButtonbig1");
    Bind(cancel, form, "BMPButtonlong1");
    EXPECT_EQ(close->Caption(), "Close");
    EXPECT_EQ(hire->Caption(), "Hire\\employee");
    EXPECT_TRUE(close->Transparent());
    EXPECT_EQ(cancel->size(), QSize(116, 25));

    int clicks = 0;
    close->OnClick = [&] { ++clicks; };
    form.Show();
    EXPECT_TRUE(vxtest::Click(form, "BMPButton1"));
    EXPECT_EQ(clicks, 1);

    close->setEnabled(false);
    // Sent straight to the widget this time. The count must stay at the 1 reached by the first
    // click.
    QTest::mouseClick(close, Qt::LeftButton, {}, QPoint(40, 12));
    EXPECT_EQ(clicks, 1);
}

TEST(BMPButton, TransparentButtonShowsTheParentAtItsCorners)
{
    QWidget parent;
    parent.resize(100, 40);
    // Makes the parent paint its palette's window colour, which is what the button's corner has to
    // let through.
    parent.setAutoFillBackground(true);
    QPalette colors = parent.palette();
    colors.setColor(QPalette::Window, QColor(200, 0, 0));
    parent.setPalette(colors);
    // Owned by the parent, which deletes it at the end of the test.
    auto* button = new TBMPButton(&parent);
    button->move(10, 10);
    button->SetCaption("Close");
    button->SetTransparent(true);
    const QImage shot = parent.grab().toImage();
    // Coordinates are the parent's: the button sits at (10, 10), so its lower left corner pixel
    // (0, 24) is (10, 34) here. The second check, at button pixel (70, 12), shows that only the
    // key colour is let through and the face stays.
    EXPECT_EQ(shot.pixelColor(10, 10 + 24), QColor(200, 0, 0));
    EXPECT_EQ(ColorFromQRgb(shot.pixel(10 + 70, 10 + 12)), FacePixel("buttons/black.bmp", 70, 12));
}

// A program folder without the "buttons" files.
class BMPButtonWithoutFaces : public ::testing::Test {
protected:
    // Must happen before a button is made, as buttons read their faces on construction.
    void SetUp() override { OverrideAppDir(folder_.path()); }
    // Runs before the fixture's members are destroyed, so the temporary folder still exists while
    // it is the program folder.
    void TearDown() override { OverrideAppDir(""); }
    vxtest::TempDir folder_;
};

TEST_F(BMPButtonWithoutFaces, ButtonsDrawPlainFacesAndTheScreenOpens)
{
    constexpr TControlSpec kLayout[] = {
        {ckBMPButton, "BMPButton1", "", 10, 10, 78, 25, "Close", {}},
        {ckBMPButtonbig, "BMPButtonbig1", "", 10, 40, 78, 50, "Hire\\employee", {}},
        {ckBMPButtonlong, "BMPButtonlong1", "", 10, 100, 116, 25, "Cancel", {}},
    };
    TForm form("Form_buttons", "Buttons");
    BuildControls(form, kLayout);
    form.Show();
    EXPECT_TRUE(form.isVisible());

    TBMPButtonbig* big = nullptr;
    Bind(big, form, "BMPButtonbig1");
    EXPECT_EQ(big->Picture().size(), QSize(78, 50));
    // The point (70, 40) is right of the second caption line, so the three samples show the face
    // and not the text.
    const TColor normal = PicturePixel(*big, 70, 40);
    Enter(*big);
    const TColor hover = PicturePixel(*big, 70, 40);
    QTest::mousePress(big, Qt::LeftButton, {}, QPoint(40, 12));
    const TColor pressed = PicturePixel(*big, 70, 40);
    // All three pairs are compared: without files the states must still be told apart by their
    // faces.
    EXPECT_NE(normal, hover);
    EXPECT_NE(hover, pressed);
    EXPECT_NE(normal, pressed);
    // The mouse button is still down here, so the caption is expected in blue, over both lines.
    EXPECT_GT(InkOf(*big, kBlue, QRect(0, 0, 78, 50)).count, 10);

    int clicks = 0;
    TBMPButton* close = nullptr;
    Bind(close, form, "BMPButton1");
    close->OnClick = [&] { ++clicks; };
    EXPECT_TRUE(vxtest::Click(form, "BMPButton1"));
    EXPECT_EQ(clicks, 1);
}

// A program folder whose normal face file the test writes, replaces and
// removes: every button reads its faces itself and takes the face the file
// holds when the button is made.
class BMPButtonFaceFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Only the directory is made; there is no face file until a test calls ReplaceFace.
        std::filesystem::create_directory(folder_.file("buttons"));
        OverrideAppDir(folder_.path());
    }
    void TearDown() override { OverrideAppDir(""); }

    std::string FacePath() const { return folder_.file("buttons/black.bmp"); }

    // A one-colour face the size of a TBMPButton's, written next to the
    // face file and renamed over it, as a file is replaced.
    void ReplaceFace(TColor colour)
    {
        vxtest::WriteTextFile(FacePath() + ".new", FaceBytes(colour));
        std::filesystem::rename(FacePath() + ".new", FacePath());
    }

    // The same file written anew, its length unchanged; file times are
    // coarse, so the test gives it another one.
    void OverwriteFace(TColor colour)
    {
        // Read before the write, which sets a new time.
        const auto written = std::filesystem::last_write_time(FacePath());
        // Opening with in and out together keeps the file and its length instead of truncating it,
        // and needs the file to exist already. The stream is a temporary: it is flushed and closed
        // at the end of this statement, so the time set next is not overwritten by a late write.
        std::ofstream(FacePath(), std::ios::binary | std::ios::in | std::ios::out)
            << FaceBytes(colour);
        std::filesystem::last_write_time(FacePath(), written - std::chrono::seconds(10));
    }

    // The same file written anew with its length and its time kept to the
    // nanosecond: nothing but the bytes tells it changed.
    void OverwriteFaceKeepingItsTime(TColor colour)
    {
        const auto written = std::filesystem::last_write_time(FacePath());
        std::ofstream(FacePath(), std::ios::binary | std::ios::in | std::ios::out)
            << FaceBytes(colour);
        std::filesystem::last_write_time(FacePath(), written);
    }

    // A 24-bit bitmap without compression has the same length for every colour: each row is 78 * 3
    // = 234 bytes, padded to 236. The overwriting helpers rely on this to replace the whole
    // content in place.
    static std::string FaceBytes(TColor colour)
    {
        TBitmap face(78, 25, pf24bit);
        for (int y = 0; y < face.Height(); ++y)
            for (int x = 0; x < face.Width(); ++x)
                face.SetPixelColor(x, y, colour);
        return face.SaveToBytes();
    }

    // The normal face's colour right of where a caption goes.
    static TColor NewButtonFace()
    {
        // Made anew on each call, because a button that already exists does not look at the file
        // again. It gets no caption.
        TBMPButton button(nullptr);
        return PicturePixel(button, 70, 12);
    }

    vxtest::TempDir folder_;
};

// The normal face a button draws by itself when its file is absent or cannot be read as a bitmap.
constexpr TColor kPlainNormalFace = 0xC8C8C8;

TEST_F(BMPButtonFaceFiles, EachNewButtonShowsTheFileAsItIsThen)
{
    ReplaceFace(0x2040A0);
    // Kept alive through all the steps, to show at the end that later changes of the file do not
    // reach it.
    TBMPButton first(nullptr);
    EXPECT_EQ(PicturePixel(first, 70, 12), 0x2040A0);
    EXPECT_EQ(NewButtonFace(), 0x2040A0);

    struct Step {
        const char* what;
        std::function<void()> change;
        TColor face;
    };
    // The order matters: each step works on the file the one before left. Both overwrites need an
    // existing file, and "back again" needs the removal before it. Each expected colour differs
    // from the one before, so a face remembered from an earlier step would be caught.
    const Step steps[] = {
        {"replaced by another file", [this] { ReplaceFace(0x30C060); }, 0x30C060},
        {"written over in place", [this] { OverwriteFace(0x601010); }, 0x601010},
        {"written over with its time kept", [this] { OverwriteFaceKeepingItsTime(0x10A0A0); },
         0x10A0A0},
        {"removed", [this] { std::filesystem::remove(FacePath()); }, kPlainNormalFace},
        {"back again", [this] { ReplaceFace(0x0080FF); }, 0x0080FF},
        {"damaged", [this] { vxtest::WriteTextFile(FacePath(), "BM not a bitmap"); },
         kPlainNormalFace},
    };
    for (const Step& step : steps) {
        step.change();
        EXPECT_EQ(NewButtonFace(), step.face) << step.what;
    }
    // A button keeps the face it was made with.
    EXPECT_EQ(PicturePixel(first, 70, 12), 0x2040A0);
}

// Face files copied from another system may be spelled in another letter
// case; the buttons find them as every other reader of the program folder
// does.
TEST_F(BMPButtonFaceFiles, FindsAFaceFileSpelledInAnotherCase)
{
    ReplaceFace(0x2040A0);
    // The file is renamed before its directory, because FacePath() spells the directory in lower
    // case and would no longer name it afterwards.
    std::filesystem::rename(FacePath(), folder_.file("buttons/Black.BMP"));
    std::filesystem::rename(folder_.file("buttons"), folder_.file("BUTTONS"));
    EXPECT_EQ(NewButtonFace(), 0x2040A0);
}

} // namespace
