#pragma once
// A fresh world and program run for each command test, and the bytes of a
// record, so a refused command can be shown to have changed nothing.

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "model/command_result.h"
#include "model/random.h"
#include "model/world.h"

template <typename T> std::vector<unsigned char> BytesOf(const T& record)
{
    std::vector<unsigned char> bytes(sizeof(T));
    std::memcpy(bytes.data(), &record, sizeof(T));
    return bytes;
}

class CommandTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        world = TWorld::Create();
        world->Random.SetSeed(5);
    }
    void TearDown() override { world->Random.ClearSeed(); }

    // The refusal the player sees.
    static void ExpectRefused(const TCommandResult& result, const std::string& caption)
    {
        EXPECT_FALSE(result.Ok);
        EXPECT_EQ(result.Caption, caption);
        EXPECT_FALSE(result.Text.empty());
    }

    // Sets the world's clock.
    void SetClock(int32_t year, int32_t week)
    {
        world->Run.CurrentYear = year;
        world->Run.CurrentWeek = week;
    }

    std::unique_ptr<TWorld> world;
};
