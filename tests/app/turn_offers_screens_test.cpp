// The turn's company offers on the real screens, offscreen, in a 1985 game
// started from the start screen with a publishing department: a medium
// booth booked at the games show and its awards stepped through to the
// summary, the world cup licence bought, a developer's publishing offer
// taken; then the market and company reports opened from the desktop with
// the game's own data, and two more weeks played. The same steps through the
// core's commands, with no screen, save the same game byte for byte.
// Pictures go to build/test/bin/screens/.

#include <gtest/gtest.h>

#include <QTest>
#include <algorithm>
#include <deque>

#include "app/program_world.h"
#include "controls/widgets/dx_check_box.h"
#include "controls/widgets/q_progress_bar.h"
#include "controls/widgets/sw_string_grid.h"
#include "dialogs/dialog_box.h"
#include "dialogs/question_dialog.h"
#include "dialogs/timed_notice.h"
#include "engine/active_player/headless_game.h"
#include "engine/commands/bank_commands.h"
#include "engine/commands/games_show_commands.h"
#include "engine/commands/licence_commands.h"
#include "engine/commands/publishing_commands.h"
#include "engine/commands/turn_commands.h"
#include "engine/saves/saved_game.h"
#include "engine/views/games_show_view.h"
#include "kxcontrols/widgets/kx_label.h"
#include "kxcontrols/widgets/kx_rich_edit.h"
#include "kxcontrols/widgets/kx_spin_button.h"
#include "management/form_bank.h"
#include "management/form_boardmeeting.h"
#include "management/form_breaking_news.h"
#include "management/form_company_overview.h"
#include "management/form_cpu.h"
#include "management/form_didyouknow.h"
#include "management/form_e3.h"
#include "management/form_genredemands.h"
#include "management/form_olym_fifa.h"
#include "management/form_platform_analysis.h"
#include "management/form_platforms.h"
#include "management/form_publisher_deal.h"
#include "management/form_sales_charts.h"
#include "management/form_view_engines.h"
#include "model/game_run.h"
#include "model/turn_popups_state.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/label.h"
#include "platform/controls/panel.h"
#include "platform/string_grid.h"
#include "support/form_controls.h"
#include "support/modal_answers.h"
#include "support/screens_game.h"
#include "turn_screen_answers.h"

