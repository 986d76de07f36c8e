// The final score of a finished game and the high score it stores: the
// score's terms and their limits, the bytes of "hs.tmp", and when the file
// is written, kept or refused.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <string>

#include "engine/commands/end_game_commands.h"
#include "engine/rules/final_score.h"
#include "engine/views/start_screen_view.h"
#include "model/world.h"
#include "test_support.h"

namespace {

struct TScoreCase {
    const char* what;
    uint8_t hq, warehouse, offices, factory;
    int64_t cash;
    int32_t loan;
    int32_t year;
    uint8_t startupPoints, level;
    int64_t score;
};

void Apply(TWorld& world, const TScoreCase& c)
{
    TGameState& state = world.GameState;
    state.HqLevel = c.hq;
    state.WarehouseLevel = c.warehouse;
    state.OfficesLevel = c.offices;
    state.FactoryLevel = c.factory;
    state.Cash = c.cash;
    state.Loan = c.loan;
    state.StartupPoints = c.startupPoints;
    state.GameLevel = c.level;
}

constexpr int64_t Int64Max = std::numeric_limits<int64_t>::max();
constexpr int64_t Int64Min = std::numeric_limits<int64_t>::min();

TEST(FinalScore, TermsAndTheirLimits)
{
    const TScoreCase cases[] = {
        // 2000 + 900 + 200 + 0 buildings, 500 money, 2500 points: 6100, level 2.
        {"four 6,100", 2, 3, 1, 0, 5'000'000, 0, 2000, 4, 2, 4 * 6100},
        {"every building counts", 1, 1, 1, 1, 0, 0, 2000, 0, 1, 2500},
        {"1985 loses 2500 of the money's 3000", 0, 0, 0, 0, 31'000'000, 1'000'000, 1985, 0, 1, 500},
        {"1982 loses all of it", 0, 0, 0, 0, 31'000'000, 1'000'000, 1982, 0, 1, 0},
        {"1989 loses 500", 0, 0, 0, 0, 90'000'000, 0, 1989, 0, 1, 4500},
        {"from 1990 nothing is lost", 0, 0, 0, 0, 90'000'000, 0, 1990, 0, 1, 5000},
        {"the money term stops at 5000", 0, 0, 0, 0, 1'000'000'000'000, 0, 2010, 0, 1, 5000},
        {"money rounds down to 10,000s", 0, 0, 0, 0, 129'999, 0, 2000, 0, 1, 12},
        {"cash below the loan subtracts nothing", 1, 0, 0, 0, 100'000, 2'000'000, 2000, 0, 1, 1000},
        // A level-2 start in 1995 with a factory on a $4 M loan, value 2 and
        // no board (26 points): while the cash stays below the loan only the
        // buildings and points count, 4 x (2000 + 384), five weeks in as
        // two years and a larger loan later.
        {"five weeks in", 1, 0, 0, 1, 2'150'000, 4'000'000, 1995, 26, 2, 9536},
        {"two years on", 1, 0, 0, 1, 3'900'000, 6'650'000, 1997, 26, 2, 9536},
        {"debt far beyond the cash", 1, 0, 0, 0, Int64Min, 1, 2000, 0, 1, 1000},
        {"cash equal to the loan", 1, 0, 0, 0, 500'000, 500'000, 2000, 0, 1, 1000},
        {"a negative loan at the top of the cash range", 0, 0, 0, 0, Int64Max, -5, 2000, 0, 1,
         5000},
        {"start-up points divide 10,000, truncating", 0, 0, 0, 0, 0, 0, 2000, 3, 1, 3333},
        {"no start-up points earn nothing", 1, 0, 0, 0, 0, 0, 2000, 0, 1, 1000},
        {"level 3 multiplies by nine", 1, 0, 0, 0, 0, 0, 2000, 0, 3, 9000},
        {"level 0 leaves nothing", 1, 0, 0, 0, 0, 0, 2000, 0, 0, 0},
        // 255 x 2500 + 5000 + 10,000 = 652,500, times 255 x 255: beyond 32 bits.
        {"largest fields do not wrap", 255, 255, 255, 255, Int64Max, 0, 2030, 1, 255,
         int64_t{65025} * 652'500},
    };
    for (const TScoreCase& c : cases) {
        auto world = TWorld::Create();
        Apply(*world, c);
        EXPECT_EQ(ComputeFinalScore(*world, c.year), c.score) << c.what;
    }
}

TEST(FinalScore, HighScoreLineEncodesEachDigit)
{
    const struct {
        int64_t score;
        std::string bytes;
    } cases[] = {
        {120, "\xF7\xF8\xF6\r\n"},
        {0, "\xF6\r\n"},
        {9, "\xFF\r\n"},
        {24400, "\xF8\xFA\xFA\xF6\xF6\r\n"},
        {2147483647, "\xF8\xF7\xFA\xFD\xFA\xFE\xF9\xFC\xFA\xFD\r\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EncodeBestScore(c.score), c.bytes) << c.score;
}

class RecordFinalScoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        world = TWorld::Create();
        // Headquarters 1 (1000) and 4 start-up points (2500): 3500 at level 1.
        world->GameState.HqLevel = 1;
        world->GameState.StartupPoints = 4;
        world->GameState.GameLevel = 1;
    }

    std::string File() const { return dir.file("hs.tmp"); }
    void Store(const std::string& bytes) const { std::ofstream(File(), std::ios::binary) << bytes; }
    std::string Stored() const
    {
        std::ifstream in(File(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    vxtest::TempDir dir;
    std::unique_ptr<TWorld> world;
};

TEST_F(RecordFinalScoreTest, ABetterScoreReplacesTheFileAndReadsBack)
{
    const struct {
        const char* what;
        std::string before; // empty: no file
        int64_t bestBefore;
    } cases[] = {
        {"no file yet", "", 0},
        {"a lower score", "\xFF\xFF\xFF\r\n", 999},
        {"a damaged file", "12x\r\n", 0},
    };
    for (const auto& c : cases) {
        std::filesystem::remove(File());
        if (!c.before.empty())
            Store(c.before);
        const TFinalScoreResult result = RecordFinalScore(*world, 2000, dir.path());
        EXPECT_EQ(result.Score, 3500) << c.what;
        EXPECT_EQ(result.BestBefore, c.bestBefore) << c.what;
        EXPECT_TRUE(result.NewBest) << c.what;
        EXPECT_EQ(Stored(), "\xF9\xFB\xF6\xF6\r\n") << c.what;
        EXPECT_EQ(ReadBestScore(File()), 3500) << c.what;
    }
    // Only the file itself is left: the temporary copy was renamed over it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                            std::filesystem::directory_iterator()),
              1);
}

TEST_F(RecordFinalScoreTest, AnEqualOrHigherStoredScoreIsKept)
{
    // The same 3500 without its line end, and a higher score: a rewrite of
    // either would change its bytes.
    for (const std::string& before :
         {std::string("  \xF9\xFB\xF6\xF6"), std::string("\xF9\xFB\xF6\xF7")}) {
        Store(before);
        const TFinalScoreResult result = RecordFinalScore(*world, 2000, dir.path());
        EXPECT_EQ(result.Score, 3500);
        EXPECT_FALSE(result.NewBest);
        EXPECT_FALSE(result.WriteFailed);
        EXPECT_EQ(Stored(), before);
    }
}

TEST_F(RecordFinalScoreTest, AScoreBeyondTheReadableRangeIsStoredAsItsMaximum)
{
    world->GameState.HqLevel = 255;
    world->GameState.GameLevel = 255;
    const TFinalScoreResult result = RecordFinalScore(*world, 2000, dir.path());
    EXPECT_GT(result.Score, MaxStoredScore);
    EXPECT_TRUE(result.NewBest);
    EXPECT_EQ(ReadBestScore(File()), MaxStoredScore);
    // Once the maximum is stored, nothing replaces it.
    EXPECT_FALSE(RecordFinalScore(*world, 2000, dir.path()).NewBest);
}

TEST_F(RecordFinalScoreTest, AFolderThatCannotBeWrittenKeepsNothingAndSaysSo)
{
    const TFinalScoreResult result = RecordFinalScore(*world, 2000, dir.path() + "missing-folder/");
    EXPECT_EQ(result.Score, 3500);
    EXPECT_FALSE(result.NewBest);
    EXPECT_TRUE(result.WriteFailed);
    EXPECT_FALSE(std::filesystem::exists(dir.path() + "missing-folder"));
}

} // namespace
