#pragma once
// The background-music rotation of the desktop: five tracks played in turn
// while music is on.

#include <cstdint>
#include <string_view>

#include "model/game_run.h"

// The file of a track below the program folder; empty for a number outside
// 0..4.
std::string_view MusicTrackFile(int32_t track);

// When the program's music is on (MusicOn), plays the next track through the
// GameUi and moves MusicTrack on (back to 0 after 4). With music off nothing
// happens.
void PlayNextMusic(TProgramRun& program);
