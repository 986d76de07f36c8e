// Rival games coming out: which rows are released and when, what a release
// does to the market room, older games, platforms, genres, engines and the
// paying company, and the chips' release and prices.

#include <memory>
#include <vector>

#include "world_test_support.h"

#include "engine/rules/rival_releases.h"
#include "model/game_state.h"
#include "model/project.h"

namespace {

// The progress of the past years as (years, done) pairs.
struct RecordingProgress {
    // The returned function keeps a pointer to this recorder, so the recorder must outlive the
    // call that reports to it.
    TYearProgress Hear()
    {
        return [this](int32_t years, int32_t done) { bar.push_back({years, done}); };
    }
    std::vector<std::pair<int, int>> bar;
};

using worldtest::Grid;
using worldtest::WorldFixture;

// Company numbers in the games are rows of the companies grid, counted from 1: Add's default
// company 2 is Beta in the news text. Company record 1 belongs to Alpha, whose games cost it cash.
class Releases : public WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        companies =
            Grid({{"Alpha", "100", "1977", "1990", "1"}, {"Beta", "10", "1980", "1985", ""}});
        world->Platforms[2].Name = "NES";
        world->Platforms[2].Popularity = 50;
        world->Platforms[2].Appeal = 50;
        world->Genres[1].Name = "Action";
        world->Companies[1].Name = "Alpha";
        world->Companies[1].CompanyNum = 1;
        world->Companies[1].Cash = 1000000;
        // Starting at 1 leaves row 0 unused. Add takes the current count as its row and then
        // raises it, so in these tests the count is one past the last row.
        for (int year = FirstGameYear; year <= LastGameYear; ++year)
            world->ReleaseCount[year] = 1;
    }
    // The entry starts unreleased unless a test sets Released itself. The reference points into
    // the world, which lets a test look at the row again after a release pass.
    TGameEntry& Add(int year, const std::string& title, int rating, int week = 1, int company = 2,
                    int platform = 2, int genre = 1)
    {
        TGameEntry& entry = world->Games[year][world->ReleaseCount[year]++];
        entry.Title = title;
        entry.Rating = static_cast<uint8_t>(rating);
        entry.ReleaseYear = static_cast<int16_t>(year);
        entry.ReleaseWeek = static_cast<uint8_t>(week);
        entry.Company = static_cast<int16_t>(company);
        entry.Platform = static_cast<uint8_t>(platform);
        entry.Genre = static_cast<uint8_t>(genre);
        return entry;
    }
    StringTable companies;
    RecordingProgress progress;
};

// A rating of 50 stays unreleased and 51 comes out, while the 1980 row waits, whatever its rating,
// because its year is not yet past.
TEST_F(Releases, PopulatingReleasesThePastRowsRatedAboveFifty)
{
    world->Run.CurrentWeek = 7;
    TGameEntry& weak = Add(1979, "Weak", 50);
    TGameEntry& good = Add(1979, "Good", 51, 30);
    TGameEntry& now = Add(1980, "Now", 90);
    PopulateReleases(*world, companies, progress.Hear());
    EXPECT_EQ(weak.Released, 0);
    EXPECT_EQ(good.Released, 1);
    // The weeks on the market are drawn at random for past games, so the test checks the range 1
    // to 20 and not one value.
    EXPECT_GE(good.WeeksOnMarket, 1);
    EXPECT_LE(good.WeeksOnMarket, 20);
    EXPECT_EQ(now.Released, 0);
    // The line carries the current week, not the row's.
    EXPECT_EQ(player.lines[TTurnLine::Release],
              std::vector<std::string>{"Good Released 7, 1979 For NES"});
}

