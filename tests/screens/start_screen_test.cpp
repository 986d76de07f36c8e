// The start screen driven as a player drives it: the names file and the
// best score it reads, the previews of the new-game panel for the level,
// year and building choices, the locations per year, the credits, the
// ignored close command, and what Start, Cancel, Load and Exit do.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QImage>
#include <QRegularExpression>
#include <QSpontaneKeyEvent>
#include <QTcpServer>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "controls/widgets/build_label.h"
#include "controls/widgets/dx_check_box.h"
#include "controls/widgets/dx_container.h"
#include "controls/widgets/tr_check_box.h"
#include "engine/active_player/scripted_player.h"
#include "imaging/dib/dib_image_list.h"
#include "imaging/widgets/dib_image_control.h"
#include "imaging/widgets/dib_magnifier.h"
#include "imaging/widgets/texture_panel.h"
#include "kxcontrols/widgets/kx_spin_edit.h"
#include "model/file_helpers.h"
#include "model/world.h"
#include "platform/controls/edit.h"
#include "platform/controls/track_bar.h"
#include "platform/text_codec.h"
#include "platform/timer.h"
#include "screens/form_vx2_starter.h"
#include "screens/update_check_panel.h"
#include "support/screen_driver.h"
#include "test_support.h"

namespace {

using vxtest::Check;
using vxtest::Choose;
using vxtest::Click;
using vxtest::Type;

// Packs the label's text colour with red in the lowest byte, green in the second and blue in the
// third. The colours expected in these tests are greys such as 0x808080, which read the same in
// either byte order; a coloured value would have to be written blue first.
TColor FontColor(const QWidget& label)
{
    const QColor color = label.palette().color(QPalette::WindowText);
    return static_cast<TColor>(color.red()) | static_cast<TColor>(color.green()) << 8 |
           static_cast<TColor>(color.blue()) << 16;
}

// The screen's own colour, where nothing is drawn over it.
const QColor ScreenColour(0x0A, 0x10, 0x20);

// Mean difference per channel of two pictures of one size.
double MeanDifference(const QImage& a, const QImage& b)
{
    // Both pictures are brought to one format without transparency, so an alpha channel in either
    // of them cannot change the colours compared.
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    // The loops take their limits from the first picture and read the second at the same places,
    // so the second must be at least as large.
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col) {
            const QColor p = x.pixelColor(col, row), q = y.pixelColor(col, row);
            sum += std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) +
                   std::abs(p.blue() - q.blue());
        }
    // Three channels per pixel are averaged: two pictures that differ by 30 in red alone give 10.
    // An empty picture would divide zero by zero, so the size must not be zero.
    return sum / (3.0 * x.width() * x.height());
}

// Largest difference of one channel between two pictures of one size.
int LargestDifference(const QImage& a, const QImage& b)
{
    // Starts at zero, which is also the result for pictures of equal colours. One stray pixel is
    // enough to raise it, so a result of 0 is a much stricter statement than a small mean. Alpha
    // is not compared.
    int largest = 0;
    for (int row = 0; row < a.height(); ++row)
        for (int col = 0; col < a.width(); ++col) {
            const QColor p = a.pixelColor(col, row), q = b.pixelColor(col, row);
            largest = std::max({largest, std::abs(p.red() - q.red()),
                                std::abs(p.green() - q.green()), std::abs(p.blue() - q.blue())});
        }
    return largest;
}

// The part of the screen's picture that a control covers.
QImage PartOf(const QImage& shot, QWidget& screen, const QWidget& control)
{
    // mapTo walks up through the parents, so the control may lie inside a panel rather than
    // directly on the screen. The rectangle is in widget units and the copy in image pixels; the
    // two agree at a device pixel ratio of 1.
    return shot.copy(QRect(control.mapTo(&screen, QPoint(0, 0)), control.size()));
}

// Gives each test a new world, an empty folder of its own that stands in for the program's folder,
// and a scripted player that records notices and opened web pages in place of the real interface.
// A test first writes the files it needs into that folder and then calls Open or OpenPanel.
class StartScreen : public ::testing::Test {
protected:
    // Declared first so that it is destroyed last: the screen is built on this world and must be
    // gone before it. The initializer runs before SetUp, so the world is created while the real
    // program folder is still in force.
    std::unique_ptr<TWorld> ownedWorld_ = TWorld::Create();
    // Bound to the object above, so it has to stay below it: members are initialized in the order
    // of their declaration.
    TWorld& world = *ownedWorld_;

    void SetUp() override
    {
        // Read before the override below, because the picture helpers still need the real folder
        // after it.
        programDir_ = AppDir();
        OverrideAppDir(dir.path());
        InstallGameUi(&ui);
    }
    void TearDown() override
    {
        // The screen goes first, while the scripted player and the temporary folder it was opened
        // with are still in place.
        form.reset();
        InstallGameUi(nullptr);
        OverrideAppDir("");
    }

    // Creates the screen and shows it, as the desktop's start timer does.
    TForm_VX2Starter& Open()
    {
        // The new screen is constructed before the assignment destroys the previous one, so for a
        // moment both exist. References obtained from an earlier call are dangling afterwards; a
        // test that calls this in a loop must fetch the screen again in each pass.
        form = std::make_unique<TForm_VX2Starter>(world);
        form->Show();
        return *form;
    }

    // Opens the new-game panel with "Start".
    TForm_VX2Starter& OpenPanel()
    {
        TForm_VX2Starter& screen = Open();
        // An ASSERT macro returns without a value and so cannot be used in a function that returns
        // a reference. A failed click is recorded here and the test runs on.
        EXPECT_TRUE(Click(screen, "BMPButton3"));
        return screen;
    }

