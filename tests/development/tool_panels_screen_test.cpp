// The tools window's engine and game panels on the real screens, offscreen,
// in a 1990 game started from the start screen: the controls clicked as a
// player would (once a panel is open) and the lines they feed read back.

#include <gtest/gtest.h>

#include <QListWidgetItem>
#include <QTest>
#include <string>
#include <vector>

#include "app/program_world.h"
#include "controls/widgets/bmp_button.h"
#include "controls/widgets/dx_container.h"
#include "development/form_development.h"
#include "engine/rules/dev_tools_rules.h"
#include "engine/rules/tool_panels_rules.h"
#include "kxcontrols/widgets/kx_spin_edit.h"
#include "management/form_view_engines.h"
#include "platform/controls/check_box.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/group_box.h"
#include "platform/controls/image.h"
#include "platform/controls/label.h"
#include "platform/controls/list_box.h"
#include "platform/controls/track_bar.h"
#include "platform/layout.h"
#include "support/form_controls.h"
#include "support/screens_game.h"

namespace {

// The number a work line ends with ("Programming : 120" gives 120).
int FigureOf(TForm& form, const char* name)
{
    std::string text = Caption(form, name);
    const size_t weeks = text.find(" Week(s)");
    if (weeks != std::string::npos)
        text.resize(weeks);
    return std::stoi(text.substr(text.rfind(' ') + 1));
}

// A tick or an untick as the player's click on the row's box makes it.
void ClickBox(TCheckListBox& list, int row, bool ticked)
{
    list.item(row)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

class ToolPanelScreens : public ScreensGame {
protected:
    void SetUp() override
    {
        ScreensGame::SetUp();
        if (IsSkipped())
            return;
        ASSERT_TRUE(StartGameIn(1990));
    }

    // The first genre the panels offer whose base genres are all known, so
    // that its game has a work estimate.
    static int32_t EstimableGenre()
    {
        for (const TKeyedItem& item : PanelGenreItems(World())) {
            const int32_t genre = item.Key;
            if (genre > 0 && EstimateGameWork(World(), genre, 0, 1, {50, 50, 50}, 0, 0).Total > 0)
                return genre;
        }
        return 0;
    }
    static std::string GenreItem(int32_t genre)
    {
        for (const TKeyedItem& item : PanelGenreItems(World()))
            if (item.Key == genre)
                return item.Text;
        return {};
    }
    // A named employee made a fair leader: leadership 52 allows 17 freelancers.
    static int32_t MakeLeader(uint8_t programming)
    {
        for (int32_t i = 1; i <= MaxEmployees; ++i)
            if (!World().Employees[i].Name.View().empty()) {
                World().Employees[i].Leadership = 52;
                World().Employees[i].Programming = programming;
                return i;
            }
        return 0;
    }
};

TEST_F(ToolPanelScreens, GamePanelLimitsPlatformsBalancesSlidersAndEstimatesTheWork)
{
    const int32_t genre = EstimableGenre();
    ASSERT_GT(genre, 0);
    const std::vector<int32_t> known = KnownPlatforms(World());
    ASSERT_GE(known.size(), 4u);
    // Engines of the genre on four platforms, none for another genre.
    for (int32_t p = 1; p <= EngineGridSize; ++p)
        for (int32_t g = 1; g <= MaxGenres; ++g)
            World().GameState.Engines[p][g].Score = 0;
    for (size_t i = 0; i < 4; ++i)
        World().GameState.Engines[known[i]][genre].Score = 60 + static_cast<int32_t>(i);
    const int32_t leader = MakeLeader(6);
    ASSERT_GT(leader, 0);

    vxtest::WhenModal([&](TForm& shown) {
        ASSERT_EQ(&shown, Form_development);
        TForm_development& tools = *Form_development;
        tools.dxButton3Click(); // "New Game" is hidden: no player can click it
        ASSERT_TRUE(tools.dxContainer7->isVisible());
        QWidget* start = vxtest::FindControlOf(tools, "dxButton28");
        EXPECT_FALSE(start->isEnabled());
        EXPECT_FALSE(tools.GroupBox4->isEnabled());
        EXPECT_FALSE(tools.GroupBox5->isEnabled());
        EXPECT_EQ(tools.CheckListBox4->Items().Count(), 0);
        EXPECT_EQ(Caption(tools, "LBL_gamework"), "Estimated work : 0 Week(s)");
        // The slider ranges.
        for (size_t i = 0; i < 6; ++i) {
            EXPECT_EQ(tools.GameSliders[i]->Min(), i < 3 ? 1 : 25) << i;
            EXPECT_EQ(tools.GameSliders[i]->Max(), 100) << i;
        }

        // The genre lists its four platforms, the first three ticked.
        ASSERT_TRUE(vxtest::Choose(tools, "ComboGame_genre", GenreItem(genre)));
        EXPECT_EQ(tools.EngineGenre, genre);
        EXPECT_EQ(tools.EnginePlatform, 0);
        TCheckListBox& list = *tools.CheckListBox4;
        ASSERT_EQ(list.Items().Count(), 4);
        EXPECT_EQ(list.Items().Strings(0).substr(0, 11), "(Engine:60)");
        EXPECT_EQ(list.ItemData(3), known[3]);
        for (int row = 0; row < 4; ++row)
            EXPECT_EQ(list.Checked(row), row < 3) << row;
        EXPECT_TRUE(start->isEnabled());
        const int onThree = FigureOf(tools, "LBL_gamework");
        EXPECT_GT(onThree, 0);

        // A fourth tick is taken back; after an untick it holds. Two
        // platforms take two thirds of the work of three.
        ClickBox(list, 3, true);
        EXPECT_FALSE(list.Checked(3));
        EXPECT_EQ(FigureOf(tools, "LBL_gamework"), onThree);
        ClickBox(list, 0, false);
        EXPECT_EQ(FigureOf(tools, "LBL_gamework"), onThree / 3 * 2);
        ClickBox(list, 3, true);
        EXPECT_TRUE(list.Checked(3));
        EXPECT_EQ(FigureOf(tools, "LBL_gamework"), onThree);
        for (int row : {1, 2, 3})
            ClickBox(list, row, false);
        EXPECT_FALSE(start->isEnabled()) << "no platform ticked";
        ClickBox(list, 1, true);
        EXPECT_TRUE(start->isEnabled());

        // "Find" without a leader leaves the options shut.
        ASSERT_TRUE(vxtest::Click(tools, "dxButton10"));
        EXPECT_FALSE(tools.GroupBox4->isEnabled());
        EXPECT_FALSE(tools.KxSpinEdit1->isEnabled());
        EXPECT_EQ(Caption(tools, "LBL_gamecost"), "Cost 0$ weekly");
        EXPECT_EQ(Caption(tools, "LBL_gameleader"), "None");

        // With the leader line naming an employee, the options open and the
        // freelancers speed the work up.
        const int alone = FigureOf(tools, "LBL_gamework");
        SetControlTag(*tools.LBL_gameleader, leader);
        ASSERT_TRUE(vxtest::Click(tools, "dxButton10"));
        EXPECT_TRUE(tools.GroupBox4->isEnabled());
        EXPECT_TRUE(tools.GroupBox5->isEnabled());
        EXPECT_EQ(Caption(tools, "LBL_gameleader"), World().Employees[leader].Name.Str());
        EXPECT_EQ(static_cast<int>(tools.KxSpinEdit1->Value()), 17);
        EXPECT_EQ(Caption(tools, "LBL_gamecost"), "Cost 8500$ weekly");
        EXPECT_EQ(Caption(tools, "LBL_gameplay"), "34");
        EXPECT_EQ(Caption(tools, "LBL_progtime"), "50");
        EXPECT_LT(FigureOf(tools, "LBL_gamework"), alone);
        tools.KxSpinEdit1->SetValue(2);
        EXPECT_EQ(Caption(tools, "LBL_gamecost"), "Cost 1000$ weekly");

        // A focus slider pushed to its end: the other two give way to 1 each.
        tools.show();
        QTest::keyClick(tools.GameSliders[0], Qt::Key_End);
        EXPECT_EQ(tools.GameSliders[0]->Position(), 98);
        EXPECT_EQ(tools.GameSliders[1]->Position(), 1);
        EXPECT_EQ(tools.GameSliders[2]->Position(), 1);
        EXPECT_EQ(Caption(tools, "LBL_gameplay"), "98");
        EXPECT_EQ(Caption(tools, "LBL_replay"), "1");
        QTest::keyClick(tools.GameSliders[1], Qt::Key_Home);
        EXPECT_EQ(tools.GameSliders[0]->Position() + tools.GameSliders[1]->Position() +
                      tools.GameSliders[2]->Position(),
                  100);
        // The programming time slider at its lowest takes work off programming.
        const int programming = FigureOf(tools, "LBL_gameprog");
        QTest::keyClick(tools.GameSliders[3], Qt::Key_Home);
        EXPECT_EQ(tools.GameSliders[3]->Position(), 25);
        EXPECT_EQ(Caption(tools, "LBL_progtime"), "25");
        EXPECT_LT(FigureOf(tools, "LBL_gameprog"), programming);
        // Multiplayer adds its share to programming only.
        const int design = FigureOf(tools, "LBL_gamedesign");
        const int before = FigureOf(tools, "LBL_gameprog");
        ASSERT_TRUE(vxtest::Check(tools, "CheckBox_multiplayer", true));
        EXPECT_GT(FigureOf(tools, "LBL_gameprog"), before);
        EXPECT_EQ(FigureOf(tools, "LBL_gamedesign"), design);
        vxtest::RenderToPng(tools, "Form_development_game_1990");

        // A genre without an engine.
        int32_t other = 0;
        for (const TKeyedItem& item : PanelGenreItems(World()))
            if (item.Key != 0 && item.Key != genre)
                other = item.Key;
        ASSERT_GT(other, 0);
        ASSERT_TRUE(vxtest::Choose(tools, "ComboGame_genre", GenreItem(other)));
        ASSERT_EQ(list.Items().Count(), 1);
        EXPECT_EQ(list.Items().Strings(0), "You have no engine for this genre");
        EXPECT_FALSE(list.isEnabled());
        EXPECT_FALSE(start->isEnabled());
        EXPECT_EQ(Caption(tools, "LBL_gamework").rfind("Estimated work : ", 0), 0u);
        tools.Close();
    });
    OpenToolsWindow();
    EXPECT_EQ(vxtest::PendingModalActions(), 0);
}

TEST_F(ToolPanelScreens, GenreAndPlatformChoicesPickTheRecordWhateverTheNameHolds)
{
    const int32_t genre = EstimableGenre();
    ASSERT_GT(genre, 0);
    int32_t otherGenre = 0;
    for (const TKeyedItem& item : PanelGenreItems(World()))
        if (item.Key != 0 && item.Key != genre)
            otherGenre = item.Key;
    ASSERT_GT(otherGenre, 0);
    const std::vector<int32_t> known = KnownPlatforms(World());
    ASSERT_GE(known.size(), 2u);
    for (int32_t p = 1; p <= EngineGridSize; ++p)
        for (int32_t g = 1; g <= MaxGenres; ++g)
            World().GameState.Engines[p][g].Score = 0;
    World().GameState.Engines[known[0]][genre].Score = 60;
    World().GameState.Engines[known[1]][genre].Score = 61;
    // Names that hold ";" and another record's index, and one as long as a
    // name gets.
    const std::string genreName = "Quiz;" + std::to_string(otherGenre) + ";";
    World().Genres[genre].Name = genreName;
    const std::string tricky = "Orb;" + std::to_string(known[1]) + ";";
    const std::string longName = "Twenty-Five Characters Xy";
    World().Platforms[known[0]].Name = tricky;
    World().Platforms[known[1]].Name = longName;

    vxtest::WhenModal([&](TForm& shown) {
        ASSERT_EQ(&shown, Form_development);
        TForm_development& tools = *Form_development;
        tools.dxButton3Click(); // "New Game" is hidden: no player can click it
        ASSERT_TRUE(vxtest::Choose(tools, "ComboGame_genre", genreName));
        EXPECT_EQ(tools.EngineGenre, genre);
        TCheckListBox& list = *tools.CheckListBox4;
        const struct {
            std::string text;
            int32_t platform;
        } rows[] = {{"(Engine:60)" + tricky, known[0]}, {"(Engine:61)" + longName, known[1]}};
        ASSERT_EQ(list.Items().Count(), 2);
        for (int row = 0; row < 2; ++row) {
            EXPECT_EQ(list.Items().Strings(row), rows[row].text);
            EXPECT_EQ(list.ItemData(row), rows[row].platform);
            // The whole line fits: nothing is cut off at the right edge.
            EXPECT_LE(list.visualItemRect(list.item(row)).left() +
                          list.fontMetrics().horizontalAdvance(list.item(row)->text()) + 24,
                      list.viewport()->width())
                << rows[row].text;
        }
        vxtest::RenderToPng(tools, "Form_development_game_keys");
        tools.dxContainer7->hide();

        // The engine panel's genre list stays shut without a leader, so no
        // player picks in it: the choice is made by code and its handler
        // run as a pick would.
        tools.dxButton2Click(); // "New Engine" is hidden: no player can click it
        const int index = tools.Comboengine_genre->Items().IndexOf(genreName);
        ASSERT_GT(index, 0);
        tools.Comboengine_genre->SetItemIndex(index);
        tools.Comboengine_genreChange();
        EXPECT_EQ(tools.EngineGenre, genre);
        tools.Close();
    });
    OpenToolsWindow();
    EXPECT_EQ(vxtest::PendingModalActions(), 0);
}

TEST_F(ToolPanelScreens, EnginePanelShowsTheMarketAndViewAllEnginesOpensTheComparison)
{
    const std::vector<int32_t> known = KnownPlatforms(World());
    ASSERT_FALSE(known.empty());
    const int32_t platform = known.back();
    int32_t genre = 0;
    for (const TKeyedItem& item : PanelGenreItems(World()))
        if (item.Key != 0)
            genre = item.Key;
    ASSERT_GT(genre, 0);
    // A rival engine and a release of the genre on the platform next year.
    TEngine& rival = World().GameState.RivalEngines[platform][genre];
    rival.Name = "Blaze Core";
    rival.Score = 97;
    int32_t row = 1;
    while (row < GameRowsPerYear &&
           !World().Games[World().Run.CurrentYear + 1][row].Title.View().empty())
        ++row;
    TGameEntry& game = World().Games[World().Run.CurrentYear + 1][row];
    game.Title = "Coming Soon";
    game.ReleaseYear = static_cast<int16_t>(World().Run.CurrentYear + 1);
    game.ReleaseWeek = 1;
    game.Genre = static_cast<uint8_t>(genre);
    game.Platform = static_cast<uint8_t>(platform);
    const TEngineMarketBox expected = EngineMarketBox(World(), platform, genre);
    ASSERT_GE(expected.TwoYearCount, 1);
    const int32_t leader = MakeLeader(4);

    vxtest::WhenModal([&](TForm& shown) {
        ASSERT_EQ(&shown, Form_development);
        TForm_development& tools = *Form_development;
        tools.show();
        tools.dxButton2Click(); // "New Engine" is hidden: no player can click it
        ASSERT_TRUE(tools.dxContainer4->isVisible());
        EXPECT_FALSE(tools.dxContainer5->isEnabled());
        EXPECT_EQ(Caption(tools, "LBL_releases"), "");

        // With a leader the second box opens; programming 4 opens only the
        // two lesser extremes.
        SetControlTag(*tools.LBL_engineleader, leader);
        ASSERT_TRUE(vxtest::Click(tools, "dxButton8"));
        ASSERT_TRUE(tools.dxContainer5->isEnabled());
        EXPECT_FALSE(tools.ExtremeBoxes[0]->isEnabled());
        EXPECT_FALSE(tools.ExtremeBoxes[1]->isEnabled());
        EXPECT_TRUE(tools.ExtremeBoxes[2]->isEnabled());
        EXPECT_TRUE(tools.ExtremeBoxes[3]->isEnabled());
        EXPECT_EQ(Caption(tools, "LBL_enginecost"), "Cost 8500$ weekly");

        ASSERT_TRUE(vxtest::Choose(tools, "Comboengine_genre", GenreItem(genre)));
        EXPECT_EQ(Caption(tools, "LBL_releases"), "") << "no platform yet";
        std::string platformItem;
        for (const TKeyedItem& item : ToolsPlatformItems(World()))
            if (item.Key == platform)
                platformItem = item.Text;
        ASSERT_TRUE(vxtest::Choose(tools, "Comboengine_platform", platformItem));
        EXPECT_EQ(tools.EnginePlatform, platform);
        EXPECT_EQ(tools.EngineGenre, genre);
        EXPECT_EQ(Caption(tools, "LBL_releases"), expected.Planned);
        EXPECT_EQ(Caption(tools, "LBL_releases1y"), expected.OneYear);
        EXPECT_EQ(Caption(tools, "LBL_nextrelease"), expected.NextRelease);
        EXPECT_NE(Caption(tools, "LBL_nextrelease"), "NA");
        EXPECT_EQ(Caption(tools, "LBL_competitor"), "Blaze Core - Rating : 97/150");
        EXPECT_FALSE(tools.Image_technology->Picture().isNull());
        vxtest::RenderToPng(tools, "Form_development_engine_1990");

        // Back to no genre: the market lines empty again.
        ASSERT_TRUE(vxtest::Choose(tools, "Comboengine_genre",
                                   tools.Comboengine_genre->Items().Strings(0)));
        EXPECT_EQ(Caption(tools, "LBL_competitor"), "");
        EXPECT_TRUE(tools.Image_technology->Picture().isNull());

        // "View All Engines" opens the engine comparison. The button is
        // hidden, so no player clicks it; its routine is called.
        tools.dxButton1Click();
        EXPECT_TRUE(Form_view_engines->isVisible());
        Form_view_engines->Close();
        tools.Close();
    });
    OpenToolsWindow();
    EXPECT_EQ(vxtest::PendingModalActions(), 0);
}

} // namespace