// The week must match the row's, and the rating decides about the news: 120 is announced, 100
// comes out without a word. A game released in its own week starts with 0 weeks on the market.
TEST_F(Releases, WeeklyReleasesOnlyTheRowsOfTheWeekAndAnnouncesHits)
{
    world->Run.CurrentYear = 1985;
    world->Run.CurrentWeek = 10;
    TGameEntry& due = Add(1985, "Due", 120, 10);
    TGameEntry& later = Add(1985, "Later", 120, 11);
    TGameEntry& quiet = Add(1985, "Quiet", 100, 10);
    FindNewReleases(*world, companies, true);
    EXPECT_EQ(due.Released, 1);
    EXPECT_EQ(due.WeeksOnMarket, 0);
    EXPECT_EQ(later.Released, 0);
    EXPECT_EQ(quiet.Released, 1);
    EXPECT_EQ(world->GameState.NewsBoard[2][1].Headline.Str(), "Software News");
    EXPECT_NE(world->GameState.NewsBoard[2][1].Text.Str().find(
                  "The game Due was released this week by Beta."),
              std::string::npos);
    EXPECT_TRUE(world->GameState.NewsBoard[2][2].Headline.Empty());
    // "Later" is rated 120 like "Due", but with the last argument false it comes out without a
    // news item.
    world->Run.CurrentWeek = 11;
    FindNewReleases(*world, companies, false);
    EXPECT_EQ(later.Released, 1);
    EXPECT_TRUE(world->GameState.NewsBoard[2][2].Headline.Empty());
}

// The bar runs from empty to full over the past years, one step a year.
TEST_F(Releases, PopulatingReleasesFillsTheBarOverThePastYears)
{
    world->Run.CurrentYear = 1985;
    PopulateReleases(*world, companies, progress.Hear());
    // There are years + 2 calls: an opening 0, then 0 again up to the full count. The call at
    // index step therefore reports step - 1, and the last one reports years.
    const int years = 1984 - FirstGameYear;
    ASSERT_EQ(progress.bar.size(), static_cast<size_t>(years + 2));
    EXPECT_EQ(progress.bar.front(), std::make_pair(years, 0));
    for (size_t step = 1; step < progress.bar.size(); ++step)
        EXPECT_EQ(progress.bar[step], std::make_pair(years, static_cast<int>(step) - 1));
}

// Of the two games, the one by company 1 takes between 100000 and 299000 from company record 1.
// The amount is random, hence the bounds.
TEST_F(Releases, TheCompanyRecordNamedByTheGridPaysForItsGames)
{
    Add(1979, "Paid", 80, 1, 1);
    Add(1979, "Free", 80, 1, 2);
    PopulateReleases(*world, companies, progress.Hear());
    const int32_t cash = world->Companies[1].Cash;
    EXPECT_LE(cash, 1000000 - 100000);
    EXPECT_GE(cash, 1000000 - 299000);
}

// The room starts at 100 and shrinks by the lead of stronger released games of the same platform
// and genre. Five rivals rated 150 against a score of 140 take 5 each, leaving 75. Against 60 they
// would take far more than 100, so the floor of 1 applies. An equal score of 150 loses nothing,
// and the game of another genre is not counted.
TEST_F(Releases, MarketRoomShrinksWithRivalsAndNeverDropsBelowOne)
{
    EXPECT_EQ(ReleaseMarketRoom(*world, 90, 2, 1), 100);
    for (int i = 0; i < 5; ++i)
        Add(1979, "Rival", 150).Released = 1;
    Add(1979, "Other genre", 150, 1, 2, 2, 3).Released = 1;
    EXPECT_EQ(ReleaseMarketRoom(*world, 60, 2, 1), 1);
    EXPECT_EQ(ReleaseMarketRoom(*world, 150, 2, 1), 100);
    EXPECT_EQ(ReleaseMarketRoom(*world, 140, 2, 1), 100 - 5 * 5);
}

// A new game of 120 takes 1 point from weaker games on its platform: 80 becomes 79. In the same
// genre a fifth of the remaining gap goes as well: (120 - 79) / 5 = 8, so 71. Stronger games,
// other platforms and years before 1978 keep their rating.
TEST_F(Releases, OlderWeakerGamesOnThePlatformLoseRating)
{
    TGameEntry& sameGenre = Add(1978, "Same genre", 80);
    TGameEntry& otherGenre = Add(1978, "Other genre", 80, 1, 2, 2, 3);
    TGameEntry& otherPlatform = Add(1978, "Elsewhere", 80, 1, 2, 3, 1);
    TGameEntry& stronger = Add(1978, "Stronger", 130);
    TGameEntry& tooOld = Add(1976 + 1, "Old", 80);
    for (TGameEntry* entry : {&sameGenre, &otherGenre, &otherPlatform, &stronger, &tooOld})
        entry->Released = 1;
    world->Run.CurrentYear = 1981; // 1977 is more than three years back
    DemoteOlderGames(*world, 120, 2, 1);
    EXPECT_EQ(sameGenre.Rating, 79 - (120 - 79) / 5);
    EXPECT_EQ(otherGenre.Rating, 79);
    EXPECT_EQ(otherPlatform.Rating, 80);
    EXPECT_EQ(stronger.Rating, 130);
    EXPECT_EQ(tooOld.Rating, 80);
}

