// The desktop's tasks area and products panel in a game started on the real
// screens from a fixed seed: a game task and a finished game are added to
// the generated world, the task's name opens its project view, the quality
// panel shows beside it, the products tab takes the tasks' place, and the
// finished game is released into the current year's table; pictures of each
// go to build/test/bin/screens/.

#include <gtest/gtest.h>

#include <QTest>

#include "app/program_world.h"
#include "controls/widgets/url_transparant_label.h"
#include "desktop/pages/product_lists.h"
#include "desktop/pages/products_page.h"
#include "desktop/pages/task_list_page.h"
#include "desktop/pages/task_tiles.h"
#include "development/form_product_status.h"
#include "development/form_project_progress.h"
#include "dialogs/dialog_box.h"
#include "dialogs/question_dialog.h"
#include "imaging/widgets/texture_panel.h"
#include "model/code_sets.h"
#include "model/rules/project_rules.h"
#include "support/modal_answers.h"
#include "support/screens_game.h"

namespace {

class DesktopTasksAndProducts : public ScreensGame {
protected:
    void StartGame()
    {
        AnswerSkillForm();
        ASSERT_TRUE(StartFromTheStartScreen(1985));
        vxtest::AnswerEveryModal(vxtest::AnswerYes);
    }

    // The tasks and products added here must not reach the next test.
    void TearDown() override
    {
        ScreensGame::TearDown();
        World().Reset();
    }
};

TEST_F(DesktopTasksAndProducts, SeededGameTaskAndReleaseOnTheDesktop)
{
    StartGame();
    TWorld& world = World();
    ASSERT_GE(world.ReleaseCount[1984], 2);
    // A game in development on a real platform of the generated world.
    const int32_t slot = CreateProject(world, "Star Quest", pkGame, psNew, 9000, 0, -1);
    ASSERT_GT(slot, 0);
    TProject& task = world.Projects[slot];
    task.Game = world.Games[1984][2];
    task.Game.Title = "Star Quest";
    task.Game.StandardQuality = 40;
    task.Game.GameplayQuality = 47;
    task.Game.NewFeaturesProgress = 9;
    task.Game.WorkLeftProgramming = 3000;
    task.Game.WorkLeftDesign = 2000;
    task.Game.WorkLeftGraphics = 2500;
    // A finished game waiting in its parking row.
    TGameEntry& parked = world.Games[1978][1];
    parked = world.Games[1984][1];
    parked.Title = "Moon Race";
    parked.Released = 0;
    parked.Price = 0;
    TProductRef& product = world.GameState.Products[1];
    product = {};
    product.Year = 1978;
    product.Game = 1;
    product.Kind = ptGame;
    Form_main->RefreshDesktop();

    TURLtransparantLabel& name = *Form_main->TaskTiles->SoftwareTiles[0].Name;
    ASSERT_EQ(name.Caption(), "Star Quest");
    ASSERT_TRUE(vxtest::Click(*Form_main, "Lbl_1_2"));
    EXPECT_TRUE(Form_Project_progress->isVisible());
    EXPECT_EQ(Form_Project_progress->Label_projectName->Caption(), "Star Quest");
    vxtest::RenderToPng(*Form_Project_progress, "seeded_task_project_view");
    Form_Project_progress->Close();

    // The mouse comes to rest on the name.
    const QPoint onName = name.mapTo(Form_main, name.rect().center());
    QTest::mouseMove(Form_main->windowHandle(), onName);
    QTest::mouseMove(Form_main->windowHandle(), onName + QPoint(1, 0));
    ASSERT_TRUE(Form_main->TaskListPage->EZT_gameinfo->isVisible());
    EXPECT_EQ(Form_main->TaskListPage->Label286->Caption(), "Above standard");
    vxtest::RenderToPng(*Form_main, "seeded_desktop_tasks");
    Form_main->TaskListPage->HideGameInfo();

    ASSERT_TRUE(vxtest::Click(*Form_main, "BMPButton51"));
    vxtest::RenderToPng(*Form_main, "seeded_desktop_products");
    ASSERT_TRUE(vxtest::Click(*Form_main, "Ready_lbl_1"));
    EXPECT_EQ(Form_main->ProductsPage->ShownProduct(), 1);
    Form_main->RefreshDesktop();
    const int32_t rowsBefore = world.ReleaseCount[world.Run.CurrentYear];
    ASSERT_TRUE(Form_product_status->isVisible());
    ASSERT_TRUE(vxtest::Click(*Form_product_status, "BMPButtonbig2")); // "Release game"
    EXPECT_EQ(product.Released, 1);
    EXPECT_EQ(product.Year, world.Run.CurrentYear);
    EXPECT_GT(product.Game, rowsBefore);
    EXPECT_EQ(world.Games[world.Run.CurrentYear][product.Game].Title.Str(), "Moon Race");
    EXPECT_EQ(world.Games[world.Run.CurrentYear][product.Game].Price, 50);
    ASSERT_TRUE(vxtest::Click(*Form_main, "BMPButton50"));
    EXPECT_TRUE(Form_main->TaskTiles->EZ_Main->isVisible());
    vxtest::RenderToPng(*Form_main, "seeded_desktop_after_release");
}

} // namespace
