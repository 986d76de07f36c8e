// The scripted player's answer table: each request type answered by its own
// row, the untouched screen's answer without one, and every request
// recorded under its name; and the one player in both of its roles.

#include "engine/active_player/scripted_player.h"

#include <gtest/gtest.h>

#include "model/game_run.h"

#include <string>
#include <utility>
#include <vector>

namespace {

// These tests send screen requests to a scripted player and check what comes back and what is
// remembered. A request goes in through AskScreen when a value is expected and through
// OpenScreenFor when none is; an installed row takes it first, then a queued choice, then a
// default. Apart from the answer, the player keeps a list of events and counts by name, which the
// later tests read. The last test installs the player globally, so it has to uninstall it before
// the player goes out of scope.
const TPlayerBonusRequest SkillForm{1982, {{"Alpha", 4}, {"Beta", 7}}};

TEST(ScriptedAnswerTable, EachRequestTypeIsAnsweredByItsOwnRow)
{
    TScriptedPlayer ui;
    std::vector<int> banked;
    ui.Answer<TBankScreenRequest>([&](const TBankScreenRequest&) { banked.push_back(1); });
    ui.Answer<TPublishingOfferRequest>(
        [](const TPublishingOfferRequest& offer) { return offer.Worth > 50000 ? 1 : 2; });
    // A queued choice that neither offer below may consume. Its 0 differs from both results of the
    // row, so an answer taken from the queue would show.
    ui.publishingOfferChoices = {0};

    // Worth is the fourth value: 90000 is above 50000 and gives 1, while 20000 in the next request
    // gives 2.
    EXPECT_EQ(AskScreen(ui, TPublishingOfferRequest{1985, 3, 10, 90000, 30}), 1);
    EXPECT_EQ(AskScreen(ui, TPublishingOfferRequest{1985, 4, 10, 20000, 30}), 2);
    EXPECT_EQ(banked.size(), 0u);
    ui.OpenScreenFor(TBankScreenRequest{});
    EXPECT_EQ(banked.size(), 1u);
    // A type without a row is not answered by another type's row.
    ui.OpenScreenFor(TDistributionRequest{6});
    EXPECT_EQ(banked.size(), 1u);
    EXPECT_EQ(ui.publishingOfferChoices.size(), 1u) << "the row answered, not the queue";
}

TEST(ScriptedAnswerTable, ALaterRowReplacesTheEarlierOne)
{
    TScriptedPlayer ui;
    std::string answeredBy;
    ui.Answer<TGamePublishersRequest>(
        [&](const TGamePublishersRequest&) { answeredBy += "first"; });
    // Both handlers append to the same string, so if the earlier row still ran as well the result
    // would be "first5" instead of "5".
    ui.Answer<TGamePublishersRequest>(
        [&](const TGamePublishersRequest& request) { answeredBy += std::to_string(request.Slot); });
    ui.OpenScreenFor(TGamePublishersRequest{5});
    EXPECT_EQ(answeredBy, "5");
}

TEST(ScriptedAnswerTable, WithoutARowTheQueuesAnswerThenTheUntouchedScreen)
{
    TScriptedPlayer ui;
    ui.publishingOfferChoices = {1, 2};
    // Used once the two queued choices are spent, which is why the third identical offer gives 0.
    ui.publishingOfferDefault = 0;
    const TPublishingOfferRequest offer{1985, 3, 10, 90000, 30};
    EXPECT_EQ(AskScreen(ui, offer), 1);
    EXPECT_EQ(AskScreen(ui, offer), 2);
    EXPECT_EQ(AskScreen(ui, offer), 0);

    // The last number is a zero-based index into the form's entries, not a platform: index 1 picks
    // Beta, whose platform is 7.
    ui.QueuePlayerBonus({41, 0, 1});
    const TPlayerSkillChoice queued = AskScreen(ui, SkillForm);
    EXPECT_EQ(std::pair(queued.age, queued.specialSkill), std::pair(41, 0));
    EXPECT_EQ(queued.platform, 7);
    EXPECT_EQ(ui.playerBonusEntries, SkillForm.PlatformEntries);
    // The one queued bonus is used up, so this answer comes from the defaults: age 20, skill 4 and
    // the platform of entry 0.
    const TPlayerSkillChoice untouched = AskScreen(ui, SkillForm);
    EXPECT_EQ(std::pair(untouched.age, untouched.specialSkill), std::pair(20, 4));
    EXPECT_EQ(untouched.platform, 4) << "the first entry";
    EXPECT_EQ(AskScreen(ui, TPlayerBonusRequest{1982, {}}).platform, 0) << "nothing listed";
}

TEST(ScriptedAnswerTable, EveryRequestIsRecordedUnderItsNameWithItsSlot)
{
    struct Case {
        TScreenRequest request;
        const char* name;
        // The request's fields joined by commas. PlayerBonus gives only its year and leaves the
        // platform entries out.
        const char* text;
        // Stays 0 for a request that carries no slot, even when it has other numbers, as the
        // licence offer does.
        int slot;
    };
    const std::vector<Case> cases = {
        {TBankScreenRequest{}, "BankScreen", "", 0},
        {TGamePublishersRequest{5}, "GamePublishers", "5", 5},
        {TPlatformPublishersRequest{6}, "PlatformPublishers", "6", 6},
        {TDistributionRequest{7}, "Distribution", "7", 7},
        {TProjectFinishedRequest{8}, "ProjectFinished", "8", 8},
        {TPublishingOfferRequest{1985, 3, 10, 90000, 30}, "PublishingOffer", "1985,3,10,90000,30",
         0},
        {TLicenceOfferRequest{2, 1988}, "LicenceOffer", "2,1988", 0},
        {TTradeShowRequest{}, "TradeShow", "", 0},
        {TEndScreenRequest{}, "EndScreen", "", 0},
        {TAnnualReportRequest{}, "AnnualReport", "", 0},
        {TBreakingNewsRequest{"Merger", "Two join."}, "BreakingNews", "Merger,Two join.", 0},
        {SkillForm, "PlayerBonus", "1982", 0},
    };
    // A new request type makes this fail until it gets a case here.
    ASSERT_EQ(cases.size(), RequestNames().size()) << "a case for every request";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new player for each case keeps the event list at exactly one entry.
        TScriptedPlayer ui;
        std::vector<std::pair<std::string, int>> seen;
        ui.onTurnScreen = [&](const std::string& screen, int slot) {
            seen.emplace_back(screen, slot);
        };
        ui.OpenScreenFor(c.request);
        ASSERT_EQ(ui.Events().size(), 1u);
        EXPECT_EQ(ui.Events()[0].kind, c.name);
        EXPECT_EQ(ui.Events()[0].text, c.text);
        EXPECT_EQ(seen, (std::vector<std::pair<std::string, int>>{{c.name, c.slot}}));
        // The names must stand in the same order as the alternatives of TScreenRequest, because
        // the variant's index looks them up.
        EXPECT_EQ(RequestNames()[c.request.index()], c.name);
    }
}

