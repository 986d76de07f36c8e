// The desktop's pages on the real screens, offscreen, in a seeded 1985 game
// started from the start screen: two people hired (the hiring page's
// interview and the agency), one moved to another team on the staff page,
// study time set for a team and a study started for one person, a warehouse
// construction, a hardware research and an application development started,
// the statistics views opened, then some weeks played with "Next Week". The
// same steps through the core's commands, with no screen, save the same game
// byte for byte, both once the pages' steps are done and after the weeks.

#include <gtest/gtest.h>

#include <QTest>
#include <fstream>
#include <iterator>

#include "app/program_world.h"
#include "controls/widgets/bmp_button.h"
#include "controls/widgets/dx_check_box.h"
#include "desktop/pages/company_pages.h"
#include "desktop/pages/knowledge_page.h"
#include "desktop/pages/staff_page.h"
#include "dialogs/dialog_box.h"
#include "dialogs/question_dialog.h"
#include "engine/active_player/headless_game.h"
#include "engine/commands/bank_commands.h"
#include "engine/commands/building_commands.h"
#include "engine/commands/hiring_commands.h"
#include "engine/commands/publishing_commands.h"
#include "engine/commands/research_commands.h"
#include "engine/commands/staff_commands.h"
#include "engine/commands/study_commands.h"
#include "engine/commands/turn_commands.h"
#include "engine/saves/saved_game.h"
#include "hiring_replay.h"
#include "imaging/widgets/texture_panel.h"
#include "management/form_bank.h"
#include "management/form_breaking_news.h"
#include "management/form_choose_team.h"
#include "management/form_e3.h"
#include "management/form_employees.h"
#include "management/form_olym_fifa.h"
#include "management/form_publisher_deal.h"
#include "management/form_study.h"
#include "management/vx3_recruiter.h"
#include "model/hiring_state.h"
#include "model/rules/team_rules.h"
#include "model/team_dialog_state.h"
#include "model/world.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/edit.h"
#include "platform/controls/label.h"
#include "platform/controls/track_bar.h"
#include "platform/layout.h"
#include "platform/string_grid.h"
#include "staff_grid_columns.h"
#include "support/modal_answers.h"
#include "support/screens_game.h"
#include "turn_screen_answers.h"

namespace {

constexpr uint64_t DesktopTwinSeed = 9;
constexpr int Weeks = 6;

// What the player did on the screens, replayed as commands headless.
struct TPagesChoices {
    int32_t moved = 0;
    int32_t moveFrom = 0;
    int32_t moveTo = 0;
    int32_t studyTeam = 0;
    int32_t studyPercent = 0;
    int32_t studying = 0;
    TStudySubject subject = TStudySubject::Programming;
    int32_t libraryPlatform = 0;
    int32_t researchTeam = 0;
    int32_t developmentTeam = 0;
    bool publishingLine = false;
    int32_t spedUp = 0;
    int32_t speedOffer = 0;
    std::vector<int64_t> bankLoans;
};

class DesktopPagesTwin : public HiringScreensGame {
protected:
    TForm_main& Desktop() { return *Form_main; }

    // The turn's screens answered as the scripted player answers them.
    void AnswerTheTurnsScreens()
    {
        vxtest::AnswerEveryModal([this](TForm& form) {
            if (&form != form_bank)
                return AnswerAsTheScriptedPlayer(form);
            choices.bankLoans.push_back(BorrowTheShortfall());
            return true;
        });
    }
    // The team choice dialog's OK on the team it offers first; the team
    // chosen is written down.
    void AcceptTeam(int32_t& team)
    {
        vxtest::WhenModal([&team](TForm& form) {
            ASSERT_EQ(&form, Form_choose_team);
            ASSERT_TRUE(vxtest::Click(form, "BMPButton1"));
            team = World().Program.TeamDialogs.ChosenTeam;
        });
    }

    static int32_t SlotOf(const std::string& name)
    {
        for (int32_t slot = 1; slot <= MaxProjects; ++slot)
            if (World().Projects[slot].Name == name && World().Projects[slot].Finished == 0)
                return slot;
        return 0;
    }

