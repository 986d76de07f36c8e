// The tutor's script: every step is reached as the player does what each
// instruction asks, a wait ends only when the player has done what it asks
// (so the tutor never calls done what was not), the hiring loop, and what
// the tutor does on the way.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/rules/tutorial_script.h"

namespace {

struct TPlayerMove {
    const char* what;
    void (*apply)(TTutorialScreens&);
    int32_t stepAfter; // the step after one tick
};

// Plays the moves, one tick each, and checks the step after each tick.
void Play(TTutorialScreens screens, const std::vector<TPlayerMove>& moves)
{
    int32_t step = 0;
    for (const TPlayerMove& move : moves) {
        move.apply(screens);
        TutorialTick(step, screens);
        EXPECT_EQ(step, move.stepAfter) << move.what;
    }
}

void Nothing(TTutorialScreens&) {}

TEST(TutorialScript, EveryStepIsReachedAsThePlayerDoesWhatItAsks)
{
    Play(TTutorialScreens{},
         {
             {"welcome", Nothing, 1},
             {"waits for the Tools window", Nothing, 1},
             {"Tools open: engine text", [](TTutorialScreens& s) { s.ToolsShowing = true; }, 3},
             {"engine panel", [](TTutorialScreens& s) { s.EnginePanelShowing = true; }, 5},
             {"leader found", [](TTutorialScreens& s) { s.EngineOptionsEnabled = true; }, 7},
             {"genre only", [](TTutorialScreens& s) { s.EngineGenreIndex = 2; }, 7},
             {"and platform", [](TTutorialScreens& s) { s.EnginePlatformIndex = 1; }, 9},
             {"Tools closed", [](TTutorialScreens& s) { s.ToolsShowing = false; }, 11},
             {"staff view open", [](TTutorialScreens& s) { s.StaffViewShowing = true; }, 13},
             {"hiring open", [](TTutorialScreens& s) { s.HiringShowing = true; }, 15},
             {"interview", [](TTutorialScreens& s) { s.InterviewShowing = true; }, 17},
             {"hiring closed with one employee: hire again",
              [](TTutorialScreens& s) {
                  s.HiringShowing = false;
                  s.InterviewShowing = false;
                  s.StaffCount = 1;
              },
              12},
             {"hire text again", Nothing, 13},
             {"hiring open again", [](TTutorialScreens& s) { s.HiringShowing = true; }, 15},
             {"interview again", [](TTutorialScreens& s) { s.InterviewShowing = true; }, 17},
             {"closed with two",
              [](TTutorialScreens& s) {
                  s.HiringShowing = false;
                  s.StaffCount = 2;
              },
              19},
             {"staff view closed: the end", [](TTutorialScreens& s) { s.StaffViewShowing = false; },
              TutorialDone},
             {"nothing more", Nothing, TutorialDone},
         });
}

// The engine panel never shows: whatever else the player does, the script
// stays at its wait for it and never shows a later instruction or the end.
TEST(TutorialScript, AWaitForAScreenThatNeverShowsHoldsTheScript)
{
    Play(TTutorialScreens{},
         {
             {"welcome", Nothing, 1},
             {"Tools open: the engine text, then the wait for the engine panel",
              [](TTutorialScreens& s) { s.ToolsShowing = true; }, 3},
             {"Tools closed", [](TTutorialScreens& s) { s.ToolsShowing = false; }, 3},
             {"staff view open", [](TTutorialScreens& s) { s.StaffViewShowing = true; }, 3},
             {"hiring and its interview",
              [](TTutorialScreens& s) { s.HiringShowing = s.InterviewShowing = true; }, 3},
             {"all closed with three employees",
              [](TTutorialScreens& s) {
                  s = TTutorialScreens{};
                  s.StaffCount = 3;
              },
              3},
             {"a genre and a platform chosen elsewhere",
              [](TTutorialScreens& s) {
                  s.EngineOptionsEnabled = true;
                  s.EngineGenreIndex = s.EnginePlatformIndex = 1;
              },
              3},
         });
    TTutorialScreens everythingButThePanel;
    everythingButThePanel.ToolsShowing = true;
    everythingButThePanel.StaffCount = 5;
    int32_t step = 3;
    for (int tick = 0; tick < 50; ++tick)
        EXPECT_TRUE(TutorialTick(step, everythingButThePanel).empty());
    EXPECT_EQ(step, 3);
}

TEST(TutorialScript, WhatTheTutorDoesOnTheWay)
{
    using A = TTutorialAction;
    TTutorialScreens screens;
    int32_t step = 0;
    EXPECT_EQ(TutorialTick(step, screens),
              (std::vector<A>{{A::RefreshText, TutorialText(0)}}));
    screens.ToolsShowing = true;
    EXPECT_EQ(TutorialTick(step, screens),
              (std::vector<A>{{A::MoveTools, {}}, {A::Hide, {}}, {A::ShowText, TutorialText(2)}}));
    step = 9;
    screens.ToolsShowing = false;
    EXPECT_EQ(TutorialTick(step, screens),
              (std::vector<A>{
                  {A::Hide, {}}, {A::ShowTextAtCorner, TutorialText(10)}, {A::BringToCorner, {}}}));
    step = 19;
    EXPECT_EQ(TutorialTick(step, screens),
              (std::vector<A>{{A::Hide, {}},
                              {A::ShowTextAtCorner, TutorialText(20)},
                              {A::ShowCloseButton, {}}}));
    EXPECT_EQ(TutorialText(20).rfind("We are done. You have now created an engine and the "
                                     "development is started.",
                                     0),
              0u);
    // The staff view closed: the tutor waits at the corner.
    step = 11;
    EXPECT_EQ(TutorialTick(step, screens), (std::vector<A>{{A::BringToCorner, {}}}));
    EXPECT_EQ(step, 11);
}

} // namespace
