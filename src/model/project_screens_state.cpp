/*
 * Owns the project screens' shared state; a reset leaves TaskDialogCancelled at 1.
 */
#include "model/project_screens_state.h"

TProjectScreensState ProjectScreens;

void ResetProjectScreens()
{
    ProjectScreens = TProjectScreensState{};
}
