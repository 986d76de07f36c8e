/*
 * Plays the music tracks in a fixed cycle. The shared MusicTrack holds the track to play next, so
 * it moves on after each start, and with music off it keeps its place.
 */
#include "model/rules/music_rotation.h"

#include <array>
#include <string>

#include "model/file_helpers.h"
#include "model/game_globals.h"
#include "model/game_ui.h"

namespace {

constexpr int32_t TrackCount = 5;

constexpr std::array<std::string_view, TrackCount> TrackFiles = {
    "snd/vexmora.mid", // the title theme
    "snd/slippin.mid", "snd/atmsphre.mid", "snd/central6.mid", "snd/7thst.mid",
};

} // namespace

std::string_view MusicTrackFile(int32_t track)
{
    if (track < 0 || track >= TrackCount)
        return {};
    return TrackFiles[static_cast<size_t>(track)];
}

void PlayNextMusic()
{
    if (!MusicOn)
        return;
    // A damaged value starts the rotation again from the first track.
    if (MusicTrack >= TrackCount)
        MusicTrack = 0;
    CurrentGameUi().PlayMusic(AppDir() + std::string(MusicTrackFile(MusicTrack)));
    // After track 4 the index wraps to 0.
    MusicTrack = static_cast<uint8_t>((MusicTrack + 1) % TrackCount);
}