    // The program folder's pictures and button faces, seen from the test's
    // own folder.
    void LinkProgramPictures()
    {
        // The saved folder and the name are joined without a separator, so the folder's text has
        // to end in one. Creating a link that already exists throws, so a test can call this once.
        for (const char* folder : {"gfx", "buttons"})
            std::filesystem::create_directory_symlink(programDir_ + folder, dir.file(folder));
    }

    // A picture of the program's folder, as the test reads it itself.
    QImage ProgramPicture(const std::string& file) const
    {
        // Read from the real folder, so it works without the links. A file that cannot be read
        // gives a null picture, which the caller has to check for.
        return QImage(QString::fromStdString(programDir_ + file));
    }

    vxtest::TempDir dir;
    TScriptedPlayer ui;
    // Holds one screen at a time and is null until Open is called. Tests that want no screen
    // between two cases reset it themselves.
    std::unique_ptr<TForm_VX2Starter> form;

private:
    std::string programDir_;
};

// A missing file brings the default names and a ticked tutor box, while a present file brings its
// own lines and an unticked box. A file with one line leaves the company name empty instead of
// falling back to the default, and a plain line feed ends a line as well as CR LF does.
TEST_F(StartScreen, NamesFileFillsTheNamesOrTicksTheTutorThePlayerCanChange)
{
    struct Case {
        const char* what;
        const char* file; // nullptr: no names file
        bool tutor;
        const char* player;
        const char* company;
    };
    const Case cases[] = {
        {"first run", nullptr, true, "Player", "My Company"},
        {"names kept", "Ada\r\nAda Soft\r\n", false, "Ada", "Ada Soft"},
        {"one line", "Solo\n", false, "Solo", ""},
    };
    for (const Case& c : cases) {
        // Clears what the case before left behind; removing a file that does not exist is no
        // error. The file has to be in its final state before the screen is opened below.
        std::filesystem::remove(dir.file("Namstart.txt"));
        if (c.file)
            vxtest::WriteTextFile(dir.file("Namstart.txt"), c.file);
        TForm_VX2Starter& screen = OpenPanel();
        EXPECT_EQ(screen.DXchk_tutor->Checked(), c.tutor) << c.what;
        EXPECT_EQ(screen.Edit2->Text(), c.player) << c.what;
        EXPECT_EQ(screen.Edit1->Text(), c.company) << c.what;
        // The player sees the box and can ask for the tutor, or not, on any
        // run.
        EXPECT_TRUE(screen.DXchk_tutor->isVisible()) << c.what;
        // Sets the opposite of the state found, so the first case unticks the box and the others
        // tick it.
        EXPECT_TRUE(Check(screen, "DXchk_tutor", !c.tutor)) << c.what;
        EXPECT_EQ(screen.DXchk_tutor->Checked(), !c.tutor) << c.what;
    }
}

// Each digit is stored as a byte of its value plus 246: 247, 248, 246 read as 1, 2, 0, and 255,
// 246 as 90. Blanks and line breaks around the digits are skipped, and both a missing file and one
// with other characters show 0.
TEST_F(StartScreen, BestScoreOfTheScoreFile)
{
    struct Case {
        const char* what;
        std::string bytes; // empty: no file
        const char* shown;
    };
    const Case cases[] = {
        {"no file", "", "0"},
        {"120", std::string{char(247), char(248), char(246)}, "120"},
        {"with blanks and a line break", std::string{' ', char(255), char(246), '\r', '\n'}, "90"},
        {"damaged", "12x", "0"},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(dir.file("hs.tmp"));
        // An empty string means that no file is written at all, so the case of a file that exists
        // but is empty is not covered here.
        if (!c.bytes.empty())
            vxtest::WriteTextFile(dir.file("hs.tmp"), c.bytes);
        EXPECT_EQ(Open().Label12->Caption(), c.shown) << c.what;
    }
}

// No button is clicked here. The panel is still hidden, yet its previews already hold their
// values, so they must be worked out when the screen is created or shown and not when the panel
// opens.
TEST_F(StartScreen, FirstShowingPreviewsLevelTwoIn1980)
{
    TForm_VX2Starter& screen = Open();
    EXPECT_EQ(screen.TrackBar2->Position(), 2);
    EXPECT_EQ(screen.TrackBar1->Position(), 2);
    EXPECT_EQ(screen.Label8->Caption(), "Normal");
    // The starting figure for the other tests: 21 points at level 2 in 1980 with no box ticked.
    // The board box takes 3 from it, and Chkbox_settings4 adds 5.
    EXPECT_EQ(screen.StartupPoints, 21);
    EXPECT_EQ(screen.LBL_level->Caption(), "Medium");
    EXPECT_EQ(screen.lbl_money->Caption(), "Start cash:2,000,000");
    EXPECT_EQ(screen.Label25->Caption(), "Your company will start with a loan of : $0");
    EXPECT_FALSE(screen.Chkbox_settings5->Checked());
    EXPECT_TRUE(screen.Timer1->Enabled());
    EXPECT_EQ(screen.Timer1->Interval(), 100);
    EXPECT_FALSE(screen.EZTexturePanel1->isVisible());
}