    // The staff page: the agency's hire moved from the first team to the
    // second through the move panel.
    void MoveTheAgencyHire()
    {
        ASSERT_TRUE(vxtest::Click(Desktop(), "URLtransparantLabel13"));
        TStaffPage& page = *Desktop().StaffPage;
        ClickGridRow(*page.StringGrid1, 1);
        TswStringGrid& members = *page.swStringGrid1;
        int row = 1;
        while (row < members.RowCount() &&
               members.Cells(StaffIdColumn, row) != std::to_string(hiring.agencyHire))
            ++row;
        ASSERT_LT(row, members.RowCount()) << "the hire is listed in his team";
        ClickGridRow(members, row);
        ASSERT_EQ(page.SelectedMember(), hiring.agencyHire);
        ASSERT_TRUE(vxtest::Click(Desktop(), "BMPButton24"));
        ASSERT_TRUE(page.EZTexturePanel10->isVisible());
        EXPECT_FALSE(page.BMPButton30->isEnabled());
        const std::string target = page.Combobox_team->Items().Strings(2);
        ASSERT_TRUE(vxtest::Choose(Desktop(), "Combobox_team", target));
        ASSERT_EQ(page.Combobox_team->ItemIndex(), 2) << "the second team's name is its own";
        vxtest::RenderToPng(Desktop(), "twin_staff_move");
        ASSERT_TRUE(vxtest::Click(Desktop(), "BMPButton30"));
        choices.moved = hiring.agencyHire;
        choices.moveFrom = 1;
        choices.moveTo = 2;
        EXPECT_FALSE(page.EZTexturePanel10->isVisible());
        const TTeam& second = World().GameState.Teams[2];
        bool inSecond = false;
        for (int32_t slot = 1; slot <= TeamSize(World(), 2); ++slot)
            inSecond = inSecond || second.Members[slot] == choices.moved;
        EXPECT_TRUE(inSecond) << "the hire is in the second team";
    }

    // The study panel: the first team's study time raised two steps; then
    // the interview's hire studies programming on the study screen.
    void SetStudy()
    {
        TStaffPage& page = *Desktop().StaffPage;
        ClickGridRow(*page.StringGrid1, 1);
        ASSERT_TRUE(vxtest::Click(Desktop(), "BMPButton34"));
        ASSERT_TRUE(page.Panel_study->isVisible());
        const int before = page.TrackBar1->Position();
        page.TrackBar1->setFocus();
        QTest::keyClick(page.TrackBar1, Qt::Key_PageUp);
        QTest::keyClick(page.TrackBar1, Qt::Key_PageUp);
        ASSERT_EQ(page.TrackBar1->Position(), before + 10);
        ASSERT_TRUE(vxtest::Click(Desktop(), "BMPButton36"));
        choices.studyTeam = 1;
        choices.studyPercent = before + 10;
        EXPECT_EQ(World().GameState.Teams[1].StudyTime, before + 10);

        choices.studying = hiring.interviews.back().person;
        vxtest::WhenModal([](TForm& form) {
            ASSERT_EQ(&form, Form_study);
            ASSERT_TRUE(vxtest::Choose(form, "ComboBox1", "Programming"));
            ASSERT_TRUE(vxtest::Click(form, "dxButton2"));
        });
        Form_study->Show_form(choices.studying);
        EXPECT_NE(SlotOf("Study : Programming"), 0);
    }

    // The buildings page: a warehouse built, the question answered yes.
    void BuildAWarehouse()
    {
        ASSERT_TRUE(vxtest::Click(Desktop(), "URLtransparantLabel12"));
        ASSERT_TRUE(vxtest::Click(Desktop(), "dxButton_upgrade_wh"));
        vxtest::RenderToPng(Desktop(), "twin_buildings");
        EXPECT_NE(SlotOf(ConstructionTaskName(TBuilding::Warehouse)), 0);
    }

