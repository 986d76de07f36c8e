// The product status window on the real form, offscreen, in a seeded game
// in which the player owns a platform on the market and a released game:
// the price typed and set as a player does (with the raise question), budget
// pricing, and the two graphs drawn from the game's sales history.

#include <gtest/gtest.h>

#include <QImage>

#include "app/program_world.h"
#include "controls/widgets/bmp_button.h"
#include "controls/widgets/bmp_button_big.h"
#include "controls/widgets/dx_container.h"
#include "development/form_product_status.h"
#include "engine/active_player/headless_game.h"
#include "engine/active_player/scripted_player.h"
#include "model/code_sets.h"
#include "model/file_helpers.h"
#include "model/game_ui.h"
#include "model/random.h"
#include "model/world.h"
#include "platform/controls/edit.h"
#include "platform/controls/image.h"
#include "platform/controls/label.h"
#include "platform/services.h"
#include "support/screen_driver.h"
#include "support/started_game.h"
#include "test_support.h"

namespace {

class ProductStatusScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!FileExists(AppDir() + "data.zip"))
            GTEST_SKIP() << "data.zip is not beside the test program";
        World().Reset();
        THeadlessOptions game;
        game.Seed = 3;
        game.StartYear = 1985;
        game.UntilYear = 1985;
        game.PlayTimeFolder = temp.path();
        HeadlessPlayerUi player{World()};
        vxtest::PlayOnce(World(), game, player);
        InstallGameUi(&ui);
        MakePlayerProducts();
        Form_product_status = new TForm_product_status(World());
    }
    void TearDown() override
    {
        delete Form_product_status;
        Form_product_status = nullptr;
        InstallGameUi(nullptr);
        ClearRandomScriptAndSeed();
        World().Reset();
    }
    static void ClearRandomScriptAndSeed()
    {
        World().Random.SetScript(nullptr);
        World().Random.ClearSeed();
    }

    // The first platform on the market becomes the player's released
    // platform, the first released game of the year before the player's
    // released game with 30 weeks of sales history.
    void MakePlayerProducts()
    {
        TWorld& world = World();
        for (int p = 1; p <= MaxPlatforms && platform == 0; ++p)
            if (world.Platforms[p].OnMarket != 0 && !world.Platforms[p].Name.Str().empty())
                platform = p;
        ASSERT_GT(platform, 0) << "the seeded world has no platform on the market";
        TPlatform& record = world.Platforms[platform];
        record.PlayerMade = 1;
        record.ReleasedByPlayer = 1;
        record.Price = 300;
        record.Popularity = 50;
        world.GameState.Products[1] = {platform, 0, 0, ptPlatform, {}, 1, {}};

        year = world.Run.CurrentYear - 1;
        for (int r = 1; r <= GameRowsPerYear && row == 0; ++r)
            if (world.Games[year][r].Released != 0 && !world.Games[year][r].Title.Str().empty())
                row = r;
        ASSERT_GT(row, 0) << "the seeded world released no game in " << year;
        TGameEntry& game = world.Games[year][row];
        game.IsPlayerGame = 1;
        game.Price = 50;
        game.WeeksOnMarket = 120;
        game.Rating = 90;
        game.ReviewScore = 96;
        world.GameState.Products[2] = {year, row, 0, ptGame, {}, 1, {}};
        TSalesHistory& history = world.GameState.SalesHistory[2];
        for (int week = 1; week <= 200; ++week)
            history.ChartPos[week] = 255;
        for (int week = 1; week <= 30; ++week) {
            history.ChartPos[week] = static_cast<uint8_t>(week < 10 ? 100 - 10 * week : 3 * week);
            history.WeeklyIncome[week] = week < 10 ? 20000 * week : 200000 - 6000 * week;
        }
    }

    TForm_product_status& Form() { return *Form_product_status; }
    TPlatform& Platform() { return World().Platforms[platform]; }

    vxtest::TempDir temp;
    TScriptedPlayer ui;
    int32_t platform = 0;
    int32_t year = 0;
    int32_t row = 0;
};

