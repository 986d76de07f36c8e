// The screens the weekly turn pops up, driven as a player drives them: the
// games show from the booth through every award step to the summary, the
// publishing offer's three answers, the licence offer bought and declined,
// and the breaking news box; each rendered for a look.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "controls/widgets/bmp_button.h"
#include "controls/widgets/bmp_button_long.h"
#include "controls/widgets/dx_check_box.h"
#include "controls/widgets/dx_container.h"
#include "engine/active_player/scripted_player.h"
#include "engine/views/games_show_view.h"
#include "kxcontrols/widgets/kx_label.h"
#include "management/form_breaking_news.h"
#include "management/form_e3.h"
#include "management/form_olym_fifa.h"
#include "management/form_publisher_deal.h"
#include "model/code_sets.h"
#include "model/file_helpers.h"
#include "model/random.h"
#include "model/turn_popups_state.h"
#include "model/world.h"
#include "platform/bitmap.h"
#include "platform/controls/image.h"
#include "platform/controls/label.h"
#include "platform/jpeg_decoder.h"
#include "support/form_controls.h"
#include "support/recording_game_ui.h"
#include "support/screen_driver.h"
#include "test_support.h"

namespace {

// The cast is static, so the name must belong to a check box that is on the form.
bool Ticked(TForm& form, const char* box)
{
    return static_cast<TdxCheckbox*>(vxtest::FindControlOf(form, box))->Checked();
}

class TurnPopupScreens : public ::testing::Test {
protected:
    // The world is owned here and the reference below binds to it. Members are built in the order
    // they are declared, so the owner has to stand first.
    std::unique_ptr<TWorld> ownedWorld_ = TWorld::Create();
    TWorld& world = *ownedWorld_;

    void SetUp() override
    {
        // A fixed seed makes each draw from the world the same in every run.
        world.Random.SetSeed(11);
        // With the clock in 1986 the show ranks the releases of 1985, which is the year AddGame
        // files games under.
        world.Run.CurrentYear = 1986;
        world.Run.CurrentWeek = 4;
        const char* platforms[] = {"Alpha 8", "Beta Box"};
        // The platform table is filled from row 1 while the name array starts at 0, hence the
        // index less one. The genres below are filled in the same way.
        for (int32_t index = 1; index <= 2; ++index)
            world.Platforms[index].Name = platforms[index - 1];
        const char* genres[] = {"Action", "Adventure"};
        for (int32_t index = 1; index <= 2; ++index) {
            world.Genres[index].Name = genres[index - 1];
            world.Genres[index].YearAvailable = 1978;
        }
        // Enough to pay for the 250000 booth of the full show run and still have 2750000 left.
        world.GameState.Cash = 3000000;
        // The recorder goes in before the forms are made, so that whatever they ask of the game's
        // interface reaches it.
        InstallRecording(&ui);
        // The forms live in globals which the tests use directly. Each test gets new ones, so
        // ticks, pictures and hooks set by one test do not reach the next.
        Form_E3 = new TForm_E3(world);
        Form_publisher_deal = new TForm_publisher_deal(world);
        Form_Olym_fifa = new TForm_Olym_fifa(world);
        Form_Breaking_news = new TForm_Breaking_news;
    }
    void TearDown() override
    {
        // An action that a test queued but whose window did not open would otherwise be left for a
        // later test.
        vxtest::ClearModalActions();
        // The recorder is a member of the fixture and is destroyed after this method, so the
        // global link to it is cut here.
        InstallRecording(nullptr);
        // The list type is spelled out because the four pointers have different classes, and a
        // plain braced list would have no common type to deduce.
        for (TForm* form : std::initializer_list<TForm*>{Form_E3, Form_publisher_deal,
                                                         Form_Olym_fifa, Form_Breaking_news})
            delete form;
        // The globals outlive the fixture, so they are cleared to keep them from pointing at
        // deleted forms.
        Form_E3 = nullptr;
        Form_publisher_deal = nullptr;
        Form_Olym_fifa = nullptr;
        Form_Breaking_news = nullptr;
    }