// Each case opens a new screen, so its figures count from the first showing and not from the case
// before. The points decide the level word: 30 and 31 read Easy, 21 Medium, 18 Hard and 12
// Extreme.
TEST_F(StartScreen, ChoicesOnThePanelDriveThePreviews)
{
    struct Case {
        const char* what;
        int gameLevel;
        // Clicked in this order. Going to 1995 and back to 1980 is not the same as staying in
        // 1980: the return ticks the board box, which is clear at the first showing, and so costs
        // 3 points.
        std::vector<const char*> yearsClicked;
        std::vector<const char*> buildings;
        // Expected position of TrackBar1, which the test does not move itself. It runs against the
        // game level: level 1 gives 3, level 2 gives 2 and level 3 gives 1.
        int companyValue;
        bool board;
        int points;
        const char* level;
        const char* cash;
        // Plain digits without separators, unlike the cash text. All five buildings cost 8600000
        // and the last two of them 2300000, so the first three make up 6300000 of the loan, and
        // all 10 extra points as well.
        const char* loan;
    };
    const Case cases[] = {
        {"beginner in 1980", 1, {}, {}, 3, false, 30, "Easy", "Start cash:3,000,000", "0"},
        {"experienced in 1995",
         3,
         {"Label24"},
         {},
         1,
         false,
         12,
         "Extreme",
         "Start cash:2,000,000",
         "0"},
        {"back from 1995 to 1980",
         2,
         {"Label24", "Label21"},
         {},
         2,
         true,
         18,
         "Hard",
         "Start cash:2,000,000",
         "0"},
        {"1985 start", 2, {"Label22"}, {}, 2, false, 21, "Medium", "Start cash:2,500,000", "0"},
        {"all five buildings",
         2,
         {},
         {"Chkbox_settings2", "Chkbox_settings3", "Chkbox_settings4", "Chkbox_settings6",
          "chkbox_settings7"},
         2,
         false,
         31,
         "Easy",
         "Start cash:2,000,000",
         "8600000"},
        {"centre and peripherals earn nothing",
         2,
         {},
         {"Chkbox_settings6", "chkbox_settings7"},
         2,
         false,
         21,
         "Medium",
         "Start cash:2,000,000",
         "2300000"},
    };
    for (const Case& c : cases) {
        TForm_VX2Starter& screen = OpenPanel();
        // The position is set in code, not by a mouse drag, so the checks below also rely on the
        // track bar reporting such a change to the screen.
        screen.TrackBar2->SetPosition(c.gameLevel);
        for (const char* year : c.yearsClicked)
            ASSERT_TRUE(Click(screen, year)) << c.what;
        for (const char* box : c.buildings)
            ASSERT_TRUE(Check(screen, box, true)) << c.what;
        EXPECT_EQ(screen.TrackBar1->Position(), c.companyValue) << c.what;
        EXPECT_EQ(screen.Chkbox_settings5->Checked(), c.board) << c.what;
        EXPECT_EQ(screen.StartupPoints, c.points) << c.what;
        EXPECT_EQ(screen.LBL_level->Caption(), c.level) << c.what;
        EXPECT_EQ(screen.lbl_money->Caption(), c.cash) << c.what;
        EXPECT_EQ(screen.Label25->Caption(),
                  std::string("Your company will start with a loan of : $") + c.loan)
            << c.what;
    }
}

TEST_F(StartScreen, GameLevelWordsFollowTheTrackBar)
{
    TForm_VX2Starter& screen = OpenPanel();
    struct Case {
        int level;
        const char* word;
        const char* firstLine;
    };
    // Level 2 is tried last because the screen already opens at it: only coming back from another
    // level shows that its words are written again.
    const Case cases[] = {
        {1, "Beginner", "Cheap Buildings"},
        {3, "Experinced", "Expensive Buildings"},
        {2, "Normal", "Standard building prices"},
    };
    for (const Case& c : cases) {
        screen.TrackBar2->SetPosition(c.level);
        EXPECT_EQ(screen.Label8->Caption(), c.word);
        // Compares as many characters as the expected line has, so whatever text follows in the
        // label is left open.
        EXPECT_EQ(screen.Label10->Caption().substr(0, std::string(c.firstLine).size()),
                  c.firstLine);
    }
}

TEST_F(StartScreen, BoardBoxIsOfferedOnlyIn1980AndCountsThreePoints)
{
    TForm_VX2Starter& screen = OpenPanel();
    ASSERT_TRUE(Click(screen, "Label24"));
    // Leaving 1980 both clears and disables the box, so its 3 points cannot stay in the sum for a
    // year that does not offer it.
    EXPECT_FALSE(screen.Chkbox_settings5->Checked());
    EXPECT_FALSE(screen.Chkbox_settings5->isEnabled());
    ASSERT_TRUE(Click(screen, "Label21"));
    EXPECT_TRUE(screen.Chkbox_settings5->Checked());
    EXPECT_TRUE(screen.Chkbox_settings5->isEnabled());
    // 21 points less 3 for the board box, which the return to 1980 has ticked by itself.
    EXPECT_EQ(screen.StartupPoints, 18);
    // Unticking the box gives the points back. The box is hidden on the
    // screen, so no player unticks it: it is cleared and the settings
    // boxes' shared handler run.
    screen.Chkbox_settings5->SetChecked(false);
    screen.Chkbox_settings5Click();
    EXPECT_EQ(screen.StartupPoints, 21);
}