TEST(ScriptedAnswerTable, RecordingARequestDoesNotAnswerIt)
{
    TScriptedPlayer ui;
    int answered = 0;
    ui.Answer<TTradeShowRequest>([&](const TTradeShowRequest&) { ++answered; });
    // Goes past the answer table: the event is counted, but the installed row must not run.
    ui.RecordRequest(TTradeShowRequest{});
    EXPECT_EQ(ui.Count("TradeShow"), 1);
    EXPECT_EQ(answered, 0);
}

// Installed once, the player answers the core's questions and sees the
// turn's reports: a notice given during fast forward reaches it as a news
// line, one given otherwise as a notice, and both are counted by name.
TEST(ScriptedPlayerRoles, OneInstalledPlayerAnswersAndObserves)
{
    TScriptedPlayer player;
    player.QueueAnswers({true});
    InstallScriptedPlayer(&player);
    EXPECT_EQ(&CurrentGameUi(), &player);
    EXPECT_EQ(&CurrentTurnObserver(), &player);

    EXPECT_TRUE(ShowDialogBox("Question", "Go on?", true));
    TGameRun run;
    run.FastForward = 1;
    ShowNotice(run, "Caption", "fast news", 2000);
    run.FastForward = 0;
    ShowNotice(run, "Caption", "slow news", 2000);
    CurrentTurnObserver().Pause(TTurnPause::AfterNotice);
    // The globals refer to this local player, so they must let go of it before the test returns.
    // Its records stay readable below.
    InstallScriptedPlayer(nullptr);

    // The cast picks the base part of the player that the global would refer to, so the addresses
    // compared are of the same type.
    EXPECT_NE(&CurrentGameUi(), static_cast<GameUi*>(&player));
    EXPECT_NE(&CurrentTurnObserver(), static_cast<TTurnObserver*>(&player));
    EXPECT_EQ(player.Count("ShowDialogBox"), 1);
    EXPECT_EQ(player.Count("ShowNotice"), 1);
    EXPECT_EQ(player.Count("Line"), 1);
    EXPECT_EQ(player.Count("Pause"), 1);
    EXPECT_EQ(player.LastLine(TTurnLine::News), "fast news");
    // The two are the dialog box and the slow notice, in that order. Stopping here on a wrong size
    // also keeps back() off an empty list.
    ASSERT_EQ(player.Events().size(), 2u); // the reports are counted, not listed
    EXPECT_EQ(player.Events().back().text, "slow news");
}

} // namespace
