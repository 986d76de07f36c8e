// The new-game and load sequences on the real screens, offscreen, with the
// shipped data: the turn window and the desktop's cover during the set-up
// and the catch-up, and the desktop as play begins.

#include "app/game_sequence.h"
#include "app/program_world.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>
#include <QWindow>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/forms.h"
#include "app/qt_game_ui.h"
#include "app/tutorial_hooks.h"
#include "controls/widgets/bmp_button.h"
#include "controls/widgets/dx_button.h"
#include "controls/widgets/dx_container.h"
#include "controls/widgets/url_transparant_label.h"
#include "desktop/form_back.h"
#include "desktop/form_main.h"
#include "desktop/pages/buildings_page.h"
#include "desktop/pages/company_pages.h"
#include "desktop/pages/inbox_panel.h"
#include "desktop/pages/knowledge_page.h"
#include "desktop/pages/news_panel.h"
#include "desktop/pages/scene_panel.h"
#include "desktop/pages/staff_page.h"
#include "desktop/pages/status_panel.h"
#include "desktop/pages/turn_bar.h"
#include "development/form_development.h"
#include "development/vx3dev.h"
#include "dialogs/dialog_box.h"
#include "dialogs/timed_notice.h"
#include "engine/saves/saved_game.h"
#include "engine/views/desktop_status_view.h"
#include "engine/views/start_screen_view.h"
#include "management/form_secatary.h"
#include "model/file_helpers.h"
#include "model/random.h"
#include "model/rules/inbox.h"
#include "model/text_helpers.h"
#include "model/world.h"
#include "platform/colors.h"
#include "platform/controls/list_box.h"
#include "platform/controls/memo.h"
#include "platform/controls/popup_menu.h"
#include "platform/controls/track_bar.h"
#include "platform/services.h"
#include "platform/timer.h"
#include "platform/window_stack.h"
#include "screens/db_form.h"
#include "screens/form_load_game.h"
#include "screens/form_player_bonus.h"
#include "screens/form_vx2_starter.h"
#include "screens/initform.h"
#include "support/message_loop.h"
#include "support/modal_answers.h"
#include "support/screen_driver.h"
#include "support/screens_game.h"
#include "test_support.h"

namespace {

constexpr TColor GreyText = 0x808080;

TColor LabelFontColour(const QLabel& label)
{
    const QColor colour = label.palette().color(QPalette::WindowText);
    return static_cast<TColor>(colour.red() | colour.green() << 8 | colour.blue() << 16);
}

// What the desktop's cover showed as each catch-up week began.
struct CoverSample {
    int32_t year;
    int32_t week;
    std::string caption;
    TColor colour;
    bool coverVisible;
    std::string turnWindowLine; // the turn window's line beside the date
};

// Where the turn window was when the world set-up prepared the desktop.
struct TurnWindowAtSetUp {
    bool visible;
    int left;
    int top;
    int width;
    std::string header;
    bool timerOn;
    bool startScreenVisible;
    std::string status; // the set-up's status line
};

class GameSequence : public ScreensGame {
protected:
    // The program's screens, with the turn window noted as the set-up
    // reaches its end (as it first shows the unread count) and each turn
    // noted as it starts (instead of the desktop's own turn start); music is
    // noted, not played.
    GameSequence()
    {
        ui.Keep({"PlayMusic"});
        ui.Before("Line", [this](const RecordingGameUi::Call& line) {
            if (!atSetUp && line.args[0] == "Inbox")
                atSetUp = TurnWindowAtSetUp{Initform->isVisible(),
                                            Initform->Left(),
                                            Initform->Top(),
                                            Initform->Width(),
                                            Initform->Label_header->Caption(),
                                            Initform->Timer1->Enabled(),
                                            Form_VX2Starter->isVisible(),
                                            Initform->LBL_status->Caption()};
        });
        ui.Instead("WeekStarted", [this](const RecordingGameUi::Call&) {
            NoteTurnStart();
            return 0;
        });
    }

    void NoteTurnStart()
    {
        if (Turns() == 1)
            headerAtFirstTurn = Initform->Label_header->Caption();
        if (!World().Run.CatchingUp())
            turnWindowAtTurnStart = {Initform->Label_header->Caption(),
                                     Initform->Label1->Caption()};
        if (World().Run.CatchingUp() && World().Run.CurrentYear == 1983 &&
            World().Run.CurrentWeek == 30 && picture.empty())
            picture = vxtest::RenderToPng(*Form_main, "Form_main_catch_up");
        if (World().Run.CatchingUp())
            samples.push_back(
                {World().Run.CurrentYear, World().Run.CurrentWeek, Form_main->Label140->Caption(),
                 LabelFontColour(*Form_main->Label140), Form_main->Con_Between_turns->isVisible(),
                 Initform->Label7->Caption()});
    }
    int Turns() const { return ui.Count("WeekStarted"); }
    std::vector<std::string> Music() const { return ui.Said("PlayMusic"); }

    void ExpectTurnWindowShownForSetUp()
    {
        ASSERT_TRUE(atSetUp.has_value());
        EXPECT_TRUE(atSetUp->visible);
        EXPECT_EQ(atSetUp->top, 30 + 48);
        EXPECT_EQ(atSetUp->left, 40 + (1024 - atSetUp->width) / 2);
        EXPECT_TRUE(atSetUp->timerOn);
        EXPECT_FALSE(atSetUp->startScreenVisible);
        EXPECT_FALSE(Initform->Timer1->Enabled());
    }