namespace {

constexpr uint64_t TurnOffersSeed = 3;
// The weeks the offers may take to come: the show is in week 4 and the
// world cup licence in week 20 of 1985; a developer's offer comes when one
// of its games that the lines can make is two weeks from release and the
// department's skill draw falls right.
constexpr int TurnOffersMaxWeeks = 160;
// Weeks played after the reports, so a report that changed the game would
// show in the save.
constexpr int WeeksAfterReports = 2;

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// What the player did on the turn's screens, replayed as commands headless.
struct TOfferChoices {
    int booth = -1;                    // the booth booked at the show; -1 none shown
    int awardSteps = 0;                // "Next >>" clicks that moved the show on
    std::vector<int32_t> licenceDraws; // the price draw of each licence offer
    std::vector<bool> licencesBought;
    std::vector<int> publishingDeals; // the deal taken at each offer
    std::vector<int64_t> bankLoans;   // borrowed on each bank screen the turn opened
    std::vector<int64_t> borrowed;    // "Borrow now" on the bank screen before the weeks
    int outputUpgrades = 0;           // publishing output levels bought before the weeks
    int weeks = 0;                    // "Next Week" clicks before the reports
};

// The headless player's answers to the games show and to a licence offer:
// those the screens gave, as commands.
void VisitTheShowAsOnTheScreens(const TOfferChoices& choices)
{
    ASSERT_GE(choices.booth, 0) << "the screens saw the show";
    ASSERT_TRUE(StartShow(World(), World().Run.GamesShow, choices.booth).Ok);
    for (int step = 0; step < choices.awardSteps; ++step)
        ASSERT_TRUE(NextAwardStep(World(), World().Run.GamesShow).Ok);
    EXPECT_FALSE(NextAwardStep(World(), World().Run.GamesShow).Ok) << "the summary ends the show";
}

void AnswerTheLicenceAsOnTheScreens(const RecordingGameUi::Call& offer,
                                    const TOfferChoices& choices, size_t& next)
{
    ASSERT_LT(next, choices.licenceDraws.size()) << "as many licence offers";
    ASSERT_TRUE(OpenLicenceOffer(World().Run.LicenceOffer, static_cast<uint8_t>(offer.Number(0)),
                                 offer.Number(1), choices.licenceDraws[next])
                    .Ok);
    if (choices.licencesBought[next]) {
        EXPECT_TRUE(AcquireLicence(World(), World().Run.LicenceOffer).Ok);
    }
    World().Run.LicenceOffer.Open = false;
    ++next;
}

// The headless player: the screens' answers as commands, in front of the
// scripted headless player.
void AnswerTheOffersAsOnTheScreens(RecordingGameUi& player, HeadlessPlayerUi& headless,
                                   const TOfferChoices& choices)
{
    BorrowAsOnTheScreens(player, headless, choices.bankLoans);
    player.Instead("ShowTradeShow", [&headless, &choices](const RecordingGameUi::Call&) {
        headless.RecordRequest(TTradeShowRequest{});
        VisitTheShowAsOnTheScreens(choices);
        return 0;
    });
    auto nextLicence = std::make_shared<size_t>(0);
    player.Instead(
        "ShowLicenceOffer", [&headless, &choices, nextLicence](const RecordingGameUi::Call& offer) {
            headless.RecordRequest(TLicenceOfferRequest{offer.Number(0), offer.Number(1)});
            AnswerTheLicenceAsOnTheScreens(offer, choices, *nextLicence);
            return 0;
        });
    auto nextDeal = std::make_shared<size_t>(0);
    player.Instead("ShowPublishingOffer", [&headless, &choices,
                                           nextDeal](const RecordingGameUi::Call& offer) {
        headless.RecordRequest(TPublishingOfferRequest{
            offer.Number(0), offer.Number(1), offer.Number(2), offer.Number(3), offer.Number(4)});
        size_t& next = *nextDeal;
        EXPECT_LT(next, choices.publishingDeals.size()) << "as many publishing offers";
        const int deal =
            next < choices.publishingDeals.size() ? choices.publishingDeals[next++] : 0;
        return deal;
    });
}

class TurnOffersScreens : public ScreensGame {
protected:
    // The start screen with "Start with Publisher" ticked, so the company
    // has the department that developers offer their games to.
    bool StartWithAPublishingDepartment()
    {
        TForm& screen = *Form_VX2Starter;
        if (!vxtest::Click(screen, "BMPButton3") || !vxtest::Click(screen, "Chkbox_settings2"))
            return false;
        return StartFromTheStartScreen(1985) && started.StartWithPublisher;
    }

    // A developer only offers a game the publishing lines can make: the
    // department's output is raised to its top level on the publisher page,
    // with a loan taken at the bank first to pay for it (the headless twin
    // borrows and upgrades through the same commands).
    void RaiseThePublishingOutput()
    {
        ASSERT_TRUE(vxtest::Click(*Form_main, "URLtransparantLabel11"));
        TForm& bank = *form_bank;
        auto* spin = static_cast<TKxSpinButton*>(vxtest::FindControlOf(bank, "KxSpinButton1"));
        while (form_bank->Amounts().Borrow < BankClickLimit && Enabled(bank, "KxSpinButton1"))
            QTest::mouseClick(spin, Qt::LeftButton, {}, QPoint(3, 3));
        ASSERT_EQ(form_bank->Amounts().Borrow, BankClickLimit);
        for (int click = 0; click < 2; ++click) {
            const int64_t loan = World().GameState.Loan;
            ASSERT_TRUE(vxtest::Click(bank, "BMPButton1"));
            choices.borrowed.push_back(World().GameState.Loan - loan);
            EXPECT_EQ(choices.borrowed.back(), BankClickLimit);
        }
        ASSERT_TRUE(vxtest::Click(bank, "dxButton6"));

        ASSERT_TRUE(vxtest::Click(*Form_main, "BMPButton12")); // Publisher
        while (World().GameState.PublisherLevel < 4) {
            const int32_t level = World().GameState.PublisherLevel;
            const int64_t cash = World().GameState.Cash;
            std::string question;
            vxtest::WhenModal([&](TForm& box) {
                question = ZEZ2UvurizBoxInstance->LBL_text->Caption();
                vxtest::Click(box, "BMPButton1"); // Yes
            });
            ASSERT_TRUE(vxtest::Click(*Form_main, "BMPButton57")); // Upgrade
            ASSERT_EQ(World().GameState.PublisherLevel, level + 1) << question;
            EXPECT_TRUE(Contains(question, "$" + std::to_string(cash - World().GameState.Cash)))
                << question;
            ++choices.outputUpgrades;
        }
        EXPECT_GE(World().GameState.PublisherMaxOutput, 10000) << "the top level's output";
    }

