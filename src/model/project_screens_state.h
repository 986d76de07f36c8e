#pragma once
// What the task duration dialog and the project view keep between showings
// for one game: the task the project view shows and whether the duration
// dialog's last showing ended without "OK".

#include <cstdint>

struct TProjectScreensState {
    // The Projects index the project view shows; 0 = none.
    int32_t ViewedProject = 0;
    // 1 unless the duration dialog's last showing ended with "OK".
    uint8_t TaskDialogCancelled = 1;
};
extern TProjectScreensState ProjectScreens;

void ResetProjectScreens();
