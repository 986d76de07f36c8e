// The turn's pop-ups through the program's GameUi: each holds the turn
// window's timer while it is open and is not opened a second time while it
// shows; the publishing offer hands the deal chosen back to the turn.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/forms.h"
#include "app/program_world.h"
#include "app/qt_game_ui.h"
#include "management/form_breaking_news.h"
#include "model/random.h"
#include "model/world.h"
#include "platform/controls/label.h"
#include "platform/form.h"
#include "platform/timer.h"
#include "screens/initform.h"
#include "support/screen_driver.h"

namespace {

class TurnPopupsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        World().Reset();
        World().Random.SetSeed(4);
        World().Run.CurrentYear = 1985;
        CreateAllForms();
        InstallScreens(&ui);
    }
    void TearDown() override
    {
        vxtest::ClearModalActions();
        InstallScreens(nullptr);
        DestroyAllForms();
        World().Random.ClearSeed();
        World().Reset();
    }
    QtGameUi ui;
};

struct Popup {
    const char* form;
    const char* closeButton;
    std::function<void(GameUi&)> open;
};

const Popup Popups[] = {
    {"Form_E3", "BMPButton2_e3", [](GameUi& ui) { ui.OpenScreenFor(TTradeShowRequest{}); }},
    {"Form_Olym_fifa", "BMPButton1",
     [](GameUi& ui) {
         ui.OpenScreenFor(TLicenceOfferRequest{1, 1985});
     }},
    {"Form_Breaking_news", "BMPButton1",
     [](GameUi& ui) {
         ui.OpenScreenFor(TBreakingNewsRequest{"Headline", "Story"});
     }},
    {"Form_publisher_deal", "BMPButton2",
     [](GameUi& ui) {
         EXPECT_EQ(AskScreen(ui, TPublishingOfferRequest{1985, 1, 10, 3000, 5}), 0);
     }},
};

TEST_F(TurnPopupsTest, APopupHoldsTheTurnWindowTimerAndOpensOncePerEvent)
{
    for (const Popup& popup : Popups)
        for (const bool timerOn : {true, false}) {
            SCOPED_TRACE(std::string(popup.form) + (timerOn ? " timer on" : " timer off"));
            Initform->Timer1->SetEnabled(timerOn);
            int shown = 0;
            vxtest::WhenModal([&](TForm& form) {
                ++shown;
                EXPECT_EQ(form.Name(), popup.form);
                EXPECT_FALSE(Initform->Timer1->Enabled());
                // Asked again while it shows: nothing opens (a second modal
                // form would find no queued action and fail the test).
                popup.open(ui);
                EXPECT_TRUE(form.isVisible());
                EXPECT_FALSE(Initform->Timer1->Enabled());
                EXPECT_TRUE(vxtest::Click(form, popup.closeButton));
            });
            popup.open(ui);
            EXPECT_EQ(shown, 1);
            EXPECT_EQ(Initform->Timer1->Enabled(), timerOn);
            EXPECT_EQ(vxtest::PendingModalActions(), 0);
        }
}

// Each offer hands over its own answer: after a deal was taken, an offer
// declined, or closed without any of its buttons (as when the program is
// closed while it shows), takes no deal.
TEST_F(TurnPopupsTest, ThePublishingOfferHandsTheChosenDealToTheTurn)
{
    struct Case {
        const char* button; // nullptr: the window is closed without a button
        int deal;
    };
    for (const Case& c : {Case{"bmpbutton_stop", 1}, Case{"BMPButton1", 2}, Case{"BMPButton2", 0},
                          Case{"BMPButton1", 2}, Case{nullptr, 0}}) {
        SCOPED_TRACE(c.button ? c.button : "closed");
        vxtest::WhenModal([&](TForm& form) {
            if (c.button)
                EXPECT_TRUE(vxtest::Click(form, c.button));
            else
                form.Close();
        });
        EXPECT_EQ(AskScreen(ui, TPublishingOfferRequest{1985, 3, 20, 60000, 10}), c.deal);
    }
}

TEST_F(TurnPopupsTest, BreakingNewsShowsTheTurnsHeadline)
{
    vxtest::WhenModal([](TForm& form) {
        EXPECT_EQ(Form_Breaking_news->Label_headline->Caption(), "Rival merger");
        EXPECT_EQ(Form_Breaking_news->Label_news->Caption(), "Two companies join.");
        form.Close();
    });
    ui.OpenScreenFor(TBreakingNewsRequest{"Rival merger", "Two companies join."});
}

} // namespace
