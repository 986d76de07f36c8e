// The publishing department on the real screens, offscreen, in a seeded
// 1985 game started from the start screen with "Start with Publisher"
// ticked: a line refused while nobody works in the department, publishers
// hired through the agency, a second line bought on the department page;
// then a game designed with the wizard, played to its end with "Next Week",
// published in-house on the free line, released from the products panel and
// its released entry's menu looked at. The same steps as the core's
// commands, with no screen, save the same game byte for byte.

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QTest>

#include "app/program_world.h"
#include "controls/widgets/bmp_button.h"
#include "controls/widgets/bmp_button_big.h"
#include "controls/widgets/dx_check_box.h"
#include "controls/widgets/url_transparant_label.h"
#include "desktop/pages/product_lists.h"
#include "desktop/pages/products_page.h"
#include "desktop/pages/publisher_page.h"
#include "development/form_product_status.h"
#include "development/vx3dev.h"
#include "dialogs/dialog_box.h"
#include "dialogs/question_dialog.h"
#include "engine/active_player/scripted_player.h"
#include "engine/commands/game_wizard_commands.h"
#include "engine/commands/hiring_commands.h"
#include "engine/commands/product_commands.h"
#include "engine/commands/publishing_commands.h"
#include "engine/commands/turn_commands.h"
#include "engine/rules/game_wizard_tables.h"
#include "engine/saves/saved_game.h"
#include "imaging/widgets/texture_panel.h"
#include "management/form_game_publisher.h"
#include "management/form_releasegame.h"
#include "management/vx3_recruiter.h"
#include "model/code_sets.h"
#include "model/game_wizard_state.h"
#include "model/hiring_state.h"
#include "model/rules/warehouse_rules.h"
#include "model/world.h"
#include "platform/controls/check_box.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/label.h"
#include "platform/controls/list_box.h"
#include "platform/controls/popup_menu.h"
#include "platform/string_grid.h"
#include "support/modal_answers.h"
#include "support/screens_game.h"

namespace {

constexpr uint64_t PublishingSeed = 21;
constexpr int PublishingMaxWeeks = 150;
constexpr int MaxHires = 6;
constexpr const char* PublishingGameTitle = "Press Run";

// The slot of the task holding the game, 0 once it has left the table.
int32_t GameSlotOf(const TWorld& world, const std::string& name)
{
    for (int32_t slot = 1; slot <= MaxProjects; ++slot)
        if (world.Projects[slot].Name.Str() == name)
            return slot;
    return 0;
}

// One agency search for a publisher, as the hiring page started it.
struct TAgencySearch {
    int32_t area = 0;
    int32_t maxWage = 0;
    int32_t minLevel = 0;
    bool betweenJobs = false;
    int32_t hire = 0;
};

// What the player did on the screens, replayed as commands headless.
struct TPublishingChoices {
    std::vector<TAgencySearch> searches;
    TGameWizardState wizard;
    int32_t line = 0;    // the line the game was published on
    int32_t weeks = 0;   // weeks played until the game was finished
    int32_t product = 0; // the product entry released
    // The turn's questions in the order the screens asked them, with the
    // answer given ("Yes" = true).
    std::vector<std::pair<std::string, bool>> answers;
};

// The headless player's answers to the same turn calls: the questions
// answered as on the screens (`answered` counts them), the game published
// in-house on the line the screen ticked.
void AnswerAsOnTheScreens(RecordingGameUi& player, const TPublishingChoices& choices,
                          size_t& answered)
{
    auto answer = [&choices, &answered](const std::string& header) {
        if (answered >= choices.answers.size()) {
            ADD_FAILURE() << "a question the screens did not ask: " << header;
            return false;
        }
        const auto& [asked, yes] = choices.answers[answered++];
        EXPECT_EQ(header, asked) << "the same question in the same place";
        return yes;
    };
    player.Instead("ShowBox", [answer](const RecordingGameUi::Call& box) {
        return box.Flag(2) ? int{answer(box.args[0])} : 1;
    });
    player.Instead("ShowDialogBox", [answer](const RecordingGameUi::Call& box) {
        return int{answer(box.args[0]) && box.Flag(2)};
    });
    player.After("ShowGamePublishers", [&choices](const RecordingGameUi::Call& call) {
        EXPECT_TRUE(PublishInHouse(World(), call.Number(0), choices.line).Ok);
    });
}

class PublishingTwin : public ScreensGame {
protected:
    TForm_main& Desktop() { return *Form_main; }
    TPublisherPage& Page() { return *Desktop().PublisherPage; }