    // The turn's screens: a medium booth and the awards to the summary, every
    // licence bought, every publishing offer taken (deal one, then deal two),
    // the bank's shortfall borrowed; any other question answered with its
    // second button.
    void AnswerTheTurnsScreens()
    {
        // The licence price's draw, recorded for the headless twin.
        const std::function<int32_t()> draw = Form_Olym_fifa->PriceDraw;
        Form_Olym_fifa->PriceDraw = [this, draw] {
            choices.licenceDraws.push_back(draw());
            return choices.licenceDraws.back();
        };
        vxtest::AnswerEveryModal([this](TForm& form) {
            if (AnswerTheQuestion(form))
                return true;
            if (&form == Form_E3) {
                PlayTheShow(form);
            } else if (&form == Form_Olym_fifa) {
                BuyTheLicence(form);
            } else if (&form == Form_publisher_deal) {
                TakeThePublishingOffer(form);
            } else if (&form == Form_Breaking_news) {
                vxtest::Click(form, "BMPButton1");
            } else if (&form == form_bank) {
                choices.bankLoans.push_back(BorrowTheShortfall());
            } else {
                return false;
            }
            return true;
        });
    }

    // The booth panel opens on "NO"; the medium booth is ticked, the show
    // started and every category stepped through with "Next >>" until the
    // summary, whose "Close" ends it.
    void PlayTheShow(TForm& form)
    {
        TForm_E3& show = *Form_E3;
        TGameState& state = World().GameState;
        EXPECT_TRUE(Shown(form, "dxContainer1"));
        EXPECT_FALSE(Shown(form, "dxContainer2"));
        EXPECT_EQ(show.TickedBooth(), boothNone);
        ASSERT_TRUE(vxtest::Click(form, "chk_yes2"));
        ASSERT_TRUE(vxtest::Click(form, "chk_yes2")); // a ticked box stays ticked
        EXPECT_EQ(show.TickedBooth(), boothMedium);
        for (int box = 0; box < 5; ++box)
            EXPECT_EQ(show.BoothBoxes[box]->Checked(), box == boothMedium) << box;
        vxtest::RenderToPng(form, "offers_show_booth");

        const int64_t cash = state.Cash;
        const auto hardware = state.HardwareImage;
        const auto software = state.SoftwareImage;
        ASSERT_TRUE(vxtest::Click(form, "BMPButton1_e3"));
        choices.booth = boothMedium;
        EXPECT_EQ(state.Cash, cash - BoothPrice(boothMedium));
        // A medium booth: every region's hardware image up by 1..5 of its
        // own, every software image by the one same 1..5 (both capped at 100).
        int bonus = 0;
        for (int region = 1; region <= RegionCount && bonus == 0; ++region)
            if (software[region] <= 95)
                bonus = state.SoftwareImage[region] - software[region];
        EXPECT_GE(bonus, 1);
        EXPECT_LE(bonus, 5);
        for (int region = 1; region <= RegionCount; ++region) {
            const int hardwareRise = state.HardwareImage[region] - hardware[region];
            EXPECT_TRUE(state.HardwareImage[region] == 100 ||
                        (hardwareRise >= 1 && hardwareRise <= 5))
                << region << ": " << hardwareRise;
            EXPECT_EQ(state.SoftwareImage[region], std::min(100, software[region] + bonus))
                << region;
        }
        EXPECT_FALSE(Shown(form, "dxContainer1"));
        const std::string lastYear = std::to_string(World().Run.CurrentYear - 1);
        EXPECT_EQ(show.KxLabel2->Caption(), "Best game of " + lastYear);
        EXPECT_EQ(Caption(form, "lbl_pos1").rfind("1. ", 0), 0u) << Caption(form, "lbl_pos1");
        EXPECT_EQ(Caption(form, "lbl_pos5").rfind("5. ", 0), 0u) << Caption(form, "lbl_pos5");
        vxtest::RenderToPng(form, "offers_show_best_game");

        std::vector<std::string> categories{show.KxLabel2->Caption()};
        while (!Shown(form, "dxContainer2") && choices.awardSteps < 8) {
            ASSERT_TRUE(Enabled(form, "BMPButton3"));
            ASSERT_TRUE(vxtest::Click(form, "BMPButton3"));
            ++choices.awardSteps;
            if (!Shown(form, "dxContainer2"))
                categories.push_back(show.KxLabel2->Caption());
            if (choices.awardSteps == 1)
                vxtest::RenderToPng(form, "offers_show_next_category");
        }
        ASSERT_TRUE(Shown(form, "dxContainer2")) << "the show reached its summary";
        EXPECT_EQ(World().Run.GamesShow.AwardStep, asSummary);
        // The company released nothing last year: the platform and genre
        // categories are passed over.
        EXPECT_EQ(categories, (std::vector<std::string>{"Best game of " + lastYear,
                                                        "Best selling games of " + lastYear}));
        // Without a booth and an award the summary says nothing was noticed.
        const std::string& report = World().Run.GamesShow.AwardReport;
        EXPECT_EQ(Caption(form, "Label_report"),
                  report.empty() ? std::string(NothingNoticedReport) : report);
        vxtest::RenderToPng(form, "offers_show_summary");
        ASSERT_TRUE(vxtest::Click(form, "BMPButton4"));
    }

