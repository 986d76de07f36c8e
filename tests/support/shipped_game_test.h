#pragma once
// The fixture of the tests that play games on the shipped data archive in
// the program's one world: skipped where data.zip is not beside the test
// program, and leaving the world as the program starts it.

#include <gtest/gtest.h>

#include "app/program_world.h"
#include "model/file_helpers.h"
#include "model/game_ui.h"
#include "model/random.h"
#include "model/world.h"

namespace vxtest {

class ShippedGameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!FileExists(AppDir() + "data.zip"))
            GTEST_SKIP() << "data.zip is not beside the test program";
    }
    void TearDown() override
    {
        InstallGameUi(nullptr);
        World().Random.ClearSeed();
        World().Reset();
        World().Program.PlayTimeFolder.clear();
    }
};

} // namespace vxtest