    // Appends a 1985 release and returns it for further changes. The count is raised first and
    // then used as the row, so rows start at 1 and the count stays equal to the last row in use.
    // After FillLastYear the rivals hold rows 1 to 8 and the player's games rows 9 and 10.
    TGameEntry& AddGame(const std::string& title, int review, int platform, bool player,
                        int32_t units = 1000)
    {
        const int32_t row = ++world.ReleaseCount[1985];
        TGameEntry& game = world.Games[1985][row];
        game.Title = title;
        game.ReviewScore = static_cast<uint8_t>(review);
        game.Platform = static_cast<uint8_t>(platform);
        game.Genre = 1;
        game.IsPlayerGame = player ? 1 : 0;
        game.Released = 1;
        game.UnitsSold = units;
        // A round starting value, so that what the awards add can be read off as the difference
        // from 100.
        game.Rating = 100;
        return game;
    }
    // Eight rival games on the first platform and two of the player's.
    void FillLastYear()
    {
        const char* rivals[] = {"Night Racer", "Castle Quest", "Star Raid",  "Jungle Jim",
                                "Deep Dive",   "Mech Storm",   "Pixel Pets", "Word Wizard"};
        // The rivals score 92, 86, 80 and so on down to 50, and sell 3000 units a point, from
        // 276000 down to 150000.
        int review = 92;
        for (const char* title : rivals) {
            AddGame(title, review, 1, false, review * 3000);
            review -= 6;
        }
        // A score of 89 falls between 92 and 86 and takes second place. Its 150000 units only
        // equal those of the weakest rival, so it stays out of the five best sellers.
        AddGame("Ada's Adventure", 89, 1, true, 150000);
        // The lowest score and the lowest sales of the year, and the sole release on platform 2.
        AddGame("Ada Golf", 40, 2, true, 20000);
    }

    // Waits let a test act as the player would while a screen waits.
    TScriptedPlayer scripted;
    // Declared after the scripted player whose address it is given, so it is also destroyed before
    // it.
    RecordingGameUi ui{&scripted};
};

TEST_F(TurnPopupScreens, TheBoothBoxesKeepExactlyOneTick)
{
    // The action is queued before the window is shown, because the modal call further down returns
    // after the window has closed. What a player would do therefore has to run from inside it.
    vxtest::WhenModal([](TForm& form) {
        EXPECT_TRUE(vxtest::FindControlOf(form, "dxContainer1")->isVisible());
        EXPECT_FALSE(vxtest::FindControlOf(form, "dxContainer2")->isVisible());
        EXPECT_TRUE(Ticked(form, "chk_no"));
        // One click, and the box that must be the single ticked one afterwards.
        struct Step {
            const char* click;
            const char* ticked;
        };
        const Step steps[] = {{"chk_yes2", "chk_yes2"},
                              {"chk_yes2", "chk_yes2"}, // a ticked box stays ticked
                              {"chk_yes4", "chk_yes4"},
                              {"chk_no", "chk_no"},
                              {"chk_no", "chk_no"}};
        for (const Step& step : steps) {
            SCOPED_TRACE(step.click);
            ASSERT_TRUE(vxtest::Click(form, step.click));
            // All five boxes are read after each click, so a box left ticked by an earlier step
            // shows up as well as a missing tick.
            for (const char* box : {"chk_no", "chk_yes1", "chk_yes2", "chk_yes3", "chk_yes4"})
                EXPECT_EQ(Ticked(form, box), std::string(box) == step.ticked) << box;
        }
        // Leaves a box other than "NO" ticked on the way out, so the second showing can prove that
        // the choice is reset.
        vxtest::Click(form, "chk_yes3");
        vxtest::RenderToPng(form, "Form_E3_booth");
        // This button leaves the show without a booth, even though a paid box is ticked.
        EXPECT_TRUE(vxtest::Click(form, "BMPButton2_e3"));
    });
    const int64_t cash = world.GameState.Cash;
    Form_E3->ShowTradeShow();
    EXPECT_FALSE(Form_E3->isVisible());
    EXPECT_EQ(world.GameState.Cash, cash); // skipping costs nothing

    // The next showing starts on "NO" again.
    vxtest::WhenModal([](TForm& form) {
        EXPECT_TRUE(Ticked(form, "chk_no"));
        EXPECT_FALSE(Ticked(form, "chk_yes3"));
        form.Close();
    });
    Form_E3->ShowTradeShow();
}

// The hall's picture is decoded when the show first opens: it is there,
// whole, behind the booth panel.
TEST_F(TurnPopupScreens, TheShowOpensOnTheHallPicture)
{
    TBitmap hall;
    // The test decodes the same file itself to get the picture to compare with. The path goes
    // through ResolvePathCase, so a different letter case on disk does not matter.
    LoadJpegFromFile(ResolvePathCase(AppDir() + "gfx/expo_2.jpg"), hall);
    // Without this check two null images would compare equal and the test would pass with no
    // picture at all.
    ASSERT_FALSE(hall.ToImage().isNull());
    // The second opening checks that the picture is still there once the first showing has been
    // closed.
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        QImage shown;
        vxtest::WhenModal([&](TForm& form) {
            auto* image = static_cast<TImage*>(vxtest::FindControlOf(form, "Image1"));
            EXPECT_TRUE(image->isVisible());
            // Kept in a variable outside the action, as the comparison is made after the window
            // has closed.
            shown = image->Picture();
            form.Close();
        });
        Form_E3->ShowTradeShow();
        EXPECT_EQ(shown, hall.ToImage());
    }
}