    std::string headerAtFirstTurn;
    // The turn window's header and week as the last turn outside a
    // catch-up began.
    std::pair<std::string, std::string> turnWindowAtTurnStart;
    std::string picture; // the desktop during a catch-up
    std::vector<CoverSample> samples;
    std::optional<TurnWindowAtSetUp> atSetUp;
};

struct StartYearCase {
    int32_t year;
    const char* endLine;
    bool catchUp;
};

class NewGameOnScreens : public GameSequence,
                         public ::testing::WithParamInterface<StartYearCase> {};

// From the start screen's "Start" to the desktop, as a player clicks it.
TEST_P(NewGameOnScreens, ReachesTheDesktopWithTheStartCashAndAnEmptyInbox)
{
    const StartYearCase c = GetParam();
    settings.StartYear = c.year;
    // Timers the catch-up must stop, running as the start screen left them.
    // (Timer1_old, the one-shot that opened the start screen, stops itself.)
    Form_main->Timer2_old->SetEnabled(true);
    Form_main->DIBTimer1->SetEnabled(true);

    AnswerSkillForm();
    keepTutor = true;
    ASSERT_TRUE(StartFromTheStartScreen(c.year));

    EXPECT_EQ(World().Run.CurrentYear, c.year);
    EXPECT_FALSE(World().Run.CatchingUp());
    EXPECT_EQ(World().GameState.Cash, StartCash(settings));
    EXPECT_EQ(World().GameState.CompanyName.Str(), "Ada Soft");
    EXPECT_EQ(World().Run.Inbox.RowCount(), 2);
    EXPECT_EQ(Form_main->InboxGrid->RowCount(), 2);
    EXPECT_TRUE(Form_main->InboxGrid->Cells(InboxSubjectColumn, 1).empty());

    ExpectTurnWindowShownForSetUp();
    // The generator's last step, the releases of the years before, on its line.
    EXPECT_EQ(atSetUp->status, " Ready ");
    // Every turn closes the turn window, and handing over to the desktop
    // closes it too: a window manager keeps it above the desktop it belongs
    // to, so a window sent behind would still cover the desktop's middle.
    EXPECT_FALSE(Initform->isVisible());
    EXPECT_FALSE(Initform->Timer1->Enabled());
    EXPECT_FALSE(Form_VX2Starter->isVisible());
    EXPECT_FALSE(Form_main->Con_Between_turns->isVisible());
    EXPECT_EQ(Form_main->Label140->Caption(), "");
    EXPECT_EQ(Form_main->Label300->Caption(), c.endLine);
    EXPECT_FALSE(Form_main->dxButton1->isEnabled());
    EXPECT_TRUE(Form_main->Timer2->Enabled());
    EXPECT_GT(Form_main->KxRichEdit1->Lines().Count(), 0);
    // A first run, without a names file, starts with the tutor; the names
    // are kept for the next run.
    EXPECT_TRUE(form_Secatary->isVisible());
    EXPECT_EQ(LoadStartNames(appDir.file("Namstart.txt")).CompanyName, "Ada Soft");
    EXPECT_TRUE(Music().empty()); // music is off
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(vxtest::PendingModalActions(), 0);

    const int catchUpWeeks = static_cast<int>(samples.size());
    // Once play begins the turn window's lines beside the date are as a 1980
    // game has them: the catch-up's count and years are over.
    EXPECT_EQ(Initform->Label6->Caption(), "");
    EXPECT_EQ(Initform->Label7->Caption(), "Calculate ");
    // The play-time clock runs once play begins, also after a catch-up that
    // stopped it; the scene video's timer stays as the catch-up left it.
    EXPECT_TRUE(Form_main->Timer2_old->Enabled());
    EXPECT_EQ(Form_main->DIBTimer1->Enabled(), !c.catchUp);
    if (!c.catchUp) {
        EXPECT_EQ(catchUpWeeks, 0);
        return;
    }
    EXPECT_GE(catchUpWeeks, (c.year - 1982) * 52);
    EXPECT_EQ(samples.front().year, 1981);
    EXPECT_EQ(samples.back().year, c.year - 1);
    const std::string target = "/" + std::to_string(c.year);
    for (const CoverSample& sample : samples) {
        SCOPED_TRACE(std::to_string(sample.year) + " week " + std::to_string(sample.week));
        EXPECT_TRUE(sample.coverVisible);
        EXPECT_EQ(sample.turnWindowLine, "Calculating 1981" + target);
        // The caption names its year afresh only in a year's last two weeks,
        // so until then it names the year before.
        const int32_t named = sample.week > 50 ? sample.year : std::max(sample.year - 1, 1981);
        EXPECT_EQ(sample.caption.rfind("Calculating " + std::to_string(named) + target + "..", 0),
                  0u)
            << sample.caption;
        EXPECT_EQ(sample.colour, sample.week % 20 == 0 ? GreyText : clWhite);
    }
}

// Each tenth week of a year adds a dot to the line the year before's last
// weeks wrote.
TEST_F(GameSequence, CoverLineCountsTheTensOfWeeksOfAYear)
{
    settings.StartYear = 1985;
    AnswerSkillForm();
    ASSERT_TRUE(StartNewGameOnScreens(settings, false));
    int checked = 0;
    for (const CoverSample& sample : samples) {
        if (sample.year != 1983 || sample.week < 10 || sample.week > 50)
            continue;
        EXPECT_EQ(sample.caption, "Calculating 1982/1985.." + std::string(sample.week / 10, '.'))
            << "week " << sample.week;
        ++checked;
    }
    EXPECT_EQ(checked, 41);
    EXPECT_FALSE(picture.empty());
}

INSTANTIATE_TEST_SUITE_P(
    StartYears, NewGameOnScreens,
    ::testing::Values(StartYearCase{1980, "Game ends in : 50 year(s)     End Year :2030", false},
                      StartYearCase{1985, "Game ends in : 45 year(s)     End Year :2030", true},
                      StartYearCase{1990, "Game ends in : 40 year(s)     End Year :2030", true},
                      StartYearCase{1995, "Game ends in : 35 year(s)     End Year :2030", true}),
    [](const ::testing::TestParamInfo<StartYearCase>& info) {
        return std::to_string(info.param.year);
    });

TEST_F(GameSequence, TutorAndMusicStartWithTheDesktop)
{
    World().Program.MusicOn = 1;
    AnswerSkillForm();
    ASSERT_TRUE(StartNewGameOnScreens(settings, true));
    EXPECT_TRUE(form_Secatary->isVisible());
    EXPECT_EQ(Music().size(), 1u);
    vxtest::RenderToPng(*Form_main, "Form_main_game_started");
}

// A new game starts with no cash movement on the turn bar, whatever an
// earlier game or the catch-up before the start year left there, and its
// first turn opens the turn window on the week it plays, not on the
// start-up's texts. A 1980 game first, then a 1985 one in the same run.
TEST_F(GameSequence, ANewGameStartsWithAQuietTurnBarAndItsOwnWeek)
{
    const QLabel* figures[] = {Form_main->TurnBar->LBL_fin_change_1,
                               Form_main->TurnBar->LBL_fin_change_2,
                               Form_main->TurnBar->LBL_fin_change_3};
    for (const int32_t year : {1980, 1985}) {
        SCOPED_TRACE(year);
        settings.StartYear = year;
        AnswerSkillForm();
        ASSERT_TRUE(StartNewGameOnScreens(settings, false));
        for (const QLabel* figure : figures) {
            EXPECT_EQ(figure->text().toStdString(), "0") << figure->objectName().toStdString();
            EXPECT_EQ(LabelFontColour(*figure), GreyText) << figure->objectName().toStdString();
        }
        const std::string week = "Week " + std::to_string(World().Run.CurrentWeek) + ", " +
                                 std::to_string(World().Run.CurrentYear);
        vxtest::RenderToPng(*Initform, "Initform_new_game_" + std::to_string(year));
        vxtest::RenderToPng(*Form_main, "Form_main_new_game_" + std::to_string(year));

        vxtest::AnswerEveryModal();
        ASSERT_TRUE(vxtest::Click(*Form_main, "URLtransparantLabel19")); // Next Week
        vxtest::ClearModalActions();
        EXPECT_EQ(turnWindowAtTurnStart.first, "Turn...");
        EXPECT_EQ(turnWindowAtTurnStart.second, week);
        // Nothing was spent between the start and the click.
        EXPECT_EQ(Form_main->TurnBar->LBL_fin_change_1->Caption(), "0");
        EXPECT_EQ(Form_main->TurnBar->LBL_fin_change_2->Caption(), "0");
    }
}

// The turn window shows the cash each turn left, however short the turn,
// not the figure an earlier turn or the set-up showed.
TEST_F(GameSequence, TheTurnWindowShowsTheCashEachTurnLeaves)
{
    AnswerSkillForm();
    ASSERT_TRUE(StartNewGameOnScreens(settings, false));
    vxtest::AnswerEveryModal();
    for (const int64_t cash : {int64_t{1234567}, int64_t{7654321}}) {
        World().GameState.Cash = cash;
        ASSERT_TRUE(vxtest::Click(*Form_main, "URLtransparantLabel19")); // Next Week
        EXPECT_EQ(Initform->LBL_FF_money->Caption(),
                  "Money balance: " + std::to_string(World().GameState.Cash));
    }
    vxtest::ClearModalActions();
}

// The quoted names of an instruction, in order.
std::vector<std::string> QuotedNames(const std::string& text)
{
    std::vector<std::string> names;
    for (size_t open = text.find('"'); open != std::string::npos;) {
        const size_t close = text.find('"', open + 1);
        if (close == std::string::npos)
            break;
        names.push_back(text.substr(open + 1, close - open - 1));
        open = text.find('"', close + 1);
    }
    return names;
}

// Clicks the menu item of the next pop-up menu whose caption (a doubled
// ampersand shows as one) is the given name; notes whether one was found.
void ChooseFromNextMenu(const std::string& name, bool& found)
{
    SetPopupMenuHook([&name, &found](QMenu& menu) {
        for (QAction* action : menu.actions())
            if (action->isVisible() && action->text().replace("&&", "&").toStdString() == name) {
                found = true;
                action->trigger();
                return;
            }
    });
}

// The tutor's instructions name only controls the player can reach, and
// done as they say they lead where they promise: the first to the Tools
// window, whose buttons the tutor leaves free, the last from the desktop to
// the game wizard. The last one ends the guide with "Close".
TEST_F(GameSequence, TheTutorLeadsThroughReachableScreensAndClosesWithAWord)
{
    ConnectTutorial(); // as the program's start-up does
    AnswerSkillForm();
    ASSERT_TRUE(StartNewGameOnScreens(settings, true));
    ASSERT_TRUE(form_Secatary->isVisible());
    form_Secatary->Timer1Timer();
    const std::vector<std::string> names = QuotedNames(form_Secatary->Memo1->Text());
    ASSERT_EQ(names.size(), 3u) << form_Secatary->Memo1->Text();
    TKnowledgePage& knowledge = *Form_main->CompanyPages->Knowledge;
    EXPECT_EQ(knowledge.BMPButton7->Caption(), names[0]);
    EXPECT_TRUE(knowledge.BMPButton7->isVisible());
    EXPECT_EQ(knowledge.URLtransparantLabel24->Caption(), names[1]);
    EXPECT_TRUE(knowledge.URLtransparantLabel24->isVisible());

    bool toolsItemFound = false;
    ChooseFromNextMenu(names[2], toolsItemFound);
    bool toolsOpened = false;
    vxtest::WhenModal([&](TForm& form) {
        toolsOpened = &form == Form_development;
        form_Secatary->Timer1Timer();
        EXPECT_FALSE(form_Secatary->isVisible());
        // The Tools window's own "Close", not covered by the tutor.
        vxtest::Click(form, "BMPButton3");
    });
    ASSERT_TRUE(vxtest::Click(*Form_main, "BMPButton7"));
    SetPopupMenuHook(nullptr);
    ASSERT_TRUE(toolsItemFound);
    ASSERT_TRUE(toolsOpened);
    EXPECT_FALSE(Form_development->isVisible());

    form_Secatary->Timer1Timer();
    ASSERT_TRUE(form_Secatary->isVisible());
    EXPECT_TRUE(form_Secatary->dxButton1->isVisible());
    const std::string lastInstruction = form_Secatary->Memo1->Text();
    vxtest::RenderToPng(*form_Secatary, "form_Secatary_last_instruction");
    vxtest::RenderToPng(*Form_main, "Form_main_tutor_last_instruction");
    // "Games" and the item the instruction names: the wizard.
    const std::vector<std::string> next = QuotedNames(lastInstruction);
    ASSERT_EQ(next.size(), 2u) << lastInstruction;
    EXPECT_EQ(knowledge.BMPButton7->Caption(), next[0]);
    bool wizardItemFound = false;
    ChooseFromNextMenu(next[1], wizardItemFound);
    // The wizard asks for its team first: the one it shows.
    vxtest::WhenModal([](TForm& form) {
        EXPECT_EQ(form.objectName().toStdString(), "Form_choose_team");
        vxtest::Click(form, "BMPButton1");
    });
    bool wizardOpened = false;
    vxtest::WhenModal([&](TForm& form) {
        wizardOpened = &form == Vx3dev;
        form.Close();
    });
    ASSERT_TRUE(vxtest::Click(*Form_main, "BMPButton7"));
    SetPopupMenuHook(nullptr);
    vxtest::ClearModalActions();
    EXPECT_TRUE(wizardItemFound) << next[1];
    EXPECT_TRUE(wizardOpened);

    // The tutor's own "Close" ends it: no tick brings it back.
    ASSERT_TRUE(vxtest::Click(*form_Secatary, "dxButton1"));
    for (int tick = 0; tick < 5; ++tick)
        form_Secatary->Timer1Timer();
    EXPECT_FALSE(form_Secatary->isVisible());
    EXPECT_FALSE(form_Secatary->Timer1->Enabled());
}

// Opened by the player while the tutor waits for it, the Tools window goes
// to the desktop's left edge with its frame's bottom 5 pixels below the
// desktop's, the whole window on the screen: where the screen ends there,
// it rises to the screen's bottom edge. One case per place of the desktop.
TEST_F(GameSequence, TheTutorPutsTheToolsWindowBelowTheDesktopsCornerOnTheScreen)
{
    ConnectTutorial(); // as the program's start-up does
    AnswerSkillForm();
    ASSERT_TRUE(StartNewGameOnScreens(settings, true));
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    struct Case {
        const char* name;
        int roomBelowDesktop;  // pixels from the desktop's frame to the screen's bottom
        int toolsBelowDesktop; // pixels from the desktop's bottom to the Tools window's
    };
    const Case cases[] = {
        {"room below the desktop", 20, 5},
        {"the desktop on the screen's bottom edge", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Form_main->move(room.left(), room.bottom() - c.roomBelowDesktop -
                                         Form_main->frameGeometry().height() + 1);
        const QRect desktop = Form_main->frameGeometry();
        ASSERT_EQ(desktop.bottom(), room.bottom() - c.roomBelowDesktop);
        form_Secatary->TutorialStep = 0; // the guide from its start
        form_Secatary->Timer1Timer();
        bool toolsOpened = false;
        QRect tools;
        vxtest::WhenModal([&](TForm& form) {
            toolsOpened = &form == Form_development;
            // Framed as the window system shows it.
            if (QGuiApplication::platformName() != "offscreen")
                vxtest::ProcessEventsUntil([&] { return form.frameGeometry() != form.geometry(); });
            form_Secatary->Timer1Timer();
            tools = form.frameGeometry();
            vxtest::Click(form, "BMPButton3");
        });
        bool toolsItemFound = false;
        const std::string toolsItem = "Development & Antipiracy tools";
        ChooseFromNextMenu(toolsItem, toolsItemFound);
        ASSERT_TRUE(vxtest::Click(*Form_main, "BMPButton7"));
        SetPopupMenuHook(nullptr);
        ASSERT_TRUE(toolsItemFound);
        ASSERT_TRUE(toolsOpened);
        EXPECT_EQ(tools.left(), desktop.left());
        EXPECT_EQ(tools.bottom(), desktop.bottom() + c.toolsBelowDesktop);
        EXPECT_TRUE(room.contains(tools)) << "the Tools window lies on the screen";
    }
}

TEST_F(GameSequence, NoLocationKeepsTheStartScreen)
{
    settings.Location = 0;
    EXPECT_FALSE(StartNewGameOnScreens(settings, false));
    EXPECT_TRUE(Message_box->isVisible());
    EXPECT_EQ(Message_box->Label1->Caption(), "You need to choose start location");
    EXPECT_TRUE(Form_VX2Starter->isVisible());
    EXPECT_FALSE(Initform->isVisible());
    EXPECT_TRUE(World().GameState.CompanyName.Empty());
}

// The names go into the company record: their fields stop at its 30
// characters and refuse letters it cannot hold and line breaks, saying why,
// and a blank name starts nothing, with the field that lacks it ready for
// typing.
TEST_F(GameSequence, TheStartScreenNamesFitTheCompanyRecord)
{
    OverrideAppDir(appDir.path()); // the names file of a start goes here
    int starts = 0;
    Form_VX2Starter->OnStartNewGame = [&starts](const TNewGameSettings&, bool) {
        ++starts;
        return false;
    };
    TForm_VX2Starter& screen = *Form_VX2Starter;
    ASSERT_TRUE(vxtest::Click(screen, "BMPButton3"));
    ASSERT_TRUE(vxtest::Choose(screen, "ComboBox1", "US/Canada    20% (5%)"));
    struct Case {
        const char* player;
        const char* company;
        const char* notice;
        const char* focused;
    };
    const Case cases[] = {
        {"   ", "Ada Soft", "You need to enter your name", "Edit2"},
        {"Ada", " ", "You need to enter a company name", "Edit1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.notice);
        ASSERT_TRUE(vxtest::Type(screen, "Edit2", c.player));
        ASSERT_TRUE(vxtest::Type(screen, "Edit1", c.company));
        ASSERT_TRUE(vxtest::Click(screen, "BMPButton5"));
        EXPECT_TRUE(Message_box->isVisible());
        EXPECT_EQ(Message_box->Label1->Caption(), c.notice);
        ASSERT_NE(screen.focusWidget(), nullptr);
        EXPECT_EQ(screen.focusWidget()->objectName().toStdString(), c.focused);
        Message_box->hide(); // the notice's time has run out
    }
    EXPECT_EQ(starts, 0);
    EXPECT_TRUE(screen.isVisible());

    ASSERT_TRUE(vxtest::Type(screen, "Edit1", "Engines Unlimited Incorporated Worldwide"));
    EXPECT_EQ(screen.Edit1->Text(), "Engines Unlimited Incorporated");
    EXPECT_EQ(QToolTip::text().toStdString(), "At most 30 characters fit here.");
    ASSERT_TRUE(vxtest::Type(screen, "Edit2", "Ada"));
    QTest::sendKeyEvent(QTest::Click, screen.Edit2, Qt::Key_unknown, QString(QChar(0x0416)),
                        Qt::NoModifier);
    EXPECT_EQ(screen.Edit2->Text(), "Ada");
    EXPECT_EQ(QToolTip::text().toStdString(), "This character cannot be used here.");
    // A pasted line break would split the name's line in the names file and
    // the save's preview.
    QToolTip::hideText();
    ASSERT_TRUE(vxtest::Paste(screen, "Edit1", "Ada\r\nSoft"));
    EXPECT_EQ(screen.Edit1->Text(), "Engines Unlimited Incorporated");
    EXPECT_EQ(QToolTip::text().toStdString(), "This character cannot be used here.");
    // A letter of the Western European code page is taken.
    ASSERT_TRUE(vxtest::Type(screen, "Edit2", "Zo\xEB"));
    EXPECT_EQ(screen.Edit2->Text(), "Zo\xEB");

    ASSERT_TRUE(vxtest::Click(screen, "BMPButton5"));
    EXPECT_EQ(starts, 1);
    OverrideAppDir("");
}

TEST_F(GameSequence, AFailedDatabaseBuildStartsNoGame)
{
    DBForm->ProgramDir = temp.path(); // no data.zip here
    EXPECT_FALSE(StartNewGameOnScreens(settings, false));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].rfind("Game database: ", 0), 0u) << boxes[0];
    EXPECT_TRUE(Form_VX2Starter->isVisible());
    EXPECT_FALSE(Initform->isVisible());
    EXPECT_TRUE(World().GameState.CompanyName.Empty());
}

class LoadOnScreens : public GameSequence {
protected:
    // The desktop's play-time clocks right after a load: the total is the
    // stored time plus this run's own, which the load set to 0. The clock
    // runs in real time, so on a slow machine it may have ticked once or
    // twice since the load; more than that would be time the load kept.
    static void ExpectPlayTimesAfterLoad(int32_t stored)
    {
        const int32_t own = World().Program.SessionPlayTime;
        EXPECT_LT(own, 30) << "the run's own play time was not set to 0 by the load";
        EXPECT_EQ(Form_main->ScenePanel->total_game_time->Caption(),
                  SecondsToText(false, stored + own));
        EXPECT_EQ(Form_main->ScenePanel->Lokal_game_time->Caption(), SecondsToText(false, own));
    }

