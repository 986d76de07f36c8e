// Signing a publisher for a finished game. Task 7 holds the game; company 60
// (cash 3,000,000: 12 % of the sales at game level 1, 14,000 copies a week,
// advertising 13) has games in the release table, where companies are named
// by number: 60's number is 77, and company 77's number is 60, so a game
// that named its publisher by index would be credited to the wrong one.

#include "engine/commands/publisher_choice_commands.h"

#include "command_fixture.h"
#include "engine/commands/publishing_commands.h"
#include "engine/views/game_publisher_view.h"
#include "engine/views/product_details_view.h"
#include "engine/views/product_status_view.h"
#include "model/code_sets.h"
#include "model/rules/release_rules.h"
#include "model/string_table.h"

namespace {

constexpr int32_t PublisherChoiceSlot = 7;
constexpr int32_t Publisher = 60;
constexpr int32_t PublisherNumber = 77;

// The fixture sets up one finished, unsigned game and two companies that can publish it. The tests
// run CheckPublisherDeal and SignPublisherDeal on that task slot. Some then carry the game on
// through AddReleaseRow into the release table and the product windows, where the company is
// looked up again by its number. Each stage has to keep a company's index apart from its number,
// and the crossed pair shows up any mix-up.
class PublisherChoiceCommands : public CommandTest {
protected:
    void SetUp() override
    {
        CommandTest::SetUp();
        world->Run.CurrentYear = 1995;
        world->GameState.GameLevel = 1;
        TProject& project = world->Projects[PublisherChoiceSlot];
        project.Name = "Space Game";
        project.Game.Title = "Space Game";
        project.Game.Hype = 40;
        project.Game.PublishedByPlayer = 1; // left from an earlier choice
        MakeCompany(Publisher, "Helmera", PublisherNumber, 3'000'000);
        MakeCompany(PublisherNumber, "Swapped", Publisher, 600'000);
        // Both companies get a release, since a company without games is refused as a publisher.
        // Row 1 of 1994 belongs to Helmera (number 77) and row 2 to Swapped (number 60).
        AddGame(1994, PublisherNumber);
        AddGame(1994, Publisher);
    }
    void MakeCompany(int32_t index, const char* name, int32_t number, int32_t cash)
    {
        TCompany& company = world->Companies[index];
        company.Name = name;
        company.CompanyNum = number;
        company.Cash = cash;
        // 1980 lies before the current year 1995, so neither company is refused as not yet acting.
        company.FirstYear = 1980;
    }
    void AddGame(int32_t year, int32_t number)
    {
        // The count is raised before it is used, so release rows start at 1 and the count stays
        // equal to the last filled row.
        const int32_t row = ++world->ReleaseCount[year];
        world->Games[year][row].Title = "Old Game";
        world->Games[year][row].Company = static_cast<int16_t>(number);
    }
};

TEST_F(PublisherChoiceCommands, TheDealTakesThePublishersTerms)
{
    // The check comes first and must leave the game open: if it took the deal itself, the signing
    // on the next line would be refused.
    ASSERT_TRUE(CheckPublisherDeal(*world, PublisherChoiceSlot, Publisher).Ok);
    ASSERT_TRUE(SignPublisherDeal(*world, PublisherChoiceSlot, Publisher).Ok);
    const TGameEntry& game = world->Projects[PublisherChoiceSlot].Game;
    // The deal stores the company's number, 77, and not the index 60 that was passed in. Storing
    // 60 would name "Swapped", whose number is 60.
    EXPECT_EQ(game.Company, PublisherNumber);
    EXPECT_EQ(game.PublisherShare, 12);
    EXPECT_EQ(game.PublisherOutput, 14'000);
    EXPECT_EQ(game.PublisherAdvertising, 13);
    // SetUp left this flag at 1, so the 0 shows that signing clears it rather than that it was
    // never set.
    EXPECT_EQ(game.PublishedByPlayer, 0);
    // Advertising 13 raises the hype by 39 less 1..5.
    EXPECT_GE(game.Hype, 40 + 34);
    EXPECT_LE(game.Hype, 40 + 38);
    // A second deal for the same game is refused.
    ExpectRefused(SignPublisherDeal(*world, PublisherChoiceSlot, PublisherNumber),
                  "You have a publisher deal");
}

TEST_F(PublisherChoiceCommands, HypeRaiseSpansThirtyFourToThirtyEight)
{
    // The two draws are the ends of the random part of the raise: draw 0 gives 34 and draw 4 gives
    // 38.
    for (int32_t draw : {0, 4}) {
        SCOPED_TRACE(draw);
        // The first pass leaves a publisher on the game. Without this reset the second signing
        // would be refused with "You have a publisher deal".
        world->Projects[PublisherChoiceSlot].Game.Company = 0;
        world->Projects[PublisherChoiceSlot].Game.Hype = 0;
        // The script answers each random draw with the same value and ignores the argument, which
        // makes the raise exact. It is cleared straight after signing.
        world->Random.SetScript([draw](int32_t) { return draw; });
        ASSERT_TRUE(SignPublisherDeal(*world, PublisherChoiceSlot, Publisher).Ok);
        world->Random.SetScript({});
        EXPECT_EQ(world->Projects[PublisherChoiceSlot].Game.Hype, 34 + draw);
    }
}

TEST_F(PublisherChoiceCommands, TheReleasedGameCountsForItsPublisher)
{
    ASSERT_TRUE(SignPublisherDeal(*world, PublisherChoiceSlot, Publisher).Ok);
    // The returned row is used as an index later, so the tests first make sure it is above 0.
    const int32_t row = AddReleaseRow(*world, PublisherChoiceSlot, 1995, 1);
    ASSERT_GT(row, 0);
    // Only 1995 is counted, which keeps out the two 1994 games from SetUp. The new game must count
    // for number 77 and not for number 60.
    EXPECT_EQ(CountCompanyReleases(*world, 1995, 1995, world->Companies[Publisher].CompanyNum), 1);
    EXPECT_EQ(
        CountCompanyReleases(*world, 1995, 1995, world->Companies[PublisherNumber].CompanyNum), 0);
}

// The windows of the released game name the publisher the deal named. The
// database's grids as the game builds them: company row 77 is "Helmera",
// big company 60 of the world (row 77), and the other way round for 60.
TEST_F(PublisherChoiceCommands, TheProductWindowsNameThePublisherOfTheDeal)
{
    // 78 rows are needed because the highest row written is 77. Column 0 of both tables holds the
    // name, and column 1 of the second holds the company's number.
    StringTable companies(5, 78), ltds(2, 78);
    companies.SetCell(0, PublisherNumber, "Helmera");
    companies.SetCell(0, Publisher, "Swapped");
    ltds.SetRow(Publisher, {"Helmera", std::to_string(PublisherNumber)});
    ltds.SetRow(PublisherNumber, {"Swapped", std::to_string(Publisher)});
    world->Database.List_Company = companies;
    world->Database.List_LTDs = ltds;
    const TGamePublisherView offer = GamePublisherView(*world, PublisherChoiceSlot);
    // Two companies have games, so three rows leave row 0 free of any company, and the offers
    // start at row 1.
    ASSERT_EQ(offer.swStringGrid1.size(), 3u);
    ASSERT_EQ(PublisherOfRow(offer, 1), Publisher);
    // The name is taken from the offer the player sees, so the later windows are compared with
    // that offer and not with a second literal.
    const std::string dealName = offer.swStringGrid1[1][0];
    ASSERT_EQ(dealName, "Helmera");
    ASSERT_TRUE(SignPublisherDeal(*world, PublisherChoiceSlot, Publisher).Ok);
    const int32_t row = AddReleaseRow(*world, PublisherChoiceSlot, 1995, 1);
    ASSERT_GT(row, 0);
    TGameEntry& game = world->Games[1995][row];
    // Product 1 points at the release row by year and row number. The ready and released windows
    // are asked for product 1, while the status window gets the year and the row directly.
    TProductRef& product = world->GameState.Products[1];
    product.Year = 1995;
    product.Game = row;
    product.Kind = ptGame;

    // A window's text comes in pieces, and a label and its value may lie in different ones.
    // Joining them lets the search find a line that spans several pieces.
    auto text = [](const auto& pieces) {
        std::string joined;
        for (const auto& piece : pieces)
            joined += piece.Text;
        return joined;
    };
    // The ready window pads its label with more spaces than the other two, so it is searched with
    // a string of its own below.
    const std::string named = "Publisher  : " + dealName;
    EXPECT_NE(text(ReadyProductView(*world, 1).RichEdit1).find("Publisher     : " + dealName),
              std::string::npos);
    // The game and the product each carry a Released flag. Both are set only after the ready
    // window has been read, and before the two windows of a released game.
    game.Released = 1;
    product.Released = 1;
    const std::string released = text(ReleasedProductView(*world, 1).RichEdit1);
    EXPECT_NE(released.find(named), std::string::npos) << released;
    const std::string status = text(ProductStatusView(*world, 1995, row).RichEdit1);
    EXPECT_NE(status.find(named), std::string::npos) << status;
}

TEST_F(PublisherChoiceCommands, RefusalsChangeNothing)
{
    struct Case {
        const char* name;
        int32_t slot;
        int32_t company;
        // Applied after SetUp, this brings in the one condition that should cause the refusal; an
        // empty lambda means the arguments alone are enough.
        std::function<void(TWorld&)> spoil;
        const char* caption;
    };
    const Case cases[] = {
        {"no task", 0, Publisher, [](TWorld&) {}, "No game"},
        {"an empty task", PublisherChoiceSlot + 1, Publisher, [](TWorld&) {}, "No game"},
        {"a publisher already", PublisherChoiceSlot, Publisher,
         [](TWorld& w) { w.Projects[PublisherChoiceSlot].Game.Company = 12; },
         "You have a publisher deal"},
        {"published in-house already", PublisherChoiceSlot, Publisher,
         [](TWorld& w) { w.Projects[PublisherChoiceSlot].Game.Company = InHousePublisher; },
         "You have a publisher deal"},
        {"no company", PublisherChoiceSlot, 0, [](TWorld&) {}, "No publisher"},
        {"beyond the table", PublisherChoiceSlot, 501, [](TWorld&) {}, "No publisher"},
        {"a company without games", PublisherChoiceSlot, 9,
         [](TWorld& w) {
             // Company 9 gets a name and a number, but no release row carries number 90, so it has
             // no games.
             w.Companies[9].Name = "Idle";
             w.Companies[9].CompanyNum = 90;
         },
         "No publisher"},
        {"a company not yet acting", PublisherChoiceSlot, Publisher,
         [](TWorld& w) { w.Companies[Publisher].FirstYear = 1996; }, "No publisher"},
        {"a company number meaning no publisher", PublisherChoiceSlot, 11,
         [](TWorld& w) {
             w.Companies[11].Name = "Zero";
             w.Companies[11].FirstYear = 1980;
             // Row 1 now names number 0, so a company with number 0 would seem to have a game. The
             // refusal must come from 0 meaning "no publisher".
             w.Games[1994][1].Company = 0;
         },
         "No publisher"},
        {"a company number meaning in-house", PublisherChoiceSlot, 12,
         [](TWorld& w) {
             w.Companies[12].Name = "Nines";
             // The same trap with the in-house number: the company and a release row agree on it,
             // yet it must not be taken as an outside publisher.
             w.Companies[12].CompanyNum = InHousePublisher;
             w.Companies[12].FirstYear = 1980;
             w.Games[1994][1].Company = InHousePublisher;
         },
         "No publisher"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp runs again for each case so that spoiled data does not carry over. A publisher
        // left by the third case would give the later "No publisher" cases the wrong caption.
        SetUp();
        c.spoil(*world);
        // The snapshot follows the spoiling, so it holds the state just before the calls. One
        // comparison after both calls covers the check and the signing.
        const auto projects = BytesOf(world->Projects);
        ExpectRefused(CheckPublisherDeal(*world, c.slot, c.company), c.caption);
        ExpectRefused(SignPublisherDeal(*world, c.slot, c.company), c.caption);
        EXPECT_TRUE(BytesOf(world->Projects) == projects);
    }
}

} // namespace