    // The licence offer's texts, then "Acquire License": paid into the
    // year's development cost, granted.
    void BuyTheLicence(TForm& form)
    {
        TGameState& state = World().GameState;
        const TLicenceOfferState offer = World().Run.LicenceOffer;
        const int32_t year = offer.LicenceOfferYear;
        EXPECT_EQ(year, World().Run.CurrentYear);
        EXPECT_EQ(offer.LicenceOfferPrice,
                  LicencePrice(year, offer.LicenceOfferKind, choices.licenceDraws.back()));
        EXPECT_EQ(Caption(form, "Label_price"), "$" + std::to_string(offer.LicenceOfferPrice));
        if (offer.LicenceOfferKind == lkWorldCup) {
            EXPECT_EQ(Caption(form, "Label_header"),
                      "License for the Football/soccer world cup starting week 22 of " +
                          std::to_string(year + 1) + " is available.");
            EXPECT_EQ(Caption(form, "Label_start"), std::to_string(year) + " Week 28");
            EXPECT_TRUE(Shown(form, "Image_worldcup"));
            EXPECT_FALSE(Shown(form, "Image_olympics"));
        } else {
            EXPECT_EQ(Caption(form, "Label_header"),
                      "License for the olympics starting week 26 of " + std::to_string(year + 1) +
                          " is available.");
            EXPECT_EQ(Caption(form, "Label_start"), std::to_string(year) + " Week 30");
            EXPECT_TRUE(Shown(form, "Image_olympics"));
        }
        EXPECT_EQ(Caption(form, "Label_end"), std::to_string(year + 1) + " Week 52");
        EXPECT_TRUE(Contains(Caption(form, "Label_competitors"),
                             " of your competitors have this license already"));
        vxtest::RenderToPng(form, offer.LicenceOfferKind == lkWorldCup ? "offers_licence_world_cup"
                                                                       : "offers_licence_olympics");
        const int64_t cash = state.Cash;
        const int32_t cost = state.YearDevelopmentCost[World().Run.CurrentYear];
        ASSERT_TRUE(vxtest::Click(form, "BMPButtonlong1"));
        choices.licencesBought.push_back(true);
        EXPECT_EQ(state.Cash, cash - offer.LicenceOfferPrice);
        EXPECT_EQ(state.YearDevelopmentCost[World().Run.CurrentYear],
                  cost + offer.LicenceOfferPrice);
        EXPECT_EQ(offer.LicenceOfferKind == lkWorldCup ? state.HasWorldCupLicence
                                                       : state.HasOlympicsLicence,
                  1);
        EXPECT_FALSE(form.isVisible());
    }