    // A game of 1980 played to week 30 with one mail, saved by the core,
    // then a fresh run's world. `change` changes the company before it is
    // saved.
    void WriteSave(const std::function<void(TGameState&)>& change = {})
    {
        AnswerSkillForm();
        ASSERT_TRUE(StartNewGameOnScreens(settings, false));
        World().Run.CurrentWeek = 30;
        World().GameState.SavedWeek = 30;
        World().GameState.SavedYear = 1980;
        World().GameState.Cash = 4242424;
        if (change)
            change(World().GameState);
        AddInboxMail(World().Run, "Kept", "in the save");
        SaveGame(World(), World().Run.Inbox, temp.path(), "game.sav");
        Initform->Close();
        World().Reset();
        // The fresh run keeps its play time in the test's folder too, not
        // beside the test program.
        World().Program.PlayTimeFolder = temp.path();
        Form_main->InboxGrid->Refresh();
        Form_VX2Starter->Show();
        Form_load_game->SaveFolder = temp.path();
        atSetUp.reset();
    }

    // The game-level slider of the new-game panel, moved as a player does
    // with the keys: a click gives it the focus, Home takes it to its first
    // position and each Right one further.
    static void SlideGameLevel(int level)
    {
        TTrackBar& slider = *Form_VX2Starter->TrackBar2;
        ASSERT_TRUE(slider.isVisible());
        QTest::mouseClick(&slider, Qt::LeftButton, {}, slider.rect().center());
        QTest::keyClick(&slider, Qt::Key_Home);
        for (int position = 1; position < level; ++position)
            QTest::keyClick(&slider, Qt::Key_Right);
        ASSERT_EQ(slider.Position(), level);
    }

