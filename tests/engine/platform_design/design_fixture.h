#pragma once
// A small chip market for the platform wizard's rules: a few released CPUs,
// graphics and sound chips of known speed, price and bits, top speeds of
// 100 each, and a fresh design.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "model/platform_design.h"
#include "model/random.h"
#include "model/world.h"

namespace designtest {

// Chip indices of the market.
constexpr int32_t Cpu32 = 1;      // 32 bits, speed 100, $51
constexpr int32_t Cpu16 = 2;      // 16 bits, speed 40, $20
constexpr int32_t Cpu32b = 3;     // 32 bits, speed 80, $30
constexpr int32_t Gpu16 = 4;      // 16 bits, speed 100, $40
constexpr int32_t Gpu64 = 5;      // 64 bits, speed 60, $10
constexpr int32_t Spu = 6;        // 8 bits, speed 100, $5
constexpr int32_t CpuBadBits = 7; // bits "3x"
constexpr int32_t OldCpu = 8;     // not released
constexpr int32_t Cpu8Spaced = 9; // bits " 8 " with spaces

template <typename T> std::vector<unsigned char> BytesOf(const T& record)
{
    std::vector<unsigned char> bytes(sizeof(T));
    std::memcpy(bytes.data(), &record, sizeof(T));
    return bytes;
}

class DesignTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        world = TWorld::Create();
        world->Random.SetSeed(5);
        world->Run.CurrentYear = 1990;
        world->Run.CurrentWeek = 10;
        AddChip(Cpu32, "Alpha 32", 1, 100, 51, "32");
        AddChip(Cpu16, "Beta 16", 1, 40, 20, "16");
        AddChip(Cpu32b, "Gamma 32", 1, 80, 30, "32");
        AddChip(Gpu16, "Pix 16", 2, 100, 40, "16");
        AddChip(Gpu64, "Pix 64", 2, 60, 10, "64");
        AddChip(Spu, "Tone", 4, 100, 5, "8");
        AddChip(CpuBadBits, "Odd", 1, 50, 10, "3x");
        AddChip(OldCpu, "Old", 1, 10, 1, "8");
        world->Chips[OldCpu].Released = 0;
        AddChip(Cpu8Spaced, "Spaced", 1, 10, 1, " 8 ");
        TGameState& state = world->GameState;
        state.TopCpuSpeed = 100;
        state.TopGpuSpeed = 100;
        state.TopSoundSpeed = 100;
    }
    void TearDown() override
    {
        world->Random.SetScript(nullptr);
        world->Random.ClearSeed();
    }

    void AddChip(int32_t i, const char* name, uint8_t type, int32_t speed, int32_t price,
                 const char* bits)
    {
        TChip& chip = world->Chips[i];
        chip.Name = name;
        chip.ChipType = type;
        chip.SpeedIndex = speed;
        chip.Price = price;
        chip.Bits = bits;
        chip.Released = 1;
    }

    std::unique_ptr<TWorld> world;
    TPlatformDesign design;
};

} // namespace designtest