TEST_F(ProductStatusScreen, ThePlatformPriceIsSetThroughTheWindow)
{
    ShowProductStatus(platform, 0);
    ASSERT_TRUE(Form().Visible());
    EXPECT_EQ(Form().Label_projectName->Caption(), Platform().Name.Str());
    EXPECT_EQ(Form().LBL_price->Caption(), "300");
    EXPECT_EQ(Form().Edit1->Text(), "300");
    EXPECT_TRUE(Form().BMPButton5->isVisible()); // on the market: " Lower cost"
    EXPECT_FALSE(Form().dxContainer5->isVisible());
    EXPECT_FALSE(Form().BMPButtonbig1->isVisible());

    // A lower price is set without a question and costs no popularity.
    ASSERT_TRUE(vxtest::Type(Form(), "Edit1", "250"));
    ASSERT_TRUE(vxtest::Click(Form(), "dxbutton3"));
    EXPECT_EQ(Platform().Price, 250);
    EXPECT_EQ(Platform().Popularity, 50);
    EXPECT_EQ(Form().LBL_price->Caption(), "250");
    EXPECT_EQ(ui.Count("ShowBox"), 0);

    // A raise answered "No": nothing changes and the box shows the price.
    ui.QueueAnswers({false});
    ASSERT_TRUE(vxtest::Type(Form(), "Edit1", "310"));
    ASSERT_TRUE(vxtest::Click(Form(), "dxbutton3"));
    ASSERT_EQ(ui.Count("ShowBox"), 1);
    EXPECT_EQ(ui.Events().back().caption, "Higher price ?");
    EXPECT_EQ(Platform().Price, 250);
    EXPECT_EQ(Platform().Popularity, 50);
    EXPECT_EQ(Form().Edit1->Text(), "250");

    // "Yes" to a raise of 60: every popularity step, 50 -> 24.
    ui.QueueAnswers({true});
    ASSERT_TRUE(vxtest::Type(Form(), "Edit1", "310"));
    ASSERT_TRUE(vxtest::Click(Form(), "dxbutton3"));
    EXPECT_EQ(Platform().Price, 310);
    EXPECT_EQ(Platform().Popularity, 24);
    EXPECT_EQ(Form().LBL_price->Caption(), "310");

    // Taken as typed: no word about the price.
    EXPECT_EQ(ui.Count("ShowNotice"), 0);

    // Below the lowest price: set to 50, and the window says so; text that
    // is not a number sets nothing, and the window says why.
    ASSERT_TRUE(vxtest::Type(Form(), "Edit1", "30"));
    ASSERT_TRUE(vxtest::Click(Form(), "dxbutton3"));
    EXPECT_EQ(Platform().Price, 50);
    EXPECT_EQ(Form().Edit1->Text(), "50");
    ASSERT_EQ(ui.Count("ShowNotice"), 1);
    EXPECT_EQ(ui.Events().back().caption, "Set price");
    EXPECT_EQ(ui.Events().back().text, "Prices run between 50 and 3000: the price is set to 50.");
    ASSERT_TRUE(vxtest::Type(Form(), "Edit1", "4x0"));
    ASSERT_TRUE(vxtest::Click(Form(), "dxbutton3"));
    EXPECT_EQ(Platform().Price, 50);
    EXPECT_EQ(Form().Edit1->Text(), "4x0");
    ASSERT_EQ(ui.Count("ShowNotice"), 2);
    EXPECT_EQ(ui.Events().back().text, "Type the price as a whole number between 50 and 3000.");
    EXPECT_EQ(ui.Count("ShowBox"), 2);
}

TEST_F(ProductStatusScreen, AReleasedGameShowsItsGraphsAndTakesBudgetPricing)
{
    ShowProductStatus(year, row);
    ASSERT_TRUE(Form().Visible());
    EXPECT_TRUE(Form().dxContainer5->isVisible());
    EXPECT_EQ(Form().dxContainer5->pos(), QPoint(8, 72));
    EXPECT_TRUE(Form().BMPButtonbig1->isVisible());
    EXPECT_TRUE(Form().BMPButtonbig1->isEnabled());
    EXPECT_FALSE(Form().BMPButton3->isVisible()); // no production for a game

    // Week 1 at position 90: (2, 31); the red middle line; white elsewhere.
    const QImage chart = Form().SW_sales_img->Picture();
    ASSERT_FALSE(chart.isNull());
    EXPECT_EQ(chart.pixelColor(2, 31), QColor(Qt::blue));
    EXPECT_EQ(chart.pixelColor(180, chart.height() / 2), QColor(Qt::red));
    EXPECT_EQ(chart.pixelColor(50, 3), QColor(0, 128, 0));
    EXPECT_EQ(chart.pixelColor(180, 3), QColor(Qt::white));
    // Week 1 earned 20000 and week 2 40000: from (1, 45) towards (2, 40).
    const QImage income = Form().SW_income_img->Picture();
    ASSERT_FALSE(income.isNull());
    std::vector<int> blackRows;
    for (int y = 0; y < income.height(); ++y)
        if (income.pixelColor(1, y) == QColor(Qt::black))
            blackRows.push_back(y);
    ASSERT_FALSE(blackRows.empty());
    EXPECT_GE(blackRows.front(), 40);
    EXPECT_LE(blackRows.back(), 45);
    EXPECT_EQ(income.pixelColor(90, 20), QColor(Qt::white));
    vxtest::RenderToPng(Form(), "Form_product_status");

    ui.QueueAnswers({true});
    ASSERT_TRUE(vxtest::Click(Form(), "BMPButtonbig1"));
    const TGameEntry& game = World().Games[year][row];
    EXPECT_EQ(game.Price, 25);
    EXPECT_EQ(game.Rating, 106);
    EXPECT_FALSE(Form().BMPButtonbig1->isEnabled());
    EXPECT_EQ(Form().LBL_price->Caption(), "25");
}

// The window sets a platform's price only: for a game, whatever is typed,
// the price stays, the box shows it again and the window says why, instead
// of telling of a price it never set.
TEST_F(ProductStatusScreen, AGamesPriceIsNotSetAndTheWindowSaysWhy)
{
    ShowProductStatus(year, row);
    ASSERT_TRUE(Form().Visible());
    const int32_t price = World().Games[year][row].Price;
    const std::string shown = Form().LBL_price->Caption();
    ASSERT_EQ(shown, std::to_string(price));
    const char* const why =
        "Only a platform's price is set here: a game keeps its price until budget pricing "
        "lowers it.";
    int notices = 0;
    for (const char* typed : {"30", "40", "200", "5000", "4x0"}) {
        SCOPED_TRACE(typed);
        ASSERT_TRUE(vxtest::Type(Form(), "Edit1", typed));
        ASSERT_TRUE(vxtest::Click(Form(), "dxbutton3"));
        EXPECT_EQ(World().Games[year][row].Price, price);
        EXPECT_EQ(Form().Edit1->Text(), shown);
        EXPECT_EQ(Form().LBL_price->Caption(), shown);
        ASSERT_EQ(ui.Count("ShowNotice"), ++notices);
        EXPECT_EQ(ui.Events().back().caption, "Set price");
        EXPECT_EQ(ui.Events().back().text, why);
    }
    EXPECT_EQ(ui.Count("ShowBox"), 0);
}

} // namespace
