#pragma once
// The desktop built on its own for tests of its panels, shown offscreen,
// with a scripted GameUi, a counting host and a program folder of the
// test's own.

#include <gtest/gtest.h>

#include <memory>

#include "desktop/form_main.h"
#include "engine/players/scripted_player.h"
#include "model/file_helpers.h"
#include "model/rules/inbox.h"
#include "model/world.h"
#include "support/counting_screen_host.h"
#include "support/screen_driver.h"
#include "test_support.h"

class DesktopPanels : public ::testing::Test {
protected:
    void SetUp() override
    {
        World().Reset();
        World().Run.CurrentYear = 1985;
        World().Run.CurrentWeek = 20;
        OverrideAppDir(appDir.path());
        InstallGameUi(&ui);
        InstallScreenHost(&host);
        desktop = std::make_unique<TForm_main>();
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
        World().Reset();
    }

    vxtest::TempDir appDir;
    TScriptedPlayer ui;
    CountingScreenHost host;
    std::unique_ptr<TForm_main> desktop;
};