TEST_F(StartScreen, YearLabelsShowTheChosenYear)
{
    TForm_VX2Starter& screen = OpenPanel();
    ASSERT_TRUE(Click(screen, "Label23"));
    EXPECT_EQ(static_cast<int>(screen.KxSpinEdit1->Value()), 1990);
    // Looks at all the labels, not just the clicked one, so a highlight left on the year chosen
    // before would be found too. Index 2 is the place of 1990.
    for (size_t i = 0; i < screen.YearLabels.size(); ++i) {
        const bool chosen = i == 2;
        EXPECT_EQ(FontColor(*screen.YearLabels[i]), chosen ? 0xFFFFFFu : 0x808080u) << i;
        EXPECT_EQ(screen.YearLabels[i]->font().bold(), chosen) << i;
        EXPECT_EQ(screen.YearLabels[i]->font().underline(), chosen) << i;
    }
}

// With the header line taken off, 1980 and 1985 offer seven locations, 1990 and 1995 nine. The
// last case goes back from the long list to the short one, which shows that the list is rebuilt
// and not just added to.
TEST_F(StartScreen, LocationsOfTheStartYear)
{
    TForm_VX2Starter& screen = OpenPanel();
    struct Case {
        const char* yearLabel;
        int items; // the header line and the locations
    };
    const Case cases[] = {{"Label22", 8}, {"Label23", 10}, {"Label24", 10}, {"Label21", 8}};
    for (const Case& c : cases) {
        ASSERT_TRUE(Click(screen, c.yearLabel));
        EXPECT_EQ(screen.ComboBox1->Items().Count(), c.items) << c.yearLabel;
        // Index 0 is the header line, which stands for no location chosen.
        EXPECT_EQ(screen.ComboBox1->ItemIndex(), 0) << c.yearLabel;
        EXPECT_EQ(screen.ComboBox1->Items().Strings(0), "Location     Tax (VAT)");
    }
    ASSERT_TRUE(Click(screen, "Label24"));
    // Index 9 is the last entry of the long list; the short list ends at index 7.
    EXPECT_EQ(screen.ComboBox1->Items().Strings(9), "Russia       24% (10%)");
}

// A location the player chose stays chosen when the start year changes and
// when the panel is opened again; one the new year does not offer gives
// way to the header line, and the player is told why.
TEST_F(StartScreen, TheChosenLocationOutlivesAChangeOfYear)
{
    TForm_VX2Starter& screen = OpenPanel();
    // -1 means that no start was handed over. It cannot be mistaken for the header line's index 0.
    int32_t startedAt = -1;
    // Returning false tells the screen that no game began, so it stays open for the cases that
    // follow.
    screen.OnStartNewGame = [&](const TNewGameSettings& chosen, bool) {
        startedAt = chosen.Location;
        return false;
    };
    struct Case {
        const char* chosenIn;
        const char* location;
        // The control clicked after the choice: a year label, or BMPButton3, which opens the panel
        // again.
        const char* then;
        // Expected index in the list afterwards. E. Europe and Russia stand at 8 and 9, just past
        // the end of the eight-line list, so they are the ones lost on going back to 1985 or 1980;
        // UK at 6 and Japan at 2 are in both lists.
        int kept;
        const char* notice;
    };
    const Case cases[] = {
        {"Label21", "UK           25% (17%)", "Label24", 6, nullptr},
        {"Label23", "Japan/asia   30% (5%)", "Label22", 2, nullptr},
        {"Label24", "Russia       24% (10%)", "Label23", 9, nullptr},
        {"Label24", "E. Europe    18% (5%)", "BMPButton3", 8, nullptr},
        {"Label24", "Russia       24% (10%)", "Label22", 0,
         "Start location: Russia can be chosen from 1990 on. Choose another start location"},
        {"Label23", "E. Europe    18% (5%)", "Label21", 0,
         "Start location: E. Europe can be chosen from 1990 on. Choose another start location"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.location) + " then " + c.then);
        // One screen and one scripted player serve all the cases, so notices add up and only the
        // increase counts. A start without a location, at the end of a case, adds a notice of its
        // own, which is why the count is taken anew here.
        const int notices = ui.Count("ShowNotice");
        ASSERT_TRUE(Click(screen, c.chosenIn));
        ASSERT_TRUE(Choose(screen, "ComboBox1", c.location));
        ASSERT_TRUE(Click(screen, c.then));
        EXPECT_EQ(screen.ComboBox1->ItemIndex(), c.kept);
        if (c.notice) {
            ASSERT_EQ(ui.Count("ShowNotice"), notices + 1);
            // The notice's caption and text are joined with a colon to match the single string of
            // the table.
            EXPECT_EQ(ui.Events().back().caption + ": " + ui.Events().back().text, c.notice);
        } else {
            EXPECT_EQ(ui.Count("ShowNotice"), notices);
        }
        ASSERT_TRUE(Type(screen, "Edit2", "Ada"));
        ASSERT_TRUE(Type(screen, "Edit1", "Ada Soft"));
        // Forgets the start of the case before, which would otherwise hide a start that was not
        // handed over.
        startedAt = -1;
        ASSERT_TRUE(Click(screen, "BMPButton5"));
        // With a kept location the index reaches the new game unchanged. With the header line the
        // start is refused before the callback, so the value is still -1.
        EXPECT_EQ(startedAt, c.kept > 0 ? c.kept : -1);
    }
}

