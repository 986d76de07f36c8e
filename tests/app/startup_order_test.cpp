// The program's start-up as it runs before the message loop: every screen
// created in start-up order, the start-up lines written and the desktop laid
// out and shown; then the start screen over it, whose openers find their
// screens.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/forms.h"
#include "app/program_world.h"
#include "app/startup.h"
#include "desktop/form_back.h"
#include "desktop/form_main.h"
#include "model/session_log.h"
#include "model/world.h"
#include "platform/form.h"
#include "platform/services.h"
#include "screens/db_form.h"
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

class StartupOrder : public ::testing::Test {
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
        DestroyAllForms();
        World().Reset();
    }

    // Starts as the program does and waits for the desktop's start timer to
    // show the start screen.
    bool StartUntilStartScreen()
    {
        ShowDesktopAtStartup("");
        return vxtest::ProcessEventsUntil([] { return Form_VX2Starter->isVisible(); });
    }
};

// When the desktop shows, before the message loop runs, every screen exists
// in start-up order, the backdrop keeps the later screens in front, and the
// lines that follow the screens' creation are written.
TEST_F(StartupOrder, EveryScreenExistsAndTheStartupLinesAreWrittenWhenTheDesktopShows)
{
    const std::vector<std::string> startupLines{"All forms initilized...",
                                                "Donation popup Not disabled",
                                                "Init form size and locations..."};
    const std::string marker = "Start-up begins";
    LogWrite(marker);
    ShowDesktopAtStartup("");
    EXPECT_TRUE(Form_main->isVisible());
    EXPECT_TRUE(Form_main->Con_Between_turns->isVisible());
    std::vector<std::string> tableOrder;
    for (const TFormEntry& entry : StartupForms())
        tableOrder.push_back(entry.name);
    EXPECT_EQ(NamesOf(AllForms()), tableOrder);
    EXPECT_EQ(LinesAfter(marker, startupLines), startupLines);
    for (const QWidget* window : Form_back->Links().keptInFront)
        EXPECT_NE(window, nullptr);
}

// Each opener on the start screen of a screen created after it, used as
// soon as the start screen shows: the screen is there and opens.
TEST_F(StartupOrder, StartScreenOpenersFindTheirScreensAsSoonAsItShows)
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
