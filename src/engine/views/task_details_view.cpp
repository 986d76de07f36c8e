#include "engine/views/task_details_view.h"

#include <algorithm>

#include "model/code_sets.h"
#include "model/text_helpers.h"
#include "model/world.h"

const std::array<const char*, 11> EngineCodeLevelNames = {
    "None",
    "(1) Very Simple",
    "(2) Simple ",
    "(3) Simple ",
    "(4) Standard LOW-resolution",
    "(5) Standard HIGH-esolution",
    "(6) Advanced",
    "(7) Advanced",
    "(8) Advanced hi-res",
    "(9) Complex  Low-res",
    "(10)Complex hi-Res",
};

const std::array<const char*, 11> EngineAiLevelNames = {
    "None",
    "Very simple AI. Very Simple functionality",
    "Very simple AI. Very Simple functionality",
    "Simple AI. Multiple functionality, TurnBased",
    "Simple AI. Multiple functionality, TurnBased",
    "Advanced AI. Multiple functionality, Realtime",
    "Advanced AI. Multiple functionality, Realtime",
    "Advanced AI. Real-Time Multi func/threaded",
    "Advanced AI. Real-Time Multi func/threaded",
    "Extreme AI. Multiple Adv. functionality, Realtime",
    "Extreme AI. Multiple Adv. functionality, Realtime",
};

const std::array<const char*, 6> EngineGenreLevelNames = {
    "None",
    "Very simple. Outdated ideas",
    "Simple. Outdated ideas",
    "Standard. Up-to-date ideas",
    "Advanced. state-of-the-art ideas",
    "Extremely advanced. visionary ideas",
};

namespace {

constexpr int NarrowPanelLeft = 760;
constexpr int WidePanelLeft = 688;
constexpr int LabelsFarRight = 700;
constexpr int ProjectViewGap = 24;
constexpr int DesktopBottomMargin = 40;

} // namespace

TGameInfoView GameInfoView(const TWorld& world, int32_t slot, const std::string& caption)
{
    TGameInfoView view;
    if (slot < 1 || slot > MaxProjects || TrimChar(caption, ' ').empty())
        return view;
    const TProject& task = world.Projects[slot];
    if (task.Name.Empty() || task.Kind != pkGame)
        return view;
    const TGameEntry& game = task.Game;
    view.Shows = true;
    view.Label268 = caption;
    view.DDLedBar4 = {(game.StandardQuality + 20) * 10, game.GameplayQuality * 10, 55, 35};
    view.DDLedBar5 = {150, game.NewFeaturesProgress * 10, 66, 33};
    view.Label285 = NewFeaturesVerdict(game.NewFeaturesProgress);
    view.Label286 = GameplayVerdict(game.StandardQuality, game.GameplayQuality);
    return view;
}

TPoint2 GameInfoPlace(int labelLeft, int labelTop)
{
    return {labelLeft < LabelsFarRight ? NarrowPanelLeft : WidePanelLeft, labelTop + 4};
}

TPoint2 ProjectViewPlace(TPoint2 cursor, int viewWidth, int viewHeight, int desktopHeight)
{
    // A view that would start left of the screen starts at its edge instead.
    TPoint2 place{std::max(0, cursor.X - (viewWidth + ProjectViewGap)), cursor.Y};
    if (place.Y + viewHeight > desktopHeight - DesktopBottomMargin)
        place.Y = desktopHeight - DesktopBottomMargin - viewHeight;
    return place;
}