TEST_F(StartScreen, CreditsFadeInOneAfterTheOtherAndOutAgain)
{
    TForm_VX2Starter& screen = Open();
    // The real timer runs the animation.
    EXPECT_TRUE(vxtest::ProcessEventsUntil([&] { return screen.CreditsTick >= 2; }));
    // From here on the ticks are made by direct calls. A timer still running could add a tick
    // whenever events are processed and shift the colours.
    screen.Timer1->SetEnabled(false);
    screen.CreditsTick = 0;
    // Calls the timer's handler until the counter reaches the target. The counter goes from 80
    // back to 0, so a target above 80 would never be reached and the loop would not end.
    auto tickTo = [&](int tick) {
        while (screen.CreditsTick < tick)
            screen.Timer1Timer();
    };
    // A credit rests at grey 0x41 and gains 5 per tick. The first begins after tick 10, so at tick
    // 11 it has made one step, 65 + 5 = 70 = 0x46, while the second has not begun.
    tickTo(11);
    EXPECT_EQ(FontColor(*screen.CreditLabels[0]), 0x464646u);
    EXPECT_EQ(FontColor(*screen.CreditLabels[1]), 0x414141u);
    // Each credit begins 5 ticks after the one before it. At tick 33 the first has made 33 - 10 =
    // 23 steps, 65 + 23 * 5 = 180 = 0xB4, the second 33 - 15 = 18 steps and the fifth 33 - 30 = 3.
    tickTo(33);
    EXPECT_EQ(FontColor(*screen.CreditLabels[0]), 0xB4B4B4u); // 23 steps up
    EXPECT_EQ(FontColor(*screen.CreditLabels[1]), 0x9B9B9Bu); // 18 steps up
    EXPECT_EQ(FontColor(*screen.CreditLabels[4]), 0x505050u); // 3 steps up
    // The last tick of the round: all credits are back at the resting grey, so the restart at 0
    // makes no visible jump.
    tickTo(80);
    for (TLabel* credit : screen.CreditLabels)
        EXPECT_EQ(FontColor(*credit), 0x414141u) << FromQt(credit->objectName());
    screen.Timer1Timer();
    EXPECT_EQ(screen.CreditsTick, 0);
}

TEST_F(StartScreen, CloseCommandIsIgnoredUntilTheProgramEnds)
{
    TForm_VX2Starter& screen = Open();
    // The title bar's close box: the window system's close command.
    QCloseEvent command;
    QSpontaneKeyEvent::setSpontaneous(&command);
    QApplication::sendEvent(&screen, &command);
    // A new event counts as accepted until a handler ignores it, so this shows that the screen
    // refused it.
    EXPECT_FALSE(command.isAccepted());
    EXPECT_TRUE(screen.isVisible());
    // When the program ends the screen closes, so no open window is left to
    // refuse the application's closing.
    screen.CloseAtProgramEnd();
    EXPECT_FALSE(screen.isVisible());
}

TEST_F(StartScreen, StartOpensThePanelAndCancelHidesIt)
{
    TForm_VX2Starter& screen = Open();
    // Moved away first, so the position checked below must have been set by the opening itself.
    screen.EZTexturePanel1->move(300, 300);
    ASSERT_TRUE(Click(screen, "BMPButton3"));
    EXPECT_TRUE(screen.EZTexturePanel1->isVisible());
    EXPECT_EQ(screen.EZTexturePanel1->pos(), QPoint(72, 24));
    EXPECT_EQ(screen.ComboBox1->Items().Count(), 8);
    ASSERT_TRUE(Click(screen, "BMPButton4"));
    EXPECT_FALSE(screen.EZTexturePanel1->isVisible());
    // "VX World" hides a showing panel. The button is hidden on this
    // screen, so no player clicks it: its routine is called.
    ASSERT_TRUE(Click(screen, "BMPButton3"));
    screen.BMPButton7Click();
    EXPECT_FALSE(screen.EZTexturePanel1->isVisible());
}

// Escape pressed while the player writes a name on the new-game panel
// leaves the edit with the name as typed, and the panel stays open; the
// next Escape closes it as "Cancel" does, and "New game" shows the name
// again. The keys go through the window to the control with the focus.
TEST_F(StartScreen, EscapeWhileWritingANameKeepsThePanelOpen)
{
    for (const char* name : {"Edit2", "Edit1"}) { // the player's, the company's
        SCOPED_TRACE(name);
        TForm_VX2Starter& screen = OpenPanel();
        QWidget& panel = *screen.EZTexturePanel1;
        // The cast is unchecked: the names in the list above must belong to TEdit controls.
        auto& edit = *static_cast<TEdit*>(vxtest::FindControlOf(screen, name));
        ASSERT_TRUE(Type(screen, name, "Pixel Works"));
        QTest::keyClick(screen.windowHandle(), Qt::Key_Escape);
        EXPECT_TRUE(panel.isVisible());
        EXPECT_EQ(edit.Text(), "Pixel Works");
        // The first Escape has to take the focus out of the edit. If the edit kept it, the next
        // Escape would end there again and the panel would not close.
        EXPECT_NE(screen.focusWidget(), &edit);
        QTest::keyClick(screen.windowHandle(), Qt::Key_Escape);
        EXPECT_FALSE(panel.isVisible());
        ASSERT_TRUE(Click(screen, "BMPButton3"));
        EXPECT_EQ(edit.Text(), "Pixel Works");
    }
}