    // The knowledge page's text-mode core library of the first platform and
    // the applications page's spreadsheet, each with the team the choice
    // dialog offers first.
    void StartResearchAndDevelopment()
    {
        ASSERT_TRUE(vxtest::Click(Desktop(), "URLtransparantLabel24"));
        TKnowledgePage& page = *Desktop().CompanyPages->Knowledge;
        ASSERT_TRUE(vxtest::Click(Desktop(), "BBB_Company"));
        choices.libraryPlatform = ControlTag(*page.bbb_upgrade_txt);
        const std::string task =
            CoreLibraryTask(World(), choices.libraryPlatform, TLibraryMode::Text).Name;
        AcceptTeam(choices.researchTeam);
        ASSERT_TRUE(vxtest::Click(Desktop(), "bbb_upgrade_txt"));
        ASSERT_NE(choices.researchTeam, 0);
        EXPECT_NE(SlotOf(task), 0);
        vxtest::RenderToPng(Desktop(), "twin_knowledge");

        ASSERT_TRUE(vxtest::Click(Desktop(), "BMPButton13"));
        AcceptTeam(choices.developmentTeam);
        ASSERT_TRUE(vxtest::Click(Desktop(), "BMPButton92"));
        ASSERT_NE(choices.developmentTeam, 0);
        EXPECT_NE(SlotOf("*App* Spreadsheet"), 0);
        vxtest::RenderToPng(Desktop(), "twin_applications");
    }

    // The staff page's intensive study for the first member of the first
    // team who studies, with the second offer, paid on the question.
    void SpeedUpAStudy()
    {
        ASSERT_TRUE(vxtest::Click(Desktop(), "URLtransparantLabel13"));
        TStaffPage& page = *Desktop().StaffPage;
        ClickGridRow(*page.StringGrid1, 1);
        TswStringGrid& members = *page.swStringGrid1;
        int row = 1;
        while (row < members.RowCount() &&
               !CheckStudySpeedUp(World(), std::stoi(members.Cells(StaffIdColumn, row))).Ok)
            ++row;
        if (row == members.RowCount())
            return;
        ClickGridRow(members, row);
        const int32_t person = page.SelectedMember();
        const int32_t points = World().Employees[person].StudyPoints;
        ASSERT_TRUE(vxtest::Click(Desktop(), "BMPButton39"));
        ASSERT_TRUE(page.ez_panel_study->isVisible());
        ASSERT_TRUE(vxtest::Choose(Desktop(), "ComboBox5", page.ComboBox5->Items().Strings(1)));
        vxtest::RenderToPng(Desktop(), "twin_staff_study");
        ASSERT_TRUE(vxtest::Click(Desktop(), "BMPButton40"));
        EXPECT_LT(World().Employees[person].StudyPoints, points);
        choices.spedUp = person;
        choices.speedOffer = 1;
    }

    // The publishing department's "buy a line", when the company has one.
    void BuyAPublishingLine()
    {
        if (World().GameState.PublisherBuilding == 0)
            return;
        const int32_t lines = World().GameState.OpenLines;
        ASSERT_TRUE(vxtest::Click(Desktop(), "BMPButton12"));
        ASSERT_TRUE(vxtest::Click(Desktop(), "BMPButton60"));
        choices.publishingLine = World().GameState.OpenLines == lines + 1;
    }

    // Every statistics view opened and drawn.
    void OpenTheStatistics()
    {
        ASSERT_TRUE(vxtest::Click(Desktop(), "URLtransparantLabel27"));
        EXPECT_FALSE(vxtest::RenderToPng(Desktop(), "twin_statistics_top100").empty());
        ASSERT_TRUE(vxtest::Click(Desktop(), "BMPButton64"));
        EXPECT_FALSE(vxtest::RenderToPng(Desktop(), "twin_statistics_report").empty());
        ASSERT_TRUE(vxtest::Click(Desktop(), "BMPButton63"));
        ASSERT_TRUE(vxtest::Click(Desktop(), "BMPButton65"));
        EXPECT_FALSE(vxtest::RenderToPng(Desktop(), "twin_statistics_graph").empty());
        ASSERT_TRUE(vxtest::Click(Desktop(), "BMPButton76"));
    }

