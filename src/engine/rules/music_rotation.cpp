/*
 * Plays the desktop's tracks in list order, keeping the position in the program state, so the
 * rotation continues from call to call.
 */
#include "engine/rules/music_rotation.h"

#include <array>
#include <string>

#include "model/file_helpers.h"
#include "model/game_run.h"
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

void PlayNextMusic(TProgramRun& program)
{
    // Leaving here keeps MusicTrack as it is, so the rotation resumes at the same track once music
    // is on again.
    if (!program.MusicOn)
        return;
    uint8_t& track = program.MusicTrack;
    // A damaged value starts the rotation again from the first track.
    if (track >= TrackCount)
        track = 0;
    CurrentGameUi().PlayMusic(AppDir() + std::string(MusicTrackFile(track)));
    // MusicTrack holds the next track, not the one playing: after track 4 it becomes 0.
    track = static_cast<uint8_t>((track + 1) % TrackCount);
}