// ReleaseMarketRoomThenDemote must equal the two separate calls in that order. The room has to be
// measured on the ratings before the demotion, or the games just weakened would take less room
// than they should.
TEST_F(Releases, OnePassGivesTheRoomOfTheOldRatingsAndTheSameDemotions)
{
    // Games the room and the demotion both look at, and some they must pass
    // over: another platform, an unreleased row, a row rated 50, one too old.
    struct TRow {
        int year;
        int rating;
        int platform;
        int genre;
        bool released;
    };
    const std::vector<TRow> rows = {
        {1978, 80, 2, 1, true}, {1979, 118, 2, 1, true}, {1980, 150, 2, 1, true},
        {1981, 52, 2, 1, true}, {1979, 90, 2, 3, true},  {1980, 200, 2, 3, true},
        {1979, 80, 3, 1, true}, {1980, 80, 2, 1, false}, {1981, 50, 2, 1, true},
        {1977, 80, 2, 1, true},
    };
    for (const TRow& row : rows)
        Add(row.year, "Game", row.rating, 1, 2, row.platform, row.genre).Released =
            row.released ? 1 : 0;
    world->Run.CurrentYear = 1981;
    struct TCase {
        int score;
        int platform;
        int genre;
    };
    // The scores range from below most rivals to 250, above them all. Platform 4 has no games,
    // which checks the empty case.
    for (const TCase& c : {TCase{120, 2, 1}, TCase{60, 2, 1}, TCase{95, 2, 3}, TCase{250, 2, 1},
                           TCase{85, 3, 1}, TCase{100, 4, 1}}) {
        SCOPED_TRACE(c.score);
        // The copy is made anew for each case because the demotions stay in world, so later cases
        // start from ratings already lowered.
        const std::unique_ptr<TWorld> separate = std::make_unique<TWorld>(*world);
        const int32_t room = ReleaseMarketRoom(*separate, c.score, c.platform, c.genre);
        DemoteOlderGames(*separate, c.score, c.platform, c.genre);
        EXPECT_EQ(ReleaseMarketRoomThenDemote(*world, c.score, c.platform, c.genre), room);
        for (int year = FirstGameYear; year <= 1981; ++year)
            for (int row = 1; row < world->ReleaseCount[year]; ++row)
                EXPECT_EQ(world->Games[year][row].Rating, separate->Games[year][row].Rating)
                    << year << "/" << row;
    }
    // The cases did demote games: the weaker genre-1 game of 1978 went down.
    EXPECT_LT(world->Games[1978][1].Rating, 80);
    EXPECT_EQ(world->Games[1977][1].Rating, 80);
}

