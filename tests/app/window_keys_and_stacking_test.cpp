// Windows the player opens from the desktop of a game under way, each by its
// real opener: Escape does what the window's cancel or close button does,
// and the windows that stay open beside the desktop stay above it when the
// desktop is clicked.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenu>
#include <QTest>
#include <QWindow>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/desktop_hooks.h"
#include "app/program_world.h"
#include "app/tutorial_hooks.h"
#include "desktop/pages/inbox_panel.h"
#include "development/form_calendar.h"
#include "development/form_product_status.h"
#include "dialogs/dialog_box.h"
#include "dialogs/question_dialog.h"
#include "imaging/widgets/texture_panel.h"
#include "management/form_bank.h"
#include "management/form_breaking_news.h"
#include "management/form_company_overview.h"
#include "management/form_cpu.h"
#include "management/form_e3.h"
#include "management/form_end_screen.h"
#include "management/form_olym_fifa.h"
#include "management/form_platforms.h"
#include "management/form_sales_charts.h"
#include "management/form_stock.h"
#include "model/code_sets.h"
#include "model/game_ui.h"
#include "model/rules/team_rules.h"
#include "model/world.h"
#include "platform/controls/edit.h"
#include "platform/controls/popup_menu.h"
#include "platform/string_grid.h"
#include "platform/window_stack.h"
#include "support/message_loop.h"
#include "support/modal_answers.h"
#include "support/screens_game.h"

namespace {

class WindowsOverTheDesktop : public ScreensGame {
protected:
    void SetUp() override
    {
        ScreensGame::SetUp();
        if (IsSkipped())
            return;
        ASSERT_TRUE(StartGameIn(1985));
    }

