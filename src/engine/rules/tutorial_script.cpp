#include "engine/rules/tutorial_script.h"

namespace {

using A = TTutorialAction;

// The fewest employees the hiring part of the script asks for.
constexpr int32_t StaffWanted = 2;

} // namespace

std::string TutorialText(int32_t step)
{
    switch (step) {
    case 0:
        return "Hello and welcome to vexmora 3.\r\nI will guide you through a 10 step quick "
               "get-started guide. We will begin by Creating a Engine\r\nClick on \"Games\" "
               "beside \"Company Knowledge\" in the leftside menu and choose \"Development & "
               "Antipiracy tools\"";
    case 2:
        return "Now Choose \"make New engine\" to create a new engine.\r\nYou can also click on "
               "\"view engines\" to have a quick view\r\non the platforms/genres and competitors "
               "and number of potential customers";
    case 4:
        return "Choose a name for your engine.\r\nThen find a team leader for the engine with "
               "the \"find\" button";
    case 6:
        return "Now choose the genre and the platform\r\nyou want the engine to be made for";
    case 8:
        return "For example choose the genre Action and the newest platform.\r\nThen click "
               "\"Start development\" and close the window";
    case 10:
        return "Your company is now working on its task.\r\nLook at the current task in the "
               "task list and assign more employees to it";
    case 12:
        return "Your company needs more people.\r\nHire new employees through the employee "
               "grid of the hiring page";
    case 14:
        return "Set the work area to software and browse the people on the job market.\r\n"
               "Choose one and hire him through the pop-up menu";
    case 16:
        return "Make the person an offer. Click \"suggest\" to hear what he asks for.\r\nClose "
               "the hiring window when you are done";
    case 18:
        return "Click your new employee and answer yes to put him to work.\r\nThen close the "
               "employees window";
    case 20:
        return "We are done. You have now created an engine and the development is started.\r\n"
               "You have hired new people too. Good luck with your company!";
    default:
        return {};
    }
}

std::vector<TTutorialAction> TutorialTick(int32_t& step, const TTutorialScreens& s)
{
    std::vector<A> actions;
    auto text = [&](int32_t k) {
        actions.push_back({A::ShowText, TutorialText(k)});
        step = k + 1;
    };
    auto done = [&](int32_t next) {
        step = next;
        actions.push_back({A::Hide, {}});
    };
    for (int32_t k = 0; k < TutorialDone; ++k) {
        if (step != k)
            continue;
        switch (k) {
        case 0:
            actions.push_back({A::RefreshText, TutorialText(0)});
            step = 1;
            break;
        case 1:
            if (s.ToolsShowing) {
                actions.push_back({A::MoveTools, {}});
                done(2);
            }
            break;
        case 3:
            if (s.EnginePanelShowing)
                done(4);
            break;
        case 5:
            if (s.EngineOptionsEnabled)
                done(6);
            break;
        case 7:
            if (s.EnginePlatformIndex > 0 && s.EngineGenreIndex > 0)
                done(8);
            break;
        case 9:
            if (!s.ToolsShowing)
                done(10);
            break;
        case 10:
        case 20:
            actions.push_back({A::ShowTextAtCorner, TutorialText(k)});
            if (k == 20)
                actions.push_back({A::ShowCloseButton, {}});
            step = k + 1;
            break;
        case 11:
            if (s.StaffViewShowing) {
                actions.push_back({A::MoveStaffView, {}});
                done(12);
            } else {
                actions.push_back({A::BringToCorner, {}});
            }
            break;
        case 13:
            if (s.HiringShowing) {
                actions.push_back({A::MoveHiring, {}});
                done(14);
            }
            break;
        case 15:
            if (s.InterviewShowing)
                done(16);
            break;
        case 17:
            if (!s.HiringShowing)
                done(s.StaffCount < StaffWanted ? 12 : 18);
            break;
        case 19:
            if (!s.StaffViewShowing)
                done(20);
            break;
        default: // the remaining text steps
            text(k);
            break;
        }
    }
    return actions;
}