    // Deal one at the first offer, deal two at any later one.
    void TakeThePublishingOffer(TForm& form)
    {
        EXPECT_TRUE(Contains(Caption(form, "Label_game"), "Game : "));
        EXPECT_TRUE(Contains(Caption(form, "Label_platform"), "Platform : "));
        EXPECT_TRUE(Contains(Caption(form, "Label_contract"), " weeks."));
        const std::string one = Caption(form, "Label_deal1");
        const std::string two = Caption(form, "Label_deal2");
        ASSERT_EQ(one.rfind("They will pay $", 0), 0u) << one;
        ASSERT_EQ(two.rfind("They will pay $", 0), 0u) << two;
        EXPECT_EQ(std::stoll(two.substr(15)), std::stoll(one.substr(15)) / 3);
        EXPECT_TRUE(Contains(Caption(form, "Label_share"), "Percentages of sales : "));
        offerGame = Caption(form, "Label_game");
        offerPayment = std::stoll(one.substr(15));
        const int deal = choices.publishingDeals.empty() ? 1 : 2;
        vxtest::RenderToPng(form, "offers_publishing_deal");
        ASSERT_TRUE(vxtest::Click(form, deal == 1 ? "bmpbutton_stop" : "BMPButton1"));
        choices.publishingDeals.push_back(deal);
        EXPECT_FALSE(form.isVisible());
    }

    // The running line the accepted offer booked, or 0.
    static int32_t BookedLine()
    {
        const TWorld& world = World();
        for (int32_t line = 1; line <= PublishingLineCount; ++line) {
            const TPublishingLine& booked = world.GameState.PublishingLines[line];
            if (booked.Running && booked.Year != 0 &&
                world.Games[booked.Year][booked.Game].PublishedByPlayer)
                return line;
        }
        return 0;
    }

    bool OffersDone() const
    {
        return choices.booth >= 0 && !choices.licencesBought.empty() &&
               !choices.publishingDeals.empty();
    }

    // The desktop's report links and the report windows no control opens,
    // each checked against the game's own tables and pictured.
    void OpenTheReports();

    // The same game headless: the same weeks with the same answers.
    void PlayHeadless(GameUi& player)
    {
        ASSERT_TRUE(StartHeadlessTwin(TurnOffersSeed, player));
        for (const int64_t amount : choices.borrowed)
            ASSERT_TRUE(BorrowNow(World(), amount).Ok);
        for (int level = 0; level < choices.outputUpgrades; ++level)
            ASSERT_TRUE(UpgradePublisherOutput(World()).Ok);
        for (int week = 0; week < choices.weeks + WeeksAfterReports; ++week)
            ASSERT_TRUE(PlayTurnFromTurnBar(World(), TTurnTrigger::NextWeek));
        SaveGame(World(), World().Run.Inbox, temp.file("headless"), "game.sav");
    }

