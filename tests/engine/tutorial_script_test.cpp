// The tutor's script: the welcome, the waits for the Tools window to show
// and to close, and the last instruction that leads on and ends the guide;
// and what the tutor does on the way.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/rules/tutorial_script.h"

namespace {

using A = TTutorialAction;

TEST(TutorialScript, StepsAsThePlayerOpensAndLeavesTheToolsWindow)
{
    const struct {
        const char* what;
        bool toolsShowing;
        int32_t stepAfter;
        std::vector<A> actions;
    } ticks[] = {
        {"welcome, in place", false, 1, {{A::RefreshText, TutorialText(0)}}},
        {"waits for the Tools window", false, 1, {}},
        {"Tools open: moved, the tutor out of its way",
         true,
         2,
         {{A::MoveTools, {}}, {A::Hide, {}}}},
        {"waits while the Tools window shows", true, 2, {}},
        {"Tools closed: the last instruction with Close",
         false,
         TutorialDone,
         {{A::ShowText, TutorialText(3)}, {A::ShowCloseButton, {}}}},
        {"nothing more", false, TutorialDone, {}},
        {"nor when the Tools window shows again", true, TutorialDone, {}},
    };
    int32_t step = 0;
    for (const auto& tick : ticks) {
        EXPECT_EQ(TutorialTick(step, TTutorialScreens{tick.toolsShowing}), tick.actions)
            << tick.what;
        EXPECT_EQ(step, tick.stepAfter) << tick.what;
    }
}

// The Tools window already open as the tutor starts: the welcome and the
// first wait complete in the same tick.
TEST(TutorialScript, ACompletedWaitLetsTheNextStepRunInTheSameTick)
{
    int32_t step = 0;
    EXPECT_EQ(
        TutorialTick(step, TTutorialScreens{true}),
        (std::vector<A>{{A::RefreshText, TutorialText(0)}, {A::MoveTools, {}}, {A::Hide, {}}}));
    EXPECT_EQ(step, 2);
}

// No instruction sends the player to the engine screens, which this program
// does not have; the wait steps have no text.
TEST(TutorialScript, NoInstructionNamesAScreenThatDoesNotExist)
{
    for (int32_t step = 0; step < TutorialDone; ++step)
        for (const char* missing : {"make New engine", "view engines", "Game development"})
            EXPECT_EQ(TutorialText(step).find(missing), std::string::npos)
                << "step " << step << ": " << missing;
    EXPECT_TRUE(TutorialText(1).empty());
    EXPECT_TRUE(TutorialText(2).empty());
}

} // namespace