// "Check for updates" opens its panel framed at its place in the screen's
// top-left corner, and its busy ring turns only while the check works: never
// once the failure is shown, and not at all after it.
TEST_F(StartScreen, UpdateCheckOpensFramedAndItsRingTurnsOnlyWhileItWorks)
{
    struct Case {
        const char* what;
        bool serverConfigured; // false: no update.cfg
    };
    const Case cases[] = {{"server down", true}, {"no server configured", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.serverConfigured) {
            // Port 0 lets the system pick a free port. The probe is destroyed at the end of this
            // block, so the file names a port where nothing listens any more and the connection is
            // refused.
            QTcpServer probe;
            probe.listen(QHostAddress::LocalHost, 0);
            vxtest::WriteTextFile(dir.file("update.cfg"),
                                  "127.0.0.1:" + std::to_string(probe.serverPort()) + "\r\n");
        } else {
            std::filesystem::remove(dir.file("update.cfg"));
        }
        TForm_VX2Starter& screen = Open();
        TUpdateCheckPanel& panel = *screen.dxContainer1;
        // What the player could see at one moment of the check. The four values are taken
        // together, because the test is about which of them hold at the same time.
        struct Seen {
            bool panelShown;
            bool ringShown;
            bool ringTurning;
            std::string status;
        };
        std::vector<Seen> seen;
        // A timer of interval 0 fires whenever events are processed. The check runs inside the
        // click and handles events while it waits, so the samples are taken in the middle of it;
        // looking after the click would show the final state alone.
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            seen.push_back({panel.isVisible(), panel.Animate1->isVisible(),
                            panel.Animate1->Active(), panel.Label26->Caption()});
        });
        watch.start(0);
        ASSERT_TRUE(Click(screen, "BMPButtonbig1"));
        // Stopped before the samples are read, so the list cannot grow while it is being walked.
        watch.stop();

        ASSERT_TRUE(panel.isVisible());
        EXPECT_EQ(panel.pos(), QPoint(16, 8));
        EXPECT_EQ(panel.BoundLines(), blAll);
        const std::string failure = panel.Label26->Caption();
        // Searching backwards from position 0 can match at the very start only, so this tests the
        // beginning of the text and leaves the reason after it open. Both cases, a refused
        // connection and a missing file, must fail with this wording.
        EXPECT_EQ(failure.rfind("Failed to connect : ", 0), 0u) << failure;
        EXPECT_FALSE(panel.Animate1->isVisible());
        EXPECT_FALSE(panel.Animate1->Active());
        bool turnedWhileConnecting = false;
        for (const Seen& s : seen) {
            // One sample has to show all four at once; a ring seen in one sample and the status in
            // another would not count.
            turnedWhileConnecting |=
                s.panelShown && s.ringShown && s.ringTurning && s.status == "Connecting...";
            if (s.status == failure) {
                EXPECT_FALSE(s.ringShown || s.ringTurning) << "ring after the failure";
            }
        }
        // Also guards the check in the loop: without any samples the loop would pass without
        // having looked at anything.
        EXPECT_TRUE(turnedWhileConnecting);
        if (c.serverConfigured)
            vxtest::RenderToPng(screen, "start_screen_update_check_failed");
        // Ends this case's screen before the next case changes the file and opens another.
        form.reset();
    }
}

TEST_F(StartScreen, NoStartLocationIsRefused)
{
    TForm_VX2Starter& screen = OpenPanel();
    int started = 0;
    // Counts the calls, and would report a started game if it were called.
    screen.OnStartNewGame = [&](const TNewGameSettings&, bool) { return ++started > 0; };
    ASSERT_TRUE(Click(screen, "BMPButton5"));
    EXPECT_EQ(started, 0);
    ASSERT_EQ(ui.Count("ShowNotice"), 1);
    EXPECT_EQ(ui.Events().back().caption, "No start location");
    EXPECT_EQ(ui.Events().back().text, "You need to choose start location");
    EXPECT_TRUE(screen.isVisible());
    EXPECT_TRUE(screen.Timer1->Enabled());
    // The names are not saved by a refused start, so the next run would still count as the first.
    EXPECT_FALSE(FileExists(dir.file("Namstart.txt")));
}

TEST_F(StartScreen, StartHandsTheChoicesToTheNewGame)
{
    // The same start is played with both answers of the callback: false must leave the screen as
    // it was with its credits running, true must hide it and stop them.
    for (const bool started : {false, true}) {
        // The start writes this file. Left in place, it would make the second pass open with the
        // tutor box unticked, and the check of tutorSeen would fail.
        std::filesystem::remove(dir.file("Namstart.txt"));
        TForm_VX2Starter& screen = OpenPanel();
        ASSERT_TRUE(Type(screen, "Edit2", "Grace"));
        ASSERT_TRUE(Type(screen, "Edit1", "Grace Games"));
        ASSERT_TRUE(Click(screen, "Label23"));
        ASSERT_TRUE(Choose(screen, "ComboBox1", "UK           25% (17%)"));
        ASSERT_TRUE(Check(screen, "Chkbox_settings4", true));
        TNewGameSettings seen;
        bool tutorSeen = false;
        std::string namesAtStart;
        screen.OnStartNewGame = [&](const TNewGameSettings& settings, bool tutor) {
            seen = settings;
            tutorSeen = tutor;
            // Read inside the callback, which proves that the names are saved before the new game
            // is asked to start and not after it returns.
            namesAtStart = vxtest::ReadTextFile(dir.file("Namstart.txt"));
            return started;
        };
        ASSERT_TRUE(Click(screen, "BMPButton5"));
        EXPECT_EQ(namesAtStart, "Grace\r\nGrace Games\r\n");
        EXPECT_EQ(seen.PlayerName, "Grace");
        EXPECT_EQ(seen.CompanyName, "Grace Games");
        EXPECT_EQ(seen.GameLevel, 2);
        EXPECT_EQ(seen.CompanyValue, 2);
        EXPECT_EQ(seen.StartYear, 1990);
        // The index in the list counting the header line as 0, not a position among the locations
        // alone.
        EXPECT_EQ(seen.Location, 6);
        // 21 points of the first showing and 5 for the ticked factory box; the year 1990 itself
        // changes nothing.
        EXPECT_EQ(seen.StartupPoints, 26);
        EXPECT_TRUE(seen.StartWithFactory);
        EXPECT_FALSE(seen.StartWithPublisher);
        EXPECT_FALSE(seen.BoardMeeting);
        EXPECT_TRUE(tutorSeen); // no names file before this start
        EXPECT_EQ(screen.isVisible(), !started);
        EXPECT_EQ(screen.Timer1->Enabled(), !started);
        // After a start the screen is hidden, and isVisible would be false for everything on it.
        // isVisibleTo asks whether the container would show if the screen did.
        EXPECT_EQ(screen.dxContainer4->isVisibleTo(&screen), started);
        if (started) {
            EXPECT_EQ(screen.dxContainer4->pos(), QPoint(1, 1));
        }
    }
}