TEST_F(TurnPopupScreens, TheShowRunsFromTheBoothThroughEveryStepToTheSummary)
{
    FillLastYear();
    // A running game project gives the summary its first line, the one about positive publicity
    // for "Ada's Adventure 2".
    TProject& project = world.Projects[1];
    project.Name = "Ada Sequel";
    project.Kind = pkGame;
    project.SubKind = psNew;
    project.Game.Title = "Ada's Adventure 2";
    std::vector<std::string> captions;
    vxtest::WhenModal([&](TForm& form) {
        // The tick chooses the booth and the button books it, which takes the 250000 checked at
        // the end.
        ASSERT_TRUE(vxtest::Click(form, "chk_yes2"));
        ASSERT_TRUE(vxtest::Click(form, "BMPButton1_e3"));
        EXPECT_FALSE(vxtest::FindControlOf(form, "dxContainer1")->isVisible());
        // The same label is read after each step, so the pointer is fetched once and kept for the
        // loop.
        auto* caption = static_cast<TKxLabel*>(vxtest::FindControlOf(form, "KxLabel2"));
        captions.push_back(caption->Caption());
        EXPECT_EQ(Caption(form, "lbl_pos2"), "2. Ada's Adventure -  (Alpha 8)");
        auto* second = static_cast<TKxLabel*>(vxtest::FindControlOf(form, "lbl_pos2"));
        // The player's own entry in the ranking is red, while the rival in first place stays
        // black.
        EXPECT_EQ(second->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        auto* first = static_cast<TKxLabel*>(vxtest::FindControlOf(form, "lbl_pos1"));
        EXPECT_EQ(first->palette().color(QPalette::WindowText), QColor(0, 0, 0));
        // This list holds both of the player's games, also "Ada Golf", whose score of 40 puts it
        // last of the ten.
        EXPECT_EQ(Caption(form, "Label_players_items"),
                  std::string(PlayerItemsHeading) + "\nAda's Adventure Alpha 8\nAda Golf Beta Box");
        vxtest::RenderToPng(form, "Form_E3_awards");
        // Four presses lead through platform, genre and best selling to the summary. With the
        // caption taken before the loop that makes five entries, the last one empty.
        for (int step = 1; step <= 4; ++step) {
            ASSERT_TRUE(vxtest::Click(form, "BMPButton3"));
            captions.push_back(caption->Caption());
        }
        EXPECT_TRUE(vxtest::FindControlOf(form, "dxContainer2")->isVisible());
        // One line each for the overall, platform and genre awards. The third is worded
        // differently from the other two, so the whole text is compared.
        EXPECT_EQ(
            Caption(form, "Label_report"),
            "Ada's Adventure 2 got some positive publicity\n\nAda's Adventure got a top 5 "
            "spot in one of the award shows. This could increase the sales\nAda's Adventure "
            "got a top 5 spot in one of the award shows. This could increase the sales\nAda's "
            "Adventure got a top 5 spot in one of the award shows, this could increase "
            "sales.");
        vxtest::RenderToPng(form, "Form_E3_summary");
        EXPECT_TRUE(vxtest::Click(form, "BMPButton4"));
    });
    Form_E3->ShowTradeShow();
    // Platform 1 has nine releases and is ranked, platform 2 one; the genre
    // has ten. The summary clears the caption.
    EXPECT_EQ(captions, (std::vector<std::string>{"Best game of 1985", "Best games on Alpha 8",
                                                  "Best Action games of the year",
                                                  "Best selling games of 1985", ""}));
    EXPECT_EQ(world.GameState.Cash, 3000000 - 250000);
    // Second overall, on its platform and in its genre; best selling awards
    // nothing.
    EXPECT_EQ(world.Games[1985][9].Rating, 100 + 5 + 5 + 5);
    // "Ada Golf" gains nothing: it is last overall and in its genre, and its platform is not
    // ranked.
    EXPECT_EQ(world.Games[1985][10].Rating, 100);
    EXPECT_FALSE(Form_E3->isVisible());
}

TEST_F(TurnPopupScreens, NextCannotRunAgainWhileItWaits)
{
    // Two games are enough here, since this test follows the step counter and not the rankings.
    AddGame("Rival", 70, 1, false);
    AddGame("Mine", 80, 1, true);
    int waits = 0;
    vxtest::WhenModal([&](TForm& form) {
        ASSERT_TRUE(vxtest::Click(form, "BMPButton1_e3"));
        ASSERT_EQ(world.Run.GamesShow.AwardStep, asBestGame);
        auto* next = vxtest::FindControlOf(form, "BMPButton3");
        // The hook runs inside the wait that a press of "Next" makes. Waits shorter than 1000 ms
        // are passed over, so each press counts once.
        ui.After("WaitMs", [&](const RecordingGameUi::Call& wait) {
            if (wait.Number(0) < 1000)
                return;
            ++waits;
            // The player presses "Next" again while the first press waits.
            EXPECT_FALSE(next->isEnabled());
            // If either of these presses got through, the step would move on by more than one and
            // more waits would be counted.
            vxtest::ClickWhereItLies(*next);
            vxtest::ClickWhereItLies(*next);
        });
        ASSERT_TRUE(vxtest::Click(form, "BMPButton3"));
        EXPECT_EQ(world.Run.GamesShow.AwardStep, asPerPlatform);
        // The button has to come back after the wait, or the second press could not move the show
        // on to the genre step.
        EXPECT_TRUE(next->isEnabled());
        ASSERT_TRUE(vxtest::Click(form, "BMPButton3"));
        EXPECT_EQ(world.Run.GamesShow.AwardStep, asPerGenre);
        // The hook holds a reference to a local variable of this action, so it is removed before
        // the action ends.
        ui.After("WaitMs", nullptr);
        form.Close();
    });
    Form_E3->ShowTradeShow();
    // Two accepted presses, one long wait each; the four extra presses added none.
    EXPECT_EQ(waits, 2);
}

TEST_F(TurnPopupScreens, ThePublishingOfferAnswersWithTheDealChosen)
{
    // The row is written directly and the release count is left alone, since the offer is given
    // the year and row it concerns.
    TGameEntry& game = world.Games[1986][40];
    game.Title = "Moon Base";
    game.Platform = 2;
    game.ReviewScore = 78;
    struct Case {
        const char* button; // nullptr: the window is closed
        // The value the offer must return: 1 or 2 for the two deals, 0 when it is refused or the
        // window is closed.
        int deal;
    };
    // Each case follows one whose deal differs, so a deal left from the
    // offer before shows.
    const Case cases[] = {
        {"bmpbutton_stop", 1}, {nullptr, 0}, {"BMPButton1", 2}, {"BMPButton2", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button ? c.button : "closed");
        vxtest::WhenModal([&](TForm& form) {
            EXPECT_EQ(Caption(form, "Label_platform"), "Platform : Beta Box");
            EXPECT_EQ(Caption(form, "Label_contract"), "Contract Length : 26 weeks.");
            // The amount passed in is offered in full for the first deal. The second pays a third
            // of it, 30000 of 90000, next to the 12 percent share.
            EXPECT_EQ(Caption(form, "Label_deal1"), "They will pay $90000");
            EXPECT_EQ(Caption(form, "Label_deal2"), "They will pay $30000");
            EXPECT_EQ(Caption(form, "Label_share"), "Percentages of sales : 12%");
            // A search allowed to match at position 0 alone tests how the caption begins. The
            // rating that follows is left open.
            EXPECT_EQ(Caption(form, "Label_game").rfind("Game : Moon Base(rating :", 0), 0u);
            // The case without a button closes the window itself, and it takes the picture so that
            // one is made and not four.
            if (!c.button) {
                vxtest::RenderToPng(form, "Form_publisher_deal");
                form.Close();
                return;
            }
            EXPECT_TRUE(vxtest::Click(form, c.button));
        });
        EXPECT_EQ(Form_publisher_deal->ShowPublishingOffer(1986, 40, 26, 90000, 12), c.deal);
        EXPECT_FALSE(Form_publisher_deal->isVisible());
    }
}

TEST_F(TurnPopupScreens, TheLicenceIsBoughtOnceOrDeclined)
{
    // Less than the licence costs, which shows that the purchase goes through and leaves the
    // player in debt.
    world.GameState.Cash = 400000;
    world.Games[1985][1].Title = "Soccer Stars";
    // One game of last year with the licence makes the "1 of your competitors" in the window.
    world.Games[1985][1].WorldCupLicence = 1;
    world.ReleaseCount[1985] = 1;
    // Fixes the random part of the price at 0, which leaves the lowest price, 1200000.
    Form_Olym_fifa->PriceDraw = [] { return 0; };
    vxtest::WhenModal([](TForm& form) {
        EXPECT_EQ(Caption(form, "Label_header"),
                  "License for the Football/soccer world cup starting week 22 of 1986 is "
                  "available.");
        EXPECT_EQ(Caption(form, "Label_price"), "$1200000");
        EXPECT_EQ(Caption(form, "Label_competitors"),
                  "1 of your competitors have this license already");
        EXPECT_TRUE(vxtest::FindControlOf(form, "Image_worldcup")->isVisible());
        EXPECT_FALSE(vxtest::FindControlOf(form, "Image_olympics")->isVisible());
        vxtest::RenderToPng(form, "Form_Olym_fifa");
        // A double click on "Acquire License" buys it once.
        ASSERT_TRUE(vxtest::DoubleClick(form, "BMPButtonlong1"));
    });
    Form_Olym_fifa->ShowLicenceOffer(1, 1985);
    // One price taken gives -800000. A second purchase by the double click would have made it
    // -2000000.
    EXPECT_EQ(world.GameState.Cash, 400000 - 1200000);
    // The cost is booked under 1986, the year on the clock, and not under the 1985 passed to the
    // offer.
    EXPECT_EQ(world.GameState.YearDevelopmentCost[1986], 1200000);
    EXPECT_EQ(world.GameState.HasWorldCupLicence, 1);
    EXPECT_EQ(world.GameState.HasOlympicsLicence, 0);

    // The second offer is for the other event and is declined, so cash and licence must stay as
    // the first offer left them.
    vxtest::WhenModal([](TForm& form) {
        EXPECT_EQ(Caption(form, "Label_start"), "1987 Week 30");
        EXPECT_TRUE(vxtest::FindControlOf(form, "Image_olympics")->isVisible());
        vxtest::RenderToPng(form, "Form_Olym_fifa_olympics");
        EXPECT_TRUE(vxtest::Click(form, "BMPButton1"));
    });
    Form_Olym_fifa->ShowLicenceOffer(2, 1987);
    EXPECT_EQ(world.GameState.Cash, 400000 - 1200000);
    EXPECT_EQ(world.GameState.HasOlympicsLicence, 0);
    EXPECT_FALSE(world.Run.LicenceOffer.Open);
}

// Declining the offer leaves the game's random sequence as it was, so the
// game goes on as it would without a window.
TEST_F(TurnPopupScreens, ADeclinedLicenceOfferDrawsNothingFromTheGame)
{
    // The price hook is left as the form made it, so the form's own draw is the one under test.
    world.Random.SetSeed(21);
    vxtest::WhenModal([](TForm& form) {
        const std::string price = Caption(form, "Label_price");
        ASSERT_EQ(price.substr(0, 1), "$");
        // Drops the dollar sign; the check above makes sure there is one to drop.
        const int64_t value = std::stoll(price.substr(1));
        EXPECT_GE(value, 1200000);
        EXPECT_LE(value, 1499985);
        EXPECT_TRUE(vxtest::Click(form, "BMPButton1"));
    });
    Form_Olym_fifa->ShowLicenceOffer(1, 1985);
    // Takes the first number after the offer, then seeds again and takes the first number of a new
    // sequence. Had the offer drawn once from the game, this would be the second number and the
    // two would differ.
    const int32_t afterOffer = world.Random.Next(1000000);
    world.Random.SetSeed(21);
    EXPECT_EQ(afterOffer, world.Random.Next(1000000));
    EXPECT_EQ(world.GameState.Cash, 3000000);
}

TEST_F(TurnPopupScreens, BreakingNewsShowsHeadlineAndStoryOnTop)
{
    vxtest::WhenModal([](TForm& form) {
        EXPECT_EQ(Caption(form, "Label_title"), "Breaking news !");
        EXPECT_EQ(Caption(form, "Label_headline"), "A new game company is born");
        // The line break passed in as carriage return and line feed arrives in the label as a
        // single line feed.
        EXPECT_EQ(Caption(form, "Label_news"), "First line.\nSecond line of the story.");
        EXPECT_TRUE(form.windowFlags() & Qt::WindowStaysOnTopHint);
        // The window is slightly see-through, about 0.9; the tolerance allows for rounding of the
        // opacity.
        EXPECT_NEAR(form.windowOpacity(), 230.0 / 255.0, 0.01);
        vxtest::RenderToPng(form, "Form_Breaking_news");
        EXPECT_TRUE(vxtest::Click(form, "BMPButton1"));
    });
    Form_Breaking_news->ShowBreakingNews("A new game company is born",
                                         "First line.\r\nSecond line of the story.");
    EXPECT_FALSE(Form_Breaking_news->isVisible());
}

} // namespace