    TOfferChoices choices;
    std::string offerGame;
    int64_t offerPayment = 0;
};

// A platform or genre choice lists each record by its name alone and keeps
// the record's table index as the item's data; the first item ("All",
// "Choose Platform") stands for none.
void ExpectNamesWithKeysAsData(TComboBox& combo, bool genres)
{
    ASSERT_GT(combo.Items().Count(), 1);
    EXPECT_EQ(combo.ItemData(0), 0);
    for (int item = 1; item < combo.Items().Count(); ++item) {
        const auto key = static_cast<int32_t>(combo.ItemData(item));
        ASSERT_GT(key, 0) << combo.objectName().toStdString() << " item " << item;
        const std::string name =
            genres ? World().Genres[key].Name.Str() : World().Platforms[key].Name.Str();
        EXPECT_EQ(combo.Items().Strings(item), name) << combo.objectName().toStdString();
    }
}

// The games on last week's chart of the first region, found as the chart
// finds them, and the most units one of them sold there.
struct TChartFacts {
    int charted = 0;
    int32_t best = 0;
    std::vector<std::string> bestTitles;
};
TChartFacts ChartFacts(const TWorld& world)
{
    TChartFacts facts;
    for (int32_t year = world.Run.CurrentYear - 3; year <= world.Run.CurrentYear; ++year)
        for (int32_t row = 1; row <= world.ReleaseCount[year]; ++row) {
            const TGameEntry& game = world.Games[year][row];
            if (!game.Released || game.UnitsSold < 1 || game.WeekSales[1] < 1 ||
                (game.ReleaseRegions & 1) == 0 || (game.IsPlayerGame && game.ReleaseYear < 1980))
                continue;
            ++facts.charted;
            if (game.WeekSales[1] > facts.best) {
                facts.best = game.WeekSales[1];
                facts.bestTitles.clear();
            }
            if (game.WeekSales[1] == facts.best)
                facts.bestTitles.push_back(game.Title.Str());
        }
    return facts;
}

void TurnOffersScreens::OpenTheReports()
{
    TWorld& world = World();
    TForm& desktop = *Form_main;

    // Software sales chart: as many rows as games sold in America last week.
    ASSERT_TRUE(vxtest::Click(desktop, "URLtransparantLabel16"));
    TForm_salesCharts& chart = *Form_salesCharts;
    ASSERT_TRUE(chart.isVisible());
    const TChartFacts facts = ChartFacts(world);
    const int charted = std::min(facts.charted, 100);
    ASSERT_GT(charted, 0) << "games sold last week";
    const std::string top = chart.ChartRow(1).Cells[4]->Caption();
    // (a title may carry a marker after it, as " (You publish)")
    EXPECT_TRUE(std::any_of(facts.bestTitles.begin(), facts.bestTitles.end(),
                            [&](const std::string& title) { return top.rfind(title, 0) == 0; }))
        << top << " is not a best seller of last week";
    for (int position = 1; position <= 100; ++position) {
        const std::string title = chart.ChartRow(position).Cells[4]->Caption();
        EXPECT_EQ(title.empty(), position > charted) << position << ": " << title;
    }
    EXPECT_EQ(chart.ComboBox3->Text(), "America");
    ASSERT_GT(chart.ComboBox1->Items().Count(), 1);
    ExpectNamesWithKeysAsData(*chart.ComboBox1, false);
    ExpectNamesWithKeysAsData(*chart.ComboBox2, true);
    vxtest::RenderToPng(chart, "offers_report_sales_chart");
    chart.Close();

    // Platform sales: one row per platform on the market and not stopped.
    ASSERT_TRUE(vxtest::Click(desktop, "URLtransparantLabel17"));
    TForm_platforms& platforms = *Form_platforms;
    ASSERT_TRUE(platforms.isVisible());
    int active = 0;
    for (int32_t p = 1; p <= 500; ++p)
        if (world.Platforms[p].OnMarket && !world.Platforms[p].Stopped)
            ++active;
    ASSERT_GT(active, 0);
    EXPECT_EQ(platforms.PLatformsgrid->RowCount(), active + 2) << "a blank row at the end";
    EXPECT_FALSE(platforms.PLatformsgrid->Cells(0, 1).empty());
    EXPECT_EQ(platforms.PLatformsgrid->Cells(0, 0), "Platform");
    vxtest::RenderToPng(platforms, "offers_report_platform_sales");
    platforms.Close();

    // Chip prices: every released chip listed with its table index.
    ASSERT_TRUE(vxtest::Click(desktop, "URLtransparantLabel18"));
    Tform_cpu& chips = *form_cpu;
    ASSERT_TRUE(chips.isVisible());
    ASSERT_GT(chips.Cpugrid->RowCount(), 2);
    const std::string firstId = chips.Cpugrid->Cells(6, 1);
    ASSERT_FALSE(firstId.empty());
    EXPECT_EQ(chips.Cpugrid->Cells(0, 1), world.Chips[std::stoi(firstId)].Name.Str());
    EXPECT_EQ(world.Chips[std::stoi(firstId)].Released, 1);
    vxtest::RenderToPng(chips, "offers_report_chip_prices");
    chips.Close();

    // Genre demands: the first genre available, with its name.
    ASSERT_TRUE(vxtest::Click(desktop, "URLtransparantLabel26"));
    TForm_genredemands& demands = *Form_genredemands;
    ASSERT_TRUE(demands.isVisible());
    EXPECT_EQ(demands.GenreDemandRow(1).Name->Caption(), world.Genres[1].Name.Str());
    EXPECT_TRUE(demands.GenreDemandRow(1).Row->isVisible());
    EXPECT_EQ(demands.GenreDemandRow(1).Meter->position(), world.Genres[1].Popularity - 40);
    vxtest::RenderToPng(demands, "offers_report_genre_demands");
    demands.Close();

    // Market analysis (modal): a row for each platform on the market.
    vxtest::WhenModal([&](TForm& form) {
        ASSERT_EQ(&form, Form_platform_analysis);
        // The ten best-rated platforms, each on the market.
        TStringGrid& grid = *Form_platform_analysis->StringGrid1;
        ASSERT_EQ(grid.RowCount(), 11);
        int onMarket = 0;
        for (int32_t p = 1; p <= 500; ++p)
            onMarket += world.Platforms[p].OnMarket != 0;
        for (int row = 1; row <= std::min(onMarket, 10); ++row) {
            const std::string name = grid.Cells(0, row);
            bool found = false;
            for (int32_t p = 1; p <= 500 && !found; ++p)
                found = world.Platforms[p].OnMarket && world.Platforms[p].Name.Str() == name;
            EXPECT_TRUE(found) << row << ": " << name;
        }
        EXPECT_EQ(Caption(form, "Label2"), "Week " + std::to_string(world.Run.CurrentWeek) + ", " +
                                               std::to_string(world.Run.CurrentYear));
        vxtest::RenderToPng(form, "offers_report_market_analysis");
        vxtest::Click(form, "dxButton1");
    });
    ShowPlatformAnalysis();
    EXPECT_EQ(vxtest::PendingModalActions(), 0);

    // Company overview (modal): the licence bought shows.
    vxtest::WhenModal([&](TForm& form) {
        ASSERT_EQ(&form, Form_company_overview);
        EXPECT_EQ(Caption(form, "LBL_company"), "Ada Soft");
        EXPECT_EQ(Caption(form, "LBL_cash"), std::to_string(world.GameState.Cash) + "$");
        EXPECT_EQ(Caption(form, "LBL_loan"), std::to_string(world.GameState.Loan) + "$");
        EXPECT_EQ(Caption(form, "LBL_fifa"), "Yes");
        EXPECT_EQ(Caption(form, "LBL_olympic"), "No");
        vxtest::RenderToPng(form, "offers_report_company_overview");
        vxtest::Click(form, "BMPButton1");
    });
    ASSERT_TRUE(vxtest::Click(desktop, "URLtransparantLabel9"));
    EXPECT_EQ(vxtest::PendingModalActions(), 0);

    // Engine comparison for the first platform offered: one row per genre.
    ShowViewEngines();
    TForm_view_engines& engines = *Form_view_engines;
    ASSERT_TRUE(engines.isVisible());
    ASSERT_GT(engines.Comboengine_platform->Items().Count(), 1);
    ExpectNamesWithKeysAsData(*engines.Comboengine_platform, false);
    ASSERT_TRUE(vxtest::Choose(engines, "Comboengine_platform",
                               engines.Comboengine_platform->Items().Strings(1)));
    EXPECT_GT(EngineViewPlatform, 0);
    EXPECT_EQ(engines.swStringGrid1->Cells(0, 1), world.Genres[1].Name.Str());
    EXPECT_FALSE(engines.swStringGrid1->Cells(3, 1).empty());
    vxtest::RenderToPng(engines, "offers_report_engines");
    ASSERT_TRUE(vxtest::Click(engines, "dxButton1"));

    // Tips, and the board meeting with the board's opinion; the player
    // first clicks away the notice still showing in the middle.
    if (Message_box->isVisible()) {
        ASSERT_TRUE(vxtest::Click(*Message_box, "Label1"));
    }
    form_didyouknow->Show();
    ASSERT_TRUE(form_didyouknow->isVisible());
    EXPECT_GT(form_didyouknow->KxRichEdit1->Lines().Count(), 16);
    vxtest::RenderToPng(*form_didyouknow, "offers_report_tips");
    ASSERT_TRUE(vxtest::Click(*form_didyouknow, "dxButton1"));
    ASSERT_TRUE(vxtest::Click(*form_didyouknow, "dxButton2"));
    Form_boardmeeting->Show();
    ASSERT_TRUE(Form_boardmeeting->isVisible());
    EXPECT_EQ(Form_boardmeeting->QProgressBar1->position(),
              100 - std::clamp(world.GameState.BoardOpinion, 0, 100));
    vxtest::RenderToPng(*Form_boardmeeting, "offers_report_board_meeting");
    ASSERT_TRUE(vxtest::Click(*Form_boardmeeting, "dxButton1"));
}

TEST_F(TurnOffersScreens, ShowLicenceAndPublishingOffersTakenOnTheScreensSaveAsHeadless)
{
    SetInstantWaits(true);
    World().Random.SetSeed(TurnOffersSeed);
    AnswerSkillForm();
    ASSERT_TRUE(StartWithAPublishingDepartment());
    vxtest::ClearModalActions();
    RaiseThePublishingOutput();
    ASSERT_EQ(vxtest::PendingModalActions(), 0);
    AnswerTheTurnsScreens();

    while (!OffersDone() && choices.weeks < TurnOffersMaxWeeks) {
        const size_t deals = choices.publishingDeals.size();
        ASSERT_TRUE(vxtest::Click(*Form_main, "URLtransparantLabel19")); // Next Week
        ++choices.weeks;
        if (choices.publishingDeals.size() > deals) {
            // The accepted deal booked a line for the offered game and paid.
            const int32_t line = BookedLine();
            ASSERT_GT(line, 0) << "a line runs the offered game";
            const TPublishingLine& booked = World().GameState.PublishingLines[line];
            const std::string title = World().Games[booked.Year][booked.Game].Title.Str();
            EXPECT_EQ(offerGame.rfind("Game : " + title, 0), 0u) << offerGame;
        }
    }
    ASSERT_TRUE(OffersDone()) << "booth " << choices.booth << ", licences "
                              << choices.licencesBought.size() << ", publishing offers "
                              << choices.publishingDeals.size() << " in " << choices.weeks
                              << " weeks";

    OpenTheReports();
    for (int week = 0; week < WeeksAfterReports; ++week)
        ASSERT_TRUE(vxtest::Click(*Form_main, "URLtransparantLabel19"));
    vxtest::ClearModalActions();
    SaveGame(World(), World().Run.Inbox, temp.file("screens"), "game.sav");

    HeadlessPlayerUi headless{World()};
    RecordingGameUi player{&headless};
    AnswerTheOffersAsOnTheScreens(player, headless, choices);
    PlayHeadless(player);
    EXPECT_EQ(headless.Count("TradeShow"), 1);
    EXPECT_EQ(headless.Count("LicenceOffer"), static_cast<int>(choices.licenceDraws.size()));
    EXPECT_EQ(headless.Count("PublishingOffer"), static_cast<int>(choices.publishingDeals.size()));
    ExpectSameSaves("screens", "headless");
}

} // namespace