TEST_F(StartScreen, LoadHidesThePanelAndClosesOnceAGameRuns)
{
    for (const bool loaded : {false, true}) {
        TForm_VX2Starter& screen = OpenPanel();
        int asked = 0;
        // The checks in here run during the click: the panel must be hidden by the time the
        // loading is asked for. The tutor box is ticked because the test's folder has no names
        // file.
        screen.OnLoadGame = [&](bool tutor) {
            EXPECT_TRUE(tutor);
            EXPECT_FALSE(screen.EZTexturePanel1->isVisible());
            ++asked;
            return loaded;
        };
        ASSERT_TRUE(Click(screen, "BMPButton2"));
        // Without this, a callback that was not called would let the checks inside it pass
        // unnoticed.
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(screen.isVisible(), !loaded);
        EXPECT_EQ(screen.Timer1->Enabled(), !loaded);
    }
}

TEST_F(StartScreen, ExitStopsTheCreditsAndLeavesThroughTheDesktop)
{
    TForm_VX2Starter& screen = Open();
    int left = 0;
    // The screen has to be hidden already when the program is told to leave, so the order is
    // checked inside the callback.
    screen.OnLeaveProgram = [&] {
        EXPECT_FALSE(screen.isVisible());
        ++left;
    };
    ASSERT_TRUE(Click(screen, "BMPButton1"));
    EXPECT_EQ(left, 1);
    EXPECT_FALSE(screen.Timer1->Enabled());
}

TEST_F(StartScreen, LinkLabelsOpenTheAddressesOfTheirHints)
{
    TForm_VX2Starter& screen = Open();
    for (const char* link :
         {"URLtransparantLabel1", "URLtransparantLabel2", "URLtransparantLabel3",
          "URLtransparantLabel4", "URLtransparantLabel5", "URLtransparantLabel6", "lbl_version"}) {
        ASSERT_TRUE(Click(screen, link));
        // The expected address is taken from the control's own tool tip, so the addresses are not
        // repeated here. What is checked is that the page opened is the one shown to the player.
        const std::string hint = FromQt(vxtest::FindControlOf(screen, link)->toolTip());
        // An empty tool tip would match an empty address, so it is ruled out first.
        ASSERT_FALSE(hint.empty()) << link;
        EXPECT_EQ(ui.Events().back().kind, "OpenWebPage") << link;
        EXPECT_EQ(ui.Events().back().text, hint) << link;
    }
}

TEST_F(StartScreen, PicturesOfTheScreenAndThePanel)
{
    // The links must exist before the screen is opened, or it comes up without its pictures.
    LinkProgramPictures();
    vxtest::WriteTextFile(dir.file("hs.tmp"), std::string{char(247), char(248), char(246)});
    TForm_VX2Starter& screen = Open();
    // Sets the credits to the middle of their fade, where they have different brightness, so the
    // saved picture does not depend on how long the screen has been open.
    screen.CreditsTick = 0;
    while (screen.CreditsTick < 33)
        screen.Timer1Timer();
    const std::string startPng = vxtest::RenderToPng(screen, "start_screen");
    EXPECT_GT(std::filesystem::file_size(startPng), 0u);
    ASSERT_TRUE(Click(screen, "BMPButton3"));
    ASSERT_TRUE(Click(screen, "Label23"));
    ASSERT_TRUE(Check(screen, "Chkbox_settings2", true));
    const std::string panelPng = vxtest::RenderToPng(screen, "start_screen_new_game_panel");
    EXPECT_GT(std::filesystem::file_size(panelPng), 0u);
    // The logo came from the program's pictures: the screen's own colour
    // does not fill its place.
    const QImage shot = screen.grab().toImage();
    EXPECT_NE(shot.pixelColor(832, 86), QColor(0x0A, 0x10, 0x20));
}

