/*
 * Checks a random source whose draws repeat for the same seed, stay inside the range asked for and
 * can be replaced by a script.
 */
#include "model/random.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

std::vector<int32_t> Draws(TRandom& random, int count, int32_t n)
{
    std::vector<int32_t> values;
    for (int i = 0; i < count; ++i)
        values.push_back(random.Next(n));
    return values;
}

class RandomTest : public ::testing::Test {
protected:
    TRandom random;
};

} // namespace

TEST_F(RandomTest, RangeAndZeroForEmptyRanges)
{
    random.SetSeed(1);
    for (int32_t n : {1, 2, 7, 100, 2147483647}) {
        for (int32_t v : Draws(random, 1000, n)) {
            ASSERT_GE(v, 0);
            ASSERT_LT(v, n);
        }
    }
    EXPECT_EQ(random.Next(0), 0);
    EXPECT_EQ(random.Next(-5), 0);
}

TEST_F(RandomTest, SameSeedSameSequenceAcrossReseedPoints)
{
    random.SetSeed(42);
    auto first = Draws(random, 50, 1000);
    // Randomize after a fixed seed must itself be repeatable, so its effect may depend only on the
    // generator's state.
    random.Randomize();
    auto afterReseed = Draws(random, 50, 1000);

    random.SetSeed(42);
    EXPECT_EQ(Draws(random, 50, 1000), first);
    random.Randomize();
    EXPECT_EQ(Draws(random, 50, 1000), afterReseed);
    EXPECT_NE(first, afterReseed);
}

TEST_F(RandomTest, RoughlyUniform)
{
    random.SetSeed(7);
    std::map<int32_t, int> counts;
    for (int32_t v : Draws(random, 60000, 6))
        ++counts[v];
    // 60000 / 6 = 10000 draws each. A value that is not drawn has no entry here, but the other
    // five would then average 12000 and fail.
    for (auto [value, count] : counts)
        EXPECT_NEAR(count, 10000, 500) << value;
}

TEST_F(RandomTest, ScriptAnswersAndIsClamped)
{
    // 999 lies outside a range of 5 and is pulled down to 4; a range of 0 gives 0 with a script
    // too.
    random.SetScript([](int32_t n) { return n == 10 ? 3 : 999; });
    EXPECT_EQ(random.Next(10), 3);
    EXPECT_EQ(random.Next(5), 4);
    EXPECT_EQ(random.Next(0), 0);
}