    static void PressEscape(TForm& window)
    {
        QTest::keyClick(window.windowHandle(), Qt::Key_Escape);
    }
};

struct Opener {
    const char* window;
    const char* desktopControl; // the link on the desktop that opens it
};

// Chooses the item of the next pop-up menu whose caption (a doubled
// ampersand shows as one) is the given text.
void ChooseFromNextMenu(const std::string& item)
{
    SetPopupMenuHook([item](QMenu& menu) {
        for (QAction* action : menu.actions())
            if (action->isVisible() && action->text().replace("&&", "&").toStdString() == item) {
                action->trigger();
                return;
            }
        ADD_FAILURE() << "no menu item " << item;
    });
}

// The "Games" menu of the company pages, as the player opens it.
bool ChooseFromGamesMenu(const std::string& item)
{
    ChooseFromNextMenu(item);
    const bool clicked = vxtest::Click(*Form_main, "BMPButton7");
    SetPopupMenuHook(nullptr);
    return clicked;
}

// The candidates listed on the hiring page, by row.
std::vector<std::pair<int, int32_t>> Candidates()
{
    std::vector<std::pair<int, int32_t>> candidates;
    if (!vxtest::Click(*Form_main, "URLtransparantLabel22"))
        return candidates;
    auto& grid = *static_cast<TStringGrid*>(vxtest::FindControlOf(*Form_main, "swStringGrid2"));
    for (int row = grid.FixedRows(); row < grid.RowCount(); ++row)
        if (const std::string id = grid.Cells(grid.ColCount() - 1, row); !id.empty())
            candidates.emplace_back(row, std::stoi(id));
    return candidates;
}

// Selects the candidate's row on the hiring page and presses "Hire".
void AskToInterview(int row)
{
    ASSERT_TRUE(vxtest::ClickCell(*Form_main, "swStringGrid2", 0, row));
    ASSERT_TRUE(vxtest::Click(*Form_main, "BMPButton32"));
}

struct ModalOpener {
    const char* window;
    std::function<void()> open;      // what the player does to open it
    std::function<void()> unchanged; // checks that nothing the window offers was done
};

// Escape on a modal window answers it as its cancel or close button does:
// the window closes, the desktop's opener returns, and nothing the window
// offers was done. (A window that opened next would be a modal form no
// action answers, which fails the test.)
TEST_F(WindowsOverTheDesktop, EscapeClosesAModalWindowAsItsCloseButtonDoes)
{
    const auto link = [](const char* control) {
        return [control] { ASSERT_TRUE(vxtest::Click(*Form_main, control)); };
    };
    const auto nothing = [] {};
    std::pair<int, int32_t> candidate;
    const ModalOpener openers[] = {
        {"Form_company_overview", link("URLtransparantLabel9"), nothing},
        {"form_Calendar", link("URLtransparantLabel40"), nothing},
        {"Form_development",
         [] { ASSERT_TRUE(ChooseFromGamesMenu("Development & Antipiracy tools")); }, nothing},
        // A task whose figures are known asks for its team in the wide
        // choice, which has "Cancel" (the narrow one only "OK").
        {"Form_choose_team",
         [] {
             for (const char* control : {"URLtransparantLabel24", "BBB_Company", "bbb_upgrade_txt"})
                 ASSERT_TRUE(vxtest::Click(*Form_main, control));
         },
         [&] {
             ASSERT_FALSE(TimedNotices().empty());
             EXPECT_EQ(TimedNotices().back(),
                       "No Team Choosen: No Team Chosen The task will not be created. (2000)");
         }},
        {"Form_employees",
         [&] {
             const auto candidates = Candidates();
             ASSERT_FALSE(candidates.empty());
             candidate = candidates.front();
             AskToInterview(candidate.first);
         },
         [&] { EXPECT_EQ(World().Employees[candidate.second].WorksForPlayer, 0); }},
    };
    for (const ModalOpener& opener : openers) {
        SCOPED_TRACE(opener.window);
        std::string shown;
        bool openAfterEscape = true;
        vxtest::WhenModal([&](TForm& window) {
            shown = window.Name();
            PressEscape(window);
            openAfterEscape = window.isVisible() && window.Modal();
            if (openAfterEscape)
                window.Close();
        });
        opener.open();
        EXPECT_EQ(shown, opener.window);
        EXPECT_FALSE(openAfterEscape);
        EXPECT_EQ(vxtest::PendingModalActions(), 0);
        vxtest::ClearModalActions();
        opener.unchanged();
    }
}

// On the interview's team choice Escape does what its "Cancel" does: back
// to the interview, nobody hired; a second Escape closes the interview.
TEST_F(WindowsOverTheDesktop, EscapeLeavesTheInterviewsTeamChoiceThenTheInterview)
{
    bool accepted = false;
    bool teamsShown = false;
    bool backAtInterview = false;
    bool openAfterSecondEscape = true;
    int32_t hiredNobody = 0;
    for (const auto& [row, person] : Candidates()) {
        vxtest::WhenModal([&](TForm& window) {
            QWidget& suggest = *vxtest::FindControlOf(window, "BMPButton32");
            auto& asking = *static_cast<TEdit*>(vxtest::FindControlOf(window, "edt_suggestion"));
            if (!suggest.isVisible()) { // he will not talk
                window.Close();
                return;
            }
            ASSERT_TRUE(
                vxtest::Type(window, "Edit1", std::to_string(3 * std::stoi(asking.Text()))));
            ASSERT_TRUE(vxtest::Click(window, "BMPButton32"));
            accepted = vxtest::FindControlOf(window, "BMPButton1")->isVisible();
            if (!accepted) {
                window.Close();
                return;
            }
            ASSERT_TRUE(vxtest::Click(window, "BMPButton1")); // Hire
            QWidget& teams = *vxtest::FindControlOf(window, "dxContainer4");
            teamsShown = teams.isVisible();
            PressEscape(window);
            backAtInterview = window.isVisible() && !teams.isVisible() &&
                              vxtest::FindControlOf(window, "dxContainer1")->isVisible();
            PressEscape(window);
            openAfterSecondEscape = window.isVisible();
            if (openAfterSecondEscape)
                window.Close();
        });
        AskToInterview(row);
        vxtest::ClearModalActions();
        if (accepted) {
            hiredNobody = person;
            break;
        }
    }
    ASSERT_TRUE(accepted) << "no candidate took three times his asking wage";
    EXPECT_TRUE(teamsShown);
    EXPECT_TRUE(backAtInterview);
    EXPECT_FALSE(openAfterSecondEscape);
    EXPECT_EQ(World().Employees[hiredNobody].WorksForPlayer, 0);
}

// The bank opens beside the desktop; Escape closes it as "Close" does.
TEST_F(WindowsOverTheDesktop, EscapeClosesTheBank)
{
    ASSERT_TRUE(vxtest::Click(*Form_main, "URLtransparantLabel11"));
    ASSERT_TRUE(form_bank->isVisible());
    PressEscape(*form_bank);
    EXPECT_FALSE(form_bank->isVisible());
}

// The inbox is a panel on the desktop: Escape on the desktop closes it as
// its " X" does, and with the inbox closed Escape changes nothing.
TEST_F(WindowsOverTheDesktop, EscapeClosesTheInboxPanel)
{
    ASSERT_TRUE(vxtest::Click(*Form_main, "InboxLabel"));
    TEZTexturePanel& inbox = *Form_main->InboxPanel->Inbox_panel;
    ASSERT_TRUE(inbox.isVisible());
    PressEscape(*Form_main);
    EXPECT_FALSE(inbox.isVisible());
    PressEscape(*Form_main);
    EXPECT_FALSE(inbox.isVisible());
    EXPECT_TRUE(Form_main->isVisible());
}

// The staff page's small panels (a team's name, its leader, its study time,
// moving a member, faster study) each offer "Cancel"; Escape on the desktop
// does what it does.
TEST_F(WindowsOverTheDesktop, EscapeCancelsTheStaffPagesPanels)
{
    const struct {
        const char* button; // the staff page's button that opens the panel
        const char* panel;
    } panels[] = {{"BMPButton27", "Panel_team_name"},
                  {"BMPButton33", "EZTexturePanel11"},
                  {"BMPButton34", "Panel_study"},
                  {"BMPButton24", "EZTexturePanel10"},
                  {"BMPButton39", "ez_panel_study"}};
    for (const auto& opener : panels) {
        SCOPED_TRACE(opener.panel);
        ASSERT_TRUE(vxtest::Click(*Form_main, "URLtransparantLabel13"));
        ASSERT_TRUE(vxtest::ClickCell(*Form_main, "swStringGrid1", 0, 1));
        ASSERT_TRUE(vxtest::Click(*Form_main, opener.button));
        QWidget* panel = qobject_cast<QWidget*>(vxtest::FindControlOf(*Form_main, opener.panel));
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(panel->isVisible());
        PressEscape(*Form_main);
        EXPECT_FALSE(panel->isVisible());
    }
}

// The question before firing someone offers "No", and Escape answers it.
TEST_F(WindowsOverTheDesktop, EscapeAnswersNoToTheFireQuestion)
{
    bool noShown = false;
    bool openAfterEscape = true;
    vxtest::WhenModal([&](TForm& question) {
        noShown = ZEZ2UvurizInstance->BMPButton2->isVisible();
        PressEscape(question);
        openAfterEscape = question.isVisible();
        if (openAfterEscape)
            question.Close();
    });
    EXPECT_FALSE(CurrentGameUi().ShowBox(
        "Are you sure", "Are you sure you want to fire this employee", true, true));
    EXPECT_TRUE(noShown);
    EXPECT_FALSE(openAfterEscape);
}

// A parked game in the first product slot, as a finished game waits for its
// release.
void ParkAFinishedGame()
{
    TWorld& world = World();
    TGameEntry& parked = world.Games[1978][1];
    parked = world.Games[1984][1];
    parked.Title = "Moon Race";
    parked.Released = 0;
    TProductRef& product = world.GameState.Products[1];
    product = {};
    product.Year = 1978;
    product.Game = 1;
    product.Kind = ptGame;
    Form_main->RefreshDesktop();
}

// Escape on a window or desktop page with a "Close", "Cancel" or " X" does
// what that button does; a box with only "OK" is not closed by it. Each is
// opened by its real opener: the desktop's links, or the program's screens
// as the turn asks for them.
TEST_F(WindowsOverTheDesktop, EscapeClosesWhatHasACloseCancelOrXAndLeavesAnOkOnlyBox)
{
    const auto turnAsks = [](TScreenRequest request) {
        return [request] { CurrentGameUi().OpenScreenFor(request); };
    };
    const struct {
        const char* window;
        std::function<void()> open;
        std::function<QWidget*()> part; // what Escape must close
        bool closes;
    } cases[] = {
        {"hiring page", [] { ASSERT_TRUE(vxtest::Click(*Form_main, "URLtransparantLabel22")); },
         [] { return static_cast<QWidget*>(Form_main->big_panel); }, true},
        {"licence offer", turnAsks(TLicenceOfferRequest{1, 1985}),
         [] { return static_cast<QWidget*>(Form_Olym_fifa); }, true},
        {"newspaper", turnAsks(TBreakingNewsRequest{"Headline", "Story"}),
         [] { return static_cast<QWidget*>(Form_Breaking_news); }, true},
        {"product window",
         [] {
             ParkAFinishedGame();
             ASSERT_TRUE(vxtest::Click(*Form_main, "BMPButton51"));
             ASSERT_TRUE(vxtest::Click(*Form_main, "Ready_lbl_1"));
         },
         [] { return static_cast<QWidget*>(Form_product_status); }, true},
        {"box with only OK",
         [] { CurrentGameUi().ShowDialogBox("Financial", "You are in debt", false); },
         [] { return static_cast<QWidget*>(ZEZ2UvurizBoxInstance); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        bool modal = false;
        bool openAfterEscape = false;
        vxtest::WhenModal([&](TForm& window) {
            modal = true;
            PressEscape(window);
            openAfterEscape = c.part()->isVisible();
            if (openAfterEscape)
                window.Close();
        });
        c.open();
        if (!modal) {
            vxtest::ClearModalActions();
            QWidget* part = c.part();
            ASSERT_TRUE(part->isVisible());
            PressEscape(static_cast<TForm&>(*part->window()));
            openAfterEscape = part->isVisible();
        }
        EXPECT_EQ(openAfterEscape, !c.closes);
        c.part()->hide();
    }
}

// Presses the key where a player's keyboard sends it: to the window that has
// the keyboard focus, which gives it to its focused control first.
void PressWhereTheFocusIs(Qt::Key key)
{
    QCoreApplication::processEvents(); // the window system's news so far: who has the focus
    QWindow* focused = QGuiApplication::focusWindow();
    ASSERT_NE(focused, nullptr) << "no window has the keyboard focus";
    QTest::keyClick(focused, key);
}

// Return and Space answer the focused button; Escape does what a window's
// "Close", "Skip" or " X" does and leaves a box with only "Ok" open. Each
// window is opened by its real opener and the key goes where the keyboard's
// focus is, not to the window the test knows. Nothing any window offers for
// money is bought by a key.
TEST_F(WindowsOverTheDesktop, ReturnAndEscapeOnThePopUpsDoWhatTheirButtonsDo)
{
    const auto turnAsks = [](TScreenRequest request) {
        return [request] { CurrentGameUi().OpenScreenFor(request); };
    };
    const auto newMedia = [] {
        CurrentGameUi().ShowDialogBox(
            "New Media",
            "New media(s), CD, is so popular that you have to switch you production line to "
            "these media(s). Lines production level will be reset to 1.",
            false);
    };
    const auto box = [] { return static_cast<QWidget*>(ZEZ2UvurizBoxInstance); };
    const auto news = turnAsks(TBreakingNewsRequest{"Headline", "Story"});
    const auto newspaper = [] { return static_cast<QWidget*>(Form_Breaking_news); };
    // A click on the desktop makes it the window the keys go to, as the
    // window manager does; the offscreen platform has none.
    const auto desktopLink = [](const char* control) {
        Form_main->activateWindow();
        ASSERT_TRUE(vxtest::Click(*Form_main, control));
    };
    const struct {
        const char* window;
        Qt::Key key;
        std::function<void()> open;
        std::function<QWidget*()> part; // what the key must close, or leave open
        bool closes;
    } cases[] = {
        {"New Media", Qt::Key_Return, newMedia, box, true},
        {"New Media", Qt::Key_Space, newMedia, box, true},
        {"New Media", Qt::Key_Escape, newMedia, box, false},
        {"breaking news", Qt::Key_Return, news, newspaper, true},
        {"breaking news", Qt::Key_Escape, news, newspaper, true},
        {"yearly show", Qt::Key_Escape, turnAsks(TTradeShowRequest{}),
         [] { return static_cast<QWidget*>(Form_E3); }, true},
        // A panel over the exchange goes first, the exchange staying open.
        {"stock exchange's portfolio", Qt::Key_Escape,
         [&] {
             World().Run.CurrentWeek = 2;
             desktopLink("URLtransparantLabel10");
             ASSERT_TRUE(vxtest::ClickCell(*form_stock, "swStringGrid1", 0, 2)); // a rival
             ASSERT_TRUE(vxtest::Click(*form_stock, "BMPButton6"));
         },
         [] { return vxtest::FindControlOf(*form_stock, "Panel2"); }, true},
        {"stock exchange", Qt::Key_Escape,
         [&] {
             World().Run.CurrentWeek = 2; // the exchange is closed in week 1
             desktopLink("URLtransparantLabel10");
         },
         [] { return static_cast<QWidget*>(form_stock); }, true},
        // The page area the window stands in goes with it: no empty frame.
        {"statistics page", Qt::Key_Escape, [&] { desktopLink("URLtransparantLabel27"); },
         [] { return static_cast<QWidget*>(Form_main->big_panel); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.window) + ", " + QKeySequence(c.key).toString().toStdString());
        const int64_t cash = World().GameState.Cash;
        bool modal = false;
        bool openAfterKey = false;
        vxtest::WhenModal([&](TForm& window) {
            modal = true;
            PressWhereTheFocusIs(c.key);
            openAfterKey = c.part()->isVisible();
            if (openAfterKey)
                window.Close();
        });
        c.open();
        if (!modal) {
            vxtest::ClearModalActions();
            ASSERT_TRUE(c.part()->isVisible());
            PressWhereTheFocusIs(c.key);
            openAfterKey = c.part()->isVisible();
        }
        EXPECT_EQ(openAfterKey, !c.closes);
        if (!c.part()->isWindow()) { // a panel's window stays open
            EXPECT_TRUE(c.part()->window()->isVisible());
        }
        EXPECT_EQ(World().GameState.Cash, cash);
        c.part()->hide();
        if (auto* window = qobject_cast<TForm*>(c.part()->window());
            window != Form_main && window->isVisible())
            window->Close();
    }
}

// At a year end each employee of 68 brings the turn's "Pending Retirement"
// box, and the player's own age its "Retirement" box. Return, Enter and
// Space in turn answer them where the keyboard's focus is, from the box's
// first showing, with no click on it before.
TEST_F(WindowsOverTheDesktop, TheYearEndsQuestionBoxesAnswerReturnEnterAndSpaceWithoutAClick)
{
    const Qt::Key keys[] = {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space};
    int elders = 0;
    for (TEmployee& person : World().Employees)
        if (person.WorksForPlayer && !IsPlayerRecord(person)) {
            person.Age = 68;
            ++elders;
        }
    ASSERT_GE(elders, 2) << "too few employees to retire";
    World().Run.CurrentWeek = 51;      // the turn plays the year's last week
    std::vector<std::string> shown;    // each box's header and the key pressed on it
    std::vector<std::string> answered; // those the key closed
    vxtest::AnswerEveryModal([&](TForm& form) {
        if (&form != ZEZ2UvurizInstance)
            return false;
        const Qt::Key key = keys[shown.size() % std::size(keys)];
        const std::string box = ZEZ2UvurizInstance->Header->Caption() + ", " +
                                QKeySequence(key).toString().toStdString();
        shown.push_back(box);
        PressWhereTheFocusIs(key);
        if (form.isVisible())
            form.Close();
        else
            answered.push_back(box);
        return true;
    });
    ASSERT_TRUE(vxtest::Click(*Form_main, "URLtransparantLabel19")); // Next Week
    vxtest::ClearModalActions();
    EXPECT_EQ(shown.size(), static_cast<size_t>(elders) + 1);
    EXPECT_GE(shown.size(), std::size(keys));
    EXPECT_EQ(answered, shown);
}

// A question answered "No" by a click leaves the next question's "Yes" the
// button Return answers.
TEST_F(WindowsOverTheDesktop, ReturnAnswersYesAfterTheLastQuestionWasAnsweredNo)
{
    vxtest::WhenModal([](TForm& question) { vxtest::Click(question, "BMPButton2"); });
    EXPECT_FALSE(CurrentGameUi().ShowBox(
        "Are you sure", "Are you sure you want to fire this employee", true, true));
    bool openAfterReturn = true;
    vxtest::WhenModal([&](TForm& question) {
        PressWhereTheFocusIs(Qt::Key_Return);
        openAfterReturn = question.isVisible();
        if (openAfterReturn)
            question.Close();
    });
    EXPECT_TRUE(CurrentGameUi().ShowBox("Job offer", "Keep employee ?", true, true));
    EXPECT_FALSE(openAfterReturn);
}

// The game ends in a turn: the end screen opens over the turn window, and
// its "View Final annual reports" shows the desktop's report in front of
// every window but the end screen itself.
TEST_F(WindowsOverTheDesktop, TheFinalAnnualReportsOpenInFrontOfTheTurnWindow)
{
    TGameState& state = World().GameState;
    state.Cash = -10000000;
    state.Loan = 2000000000;
    state.DebtWeeks = 20; // the bank takes the company over this week
    form_end_screen->ProgramDir = temp.path();
    ConnectDesktop(); // as the program's start-up does
    bool reportShown = false;
    const TForm* inFront = nullptr;
    bool ended = false;
    vxtest::AnswerEveryModal([&](TForm& form) {
        if (&form != form_end_screen)
            return false;
        ended = true;
        EXPECT_TRUE(vxtest::Click(form, "URLtransparantLabel1"));
        QWidget& report = *Form_main->con_report;
        reportShown = report.isVisible();
        const QPoint centre = report.mapToGlobal(report.rect().center());
        inFront = WindowStack::FormAt(
            centre, [](const TForm& window) { return &window == form_end_screen; });
        vxtest::Click(form, "BMPButton4");
        return true;
    });
    ASSERT_TRUE(vxtest::Click(*Form_main, "URLtransparantLabel19"));
    vxtest::ClearModalActions();
    ASSERT_TRUE(ended);
    EXPECT_TRUE(reportShown);
    EXPECT_EQ(inFront, Form_main);
}

// A window the desktop opens beside itself belongs to it: the window system
// keeps it above the desktop, so a click on the desktop never buries it.
TEST_F(WindowsOverTheDesktop, WindowsOpenedBesideTheDesktopStayAboveItWhenItIsClicked)
{
    const Opener openers[] = {
        {"form_bank", "URLtransparantLabel11"},
        {"Form_salesCharts", "URLtransparantLabel16"},
        {"Form_platforms", "URLtransparantLabel17"},
        {"form_cpu", "URLtransparantLabel18"},
    };
    // The desktop is the program's main window, as in the game.
    const vxtest::ScopedMainForm desktopIsMain(Form_main);
    for (const Opener& opener : openers) {
        SCOPED_TRACE(opener.window);
        ASSERT_TRUE(vxtest::Click(*Form_main, opener.desktopControl));
        TForm* window = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == opener.window)
                window = qobject_cast<TForm*>(top);
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(window->isVisible());
        ASSERT_FALSE(window->Modal());
        // A click on the desktop's corner, clear of the window.
        QTest::mouseClick(Form_main->windowHandle(), Qt::LeftButton, {}, QPoint(4, 4));
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->windowType(), Qt::Dialog);
        ASSERT_NE(window->windowHandle(), nullptr);
        EXPECT_EQ(window->windowHandle()->transientParent(), Form_main->windowHandle());
        const QPoint centre = window->frameGeometry().center();
        EXPECT_EQ(WindowStack::FormAt(centre), window);
        window->Close();
    }
}

// The tutor a first game starts stays above the desktop when the desktop
// is clicked, as the windows the desktop opens do.
class TutorOverTheDesktop : public ScreensGame {};

TEST_F(TutorOverTheDesktop, ClickingTheDesktopLeavesTheTutorAboveIt)
{
    keepTutor = true;
    askForTutor = true;
    const vxtest::ScopedMainForm desktopIsMain(Form_main);
    ConnectTutorial(); // as the program's start-up does
    ASSERT_TRUE(StartGameIn(1985));
    ASSERT_TRUE(form_Secatary->isVisible());
    const QPoint tutorCentre = form_Secatary->frameGeometry().center();
    ASSERT_TRUE(Form_main->frameGeometry().contains(tutorCentre))
        << "the tutor lies on the desktop";
    QTest::mouseClick(Form_main->windowHandle(), Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_TRUE(form_Secatary->isVisible());
    ASSERT_NE(form_Secatary->windowHandle(), nullptr);
    EXPECT_EQ(form_Secatary->windowHandle()->transientParent(), Form_main->windowHandle());
    EXPECT_EQ(WindowStack::FormAt(tutorCentre), form_Secatary);
}

} // namespace