TEST_F(StartScreen, LogoAndEmblemsShowWhereTheScreenPlacesThemAndMissingFilesLeaveThemBlank)
{
    struct Case {
        const char* control;
        const char* file;
    };
    const Case cases[] = {
        {"DIBImage2", "gfx/logosmall.jpg"}, {"DIBImage3", "gfx/no3.bmp"},
        {"DIBImage4", "gfx/no3.bmp"},       {"DIBImage5", "gfx/no3.bmp"},
        {"DIBImage6", "gfx/no3.bmp"},
    };
    // Without the picture files the screen still opens, with its own colour
    // where the pictures go.
    {
        TForm_VX2Starter& screen = Open();
        const QImage shot = screen.grab().toImage();
        for (const Case& c : cases) {
            // A plain picture of the control's size. A largest difference of 0 against it means
            // that not a single pixel was drawn in the control's place.
            QImage flat(vxtest::FindControlOf(screen, c.control)->size(), QImage::Format_RGB32);
            flat.fill(ScreenColour);
            EXPECT_EQ(LargestDifference(
                          PartOf(shot, screen, *vxtest::FindControlOf(screen, c.control)), flat),
                      0)
                << c.control;
        }
        // The blank screen is removed before the links are made, so the pictures are looked for
        // again by a new one.
        form.reset();
    }
    LinkProgramPictures();
    TForm_VX2Starter& screen = Open();
    const QImage shot = screen.grab().toImage();
    for (const Case& c : cases) {
        QWidget& control = *vxtest::FindControlOf(screen, c.control);
        const QImage source = ProgramPicture(c.file);
        ASSERT_FALSE(source.isNull()) << c.file;
        // The expected picture is stretched to the control without keeping its proportions. The
        // drawn one may be scaled in another way, so the two are compared by their mean and not
        // pixel by pixel.
        const QImage expected =
            source.scaled(control.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QImage flat(control.size(), QImage::Format_RGB32);
        flat.fill(ScreenColour);
        const QImage shown = PartOf(shot, screen, control);
        // Close to the picture at its size, far from the bare screen.
        const double toPicture = MeanDifference(shown, expected);
        const double toBare = MeanDifference(shown, flat);
        // The limit moves with the picture's contrast: at a mean distance of 60 from the bare
        // screen, the distance to the expected picture must stay below 30.
        EXPECT_LT(toPicture, 0.5 * toBare) << c.control << " " << toPicture << " " << toBare;
        EXPECT_GT(toBare, 30) << c.control;
    }
}

TEST_F(StartScreen, FaintEmblemBehindTheMenu)
{
    LinkProgramPictures();
    TForm_VX2Starter& screen = Open();
    QWidget& emblem = *vxtest::FindControlOf(screen, "DIBImage1");
    // Its left part, clear of the logo above and the menu's buttons and marks.
    const QRect clear(emblem.x(), 140, 18, 30);
    const QImage with = screen.grab(clear).toImage();
    // Hiding the emblem and taking the same part again leaves the emblem as the only thing that
    // differs between the two pictures.
    emblem.hide();
    const QImage without = screen.grab(clear).toImage();
    const int largest = LargestDifference(with, without);
    // The two limits together say what faint means: above 8 it can be seen, and below 60 it does
    // not compete with the menu. An emblem drawn at full strength or not at all fails one of them.
    EXPECT_GT(largest, 8);
    EXPECT_LT(largest, 60);
}

TEST_F(StartScreen, LensShowsTheBackdropBeneathItEnlargedAndTiltedButNotTheLogo)
{
    LinkProgramPictures();
    TForm_VX2Starter& screen = Open();
    TDIBMagnifier& lens = *screen.DIBMagnifier1;
    EXPECT_EQ(lens.geometry(), QRect(3, 0, 1017, 337));
    EXPECT_EQ(lens.Scale(), 110);
    EXPECT_EQ(lens.Angle(), 1);
    EXPECT_EQ(lens.Opacity(), 75);
    EXPECT_FALSE(lens.IndexMain().IsValid());
    EXPECT_FALSE(lens.IndexMagnifyMask().IsValid());
    // Two pictures, with and without the lens, are the base of all the checks that follow.
    const QImage with = screen.grab().toImage();
    lens.hide();
    const QImage without = screen.grab().toImage();
    // Starts 8 pixels under the lens: with its height of 337 the part begins at y = 345 and runs
    // to the bottom of the screen.
    const QRect below(0, lens.height() + 8, screen.width(), screen.height() - lens.height() - 8);
    EXPECT_EQ(with.copy(below), without.copy(below));
    // The lens's enlarged copy of the faint emblem reaches past the emblem's
    // right edge, where the screen is otherwise bare.
    const QRect emblem = vxtest::FindControlOf(screen, "DIBImage1")->geometry();
    // A strip 50 wide and 30 high, level with the emblem's middle and starting 6 pixels past its
    // right edge.
    const QRect pastEmblem(emblem.right() + 6, emblem.center().y() - 15, 50, 30);
    QImage bare(pastEmblem.size(), QImage::Format_RGB32);
    bare.fill(ScreenColour);
    // Without the lens the strip must be exactly bare. That makes the next check meaningful:
    // whatever shows there with the lens was put there by it.
    EXPECT_EQ(LargestDifference(without.copy(pastEmblem), bare), 0);
    EXPECT_GT(LargestDifference(with.copy(pastEmblem), bare), 4);
    // The logo lies above the lens and shows unchanged.
    const QRect logo = screen.DIBImage2->geometry();
    EXPECT_EQ(with.copy(logo), without.copy(logo));
}

TEST_F(StartScreen, BuildLabelShowsTheWordAndTheProgramVersion)
{
    TForm_VX2Starter& screen = Open();
    const TBuildLabel& label = *screen.BuildLabel1;
    EXPECT_EQ(label.Caption(), "Build " + ExeVersionText());
    // Comparing with the version function alone would accept an empty or odd version text, so the
    // form is checked as well: four numbers with dots between them and nothing after.
    EXPECT_TRUE(QRegularExpression("^Build \\d+\\.\\d+\\.\\d+\\.\\d+$")
                    .match(QString::fromStdString(label.Caption()))
                    .hasMatch())
        << label.Caption();
    EXPECT_TRUE(label.isVisible());
    EXPECT_TRUE(screen.rect().contains(label.geometry()));
    // Text wider than the label would be cut off, and a longer version number could cause that.
    EXPECT_LE(label.fontMetrics().horizontalAdvance(label.text()), label.width());
}

} // namespace
