#include "engine/rules/tutorial_script.h"

namespace {

using A = TTutorialAction;

} // namespace

std::string TutorialText(int32_t step)
{
    switch (step) {
    case 0:
        return "Hello and welcome to vexmora 3.\r\nI will guide you through a quick get-started "
               "guide. We will begin with the tools your games are made with\r\nClick on "
               "\"Games\" beside \"Company Knowledge\" in the leftside menu and choose "
               "\"Development & Antipiracy tools\"";
    case 3:
        return "That was the Tools window: there you buy better tools and anti-piracy code for "
               "your games.\r\nNow click on \"Games\" again and choose \"Develope new game\": "
               "the game wizard takes you from the platform to the finished game.\r\nWe are "
               "done. Good luck with your company!";
    default:
        return {};
    }
}

// Engines are not made in this program, so the guide ends at the Tools
// window: once the player has left it, the last instruction leads on to the
// game wizard and offers "Close". The tutor stays hidden while the Tools
// window shows, so that it covers none of its buttons.
std::vector<TTutorialAction> TutorialTick(int32_t& step, const TTutorialScreens& s)
{
    std::vector<A> actions;
    if (step == 0) {
        actions.push_back({A::RefreshText, TutorialText(0)});
        step = 1;
    }
    if (step == 1 && s.ToolsShowing) {
        actions.push_back({A::MoveTools, {}});
        actions.push_back({A::Hide, {}});
        step = 2;
    }
    if (step == 2 && !s.ToolsShowing) {
        actions.push_back({A::ShowText, TutorialText(3)});
        actions.push_back({A::ShowCloseButton, {}});
        step = TutorialDone;
    }
    return actions;
}
