// The tests' GameUi double: what it records, who answers a call, and its
// hooks, which the screen tests rely on to act while a screen is open.

#include "support/recording_game_ui.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/active_player/scripted_player.h"

namespace {

using RecordedCall = RecordingGameUi::Call;

// A double in front of a scripted player that answers every question "Yes"
// and takes the second publishing deal.
struct RecordingInFront {
    RecordingInFront()
    {
        scripted.defaultAnswer = true;
        scripted.publishingOfferDefault = 2;
    }
    TScriptedPlayer scripted;
    RecordingGameUi ui{&scripted};
};

} // namespace

TEST(RecordingGameUi, RecordsEachCallWithItsArguments)
{
    RecordingGameUi ui;
    ui.ShowNotice("Research", "Research Started.", 2000);
    ui.ShowBox("Question", "Pay?", true, false);
    ui.OpenScreenFor(TLicenceOfferRequest{2, 1988});
    ui.Line(TTurnLine::Status, " Ready ");
    ui.Closing(true);

    ASSERT_EQ(ui.Calls().size(), 5u);
    EXPECT_EQ(ui.Calls()[0].args,
              (std::vector<std::string>{"Research", "Research Started.", "2000"}));
    EXPECT_EQ(ui.Calls()[1].args, (std::vector<std::string>{"Question", "Pay?", "true", "false"}));
    EXPECT_EQ(ui.Calls()[2].Number(1), 1988);
    EXPECT_EQ(ui.Said("Line"), std::vector<std::string>{"Status:  Ready "});
    EXPECT_TRUE(ui.Calls()[4].Flag(0));
    EXPECT_EQ(ui.Said("ShowNotice", 2), std::vector<std::string>{"Research: Research Started."});
    EXPECT_EQ(ui.Count("ShowBox"), 1);
    EXPECT_EQ(ui.Count("ShowDialogBox"), 0);
    ui.Forget();
    EXPECT_TRUE(ui.Calls().empty());
}

// Who answers: a queued answer first, then a handler, then the GameUi
// behind, and with nobody behind the default answer.
TEST(RecordingGameUi, AnswersFromTheQueueThenTheHandlerThenBehindThenByDefault)
{
    struct Case {
        const char* name;
        bool queued;
        bool handler;
        bool behind;
        int expected; // the publishing deal taken
        int behindCalls;
    };
    const Case cases[] = {
        {"queued before all", true, true, true, 7, 0},
        {"handler before behind", false, true, true, 5, 0},
        {"behind", false, false, true, 2, 1},
        {"default without behind", false, false, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingInFront front;
        RecordingGameUi alone;
        RecordingGameUi& ui = c.behind ? front.ui : alone;
        if (c.queued)
            ui.QueueAnswers("ShowPublishingOffer", {7});
        if (c.handler)
            ui.Instead("ShowPublishingOffer", [](const RecordedCall&) { return 5; });
        EXPECT_EQ(AskScreen(ui, TPublishingOfferRequest{1985, 3, 10, 100000, 30}), c.expected);
        EXPECT_EQ(front.scripted.Count("PublishingOffer"), c.behindCalls);
        EXPECT_EQ(ui.Count("ShowPublishingOffer"), 1);
    }
}

TEST(RecordingGameUi, QueuedAnswersAreUsedOnceInOrder)
{
    RecordingInFront front;
    front.ui.QueueAnswers("ShowBox", {0, 1, 0});
    std::vector<bool> answers;
    for (int question = 0; question < 4; ++question)
        answers.push_back(front.ui.ShowBox("Question", "Pay?", true, true));
    // The fourth goes behind, to the scripted player's "Yes".
    EXPECT_EQ(answers, (std::vector<bool>{false, true, false, true}));
    EXPECT_EQ(front.scripted.Count("ShowBox"), 1);
}

TEST(RecordingGameUi, KeptCallsAreOnlyRecordedAndGetTheDefaultAnswers)
{
    RecordingInFront front;
    front.ui.Keep({"ShowNotice", "ShowBox", "ShowDialogBox"});
    front.ui.ShowNotice("Caption", "Text", 2000);
    // The first button of a box; no "Yes" in a dialog box.
    EXPECT_TRUE(front.ui.ShowBox("Question", "Pay?", true, true));
    EXPECT_FALSE(front.ui.ShowDialogBox("Question", "Lock?", true));
    EXPECT_TRUE(front.scripted.Events().empty());
    EXPECT_EQ(front.ui.Calls().size(), 3u);
}

TEST(RecordingGameUi, HooksRunAroundTheCallAndMayDropThemselves)
{
    RecordingInFront front;
    std::vector<std::string> order;
    const auto shown = [&] { return std::to_string(front.scripted.Count("ShowNotice")); };
    front.ui.Before("ShowNotice", [&](const RecordedCall& notice) {
        order.push_back("before " + notice.args[1] + " shown " + shown());
    });
    front.ui.After("ShowNotice", [&](const RecordedCall&) {
        order.push_back("after " + shown());
        front.ui.After("ShowNotice", nullptr);
    });
    front.ui.ShowNotice("Caption", "one", 100);
    front.ui.ShowNotice("Caption", "two", 50);
    EXPECT_EQ(order,
              (std::vector<std::string>{"before one shown 0", "after 1", "before two shown 1"}));
}

TEST(RecordingGameUi, AnUnknownCallNameIsRefused)
{
    RecordingGameUi ui;
    EXPECT_THROW(ui.After("ShowNotise", nullptr), std::invalid_argument);
    EXPECT_THROW(ui.QueueAnswers("Showbox", {1}), std::invalid_argument);
    EXPECT_THROW(ui.Keep({"ShowNotice", "NoSuchCall"}), std::invalid_argument);
    EXPECT_THROW((void)ui.Count("Notice"), std::invalid_argument);
    // A screen request is known by "Show" and the request's name.
    EXPECT_THROW((void)ui.Count("BankScreen"), std::invalid_argument);
    EXPECT_THROW((void)ui.Count("ShowBankScren"), std::invalid_argument);
    EXPECT_EQ(ui.Count("ShowBankScreen"), 0);
}

// A number answers only a request whose answer is a number: the skill form
// keeps the untouched form's answer, or the one the GameUi behind gives.
TEST(RecordingGameUi, ANumberAnswersOnlyARequestWhoseAnswerIsANumber)
{
    const TPlayerBonusRequest form{1980, {{"Alpha", 4}, {"Beta", 7}}};
    RecordingGameUi alone;
    alone.QueueAnswers("ShowPlayerBonus", {3});
    const TPlayerSkillChoice untouched = AskScreen(alone, form);
    EXPECT_EQ(untouched.platform, 4);
    EXPECT_EQ(untouched.age, 20);
    EXPECT_EQ(alone.Said("ShowPlayerBonus"), std::vector<std::string>{"1980"});

    RecordingInFront front;
    front.scripted.QueuePlayerBonus({33, 1, 1});
    const TPlayerSkillChoice chosen = AskScreen(front.ui, form);
    EXPECT_EQ(chosen.platform, 7);
    EXPECT_EQ(chosen.age, 33);
    EXPECT_EQ(chosen.specialSkill, 1);
}
