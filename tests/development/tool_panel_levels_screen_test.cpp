// The tools window's game panel music line and the engine panel's hidden
// level lines, on the real screens offscreen: the window opened from the
// desktop's Games menu in a 1990 game. No visible control opens these
// panels, so each is opened by its own entry routine; from there the
// player's clicks and choices drive them.

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <functional>
#include <string>
#include <vector>

#include "app/program_world.h"
#include "controls/widgets/dx_container.h"
#include "development/form_development.h"
#include "engine/rules/dev_tools_rules.h"
#include "engine/rules/tool_panels_rules.h"
#include "platform/controls/label.h"
#include "platform/controls/popup_menu.h"
#include "platform/layout.h"
#include "support/form_controls.h"
#include "support/screens_game.h"

namespace {

class ToolPanelLevelScreens : public ScreensGame {
protected:
    void SetUp() override
    {
        ScreensGame::SetUp();
        if (IsSkipped())
            return;
        ASSERT_TRUE(StartGameIn(1990));
    }
    void TearDown() override
    {
        SetPopupMenuHook(nullptr);
        ScreensGame::TearDown();
    }

    // Opens the tools window as a player does, from the desktop's Games
    // menu, and runs the steps while it shows. Answers whether it opened.
    bool WithToolsWindowFromGamesMenu(const std::function<void(TForm_development&)>& steps)
    {
        bool opened = false;
        vxtest::WhenModal([&](TForm& shown) {
            ASSERT_EQ(&shown, Form_development);
            opened = true;
            TForm_development& tools = *Form_development;
            steps(tools);
            tools.Close();
        });
        SetPopupMenuHook([](QMenu& menu) {
            for (QAction* action : menu.actions())
                if (action->text().contains("Antipiracy"))
                    action->trigger();
        });
        const bool clicked = vxtest::Click(*Form_main, "BMPButton7");
        return clicked && opened && vxtest::PendingModalActions() == 0;
    }