    // What the buildings page says of the headquarters, the factory and the
    // warehouse, opened as a player opens it.
    static std::vector<std::string> BuildingLines()
    {
        EXPECT_TRUE(vxtest::Click(*Form_main, "URLtransparantLabel12"));
        std::vector<std::string> lines;
        const TBuildingsPage& page = *Form_main->CompanyPages->Buildings;
        for (const TBuilding building :
             {TBuilding::Headquarters, TBuilding::Factory, TBuilding::Warehouse}) {
            const TStrings& items = page.ListBoxes[static_cast<size_t>(building)]->Items();
            for (int line = 0; line < items.Count(); ++line)
                lines.push_back(items.Strings(line));
        }
        return lines;
    }

    // The lines of the first mail of this subject, read in the inbox as a
    // player reads it, who then closes the inbox.
    static std::vector<std::string> MailBody(const std::string& subject)
    {
        EXPECT_TRUE(vxtest::Click(*Form_main, "InboxLabel"));
        std::vector<std::string> body{""};
        for (int row = 1; row < Form_main->InboxGrid->RowCount(); ++row)
            if (Form_main->InboxGrid->Cells(InboxSubjectColumn, row) == subject) {
                EXPECT_TRUE(vxtest::ClickCell(*Form_main, "InboxGrid", InboxSubjectColumn, row));
                body = Form_main->InboxPanel->bodymemo->Lines().ToVector();
                break;
            }
        EXPECT_TRUE(vxtest::Click(*Form_main, "BMPButton21"));
        return body;
    }