    static std::string Caption(TLabel* label) { return label->Caption(); }

    std::string LastNotice() const { return Notices().empty() ? "" : Notices().back(); }

    // The start screen's panel opened and "Start with Publisher" ticked
    // before the game is started from it.
    bool StartWithPublisher()
    {
        TForm& screen = *Form_VX2Starter;
        return vxtest::Click(screen, "BMPButton3") &&
               vxtest::Check(screen, "Chkbox_settings2", true) && StartFromTheStartScreen(1985);
    }

    // One agency search on the hiring page for a publisher with a wage of at
    // most 20,000, the person found hired: he joins the department at once.
    void HireAPublisher()
    {
        ASSERT_TRUE(vxtest::Click(Desktop(), "URLtransparantLabel22"));
        TAgencySearch search;
        bool hired = false;
        vxtest::WhenModal([&](TForm& form) {
            ASSERT_EQ(&form, vx3_recruiter);
            search.betweenJobs = vx3_recruiter->dxCheckbox1->Checked();
            ASSERT_TRUE(vxtest::Click(form, "BMPButton2")); // Search...
            if (!vxtest::FindControlOf(form, "BMPButton3")->isVisible()) {
                form.Close();
                return;
            }
            ASSERT_TRUE(vxtest::Click(form, "BMPButton3"));
            search.hire = World().Program.Hiring.AgencyCandidate;
            hired = true;
            if (form.isVisible())
                form.Close();
        });
        ASSERT_TRUE(vxtest::Choose(Desktop(), "ComboBox1", "Publisher"));
        ASSERT_TRUE(vxtest::Choose(Desktop(), "ComboBox2", "20000"));
        ASSERT_TRUE(vxtest::Click(Desktop(), "BMPButtonbig1"));
        ASSERT_EQ(vxtest::PendingModalActions(), 0);
        search.area = World().Program.Hiring.AgencyArea;
        search.maxWage = World().Program.Hiring.AgencyMaxWage;
        search.minLevel = World().Program.Hiring.AgencyMinLevel;
        ASSERT_TRUE(hired) << "the agency found a publisher";
        choices.searches.push_back(search);
        bool onStaff = false;
        for (const int32_t member : World().GameState.PublisherStaff)
            onStaff = onStaff || member == search.hire;
        EXPECT_TRUE(onStaff) << "the publisher went straight into the department";
        EXPECT_EQ(World().Employees[search.hire].WorksForPlayer, 1);
    }

    // The wizard's three pages as a player clicks them.
    void DesignTheGame(TForm& form)
    {
        ASSERT_EQ(&form, Vx3dev);
        TVx3dev& wizard = *Vx3dev;
        ASSERT_GT(wizard.sg_company_knowledge->RowCount(), 1);
        ClickGridRow(*wizard.sg_company_knowledge, 1);
        ASSERT_TRUE(vxtest::Click(wizard, "BBB_Company"));
        for (const std::string_view mode : WizardModeNames) {
            vxtest::Choose(wizard, "ComboBox1", std::string(mode));
            if (wizard.BMPButtonbig1->isEnabled())
                break;
        }
        ASSERT_TRUE(vxtest::Click(wizard, "BMPButtonbig1"));
        ASSERT_TRUE(vxtest::Click(wizard, "BMPButton6"));
        ASSERT_TRUE(vxtest::Type(wizard, "Edit1", PublishingGameTitle));
        vxtest::WhenModal([](TForm& team) { vxtest::Click(team, "BMPButton1"); });
        choices.wizard = World().Program.GameWizard;
        ASSERT_TRUE(vxtest::Click(wizard, "BMPButtonbig2"));
    }