    static std::string ItemWithKey(const std::vector<TKeyedItem>& items, int32_t key)
    {
        for (const TKeyedItem& item : items)
            if (item.Key == key)
                return item.Text;
        return {};
    }
};

TEST_F(ToolPanelLevelScreens, GamePanelOpensWithTheStepRatingAndClicksWalkTheMusicLevels)
{
    const bool opened = WithToolsWindowFromGamesMenu([](TForm_development& tools) {
        // The bar's openers of the panel stay hidden: a player cannot reach it.
        EXPECT_FALSE(Shown(tools, "dxButton3"));
        EXPECT_FALSE(Shown(tools, "dxButton11"));
        EXPECT_FALSE(tools.dxContainer7->isVisible());

        tools.OpenGamePanel();
        ASSERT_TRUE(tools.dxContainer7->isVisible());
        EXPECT_EQ(Caption(tools, "LBL_music"), "Music Quality : Poor");
        vxtest::RenderToPng(tools, "Form_development_game_music");

        // Each click on the line moves one music level on, round to none.
        const char* const afterClick[] = {
            "Music Quality : Low (They get 2%)",
            "Music Quality : Fair(They get 4%)",
            "Music Quality : High(They get 6%)",
            "Music Quality : Best(they get 8%)",
            "Music Quality : NONE",
            "Music Quality : Low (They get 2%)",
            "Music Quality : Fair(They get 4%)",
        };
        for (const char* expected : afterClick) {
            ASSERT_TRUE(vxtest::Click(tools, "LBL_music"));
            EXPECT_EQ(Caption(tools, "LBL_music"), expected);
        }

        // Opened again, the panel rates the music afresh and the level
        // starts over: the next click gives the first level.
        tools.dxButton3Click(); // "New Game" is hidden: no player can click it
        EXPECT_EQ(Caption(tools, "LBL_music"), "Music Quality : Poor");
        ASSERT_TRUE(vxtest::Click(tools, "LBL_music"));
        EXPECT_EQ(Caption(tools, "LBL_music"), "Music Quality : Low (They get 2%)");
    });
    EXPECT_TRUE(opened);
}

TEST_F(ToolPanelLevelScreens, EngineLevelLinesStayHiddenAndFollowTheChosenEngine)
{
    const std::vector<int32_t> known = KnownPlatforms(World());
    ASSERT_GE(known.size(), 3u);
    int32_t genre = 0;
    for (const TKeyedItem& item : PanelGenreItems(World()))
        if (item.Key != 0)
            genre = item.Key;
    ASSERT_GT(genre, 0);

    // The player's engines of the genre on three platforms; the last holds
    // levels beyond the top of both scales.
    const struct {
        uint8_t codeLevel;
        uint8_t genreLevel;
        const char* genreText;
        const char* codeText;
        const char* aiText;
    } engines[] = {
        {3, 2, "Simple. Outdated ideas", "(3) Simple ",
         "Simple AI. Multiple functionality, TurnBased"},
        {0, 0, "None", "None", "None"},
        {12, 7, "Extremely advanced. visionary ideas", "(10)Complex hi-Res",
         "Extreme AI. Multiple Adv. functionality, Realtime"},
    };
    for (size_t i = 0; i < 3; ++i) {
        ASSERT_LE(known[i], EngineGridSize);
        TEngine& engine = World().GameState.Engines[known[i]][genre];
        engine.Name = "Core " + std::to_string(i);
        engine.Score = 80;
        engine.PlatformCodeLevel = engines[i].codeLevel;
        engine.GenreLevel = engines[i].genreLevel;
    }
    int32_t leader = 0;
    for (int32_t i = 1; i <= MaxEmployees && leader == 0; ++i)
        if (!World().Employees[i].Name.View().empty())
            leader = i;
    ASSERT_GT(leader, 0);
    World().Employees[leader].Leadership = 52;

    const bool opened = WithToolsWindowFromGamesMenu([&](TForm_development& tools) {
        EXPECT_FALSE(Shown(tools, "dxButton2")) << "the bar's \"New Engine\" is hidden";
        tools.dxButton2Click(); // hidden: no player can click it
        ASSERT_TRUE(tools.dxContainer4->isVisible());
        // "Find" with the leader line naming an employee opens the choices.
        SetControlTag(*tools.LBL_engineleader, leader);
        ASSERT_TRUE(vxtest::Click(tools, "dxButton8"));
        ASSERT_TRUE(tools.dxContainer5->isEnabled());
        const char* const lines[] = {"LBL_enginegenrelevel", "LBL_enginecodelevel",
                                     "LBL_engineailevel"};
        auto expectLines = [&](const char* genreText, const char* codeText, const char* aiText,
                               const std::string& when) {
            EXPECT_EQ(Caption(tools, lines[0]), genreText) << when;
            EXPECT_EQ(Caption(tools, lines[1]), codeText) << when;
            EXPECT_EQ(Caption(tools, lines[2]), aiText) << when;
            for (const char* line : lines)
                EXPECT_FALSE(vxtest::FindControlOf(tools, line)->isVisible()) << line;
        };

        const std::string genreItem = ItemWithKey(PanelGenreItems(World()), genre);
        ASSERT_TRUE(vxtest::Choose(tools, "Comboengine_genre", genreItem));
        expectLines("None", "None", "None", "genre without a platform");
        for (size_t i = 0; i < 3; ++i) {
            const std::string platformItem = ItemWithKey(ToolsPlatformItems(World()), known[i]);
            ASSERT_TRUE(vxtest::Choose(tools, "Comboengine_platform", platformItem));
            ASSERT_EQ(tools.EnginePlatform, known[i]);
            expectLines(engines[i].genreText, engines[i].codeText, engines[i].aiText,
                        "engine " + std::to_string(i));
        }
        vxtest::RenderToPng(tools, "Form_development_engine_levels");

        // The platform stays chosen; without a genre every line reads "None".
        ASSERT_TRUE(vxtest::Choose(tools, "Comboengine_genre", "None"));
        EXPECT_EQ(tools.EngineGenre, 0);
        expectLines("None", "None", "None", "no genre");
    });
    EXPECT_TRUE(opened);
}

} // namespace
