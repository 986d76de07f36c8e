#pragma once
// The desktop built on its own for tests of its panels, shown offscreen,
// over a world of the test's own (or the program's, for a test whose other
// screens still read that one), with a scripted GameUi, a counting host and
// a program folder of the test's own.

#include <gtest/gtest.h>

#include <memory>

#include "desktop/form_main.h"
#include "engine/active_player/scripted_player.h"
#include "model/file_helpers.h"
#include "model/rules/inbox.h"
#include "model/world.h"
#include "support/counting_screen_host.h"
#include "support/screen_driver.h"
#include "test_support.h"

class DesktopPanels : public ::testing::Test {
protected:
    DesktopPanels() : ownWorld(TWorld::Create()), world(*ownWorld) {}
    explicit DesktopPanels(TWorld& programWorld) : world(programWorld) {}

    void SetUp() override
    {
        ResetProgramWorld();
        world.Run.CurrentYear = 1985;
        world.Run.CurrentWeek = 20;
        OverrideAppDir(appDir.path());
        InstallGameUi(&ui);
        InstallScreenHost(&host);
        desktop = std::make_unique<TForm_main>(world);
        Form_main = desktop.get();
        desktop->Show();
    }
    void TearDown() override
    {
        vxtest::ClearModalActions();
        Form_main = nullptr;
        desktop.reset();
        InstallGameUi(nullptr);
        InstallScreenHost(nullptr);
        OverrideAppDir("");
        ResetProgramWorld();
    }
    // The program's world may hold what an earlier test left; a world of
    // the test's own starts empty.
    void ResetProgramWorld()
    {
        if (!ownWorld)
            world.Reset();
    }

    std::unique_ptr<TWorld> ownWorld;
    TWorld& world;
    vxtest::TempDir appDir;
    TScriptedPlayer ui;
    CountingScreenHost host;
    std::unique_ptr<TForm_main> desktop;
};
