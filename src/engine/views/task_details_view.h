#pragma once
// What the tasks area shows of one task beyond its tile: the quality panel
// that appears while the mouse rests on a game task's name, the level texts
// of an engine task's details, and where the project view opens beside the
// clicked name.

#include <array>
#include <cstdint>
#include <string>

#include "engine/views/project_view.h"

struct TWorld;

// The quality panel EZT_gameinfo of a game task.
struct TGameInfoView {
    bool Shows = false;
    std::string Label268;  // the name as the tile shows it
    TLedBarView DDLedBar4; // gameplay quality
    TLedBarView DDLedBar5; // new features
    std::string Label285;  // the new-features verdict
    std::string Label286;  // the gameplay verdict
};
// The panel for the task in the slot whose name label shows the caption:
// nothing unless the task is a game and the caption is not blank.
TGameInfoView GameInfoView(const TWorld& world, int32_t slot, const std::string& caption);

// Where the quality panel goes beside a name label at (left, top).
struct TPoint2 {
    int X = 0;
    int Y = 0;
};
TPoint2 GameInfoPlace(int labelLeft, int labelTop);

// Where the project view opens for a click at the cursor: to the left of it,
// and no lower than 40 pixels above the desktop's bottom edge; never left
// of the screen's edge.
TPoint2 ProjectViewPlace(TPoint2 cursor, int viewWidth, int viewHeight, int desktopHeight);
