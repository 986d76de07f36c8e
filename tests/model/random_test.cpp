#include "model/random.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

std::vector<int32_t> Draws(int count, int32_t n)
{
    std::vector<int32_t> values;
    for (int i = 0; i < count; ++i)
        values.push_back(Random(n));
    return values;
}

class RandomTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        SetRandomScript(nullptr);
        ClearRandomSeed();
    }
};

}  // namespace

TEST_F(RandomTest, RangeAndZeroForEmptyRanges)
{
    SetRandomSeed(1);
    for (int32_t n : {1, 2, 7, 100, 2147483647}) {
        for (int32_t v : Draws(1000, n)) {
            ASSERT_GE(v, 0);
            ASSERT_LT(v, n);
        }
    }
    EXPECT_EQ(Random(0), 0);
    EXPECT_EQ(Random(-5), 0);
}

TEST_F(RandomTest, SameSeedSameSequenceAcrossReseedPoints)
{
    SetRandomSeed(42);
    auto first = Draws(50, 1000);
    Randomize();
    auto afterReseed = Draws(50, 1000);

    SetRandomSeed(42);
    EXPECT_EQ(Draws(50, 1000), first);
    Randomize();
    EXPECT_EQ(Draws(50, 1000), afterReseed);
    EXPECT_NE(first, afterReseed);
}

TEST_F(RandomTest, RoughlyUniform)
{
    SetRandomSeed(7);
    std::map<int32_t, int> counts;
    for (int32_t v : Draws(60000, 6))
        ++counts[v];
    for (auto [value, count] : counts)
        EXPECT_NEAR(count, 10000, 500) << value;
}

TEST_F(RandomTest, ScriptAnswersAndIsClamped)
{
    SetRandomScript([](int32_t n) { return n == 10 ? 3 : 999; });
    EXPECT_EQ(Random(10), 3);
    EXPECT_EQ(Random(5), 4);
    EXPECT_EQ(Random(0), 0);
}