    // The names of team 1's members whose record is the player's own, as
    // the staff page lists them once the player opens it and picks team 1.
    static std::vector<std::string> TeamOneNames()
    {
        EXPECT_TRUE(vxtest::Click(*Form_main, "URLtransparantLabel13")); // "Manage Employees"
        TStaffPage& page = *Form_main->StaffPage;
        ClickGridRow(*page.StringGrid1, 1);
        std::vector<std::string> names;
        const TswStringGrid& members = *page.swStringGrid1;
        for (int row = members.FixedRows(); row < members.RowCount(); ++row)
            if (members.Cells(0, row).find("*you*") != std::string::npos)
                names.push_back(members.Cells(0, row));
        return names;
    }

    // Whether a text of the news board's financial section, opened by the
    // newspaper icon on the desktop, begins with the line.
    static bool NewsShows(const std::string& line)
    {
        EXPECT_TRUE(vxtest::Click(*Form_main, "Image68"));
        bool shown = false;
        for (const TLabel* text : Form_main->NewsPanel->Texts)
            shown = shown || text->Caption().rfind(line, 0) == 0;
        EXPECT_TRUE(vxtest::Click(*Form_main, "BMPButton97")); // "Close"
        return shown;
    }

    // The program run ends and a new one shows the start screen; the
    // play-time file stays in the test's folder.
    void Restart()
    {
        Initform->Close();
        World().Reset();
        World().Program.PlayTimeFolder = temp.path();
        Form_main->InboxGrid->Refresh();
        Form_VX2Starter->Show();
    }
};

// A game keeps its level across a save and a load from the start screen:
// its buildings cost what they cost before, whatever position the level
// slider has when the player presses "Load". One case per position the
// game was started with, the slider left elsewhere at the load.
TEST_F(LoadOnScreens, ALoadedGameKeepsTheLevelItWasStartedWith)
{
    struct Case {
        int level;
        int sliderAtLoad;
        const char* levelWord;
        std::vector<std::string> buildings;
    };
    const Case cases[] = {
        {1,
         3,
         "Beginner",
         {"Current Level   : 1", "Cost next Level : 3000000", "No building", "Build Cost : 2400000",
          "No building", "Build Cost : 400000"}},
        {2,
         1,
         "Normal",
         {"Current Level   : 1", "Cost next Level : 6000000", "No building", "Build Cost : 4800000",
          "No building", "Build Cost : 800000"}},
        {3,
         2,
         "Experinced",
         {"Current Level   : 1", "Cost next Level : 9000000", "No building", "Build Cost : 7200000",
          "No building", "Build Cost : 1200000"}},
    };
    Form_VX2Starter->OnLoadGame = LoadGameOnScreens; // as the program connects it
    const std::string saves = appDir.file("savegame");
    Form_load_game->SaveFolder = saves;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levelWord);
        std::filesystem::remove_all(saves);
        std::filesystem::remove_all(appDir.file("gfx")); // each start puts the tips there
        ASSERT_TRUE(vxtest::Click(*Form_VX2Starter, "BMPButton3"));
        SlideGameLevel(c.level);
        EXPECT_EQ(Form_VX2Starter->Label8->Caption(), c.levelWord);
        ASSERT_TRUE(StartGameIn(1980));
        EXPECT_EQ(BuildingLines(), c.buildings);

        // "Save game" on the options panel; the game's saves go below the
        // program folder.
        OverrideAppDir(appDir.path());
        ASSERT_TRUE(vxtest::Click(*Form_main, "BMPButton1"));
        ASSERT_TRUE(vxtest::Click(*Form_main, "BMP_SAVEgame"));
        OverrideAppDir("");
        // Without its inbox file the saved game keeps the opening mails of
        // the load, which the player reads.
        for (const auto& file : std::filesystem::directory_iterator(saves))
            if (file.path().string().ends_with("_INbox.txt"))
                std::filesystem::remove(file.path());

