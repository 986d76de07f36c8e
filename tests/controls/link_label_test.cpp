// Link labels switch looks on pointer entry and exit; the build label shows
// the program's version.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QRegularExpression>

#include "controls/widgets/build_label.h"
#include "controls/widgets/url_label.h"
#include "controls/widgets/url_transparant_label.h"
#include "model/file_helpers.h"
#include "platform/form.h"
#include "platform/text_codec.h"
#include "support/screen_driver.h"

namespace {

// sendEvent runs the handlers before it returns, so a caller can read the new look on the next
// line. The event is built by hand, so the real position of the mouse plays no part. The three
// equal points are the position in the widget, in its window and on the screen.
void LabelEnter(QWidget& widget)
{
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(&widget, &enter);
}

// A leave event carries no position, so a plain QEvent with the Leave type is enough.
void LabelLeave(QWidget& widget)
{
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&widget, &leave);
}

TEST(URLtransparantLabel, StartsBlueAndTurnsRedWhileThePointerIsOver)
{
    TURLtransparantLabel label(nullptr);
    EXPECT_EQ(label.ColorOnenter(), clRed);
    EXPECT_EQ(label.ColorOnExit(), clBlue);
    EXPECT_EQ(label.FontColor(), clBlue);
    int entered = 0, left = 0;
    label.OnMouseEnter = [&] { ++entered; };
    label.OnMouseLeave = [&] { ++left; };

    LabelEnter(label);
    EXPECT_EQ(label.FontColor(), clRed);
    // Nothing has called SetLinkUnderline here, so entry changes the colour alone: the link
    // underline is off by default.
    EXPECT_FALSE(label.font().underline());
    LabelLeave(label);
    EXPECT_EQ(label.FontColor(), clBlue);
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(left, 1);
}

// Pixels of the label close to a pure colour, and the widest run of them in
// one row (an underline spans the text).
struct TLabelInk {
    // Matching pixels over the whole picture, in whatever row they lie.
    int count = 0;
    // The longest unbroken run of matching pixels found in a single row.
    int widestRow = 0;
};

// Renders the label with grab, which works without showing it, and scans the picture row by row.
// Text gives many short runs and an underline gives one long run, so the two numbers together tell
// the looks apart.
TLabelInk InkNear(QWidget& label, QColor color)
{
    const QImage shot = label.grab().toImage();
    TLabelInk ink;
    for (int y = 0; y < shot.height(); ++y) {
        // The run starts again on each row, so ink at the right end of one row is not joined to
        // ink at the left end of the next.
        int run = 0;
        for (int x = 0; x < shot.width(); ++x) {
            const QColor pixel = shot.pixelColor(x, y);
            // Each channel may differ by up to 59, which lets in slightly blended edge pixels. For
            // blue (0, 0, 255) a pixel of (50, 50, 255) counts and one of (60, 0, 255) does not.
            const bool near = std::abs(pixel.red() - color.red()) < 60 &&
                              std::abs(pixel.green() - color.green()) < 60 &&
                              std::abs(pixel.blue() - color.blue()) < 60;
            // A miss sets the run back to 0: three hits, a miss and a hit give 1, 2, 3, 0, 1, and
            // the widest run stays 3.
            run = near ? run + 1 : 0;
            ink.count += near;
            ink.widestRow = std::max(ink.widestRow, run);
        }
    }
    return ink;
}

TEST(URLtransparantLabel, TextPixelsInEachLook)
{
    TURLtransparantLabel label(nullptr);
    // The size is fixed before any grab because the run limits of 40 and 20 below are pixels
    // within these 100 columns.
    label.resize(100, 18);
    label.SetCaption("Next Week");
    label.SetLinkUnderline(true);
    const QColor red(255, 0, 0), blue(0, 0, 255);
    // Measured before the pointer enters, so this is the exit look: blue text without the
    // underline, although the link underline is already switched on.
    const TLabelInk out = InkNear(label, blue);
    EXPECT_GT(out.count, 20);
    EXPECT_EQ(InkNear(label, red).count, 0);
    LabelEnter(label);
    const TLabelInk over = InkNear(label, red);
    EXPECT_GT(over.count, out.count); // the text plus its underline
    EXPECT_GT(over.widestRow, 40);    // the underline runs under the whole text
    // Without the underline only letter strokes are left, and none of them is 20 pixels wide.
    EXPECT_LT(out.widestRow, 20);
    EXPECT_EQ(InkNear(label, blue).count, 0);
}

