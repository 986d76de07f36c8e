#pragma once
// What the task duration dialog, the project view and the product status
// window keep between showings: the task the project view shows, whether
// the duration dialog's last showing ended without "OK", the product the
// status window shows and the platform its advertising campaign is for.

#include <cstdint>

struct TProjectScreensState {
    // The Projects index the project view shows; 0 = none.
    int32_t ViewedProject = 0;
    // 1 unless the duration dialog's last showing ended with "OK".
    uint8_t TaskDialogCancelled = 1;
    // The product of the status window: a game's release-table year and row,
    // or a platform's index and 0 (an engine: platform and genre).
    int32_t ProductKey = 0;
    int32_t ProductRow = 0;
    // The platform (and row) the platform advertising screen books for.
    int32_t AdPlatform = 0;
    int32_t AdProductRow = 0;
};
