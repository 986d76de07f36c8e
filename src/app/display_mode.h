#pragma once
// Applies a display mode chosen on the options screen to the program's
// windows: the desktop's own "Run without background." box, the borders of
// the desktop and the windows that follow the mode, and the backdrop.

struct TDisplayModeChange;

void ApplyDisplayMode(const TDisplayModeChange& change);