        Restart();
        ASSERT_TRUE(vxtest::Click(*Form_VX2Starter, "BMPButton3"));
        SlideGameLevel(c.sliderAtLoad);
        vxtest::WhenModal([](TForm& form) { vxtest::Click(form, "BMPButton7"); });
        ASSERT_TRUE(vxtest::Click(*Form_VX2Starter, "BMPButton2"));
        ASSERT_FALSE(Form_VX2Starter->isVisible());
        EXPECT_EQ(World().GameState.GameLevel, c.level);
        EXPECT_EQ(BuildingLines(), c.buildings);
        EXPECT_EQ(MailBody("Stock Exchange").back(),
                  "We have issued 60% of your companies stocks. You still own 40% of Ada Soft");
        Restart();
    }
}

// The names keep every letter the start screen's fields take: typed there,
// they are whole on the desktop (the company's line, the team grid, the
// founding news), in the save's preview the load box shows, and after the
// load. The code page's letters outside Latin-1 (0x80..0x9F) and its last
// byte are among them.
TEST_F(LoadOnScreens, NamesKeepEveryLetterTheFieldsTakeThroughTheGameAndASave)
{
    const std::string player = "Zo\xE9 Novak";
    const std::string company = "\x8Cuvre Br\xFBl\xE9\x65 \x8A\xFF \x80";
    const std::string playerRecord = "*you* (" + player + ")";
    Form_VX2Starter->OnLoadGame = LoadGameOnScreens; // as the program connects it
    const std::string saves = appDir.file("savegame");
    Form_load_game->SaveFolder = saves;
    ASSERT_TRUE(StartGameIn(1980, player, company));
    EXPECT_EQ(World().GameState.PlayerName.Str(), player);
    EXPECT_EQ(World().GameState.CompanyName.Str(), company);
    EXPECT_EQ(Form_main->StatusPanel->Label48->Caption(), company);
    EXPECT_EQ(TeamOneNames(), std::vector<std::string>{playerRecord});
    const std::string founded = "New company, " + company + " is a reality. Owner " + player;
    EXPECT_TRUE(NewsShows(founded)) << founded;
    vxtest::RenderToPng(*Form_main, "Form_main_accented_names");

    OverrideAppDir(appDir.path());
    ASSERT_TRUE(vxtest::Click(*Form_main, "BMPButton1"));   // "Options"
    ASSERT_TRUE(vxtest::Click(*Form_main, "BMP_SAVEgame")); // "Save game"
    OverrideAppDir("");

    Restart();
    std::string previewCompany;
    std::string previewPlayer;
    vxtest::WhenModal([&](TForm& form) {
        previewCompany = Form_load_game->Label1->Caption();
        previewPlayer = Form_load_game->Label2->Caption();
        vxtest::RenderToPng(form, "Form_load_game_accented_names");
        vxtest::Click(form, "BMPButton7"); // "Load "
    });
    ASSERT_TRUE(vxtest::Click(*Form_VX2Starter, "BMPButton2")); // "Load"
    ASSERT_FALSE(Form_VX2Starter->isVisible());
    EXPECT_EQ(previewCompany, company);
    EXPECT_EQ(previewPlayer, player);
    EXPECT_EQ(World().GameState.PlayerName.Str(), player);
    EXPECT_EQ(World().GameState.CompanyName.Str(), company);
    EXPECT_EQ(Form_main->StatusPanel->Label48->Caption(), company);
    EXPECT_EQ(TeamOneNames(), std::vector<std::string>{playerRecord});
    Restart();
}

TEST_F(LoadOnScreens, TheChosenSaveReachesTheDesktopAfterOneTurn)
{
    WriteSave();
    vxtest::WhenModal([](TForm& form) {
        ASSERT_EQ(form.Name(), "Form_load_game");
        vxtest::Click(form, "BMPButton7");
    });
    ASSERT_TRUE(LoadGameOnScreens(false));
    EXPECT_EQ(vxtest::PendingModalActions(), 0);
    EXPECT_EQ(World().Program.SaveGameName, "game.sav");
    EXPECT_EQ(World().Run.CurrentYear, 1980);
    EXPECT_EQ(World().Run.CurrentWeek, 31); // the saved week and one turn
    EXPECT_EQ(World().GameState.CompanyName.Str(), "Ada Soft");
    EXPECT_NE(World().GameState.Cash, 0);

    // The saved mail is in the inbox the desktop shows, and the file in the
    // hidden grid.
    bool shown = false;
    for (int row = 1; row < Form_main->InboxGrid->RowCount(); ++row)
        shown = shown || Form_main->InboxGrid->Cells(InboxSubjectColumn, row) == "Kept";
    EXPECT_TRUE(shown);
    EXPECT_EQ(Form_main->Inboxsavegrid->Cells(InboxSubjectColumn, 1), "Kept");
    EXPECT_EQ(Form_main->InboxGrid->FixedCols(), 0);

    ExpectTurnWindowShownForSetUp();
    EXPECT_EQ(atSetUp->header, "Loading Game...");
    EXPECT_EQ(atSetUp->status, " Initializing... ");
    EXPECT_EQ(headerAtFirstTurn, "Game Loaded");
    EXPECT_EQ(Turns(), 1);
    EXPECT_FALSE(Form_main->Con_Between_turns->isVisible());
    EXPECT_FALSE(Form_main->dxButton1->isEnabled());
    EXPECT_TRUE(boxes.empty());
}