// Entry adds an underline only when the link underline is on. Exit removes the underline whatever
// its source, instead of putting back the font the label had before entry.
TEST(URLtransparantLabel, UnderlineOnlyWhileOverAndAStoredOneIsLostOnExit)
{
    TURLtransparantLabel label(nullptr);
    label.SetLinkUnderline(true);
    LabelEnter(label);
    EXPECT_TRUE(label.font().underline());
    LabelLeave(label);
    EXPECT_FALSE(label.font().underline());

    // This label keeps the link underline off and gets its underline from its own font.
    TURLtransparantLabel stored(nullptr);
    QFont font = stored.font();
    font.setUnderline(true);
    stored.setFont(font);
    LabelEnter(stored);
    EXPECT_TRUE(stored.font().underline()); // never left yet: the stored font
    LabelLeave(stored);
    EXPECT_FALSE(stored.font().underline());
    // The exit has already taken the underline out of the font and the link underline is off, so a
    // second entry has nothing to show.
    LabelEnter(stored);
    EXPECT_FALSE(stored.font().underline());
}

TEST(URLtransparantLabel, ColoursWrittenWhileOverTakeEffectAsTheirRulesSay)
{
    TURLtransparantLabel label(nullptr);
    LabelEnter(label);
    // Writing the entry colour only stores it, while writing the exit colour also repaints the
    // font. The pointer stays over the label through both writes so that the difference shows.
    label.SetColorOnenter(clYellow);
    EXPECT_EQ(label.FontColor(), clRed); // only at the next entry
    label.SetColorOnExit(clAqua);
    EXPECT_EQ(label.FontColor(), clAqua); // at once, even while over
    LabelLeave(label);
    EXPECT_EQ(label.FontColor(), clAqua);
    LabelEnter(label);
    EXPECT_EQ(label.FontColor(), clYellow);
}

TEST(URLtransparantLabel, LooksSwitchAlsoWhileDisabled)
{
    TURLtransparantLabel label(nullptr);
    label.setEnabled(false);
    // Disabling stops clicks, as the click test shows, but enter and leave still reach the label
    // and switch its colours.
    LabelEnter(label);
    EXPECT_EQ(label.FontColor(), clRed);
    LabelLeave(label);
    EXPECT_EQ(label.FontColor(), clBlue);
}

TEST(URLtransparantLabel, URLBecomesTheHintButNotTheOtherWay)
{
    TURLtransparantLabel label(nullptr);
    label.setToolTip("old hint");
    // Writing the URL overwrites the hint set just before it. The link runs one way: the later
    // hint leaves the URL as it was.
    label.SetURL("https://vexmora.example/");
    EXPECT_EQ(FromQt(label.toolTip()), "https://vexmora.example/");
    label.setToolTip("new hint");
    EXPECT_EQ(label.URL(), "https://vexmora.example/");
}

TEST(URLtransparantLabel, ClickOnTheScreenFiresOnceAndNotWhileDisabled)
{
    constexpr TControlSpec kLayout[] = {
        {ckURLtransparantLabel, "lbl_next_week", "", 10, 10, 100, 16, "Next Week", {}},
    };
    TForm form("Form_links", "Links");
    BuildControls(form, kLayout);
    TURLtransparantLabel* label = nullptr;
    // Bind finds the control by name, so this string must match the name in the layout row.
    Bind(label, form, "lbl_next_week");
    EXPECT_EQ(label->Caption(), "Next Week");
    int clicks = 0;
    label->OnClick = [&] { ++clicks; };
    form.Show();
    EXPECT_TRUE(vxtest::Click(form, "lbl_next_week"));
    EXPECT_EQ(clicks, 1);
    label->setEnabled(false);
    // The events go straight to the label here, so it is the disabled label itself that has to
    // ignore them. The point (5, 5) lies inside its 100 by 16 area, and the release reports no
    // button still held.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(label, &press);
    QApplication::sendEvent(label, &release);
    EXPECT_EQ(clicks, 1);
}

