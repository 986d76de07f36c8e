// The program's start-up in two stages: the desktop shows with the screens
// it and the start screen need, the other screens follow while it waits,
// and a player who uses the start screen before they all exist still finds
// the screen each opener opens.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/forms.h"
#include "app/startup.h"
#include "desktop/form_back.h"
#include "desktop/form_main.h"
#include "model/session_log.h"
#include "model/world.h"
#include "platform/form.h"
#include "platform/services.h"
#include "screens/db_form.h"
#include "screens/form_mod_load.h"
#include "screens/form_vx2_starter.h"
#include "support/screen_driver.h"
#include "test_support.h"

namespace {

std::vector<std::string> NamesOf(const std::vector<TForm*>& forms)
{
    std::vector<std::string> names;
    for (const TForm* form : forms)
        names.push_back(form->Name());
    return names;
}

// The texts found in the log lines written after the last line holding the
// marker, in the order written.
std::vector<std::string> LinesAfter(const std::string& marker,
                                    const std::vector<std::string>& texts)
{
    std::vector<std::string> found;
    const auto& lines = ProgramLog().Lines();
    size_t from = lines.size();
    while (from > 0 && lines[from - 1].find(marker) == std::string::npos)
        --from;
    for (size_t i = from; i < lines.size(); ++i)
        for (const std::string& text : texts)
            if (lines[i].find(text) != std::string::npos)
                found.push_back(text);
    return found;
}

class StartupInStages : public ::testing::Test {
protected:
    void SetUp() override { World().Reset(); }
    void TearDown() override
    {
        SetInputBoxHook(nullptr);
        vxtest::ClearModalActions();
        EndStartup();
    }

    void EndStartup()
    {
        secondStage.reset();
        DestroyAllForms();
        World().Reset();
    }

    // Starts as the program does and waits for the desktop's start timer to
    // show the start screen, with screens of the second stage still to come
    // (creating them takes far longer than the timer's wait).
    bool StartUntilStartScreen()
    {
        secondStage = ShowDesktopAtStartup("");
        if (!vxtest::ProcessEventsUntil([] { return Form_VX2Starter->isVisible(); }))
            return false;
        return !AllFormsCreated();
    }

    std::unique_ptr<QObject> secondStage;
};

TEST_F(StartupInStages, DesktopShowsFirstAndTheOtherScreensFollowInStartupOrder)
{
    const std::vector<std::string> startupLines{"All forms initilized...",
                                                "Donation popup Not disabled",
                                                "Init form size and locations..."};
    const std::string marker = "Two-stage start-up begins";
    LogWrite(marker);
    secondStage = ShowDesktopAtStartup("");
    EXPECT_TRUE(Form_main->isVisible());
    EXPECT_TRUE(Form_main->Con_Between_turns->isVisible());
    EXPECT_EQ(NamesOf(AllForms()),
              (std::vector<std::string>{"Form_main", "PictureContainer", "Form_back",
                                        "Form_VX2Starter", "Form_lng"}));
    EXPECT_EQ(Form_mod_load, nullptr);
    EXPECT_TRUE(LinesAfter(marker, startupLines).empty());

    ASSERT_TRUE(vxtest::ProcessEventsUntil(AllFormsCreated, 60000));
    std::vector<std::string> tableOrder;
    for (const TFormEntry& entry : StartupForms())
        tableOrder.push_back(entry.name);
    EXPECT_EQ(NamesOf(AllForms()), tableOrder);
    EXPECT_EQ(LinesAfter(marker, startupLines), startupLines);
    // The backdrop keeps the late screens in front too.
    for (const QWidget* window : Form_back->Links().keptInFront)
        EXPECT_NE(window, nullptr);
}

// Each opener on the start screen of a screen the second stage creates,
// used as soon as the start screen shows: the screen is there and opens.
TEST_F(StartupInStages, StartScreenOpenersFindTheirScreensBeforeTheSecondStageEnds)
{
    struct Case {
        const char* opener;
        const char* screen;
        bool modal;
    };
    const Case cases[] = {
        {"BMPButton2", "Form_load_game", true}, // "Load"
        {"DIBImage2", "DBForm", false},         // the logo, with the database code
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(StartUntilStartScreen()) << c.opener;
        std::string openedModally;
        if (c.modal)
            vxtest::WhenModal([&](TForm& form) {
                openedModally = form.Name();
                form.Close();
            });
        SetInputBoxHook(
            [](const std::string&, const std::string&,
               const std::string&) -> std::optional<std::string> { return "Qm#tRv8Lw"; });
        ASSERT_TRUE(vxtest::Click(*Form_VX2Starter, c.opener)) << c.opener;
        EXPECT_TRUE(AllFormsCreated()) << c.opener;
        if (c.modal) {
            EXPECT_EQ(openedModally, c.screen);
        } else {
            EXPECT_TRUE(DBForm && DBForm->isVisible()) << c.opener;
        }
        EXPECT_TRUE(Form_VX2Starter->isVisible()) << c.opener;
        SetInputBoxHook(nullptr);
        vxtest::ClearModalActions();
        EndStartup();
    }
}

} // namespace