    // The turn's screens as a player answers them: the finished game
    // published in-house on the first line the publisher screen offers,
    // every question's first button; a screen with nothing to decide is
    // closed.
    void AnswerTheTurnsScreens()
    {
        vxtest::AnswerEveryModal([this](TForm& form) {
            if (&form == Form_GamePublisher) {
                PublishOnTheFirstFreeLine(form);
            } else if (&form == ZEZ2UvurizInstance) {
                choices.answers.emplace_back(ZEZ2UvurizInstance->Header->Caption(), true);
                vxtest::Click(form, "BMPButton1");
            } else if (&form == ZEZ2UvurizBoxInstance) {
                const bool yesNo = ZEZ2UvurizBoxInstance->BMPButton1->isVisible();
                choices.answers.emplace_back(ZEZ2UvurizBoxInstance->LBL_Header->Caption(), yesNo);
                vxtest::Click(form, yesNo ? "BMPButton1" : "BMPButton3");
            } else {
                return false;
            }
            return true;
        });
    }
    void PublishOnTheFirstFreeLine(TForm& form)
    {
        TForm_GamePublisher& screen = *Form_GamePublisher;
        int32_t line = 0;
        for (size_t box = 0; box < screen.LineBoxes.size() && line == 0; ++box)
            if (screen.LineBoxes[box]->isVisible() && screen.LineBoxes[box]->isEnabled())
                line = static_cast<int32_t>(box) + 1;
        ASSERT_NE(line, 0) << "the publisher screen offers a free line";
        EXPECT_FALSE(screen.BMPButton1->isEnabled()) << "nothing to publish on before a tick";
        ASSERT_TRUE(vxtest::Check(form, "CheckBox" + std::to_string(line), true));
        EXPECT_TRUE(screen.BMPButton1->isEnabled());
        vxtest::RenderToPng(form, "publishing_game_publisher");
        choices.line = line;
        ASSERT_TRUE(vxtest::Click(form, "BMPButton1"));
    }

    // The same company headless: a new world from the same settings and
    // seed, the same hires, the line, the wizard's choices, the weeks and
    // the release as commands.
    void PlayHeadless()
    {
        TScriptedPlayer scripted;
        RecordingGameUi player{&scripted};
        size_t answered = 0;
        AnswerAsOnTheScreens(player, choices, answered);
        ASSERT_TRUE(StartHeadlessTwin(PublishingSeed, player));
        TWorld& world = World();

        World().Program.Hiring = THiringState{};
        for (const TAgencySearch& search : choices.searches) {
            BeginAgencySearch(world.Program.Hiring, search.area, search.maxWage, search.minLevel);
            ASSERT_TRUE(AgencySearch(world, world.Program.Hiring, search.betweenJobs).Ok);
            ASSERT_EQ(world.Program.Hiring.AgencyCandidate, search.hire);
            ASSERT_TRUE(AgencyHire(world, world.Program.Hiring).Ok);
        }
        ASSERT_TRUE(BuyPublishingLine(world).Ok);
        SaveGame(world, world.Run.Inbox, temp.file("headless_line"), "game.sav");

        const TGameWizardState& w = choices.wizard;
        ASSERT_TRUE(OpenGameWizard(world, w.WizardTeam).Ok);
        ASSERT_TRUE(ShowWizardPlatformDetails(world, w.WizardSelectedPlatform).Ok);
        ASSERT_TRUE(ChooseWizardPlatform(world, w.WizardSelectedPlatform).Ok);
        ASSERT_TRUE(ChooseWizardGenre(world, w.Core.Genre).Ok);
        ASSERT_TRUE(ChooseWizardTheme(world, w.Core.Theme).Ok);
        ASSERT_TRUE(ChooseWizardMode(world, w.Core.Mode).Ok);
        ASSERT_TRUE(ChooseWizardType(world, w.Core.Type).Ok);
        ASSERT_TRUE(ChooseWizardObjects(world, w.Core.Objects).Ok);
        ASSERT_TRUE(ChooseWizardBorder(world, w.Core.Border).Ok);
        ASSERT_TRUE(SetWizardSpecialEffects(world, w.Core.SpecialEffects).Ok);
        ASSERT_TRUE(CreateGameCore(world).Ok);
        ASSERT_TRUE(ConfirmExtraPlatforms(world).Ok);
        ASSERT_TRUE(SetWizardMusic(world, w.Settings.Music).Ok);
        ASSERT_TRUE(SetWizardSound(world, w.Settings.Sound).Ok);
        ASSERT_TRUE(SetWizardFocus(world, true, w.Settings.GameplayFocus).Ok);
        ASSERT_TRUE(SetWizardScale(world, w.Settings.Scale).Ok);
        ASSERT_TRUE(SetWizardGameName(world, PublishingGameTitle).Ok);
        ASSERT_TRUE(CreateGameProject(world, {w.WizardTeam, 0, 0, 0}).Ok);

        for (int week = 0; week < choices.weeks; ++week)
            ASSERT_TRUE(PlayTurnFromTurnBar(world, TTurnTrigger::NextWeek));
        EXPECT_EQ(answered, choices.answers.size()) << "every question the screens answered";
        ASSERT_TRUE(ReleaseProduct(world, choices.product).Result.Ok);
        SaveGame(world, world.Run.Inbox, temp.file("headless"), "game.sav");
        InstallGameUi(nullptr);
    }