// The tips are an optional file: one that cannot be read (a FIFO or a device
// in its place) leaves the tip box as it was, and the desktop is handed over
// all the same, with the company's name, date and cash and the tutor, after
// a new game from the start screen and after a load, which share the
// hand-over.
TEST_F(LoadOnScreens, AnUnreadableTipsFileNeverStopsTheHandOver)
{
    struct Case {
        const char* name;
        std::function<void(const std::string& path)> make;
    };
    const Case cases[] = {
        {"a FIFO", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
        {"a device",
         [](const std::string& path) { std::filesystem::create_symlink("/dev/zero", path); }},
    };
    const auto expectHandedOver = [this] {
        const TStatusPanel& status = *Form_main->StatusPanel;
        EXPECT_EQ(status.Label48->Caption(), "Ada Soft");
        EXPECT_FALSE(status.Label47->Caption().empty());
        EXPECT_EQ(status.Label47->Caption(), DesktopStatusView(World()).StatusPanel.Label47);
        EXPECT_EQ(status.Label49->Caption(), DesktopStatusView(World()).StatusPanel.Label49);
        EXPECT_TRUE(form_Secatary->isVisible());
        EXPECT_FALSE(Form_main->dxButton1->isEnabled()); // the player's "Start" was pressed
        EXPECT_EQ(boxes, std::vector<std::string>{});
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(appDir.file("gfx"));
        std::filesystem::create_directories(appDir.file("gfx"));
        c.make(appDir.file("gfx/dykt.his"));
        askForTutor = keepTutor = true;
        ASSERT_TRUE(StartGameIn(1980));
        expectHandedOver();
        form_Secatary->Hide();

        WriteSave();
        vxtest::WhenModal([](TForm& form) { vxtest::Click(form, "BMPButton7"); });
        OverrideAppDir(appDir.path());
        const bool loaded = LoadGameOnScreens(true);
        OverrideAppDir("");
        ASSERT_TRUE(loaded);
        expectHandedOver();
        form_Secatary->Hide();
        Restart();
    }
}

// A game saved deep in debt shows the bank's "Financial" box in the first
// turn after its load, with the tutor up in the middle of the screen and
// lying over the box's Ok. The player clicks the tutor, which the window
// system raises though the box keeps the click from it, then clicks Ok:
// the tutor leaves the top layer to the box while the box is up, so the box
// stays in front and takes the click. The tutor stays on top again after.
TEST_F(LoadOnScreens, TheTutorNeverCoversTheFinancialBoxOfALoadedGame)
{
    WriteSave([](TGameState& state) {
        state.Cash = -10000000;
        state.Loan = 2000000000;
        state.DebtWeeks = 14; // five weeks left: the bank says so
    });
    const vxtest::ScopedMainForm desktopIsMain(Form_main);
    // The box opens over the desktop's middle, the tutor over the screen's:
    // the desktop goes where the box's Ok opens under the tutor.
    const ZEZ2UvurizBox& box = *ZEZ2UvurizBoxInstance;
    const QPoint okFromBoxMiddle = box.BMPButton3->geometry().center() - box.rect().center();
    const QPoint desktopMiddle =
        QGuiApplication::primaryScreen()->geometry().center() - okFromBoxMiddle;
    Form_main->setGeometry(QRect(desktopMiddle - Form_main->rect().center(), Form_main->size()));

    bool tutorOverOk = false;
    bool tutorOnTopWhileUp = true;
    bool okClicked = false;
    vxtest::WhenModal([](TForm& form) { vxtest::Click(form, "BMPButton7"); });
    vxtest::AnswerEveryModal([&](TForm& form) {
        if (&form != ZEZ2UvurizBoxInstance ||
            ZEZ2UvurizBoxInstance->LBL_Header->Caption() != "Financial")
            return false;
        const QWidget& ok = *ZEZ2UvurizBoxInstance->BMPButton3;
        const QPoint okOnScreen = ok.mapToGlobal(ok.rect().center());
        tutorOverOk =
            form_Secatary->isVisible() && form_Secatary->frameGeometry().contains(okOnScreen);
        WindowStack::Raise(*form_Secatary); // as the window system raises a clicked window
        tutorOnTopWhileUp =
            form_Secatary->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint);
        okClicked = vxtest::Click(form, "BMPButton3");
        return okClicked;
    });
    ASSERT_TRUE(LoadGameOnScreens(true));
    vxtest::ClearModalActions();
    EXPECT_TRUE(tutorOverOk);
    EXPECT_FALSE(tutorOnTopWhileUp);
    EXPECT_TRUE(okClicked) << "Ok clicked with the mouse";
    EXPECT_EQ(World().GameState.DebtWeeks, 15);
    EXPECT_TRUE(form_Secatary->isVisible());
    EXPECT_TRUE(form_Secatary->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(form_Secatary->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
}

// The Load box, opened by the start screen's "Load", lists each save whole
// with its date, beside the scroll bar of a list longer than the box: the
// longest names the game writes, of a company named with all 30 letters its
// name holds (the widest letter), the dated name, the dated name with the
// game's number (other games of that name saved on that date) and each
// game's autosave.
TEST_F(LoadOnScreens, TheLoadBoxShowsTheLongestNamesWhole)
{
    const std::string saves = temp.file("long names");
    for (const char* person : {"Ann Smith", "Bob Jones", "Cy Young", "Di Prince", "Ed Stone"}) {
        const std::unique_ptr<TWorld> game = TWorld::Create();
        game->GameState.CompanyName.Assign(std::string(30, 'W'));
        game->Employees[1].Name.Assign(person); // each game its own number
        game->Run.CurrentYear = 1995;
        game->Run.CurrentWeek = 1;
        game->GameState.SavedYear = 2014;
        game->GameState.SavedWeek = 52;
        for (const TOwnSaveKind kind : {TOwnSaveKind::Dated, TOwnSaveKind::AutoSave})
            SaveOwnGame(*game, game->Run.Inbox, saves, kind);
    }
    Form_load_game->SaveFolder = saves;
    Form_VX2Starter->OnLoadGame = LoadGameOnScreens; // as the program connects it
    std::vector<std::string> entries;
    bool scrollBarShown = false;
    int needed = 0;
    int shown = 0;
    vxtest::WhenModal([&](TForm& form) {
        ASSERT_EQ(&form, Form_load_game);
        // The dates come one entry per tick.
        while (Form_load_game->Timer1->Enabled())
            Form_load_game->Timer1Timer();
        entries = Form_load_game->Entries();
        const TListBox& list = *Form_load_game->ListBox1;
        scrollBarShown = list.verticalScrollBar()->isVisible();
        needed = list.sizeHintForColumn(0);
        shown = list.viewport()->width();
        vxtest::RenderToPng(form, "Form_load_game_long_names");
        vxtest::Click(form, "BMPButton1");
    });
    ASSERT_TRUE(vxtest::Click(*Form_VX2Starter, "BMPButton2"));
    ASSERT_EQ(entries.size(), 10u);
    ASSERT_TRUE(scrollBarShown);
    for (const std::string& entry : entries)
        EXPECT_NE(entry.find(".sav > "), std::string::npos) << entry;
    EXPECT_LE(needed, shown) << "the widest entry: " << needed << " pixels, the list shows "
                             << shown;
}

// A load reads each file of the save once: the dialog reads and checks the
// record, its check file and its inbox, and the load takes what it read.
// The opens are counted by the kernel's file events on the save folder; the
// closes are watched too, since two equal events in a row count as one.
TEST_F(LoadOnScreens, EachFileOfTheSaveIsReadOnce)
{
    WriteSave();
    const int events = ::inotify_init1(IN_NONBLOCK);
    ASSERT_GE(events, 0);
    ASSERT_GE(::inotify_add_watch(events, temp.path().c_str(), IN_OPEN | IN_CLOSE), 0);
    vxtest::WhenModal([](TForm& form) { vxtest::Click(form, "BMPButton7"); });
    ASSERT_TRUE(LoadGameOnScreens(false));

    std::map<std::string, int> opens;
    alignas(inotify_event) char buffer[16384];
    for (ssize_t got; (got = ::read(events, buffer, sizeof buffer)) > 0;)
        for (ssize_t at = 0; at < got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            if (event->len > 0 && (event->mask & IN_OPEN))
                ++opens[event->name];
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    ::close(events);
    for (const char* file : {"game.sav", "game.sav.tem", "game.sav_INbox.txt"})
        EXPECT_EQ(opens[file], 1) << file;
}

// Closing the desktop ends the program's message loop at once, with the
// game's other windows still open: the full-screen backdrop, the turn
// window, the tutor.
class ClosingTheGame : public LoadOnScreens {
protected:
    // Closes the desktop as its close box does, from inside the program's
    // loop, the desktop being the program's main window, over the backdrop
    // the program shows.
    std::optional<int> CloseTheDesktop()
    {
        Form_back->ShowFullScreen();
        const vxtest::ScopedMainForm desktopIsMain(Form_main);
        return vxtest::RunMessageLoop([] { Form_main->close(); }, vxtest::GenerousWaitMs);
    }
    void ExpectTheProgramEnded(const std::optional<int>& status)
    {
        ASSERT_TRUE(status.has_value()) << "the program still ran long after the desktop closed";
        EXPECT_EQ(*status, 0);
        EXPECT_FALSE(Form_main->isVisible());
    }
};

// A new game without a catch-up leaves the tutor open; the turn window
// has closed as play was handed over.
TEST_F(ClosingTheGame, AfterANewGame)
{
    AnswerSkillForm();
    keepTutor = true;
    ASSERT_TRUE(StartFromTheStartScreen(1980));
    ASSERT_FALSE(Initform->isVisible());
    ExpectTheProgramEnded(CloseTheDesktop());
}

TEST_F(ClosingTheGame, AfterALoad)
{
    WriteSave();
    vxtest::WhenModal([](TForm& form) { vxtest::Click(form, "BMPButton7"); });
    ASSERT_TRUE(LoadGameOnScreens(false));
    ASSERT_TRUE(Form_main->isVisible());
    ExpectTheProgramEnded(CloseTheDesktop());
}

// "Turn off Tutor" ticked keeps the tutor away when a game is loaded with
// the start screen's tutor box ticked; unticked, the load shows it.
TEST_F(LoadOnScreens, ALoadShowsTheTutorOnlyWhenItWasNotTurnedOff)
{
    for (const bool turnedOff : {true, false}) {
        SCOPED_TRACE(turnedOff ? "turned off" : "on");
        WriteSave();
        form_Secatary->Show(); // as the game before showed it
        ASSERT_TRUE(vxtest::Check(*form_Secatary, "dxCheckbox1", turnedOff));
        form_Secatary->Hide();
        vxtest::WhenModal([](TForm& form) { vxtest::Click(form, "BMPButton7"); });
        ASSERT_TRUE(LoadGameOnScreens(true));
        EXPECT_EQ(form_Secatary->isVisible(), !turnedOff);
        EXPECT_EQ(form_Secatary->Timer1->Enabled(), !turnedOff);
        form_Secatary->Hide();
    }
}

// The play-time clock shows the total of earlier play as soon as a loaded
// game reaches the desktop, read from the file the turn writes; the time of
// this game starts at 0.
TEST_F(LoadOnScreens, ThePlayTimeClockShowsTheStoredTotalAtOnce)
{
    WriteSave();
    World().Program.PlayTimeFolder = temp.path(); // the fresh run's program folder
    vxtest::WriteTextFile(temp.file("Vx3.tid"), "3725\r\n");
    vxtest::WhenModal([](TForm& form) { vxtest::Click(form, "BMPButton7"); });
    ASSERT_TRUE(LoadGameOnScreens(false));
    EXPECT_EQ(World().Program.StoredPlayTime, 3725);
    ExpectPlayTimesAfterLoad(3725);
}

// The time played in one run counts in the total the next run shows once
// it loads the game: a game started after 1980 (with its catch-up) is
// played for three ticks of the desktop's clock into a week the play-time
// file is written in, saved, and loaded from the start screen of a new run.
TEST_F(LoadOnScreens, TheTimePlayedCountsInTheTotalOfTheNextRun)
{
    ASSERT_TRUE(StartGameIn(1985));
    ASSERT_TRUE(Form_main->Timer2_old->Enabled());
    for (int tick = 0; tick < 3; ++tick)
        Form_main->ScenePanel->Timer2_oldTimer();
    EXPECT_EQ(Form_main->ScenePanel->Lokal_game_time->Caption(), SecondsToText(false, 30));
    vxtest::AnswerEveryModal();
    do
        ASSERT_TRUE(vxtest::Click(*Form_main, "URLtransparantLabel19")); // Next Week
    while (World().Run.CurrentWeek % 10 != 1);
    vxtest::ClearModalActions();
    EXPECT_EQ(vxtest::ReadTextFile(temp.file("Vx3.tid")), "30\r\n");
    SaveGame(World(), World().Run.Inbox, temp.path(), "game.sav");

    Restart();
    Form_VX2Starter->OnLoadGame = LoadGameOnScreens;
    Form_load_game->SaveFolder = temp.path();
    vxtest::WhenModal([](TForm& form) { vxtest::Click(form, "BMPButton7"); });
    ASSERT_TRUE(vxtest::Click(*Form_VX2Starter, "BMPButton2"));
    ExpectPlayTimesAfterLoad(30);
}

// The time played since the play-time file's last tenth week counts too:
// the program's end, the desktop closed, writes the total once more.
TEST_F(LoadOnScreens, TheTimePlayedSinceTheLastTenthWeekIsKeptAsTheProgramEnds)
{
    vxtest::WriteTextFile(temp.file("Vx3.tid"), "1000\r\n");
    ASSERT_TRUE(StartGameIn(1980));
    for (int tick = 0; tick < 3; ++tick)
        Form_main->ScenePanel->Timer2_oldTimer();
    vxtest::AnswerEveryModal();
    ASSERT_TRUE(vxtest::Click(*Form_main, "URLtransparantLabel19")); // Next Week, week 1
    vxtest::ClearModalActions();
    ASSERT_EQ(vxtest::ReadTextFile(temp.file("Vx3.tid")), "1000\r\n");
    Form_main->Close();
    EXPECT_EQ(vxtest::ReadTextFile(temp.file("Vx3.tid")), "1030\r\n");
}

// A run that ends without a game never read the file's total, and leaves
// it as it was.
TEST_F(LoadOnScreens, AProgramEndedWithoutAGameLeavesThePlayTimeAsItWas)
{
    vxtest::WriteTextFile(temp.file("Vx3.tid"), "1000\r\n");
    Form_main->Close();
    EXPECT_EQ(vxtest::ReadTextFile(temp.file("Vx3.tid")), "1000\r\n");
}

TEST_F(LoadOnScreens, NoChosenSaveLoadsNothing)
{
    WriteSave();
    vxtest::WhenModal([](TForm& form) { vxtest::Click(form, "BMPButton1"); });
    EXPECT_FALSE(LoadGameOnScreens(false));
    EXPECT_TRUE(Message_box->isVisible());
    EXPECT_EQ(Message_box->Label1->Caption(), "No file was selected");
    EXPECT_FALSE(Initform->isVisible());
    EXPECT_TRUE(World().GameState.CompanyName.Empty());
    EXPECT_EQ(World().Run.CurrentWeek, 1);
}

} // namespace
