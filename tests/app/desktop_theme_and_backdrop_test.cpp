// The desktop picture of the year, the turn window's task lines and turn
// layout through the program's screens as the turn's observer, the
// backdrop's minimise button and raise order, and the ranking holder's
// lists.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QWindow>
#include <filesystem>
#include <utility>

#include "app/forms.h"
#include "app/program_world.h"
#include "app/qt_game_ui.h"
#include "desktop/bonus_form.h"
#include "desktop/form_back.h"
#include "desktop/form_main.h"
#include "dialogs/question_dialog.h"
#include "dialogs/timed_notice.h"
#include "engine/turn/turn_driver.h"
#include "imaging/widgets/texture_panel.h"
#include "management/form_end_screen.h"
#include "model/code_sets.h"
#include "model/file_helpers.h"
#include "model/world.h"
#include "platform/bitmap.h"
#include "platform/jpeg_decoder.h"
#include "platform/screen_host.h"
#include "screens/form_lng.h"
#include "screens/initform.h"
#include "test_support.h"

namespace {

// Checks desktop windows by sending turn events through `CurrentTurnObserver()` or input events
// straight to the widgets, then reading back captions, pictures, stacking order and window states.
// The forms are built once for the whole suite, while the world is reset and a new `ui` installed
// around each test. Whatever a test does to a form therefore reaches the next one, which is why
// tests that show or minimise windows hide them and clear their state at the end.
class DesktopForms : public ::testing::Test {
protected:
    static void SetUpTestSuite() { CreateAllForms(); }
    static void TearDownTestSuite() { DestroyAllForms(); }
    void SetUp() override
    {
        World().Reset();
        InstallScreens(&ui);
    }
    // Screens are uninstalled while `ui` is still alive, because `InstallScreens` was given its
    // address. The program folder is set again here since one test points it at a temporary folder
    // that is gone once its body ends.
    void TearDown() override
    {
        InstallScreens(nullptr);
        World().Reset();
        OverrideAppDir("");
    }
    QtGameUi ui;
};

// Decodes the expected file through the program's own JPEG reader, so the comparison with the
// form's picture is pixel for pixel and no decoder difference can disturb it.
QImage ThemePicture(const std::string& file)
{
    TBitmap picture;
    LoadJpegFromFile(ResolvePathCase(AppDir() + "gfx/dtthemes/" + file), picture);
    return picture.ToImage();
}

TEST_F(DesktopForms, TheDesktopShowsThePictureOfTheYearInBothImages)
{
    // A picture stays in use until the year of the next one: 1986 still shows the 1981 file and
    // 1987 switches, 1999 shows the 1996 file and 2000 switches. Neighbouring years on both sides
    // of a change catch a boundary that is off by one.
    const struct {
        int year;
        const char* file;
    } cases[] = {{1980, "dows_1977.jpg"}, {1986, "csf_1981.jpg"},  {1987, "amg_1987.jpg"},
                 {1995, "vind_1991.jpg"}, {1999, "vind_1996.jpg"}, {2000, "vind_2000.jpg"}};
    // Starts as a null image, so the first round also fails if nothing was loaded; two null images
    // would otherwise compare equal and pass.
    QImage previous;
    for (const auto& c : cases) {
        World().Run.CurrentYear = c.year;
        CurrentTurnObserver().YearStarted(c.year);
        const QImage shown = Form_main->Image14->Picture();
        EXPECT_EQ(shown, ThemePicture(c.file)) << c.year;
        EXPECT_EQ(Form_main->Image13->Picture(), shown) << c.year;
        EXPECT_NE(shown, previous) << c.year << " shows the picture of the year before";
        previous = shown;
    }
}

TEST_F(DesktopForms, AMissingThemePictureLeavesTheDesktopPictureAsItWas)
{
    // Puts a known picture in place first. The later calls use 1987 because that year needs a
    // different file, so a load that wrongly went through would show.
    CurrentTurnObserver().YearStarted(1986); // csf_1981.jpg
    const QImage before = Form_main->Image14->Picture();
    // Without this, a null picture before and after would count as unchanged.
    ASSERT_FALSE(before.isNull());
    vxtest::TempDir emptyProgram;
    OverrideAppDir(emptyProgram.path());
    CurrentTurnObserver().YearStarted(1987); // amg_1987.jpg
    EXPECT_EQ(Form_main->Image14->Picture(), before);
    EXPECT_EQ(Form_main->Image13->Picture(), before);
    // A damaged file is refused the same way.
    std::filesystem::create_directories(emptyProgram.file("gfx/dtthemes"));
    // The path now exists but its content can't be decoded, which tests a failure in decoding
    // rather than in finding the file.
    vxtest::WriteTextFile(emptyProgram.file("gfx/dtthemes/amg_1987.jpg"), "not a picture");
    CurrentTurnObserver().YearStarted(1987); // amg_1987.jpg
    EXPECT_EQ(Form_main->Image14->Picture(), before);
}

TEST_F(DesktopForms, ThePageAreaStaysInFrontOfThePanelBelowIt)
{
    // Qt reports a child as visible only while its parent is shown, so the checks below need the
    // desktop up.
    Form_main->Show();
    for (const bool pagesShowing : {true, false}) {
        Form_main->big_panel->setVisible(pagesShowing);
        Form_main->EZTexturePanel2->setVisible(true);
        Form_main->ShowDesktopPanels();
        EXPECT_EQ(Form_main->big_panel->isVisible(), pagesShowing);
        EXPECT_TRUE(Form_main->EZTexturePanel2->isVisible());
        // Children are stacked in order: the last one is in front.
        const QObjectList& children = Form_main->children();
        // Raising a widget moves it to the end of its parent's child list, so a higher index means
        // further in front.
        const auto place = [&](QObject* child) { return children.indexOf(child); };
        if (pagesShowing)
            EXPECT_GT(place(Form_main->big_panel), place(Form_main->EZTexturePanel2));
        else
            EXPECT_EQ(place(Form_main->EZTexturePanel2), children.size() - 1);
    }
    // A panel that was hidden beforehand must stay hidden: the call arranges the panels but
    // doesn't bring this one back.
    Form_main->EZTexturePanel2->hide();
    Form_main->ShowDesktopPanels();
    EXPECT_FALSE(Form_main->EZTexturePanel2->isVisible());
    Form_main->Hide();
}

TEST_F(DesktopForms, ATurnLaysOutTheTurnWindowAndItsTimerCopiesTheTaskList)
{
    // The project sits in slot 4 while the expected line starts with 20, so a slot number shown by
    // mistake would fail.
    TProject& game = World().Projects[4];
    game.Name = "Space Game";
    game.Kind = pkGame;
    game.WorkNeeded = 2020;
    game.Team = -1;
    CurrentTurnObserver().WeekShown();
    EXPECT_EQ(Initform->Label_header->Caption(), "Turn...");
    EXPECT_EQ(Initform->width(), 745);
    // The desktop's task list has to be filled before the tick, which copies from it. The tick is
    // called directly, so the test doesn't wait for a real timer.
    RefreshDesktop();
    Initform->Timer1Timer();
    ASSERT_EQ(Initform->ListBox1->count(), 2);
    // The player reads the task, never its slot.
    EXPECT_EQ(Initform->ListBox1->item(1)->text().toStdString(), "(20) Space Game");

    // From here on the window is only filled for the saved picture; no check follows.
    World().Run.FastForward = 1;
    World().GameState.Cash = 2450000;
    CurrentTurnObserver().Date("Week 12, 1985", "18. March, 1985");
    CurrentTurnObserver().Line(TTurnLine::Status, "Calculating sales..");
    CurrentTurnObserver().Progress(30);
    Initform->Show();
    Initform->PushNewsLine("Your game Space Game is 50% done");
    Initform->PushNewsLine("A rival released Blaster 2");
    Initform->Timer1Timer();
    vxtest::RenderToPng(*Initform, "initform_turn");
    Initform->Hide();
}

TEST_F(DesktopForms, TheBackdropRaisesTheDesktopThenTheShowingScreensInTheirOrder)
{
    const TBackdropLinks& links = Form_back->Links();
    const std::vector<QWidget*> desktopOnly{Form_main};
    Form_main->Show();
    EXPECT_EQ(BackdropRaiseOrder(links), desktopOnly);

    // Shown in a different order from the one expected below, where the end screen comes right
    // after the desktop. The raise order thus can't simply follow the order of showing.
    ZEZ2UvurizInstance->Show();
    Message_box->Show();
    form_end_screen->Show();
    EXPECT_EQ(BackdropRaiseOrder(links),
              (std::vector<QWidget*>{Form_main, form_end_screen, ZEZ2UvurizInstance, Message_box}));

    // Either option box, or a minimised desktop, leaves everything as it is.
    for (TdxCheckbox* box : {Form_lng->CHK_windowed, Form_lng->chk_background}) {
        box->SetChecked(true);
        EXPECT_TRUE(BackdropRaiseOrder(links).empty()) << box->objectName().toStdString();
        // Unticked again so that the other box, and then the minimised desktop, is tested as the
        // sole cause of an empty order.
        box->SetChecked(false);
    }
    Form_main->showMinimized();
    EXPECT_TRUE(BackdropRaiseOrder(links).empty());
    for (QWidget* window : std::initializer_list<QWidget*>{Form_main, ZEZ2UvurizInstance,
                                                           Message_box, form_end_screen})
        window->hide();
    // Hiding a window doesn't clear its minimised state, which would otherwise carry over to the
    // next test.
    Form_main->setWindowState(Qt::WindowNoState);
}

TEST_F(DesktopForms, TheBackdropsMinimiseButtonMinimisesTheWholeGame)
{
    Form_back->resize(1280, 800);
    Form_back->Show();
    Form_main->Show();
    // 1280 wide, less the 15 of the button and a margin of 4, gives x = 1261.
    EXPECT_EQ(Form_back->dxToolButton1->geometry(), QRect(1261, 4, 15, 15)); // top right
    vxtest::RenderToPng(*Form_back, "form_back");
    // Its glyph is light on the black backdrop, so a player can find it.
    const QImage shot = Form_back->grab().toImage();
    // The loops cover exactly the button's 15 by 15 square, x 1261 to 1275 and y 4 to 18, so white
    // elsewhere on the backdrop doesn't count.
    int glyphPixels = 0;
    for (int y = 4; y < 19; ++y)
        for (int x = 1261; x < 1276; ++x)
            glyphPixels += shot.pixelColor(x, y) == QColor(255, 255, 255) ? 1 : 0;
    EXPECT_GT(glyphPixels, 5);
    const QPointF middle(7, 7);
    QMouseEvent press(QEvent::MouseButtonPress, middle,
                      Form_back->dxToolButton1->mapToGlobal(middle), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, middle,
                        Form_back->dxToolButton1->mapToGlobal(middle), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(Form_back->dxToolButton1, &press);
    EXPECT_FALSE(Form_main->isMinimized()); // it acts when the button comes up
    QApplication::sendEvent(Form_back->dxToolButton1, &release);
    EXPECT_TRUE(Form_main->isMinimized());
    EXPECT_TRUE(Form_back->isMinimized());
    for (TForm* window : std::initializer_list<TForm*>{Form_main, Form_back}) {
        window->setWindowState(Qt::WindowNoState);
        window->hide();
    }
}

// A click on the backdrop's minimise mark, pressed and let go over it.
void ClickTheMinimiseMark()
{
    QWidget& mark = *Form_back->dxToolButton1;
    const QPointF middle(7, 7);
    // Qt reports the buttons still held after the event: the left one on a press, none on its
    // release.
    for (const auto& [type, buttons] : {std::pair{QEvent::MouseButtonPress, Qt::LeftButton},
                                        std::pair{QEvent::MouseButtonRelease, Qt::NoButton}}) {
        QMouseEvent event(type, middle, mark.mapToGlobal(middle), Qt::LeftButton, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(&mark, &event);
    }
}

// The window system gives one minimised window back, as its task bar or
// window list does: it changes the state of the window, then tells it.
void RestoreAsTheWindowSystemDoes(QWidget& window)
{
    // The window handle exists only once the widget has been shown, so callers must show the
    // window first.
    QWindow& handle = *window.windowHandle();
    // Read before the change, because the event has to carry the old state.
    const Qt::WindowStates before = handle.windowStates();
    handle.setWindowStates(Qt::WindowNoState);
    QWindowStateChangeEvent change(before);
    // Sent to the `QWindow` rather than the widget, so it takes the same way in as a change
    // reported by the platform.
    QApplication::sendEvent(&handle, &change);
}

// Whichever window of the minimised game the window system gives back, the
// whole game comes back with it: the desktop and the backdrop behind it.
TEST_F(DesktopForms, RestoringOneWindowOfTheMinimisedGameBringsTheWholeGameBack)
{
    for (TForm* restored : std::initializer_list<TForm*>{Form_main, Form_back}) {
        SCOPED_TRACE(restored->Name());
        Form_back->Show();
        Form_main->Show();
        ClickTheMinimiseMark();
        // If minimising had failed, the checks after the restore would pass without proving
        // anything.
        ASSERT_TRUE(Form_main->isMinimized());
        ASSERT_TRUE(Form_back->isMinimized());
        RestoreAsTheWindowSystemDoes(*restored);
        EXPECT_FALSE(Form_main->isMinimized());
        EXPECT_FALSE(Form_back->isMinimized());
        // Both windows go back to normal and hidden, so the second round starts like the first.
        for (TForm* window : std::initializer_list<TForm*>{Form_main, Form_back}) {
            window->setWindowState(Qt::WindowNoState);
            window->hide();
        }
    }
}

TEST_F(DesktopForms, TheRankingHolderKeepsItsFiveListsWithTheirLineCounts)
{
    // Nothing is written to the lists here, so they must already have their full length, and one
    // line too many fails just as one too few does.
    const struct {
        TMemo* memo;
        int lines;
    } cases[] = {{BonusForm->Top25Memo, 25},
                 {BonusForm->Top10All_memo, 63},
                 {BonusForm->GenreBest_memo, 80},
                 {BonusForm->Yearbest_memo, 252},
                 {BonusForm->Platformbest_memo, 441}};
    for (const auto& c : cases)
        EXPECT_EQ(c.memo->Lines().Count(), c.lines) << c.memo->objectName().toStdString();
}

} // namespace
