/*
 * Computes what the quality panel shows for a game task and where two popups open, using plain
 * values and no window. GameInfoView returns a view with Shows false until slot, caption, task
 * name and kind have all passed. The two place functions only do arithmetic on coordinates.
 */
#include "engine/views/task_details_view.h"

#include <algorithm>

#include "model/code_sets.h"
#include "model/text_helpers.h"
#include "model/world.h"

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
    // A StandardQuality of 30 gives (30 + 20) * 10 = 500 as the first figure.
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
    // On a desktop 600 high, a view 400 high opened at 300 would end at 700, past the limit of
    // 560, so its top moves up to 160.
    if (place.Y + viewHeight > desktopHeight - DesktopBottomMargin)
        place.Y = desktopHeight - DesktopBottomMargin - viewHeight;
    return place;
}