    TPublishingChoices choices;
};

TEST_F(PublishingTwin, ALineBoughtAndAGamePublishedInHouseAndReleasedAsHeadless)
{
    SetInstantWaits(true);
    World().Random.SetSeed(PublishingSeed);
    World().Program.Hiring = THiringState{};
    AnswerSkillForm();
    ASSERT_TRUE(StartWithPublisher());
    vxtest::ClearModalActions();
    TWorld& world = World();
    ASSERT_EQ(started.StartWithPublisher, true);
    ASSERT_EQ(world.GameState.PublisherBuilding, 1);
    ASSERT_EQ(world.GameState.OpenLines, 1);

    // The department page with only the player on its staff: his skill runs
    // the one line there is, and a second line is refused, nothing paid.
    ASSERT_TRUE(vxtest::Click(Desktop(), "BMPButton12"));
    ASSERT_TRUE(Desktop().Panel_publisher->isVisible());
    EXPECT_EQ(Caption(Page().Label167), "1");
    EXPECT_EQ(Caption(Page().Label172), "2");
    EXPECT_EQ(Caption(Page().Label175), "1");
    EXPECT_EQ(Caption(Page().Label173), "1");
    EXPECT_EQ(Caption(Page().Label181), "$575000");
    EXPECT_EQ(Caption(Page().Label222), "Cartridges & Tape");
    const int64_t cashBefore = world.GameState.Cash;
    ASSERT_TRUE(vxtest::Click(Desktop(), "BMPButton60"));
    EXPECT_EQ(LastNotice(), "Not available: You need more employees to open more lines. ");
    EXPECT_EQ(world.GameState.OpenLines, 1);
    EXPECT_EQ(world.GameState.Cash, cashBefore);

    // Publishers from the agency until their skill runs two lines.
    for (int hire = 0; hire < MaxHires && PublishingTeamSkill(world) <= 15; ++hire) {
        HireAPublisher();
        if (HasFatalFailure())
            return;
    }
    ASSERT_GT(PublishingTeamSkill(world), 15) << "the agency's publishers run two lines";

    // The second line bought on the page: paid, counted in the year's
    // building cost, its panel shown and the price gone up by nothing.
    // The page shows the output of the staff as it is now; looking at it
    // leaves the figure the turn stored alone.
    const int32_t storedOutput = world.GameState.PublisherMaxOutput;
    ASSERT_TRUE(vxtest::Click(Desktop(), "BMPButton12"));
    EXPECT_EQ(world.GameState.PublisherMaxOutput, storedOutput);
    EXPECT_EQ(Caption(Page().Lines[0].output), std::to_string(PublisherOutputLimit(world)));
    EXPECT_GT(PublisherOutputLimit(world), storedOutput) << "the hires raise the output";
    EXPECT_EQ(Caption(Page().Label175), std::to_string(choices.searches.size() + 1));
    EXPECT_EQ(Caption(Page().Label173), "2");
    EXPECT_FALSE(Page().Lines[1].panel->isVisible());
    const int64_t cash = world.GameState.Cash;
    const int32_t buildingCost = world.GameState.YearBuildingCost[world.Run.CurrentYear];
    ASSERT_TRUE(vxtest::Click(Desktop(), "BMPButton60"));
    EXPECT_EQ(LastNotice(), "New line: You have bought a new production line");
    EXPECT_EQ(world.GameState.OpenLines, 2);
    EXPECT_EQ(world.GameState.Cash, cash - 575000);
    EXPECT_EQ(world.GameState.YearBuildingCost[world.Run.CurrentYear], buildingCost + 575000);
    EXPECT_TRUE(Page().Lines[1].panel->isVisible());
    EXPECT_EQ(Caption(Page().Lines[1].product), "Production line not Active");
    EXPECT_FALSE(Page().Lines[1].startStop->isEnabled());
    EXPECT_TRUE(Page().Lines[1].change->isEnabled());
    vxtest::RenderToPng(Desktop(), "publishing_department");
    // A third line needs a bigger department (and more staff).
    ASSERT_TRUE(vxtest::Click(Desktop(), "BMPButton60"));
    EXPECT_NE(LastNotice().find("You need to upgrade you publisher department to open additional "
                                "lines."),
              std::string::npos)
        << LastNotice();
    EXPECT_EQ(world.GameState.OpenLines, 2);
    SaveGame(world, world.Run.Inbox, temp.file("screens_line"), "game.sav");

    // A game designed on the wizard from the desktop's "Games" menu.
    vxtest::WhenModal([](TForm& team) { vxtest::Click(team, "BMPButton1"); });
    vxtest::WhenModal([this](TForm& form) { DesignTheGame(form); });
    SetPopupMenuHook([](QMenu& games) {
        for (QAction* action : games.actions())
            if (action->text() == "Develope new game")
                action->trigger();
    });
    ASSERT_TRUE(vxtest::Click(Desktop(), "BMPButton7"));
    SetPopupMenuHook(nullptr);
    ASSERT_EQ(vxtest::PendingModalActions(), 0);
    const std::string task = std::string("Game ") + PublishingGameTitle;
    ASSERT_GT(GameSlotOf(world, task), 0);
    vxtest::ClearModalActions();

    // Weeks until the game has left the task table, published in-house.
    AnswerTheTurnsScreens();
    while (GameSlotOf(world, task) != 0 && choices.weeks < PublishingMaxWeeks) {
        ASSERT_TRUE(vxtest::Click(Desktop(), "URLtransparantLabel19")); // Next Week
        ++choices.weeks;
    }
    vxtest::ClearModalActions();
    ASSERT_LT(choices.weeks, PublishingMaxWeeks) << "the game is finished";
    ASSERT_NE(choices.line, 0) << "the game was published in-house";
    for (const auto& [header, yes] : choices.answers)
        std::cout << "[ note ] the turn asked \"" << header << "\": " << (yes ? "Yes" : "No")
                  << "\n";

    // The ready game is on the products panel; its product screen releases
    // it. An in-house game with fewer than 100 units in stock asks first.
    TProductLists& lists = *Desktop().ProductLists;
    ASSERT_TRUE(vxtest::Click(Desktop(), "BMPButton51"));
    ASSERT_GT(lists.ListBox2->Items().Count(), 0) << "the game is ready";
    int readyLine = -1;
    for (int i = 0; i < lists.ListBox2->Items().Count(); ++i)
        if (lists.ListBox2->Items().Strings(i).find(PublishingGameTitle) != std::string::npos)
            readyLine = i;
    ASSERT_GE(readyLine, 0);
    ASSERT_TRUE(lists.ReadyLabels[size_t(readyLine)]->isVisible());
    const std::string readyLabel =
        readyLine == 0 ? "Ready_lbl_1" : "Ready_LBL_" + std::to_string(readyLine + 1);
    ASSERT_TRUE(vxtest::Click(Desktop(), readyLabel));
    ASSERT_TRUE(Form_product_status->isVisible());
    choices.product = Desktop().ProductsPage->ShownProduct();
    ASSERT_GT(choices.product, 0);
    vxtest::RenderToPng(*Form_product_status, "publishing_ready_game");
    const TProductRef before = world.GameState.Products[choices.product];
    ASSERT_EQ(before.Year, 1978) << "a ready game waits in the parking year";
    const bool fewUnits = WarehouseStock(world, before.Year, before.Game, ptGame) < 100;
    const char* release =
        Form_product_status->BMPButtonbig2->isVisible() ? "BMPButtonbig2" : "BMPButton2";
    // The stock question answered with its buttons: "No" keeps the game
    // waiting, "Yes" releases it.
    std::vector<std::string> questions;
    for (const char* answer : {"BMPButton2", "BMPButton1"}) {
        vxtest::WhenAnyModal([&questions, answer](TForm& form) {
            if (&form != ZEZ2UvurizInstance) {
                ADD_FAILURE() << "an unexpected screen at the release";
                form.Close();
                return;
            }
            questions.push_back(ZEZ2UvurizInstance->Header->Caption());
            vxtest::Click(form, answer);
        });
        if (!Form_product_status->isVisible()) {
            ASSERT_TRUE(vxtest::Click(Desktop(), readyLabel));
        }
        ASSERT_TRUE(vxtest::Click(*Form_product_status, release));
        vxtest::ClearModalActions();
        if (!fewUnits)
            break;
        if (std::string(answer) == "BMPButton2") {
            EXPECT_EQ(world.GameState.Products[choices.product].Year, 1978)
                << "\"No\" keeps the game waiting";
        }
    }
    EXPECT_EQ(questions.size(), fewUnits ? 2u : 0u);
    for (const std::string& header : questions)
        EXPECT_EQ(header, "Warning, No units");
    const TProductRef& released = world.GameState.Products[choices.product];
    ASSERT_GE(released.Year, world.Run.CurrentYear) << "the game moved to its release year";
    const TGameEntry& game = world.Games[released.Year][released.Game];
    EXPECT_EQ(game.Title.Str(), PublishingGameTitle);
    EXPECT_EQ(game.PublishedByPlayer, 1);
    EXPECT_EQ(game.Company, InHousePublisher);
    // The line follows the game to its release row.
    const TPublishingLine& line = world.GameState.PublishingLines[choices.line];
    EXPECT_EQ(line.Year, released.Year);
    EXPECT_EQ(line.Game, released.Game);
    EXPECT_EQ(line.Running, 1);

    // The department page shows the game on its line.
    ASSERT_TRUE(vxtest::Click(Desktop(), "BMPButton12"));
    const TPublisherPage::TLineControls& shown = Page().Lines[size_t(choices.line - 1)];
    EXPECT_EQ(Caption(shown.product).rfind(std::string(PublishingGameTitle) + "/", 0), 0u)
        << Caption(shown.product);
    EXPECT_EQ(Caption(shown.status), "Running");
    EXPECT_EQ(Caption(shown.deal), "Own product");
    EXPECT_TRUE(shown.startStop->isEnabled());
    // A line kept for in-house games on the turn's question shows it ticked.
    for (size_t l = 0; l < Page().Lines.size(); ++l) {
        if (world.GameState.PublishingLines[int32_t(l) + 1].InhouseOnly) {
            EXPECT_TRUE(Page().Lines[l].inhouseOnly->isChecked()) << "line " << l + 1;
        }
    }
    vxtest::RenderToPng(Desktop(), "publishing_department_game");
    SaveGame(world, world.Run.Inbox, temp.file("screens"), "game.sav");

    PlayHeadless();
    for (const char* stage : {"_line", ""}) {
        SCOPED_TRACE(*stage ? stage : "after the release");
        ExpectSameSaves(std::string("screens") + stage, std::string("headless") + stage);
    }
}

} // namespace