// The saved border style is shared by the whole class and outlives each label. It is reset before
// and after each test so that neither the order of the tests nor a label used elsewhere can change
// a result.
class URLLabelTest : public ::testing::Test {
protected:
    void SetUp() override { TURLLabel::ResetSavedBorderStyle(); }
    void TearDown() override { TURLLabel::ResetSavedBorderStyle(); }
};

TEST_F(URLLabelTest, NeverWrittenBorderGivesNoBorderOnExit)
{
    TURLLabel label(nullptr);
    // Setting a label's own style does not by itself fill the class-wide saved style, so the exit
    // below finds nothing saved and removes the border.
    label.SetBorderStyle(sbsSunken);
    LabelEnter(label);
    EXPECT_EQ(label.BorderStyle(), sbsSunken); // LinkBorderstyle off: no single border
    LabelLeave(label);
    EXPECT_EQ(label.BorderStyle(), sbsNone);
    EXPECT_EQ(label.frameShape(), QFrame::NoFrame);
}

TEST_F(URLLabelTest, SingleBorderWhileOverAndTheClassWideSavedStyleOnExit)
{
    TURLLabel first(nullptr);
    TURLLabel second(nullptr);
    // Each label gets its style first and its link border second. The saved style is then the
    // sunken one of the second label, not the empty one of the first.
    first.SetBorderStyle(sbsNone);
    first.SetLinkBorderstyle(true);
    second.SetBorderStyle(sbsSunken);
    second.SetLinkBorderstyle(true);
    EXPECT_EQ(TURLLabel::SavedBorderStyle(), sbsSunken);

    LabelEnter(first);
    EXPECT_EQ(first.BorderStyle(), sbsSingle);
    EXPECT_EQ(first.frameShape(), QFrame::Box);
    LabelLeave(first);
    // The second label's style, written last, is the one restored.
    EXPECT_EQ(first.BorderStyle(), sbsSunken);
    // frameShape shows that the style also reaches the Qt frame: single gives Box, sunken gives
    // Panel and none gives NoFrame.
    EXPECT_EQ(first.frameShape(), QFrame::Panel);
}

TEST(BuildLabel, ShowsTheWordAndTheProgramVersionInBlue)
{
    TBuildLabel label(nullptr);
    EXPECT_EQ(label.TextCaption2(), "Build");
    EXPECT_EQ(label.Caption(), "Build " + ExeVersionText());
    EXPECT_TRUE(QRegularExpression("^Build \\d+\\.\\d+\\.\\d+\\.\\d+$")
                    .match(ToQt(label.Caption()))
                    .hasMatch());
    EXPECT_EQ(label.palette().color(QPalette::WindowText), QColor(0, 0, 255));

    // The setter only stores the word. The caption is put together in Loaded, so a change made
    // later needs another call of Loaded to show.
    label.SetTextCaption2("Version");
    EXPECT_EQ(label.Caption(), "Build " + ExeVersionText()); // only at Loaded
    label.Loaded();
    EXPECT_EQ(label.Caption(), "Version " + ExeVersionText());
}

TEST(BuildLabel, LayoutRowsCaptionIsReplacedByTheVersion)
{
    constexpr TControlSpec kLayout[] = {
        {ckBuildLabel, "BuildLabel1", "", 10, 10, 120, 16, "Buildnumber", {}},
    };
    QWidget form;
    BuildControls(form, kLayout);
    TBuildLabel* label = nullptr;
    Bind(label, form, "BuildLabel1");
    EXPECT_EQ(label->Caption(), "Build " + ExeVersionText());
}

} // namespace