// A TRecentGamesIndex is built once and then used for several releases, so it must cope with rows
// that change or are added after it was made. The reference is again a full pass on a copy of the
// world.
TEST_F(Releases, TheWeeksIndexAgreesWithAFullPassAsReleasesAndPortsComeIn)
{
    world->Run.CurrentYear = 1981;
    Add(1977, "Too old", 80).Released = 1;
    Add(1978, "Weak", 70).Released = 1;
    Add(1979, "Strong", 140).Released = 1;
    Add(1980, "Other genre", 90, 1, 2, 2, 3).Released = 1;
    Add(1980, "Other platform", 70, 1, 2, 3, 1).Released = 1;
    Add(1981, "Not out yet", 75);
    Add(1981, "Rated fifty", 50).Released = 1;
    // In the game a year's count names its last row in use.
    for (int year = 1977; year <= 1981; ++year)
        --world->ReleaseCount[year];
    const TRecentGamesIndex index(*world);
    for (int year = 1977; year <= 1981; ++year)
        ++world->ReleaseCount[year];
    // After the index is made: a row comes out, and ports are added at the
    // end of the years (one of them already out, on the indexed platform).
    world->Games[1981][1].Released = 1;
    // This becomes row 3 of 1981, after "Not out yet" and "Rated fifty"; the late port becomes row
    // 3 of 1980. The last checks of the test refer to these rows.
    Add(1981, "Port", 85).Released = 1;
    Add(1980, "Late port", 60, 1, 2, 3, 1).Released = 1;
    struct TCase {
        int score;
        int platform;
        int genre;
    };
    // The releases of one week, one after another on the same games.
    for (const TCase& c : {TCase{120, 2, 1}, TCase{60, 2, 1}, TCase{95, 2, 3}, TCase{88, 3, 1},
                           TCase{200, 2, 1}, TCase{90, 9, 1}}) {
        SCOPED_TRACE(testing::Message() << c.score << " " << c.platform << " " << c.genre);
        const std::unique_ptr<TWorld> full = std::make_unique<TWorld>(*world);
        const int32_t room = ReleaseMarketRoom(*full, c.score, c.platform, c.genre);
        DemoteOlderGames(*full, c.score, c.platform, c.genre);
        EXPECT_EQ(index.MarketRoomThenDemote(*world, c.score, c.platform, c.genre), room);
        for (int year = FirstGameYear; year <= 1981; ++year)
            for (int row = 1; row < world->ReleaseCount[year]; ++row)
                EXPECT_EQ(world->Games[year][row].Rating, full->Games[year][row].Rating)
                    << year << "/" << row;
    }
    // The rows that came in after the index were reached: both lost rating.
    EXPECT_LT(world->Games[1981][1].Rating, 75);
    EXPECT_LT(world->Games[1981][3].Rating, 85);
    EXPECT_LT(world->Games[1980][3].Rating, 60);
}

// The script makes each draw the highest possible, so a programmer rated 99 gives 1 + 8 = 9 and
// six of them give 54. The seventh employee has another profession and adds nothing, and company
// 77 has no bonus.
TEST_F(Releases, ProgrammersLiftTheRatingButNeverPastTheByte)
{
    for (int k = 1; k <= 7; ++k) {
        world->Companies[1].Staff[k] = k;
        world->Employees[k].Profession = 1;
        world->Employees[k].Rating = 99;
    }
    world->Employees[7].Profession = 2; // not a programmer
    world->Random.SetScript([](int32_t n) { return n - 1; });
    EXPECT_EQ(CompanyCodingBonus(*world, 1), 6 * 9); // 1 + random(99 div 10) each
    EXPECT_EQ(CompanyCodingBonus(*world, 77), 0);
    TGameEntry& top = Add(1979, "Top", 240, 1, 1);
    PopulateReleases(*world, companies, progress.Hear());
    world->Random.SetScript(nullptr);
    // 240 plus the bonus of 54 is 294, which a byte would wrap to 38. The rating must stop at 255
    // instead.
    EXPECT_EQ(top.Rating, 255);
}

// Scores push a platform's popularity both ways: 105 lifts it from 50 to 52, and 64 lowers it from
// 2 to 1.
TEST_F(Releases, PlatformAndGenreReactToTheScore)
{
    ApplyGameScoreToPlatform(*world, 105, 2);
    EXPECT_EQ(world->Platforms[2].Popularity, 52);
    world->Platforms[2].Popularity = 2;
    ApplyGameScoreToPlatform(*world, 64, 2);
    EXPECT_EQ(world->Platforms[2].Popularity, 1);
    ApplyGameScoreToPlatform(*world, 64, 0); // no platform: nothing happens
    world->GameState.GameLevel = 2;
    world->Random.SetScript([](int32_t) { return 0; }); // no extra step at level 2 above 95
    world->BaseGenres[3].ExpectedLevel[1] = 40;
    world->Genres[12].Name = "Later genre";
    // A later genre shares the expectations of a base genre named by its Code, so the release in
    // genre 12 raises BaseGenres[3] from 40 to 45. Genre 3 itself reaches the same entry directly.
    world->Genres[12].Code = "3";
    ApplyGameScoreToGenre(*world, 121, 12);
    EXPECT_EQ(world->BaseGenres[3].ExpectedLevel[1], 45);
    world->BaseGenres[3].ExpectedLevel[1] = 60; // at the level's ceiling
    ApplyGameScoreToGenre(*world, 121, 3);
    world->Random.SetScript(nullptr);
    EXPECT_EQ(world->BaseGenres[3].ExpectedLevel[1], 60);
}