    // The same company headless, step by step as on the screens.
    void PlayHeadless(GameUi& player)
    {
        ASSERT_TRUE(StartHeadlessTwin(DesktopTwinSeed, player));
        TWorld& world = World();
        ReplayHiring(world);
        ASSERT_TRUE(CheckMoveTeamMember(world, choices.moveFrom, choices.moved).Ok);
        ASSERT_TRUE(MoveTeamMember(world, choices.moved, choices.moveFrom, choices.moveTo).Ok);
        ASSERT_TRUE(SetTeamStudyTime(world, choices.studyTeam, choices.studyPercent).Ok);
        ASSERT_TRUE(StartStudy(world, choices.studying, choices.subject).Ok);
        ASSERT_TRUE(StartConstruction(world, TBuilding::Warehouse).Ok);
        ASSERT_TRUE(StartCoreLibraryUpgrade(world, choices.libraryPlatform, TLibraryMode::Text,
                                            choices.researchTeam)
                        .Ok);
        ASSERT_TRUE(StartDevelopment(world, TDevelopment::Spreadsheet, choices.developmentTeam).Ok);
        if (choices.publishingLine) {
            ASSERT_TRUE(BuyPublishingLine(world).Ok);
        }
        SaveGame(world, world.Run.Inbox, temp.file("headless_pages"), "game.sav");
        ASSERT_TRUE(PlayTurnFromTurnBar(world, TTurnTrigger::NextWeek));
        if (choices.spedUp != 0) {
            const int32_t gain = StudySpeedGain(world.Random, choices.speedOffer);
            ASSERT_TRUE(SpeedUpStudy(world, choices.spedUp, choices.speedOffer, gain).Ok);
        }
        for (int week = 1; week < Weeks; ++week)
            ASSERT_TRUE(PlayTurnFromTurnBar(world, TTurnTrigger::NextWeek));
        SaveGame(world, world.Run.Inbox, temp.file("headless"), "game.sav");
    }

    TPagesChoices choices;
};

TEST_F(DesktopPagesTwin, PagesAndWeeksOnTheScreensSaveAsTheCommandsHeadless)
{
    SetInstantWaits(true);
    World().Random.SetSeed(DesktopTwinSeed);
    World().Program.Hiring = THiringState{};
    ASSERT_TRUE(StartGameIn(1985));

    HireThroughTheInterview();
    HireThroughTheAgency();
    MoveTheAgencyHire();
    SetStudy();
    BuildAWarehouse();
    StartResearchAndDevelopment();
    BuyAPublishingLine();
    OpenTheStatistics();
    ASSERT_EQ(vxtest::PendingModalActions(), 0);
    SaveGame(World(), World().Run.Inbox, temp.file("screens_pages"), "game.sav");

    AnswerTheTurnsScreens();
    ASSERT_TRUE(vxtest::Click(Desktop(), "URLtransparantLabel19")); // Next Week
    SpeedUpAStudy();
    for (int week = 1; week < Weeks; ++week)
        ASSERT_TRUE(vxtest::Click(Desktop(), "URLtransparantLabel19"));
    vxtest::ClearModalActions();
    SaveGame(World(), World().Run.Inbox, temp.file("screens"), "game.sav");
    if (choices.spedUp == 0)
        std::cout << "[ note ] nobody of the first team studied after a week: no study sped up\n";
    if (!choices.publishingLine)
        std::cout << "[ note ] no publishing department in this game: no line bought\n";

    HeadlessPlayerUi headless{World()};
    RecordingGameUi player{&headless};
    BorrowAsOnTheScreens(player, headless, choices.bankLoans);
    PlayHeadless(player);
    // The same game once the pages' steps are done, before any week, and
    // again after the weeks.
    for (const char* stage : {"_pages", ""}) {
        SCOPED_TRACE(*stage ? stage : "after the weeks");
        ExpectSameSaves(std::string("screens") + stage, std::string("headless") + stage);
    }
}

} // namespace