// The first call gives the engine a score of 60 + 100 / 8 = 72, with the division cut to 12. The
// calls with 151 as platform or genre must leave no entry, so exactly one engine in the whole grid
// has a score.
TEST_F(Releases, EnginesReactOnlyWithinTheGrids)
{
    world->Random.SetScript([](int32_t) { return 0; });
    ApplyReleaseToEngines(*world, 100, 2, 1, 1);
    EXPECT_EQ(world->GameState.RivalEngines[2][1].Score, 60 + 100 / 8);
    ApplyReleaseToEngines(*world, 100, 151, 1, 1);
    ApplyReleaseToEngines(*world, 100, 2, 151, 1);
    world->Random.SetScript(nullptr);
    int engines = 0;
    for (int p = 1; p <= EngineGridSize; ++p)
        for (int g = 1; g <= EngineGridSize; ++g)
            engines += world->GameState.RivalEngines[p][g].Score > 0;
    EXPECT_EQ(engines, 1);
}

// "Late" is due although its week 40 is after the current week 20, because its year has already
// passed. "Future" has the current year and week 21, so it waits. The faster chip raises the top
// speed from 10 to 30 and makes "Old" cheaper.
TEST_F(Releases, ChipsComeOutOnTheirDateAndAskAboutPlatformsUnderDesign)
{
    world->Run.CurrentYear = 1985;
    world->Run.CurrentWeek = 20;
    world->GameState.TopCpuSpeed = 10;
    TChip& late = world->Chips[2];
    late.Name = "Late";
    late.ChipType = 1;
    late.ReleaseYear = 1984;
    late.ReleaseWeek = 40;
    late.SpeedIndex = 30;
    late.Price = 500;
    TChip& future = world->Chips[3];
    future.Name = "Future";
    future.ChipType = 1;
    future.ReleaseYear = 1985;
    future.ReleaseWeek = 21;
    TChip& old = world->Chips[4];
    old.Name = "Old";
    old.ChipType = 1;
    old.Released = 1;
    old.SpeedIndex = 8;
    old.Price = 1000;
    TProject& design = world->Projects[1];
    design.Name = "Console X";
    design.Kind = 1;
    design.SubKind = 0;
    design.Platform.Name = "Console X";
    design.Platform.TechLevel = 900;
    design.WorkNeeded = 5000;
    world->Platforms[2].TechLevel = 1000;
    // The answer has to be queued before the release, which asks about the platform under design.
    // The yes adds 50 x 3 = 150 to the work needed.
    player.QueueAnswers({true});
    ReleaseCpus(*world);
    EXPECT_EQ(late.Released, 1);
    EXPECT_EQ(future.Released, 0);
    EXPECT_EQ(world->GameState.TopCpuSpeed, 30);
    EXPECT_LT(old.Price, 1000);
    EXPECT_EQ(player.Count("ShowDialogBox"), 1);
    EXPECT_EQ(design.WorkNeeded, 5000 + 50 * 3);
    EXPECT_EQ(world->GameState.NewsBoard[3][1].Headline.Str(), "Hardware News, CPU");
    // The existing platform loses between 5 and 9 points of its tech level of 1000; the loss is
    // random, hence the two bounds.
    EXPECT_LE(world->Platforms[2].TechLevel, 995);
    EXPECT_GE(world->Platforms[2].TechLevel, 991);
}

// An empty search word counts as not found, unlike std::string::find, which finds it at position
// 0.
TEST(TextContains, IgnoresCaseAndFindsNoEmptyWord)
{
    EXPECT_TRUE(TextContains("Game Boy Advance", "boy adv"));
    EXPECT_FALSE(TextContains("Game Boy", "Lynx"));
    EXPECT_FALSE(TextContains("Game Boy", ""));
}

} // namespace
