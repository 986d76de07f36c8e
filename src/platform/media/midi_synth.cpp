#include "platform/media/midi_synth.h"

#include <fluidsynth.h>

#include <cmath>
#include <mutex>

#include "model/file_helpers.h"
#include "platform/media/sound_font.h"

namespace {

// The synthesizer reports through its own logger to stderr; the player
// reports its errors itself, so all of it is dropped.
void QuietSynthLogging()
{
    static std::once_flag once;
    std::call_once(once, [] {
        for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level)
            fluid_set_log_function(level, nullptr, nullptr);
    });
}

} // namespace

struct TMidiSynth::TFluid {
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    fluid_player_t* player = nullptr;

    ~TFluid()
    {
        if (player)
            delete_fluid_player(player);
        if (synth)
            delete_fluid_synth(synth);
        if (settings)
            delete_fluid_settings(settings);
    }
};

std::unique_ptr<TMidiSynth> TMidiSynth::Open(const std::string& fileName, int sampleRate,
                                             std::string& error)
{
    QuietSynthLogging();
    std::string bytes;
    if (!ReadWholeFile(fileName, bytes)) {
        error = "cannot open " + fileName;
        return nullptr;
    }
    TMidiFile file;
    if (!ParseMidiFile(bytes, file, error)) {
        error = fileName + ": " + error;
        return nullptr;
    }
    const std::string soundFont = FindSoundFont();
    if (soundFont.empty()) {
        error = "no General MIDI sound font is installed";
        return nullptr;
    }
    std::unique_ptr<TMidiSynth> synth(new TMidiSynth(std::move(bytes), file, sampleRate));
    TFluid& fluid = *synth->fluid_;
    fluid.settings = new_fluid_settings();
    if (!fluid.settings) {
        error = "cannot set up the synthesizer";
        return nullptr;
    }
    fluid_settings_setnum(fluid.settings, "synth.sample-rate", sampleRate);
    fluid_settings_setnum(fluid.settings, "synth.gain", 0.5);
    // The player advances with the samples rendered, not with the clock, so
    // rendering offline and through an audio device time the song alike.
    fluid_settings_setstr(fluid.settings, "player.timing-source", "sample");
    fluid.synth = new_fluid_synth(fluid.settings);
    if (!fluid.synth) {
        error = "cannot set up the synthesizer";
        return nullptr;
    }
    if (fluid_synth_sfload(fluid.synth, soundFont.c_str(), 1) == FLUID_FAILED) {
        error = "cannot load the sound font " + soundFont;
        return nullptr;
    }
    return synth;
}

TMidiSynth::TMidiSynth(std::string bytes, const TMidiFile& file, int sampleRate)
    : bytes_(std::move(bytes)), timing_(file), sampleRate_(sampleRate),
      fluid_(std::make_unique<TFluid>())
{
}

TMidiSynth::~TMidiSynth() = default;

int TMidiSynth::LengthMs() const
{
    return static_cast<int>(std::lround(timing_.LengthMs()));
}

bool TMidiSynth::Start(int positionMs)
{
    TFluid& fluid = *fluid_;
    if (fluid.player)
        delete_fluid_player(fluid.player);
    fluid_synth_all_sounds_off(fluid.synth, -1);
    fluid_synth_system_reset(fluid.synth);
    fluid.player = new_fluid_player(fluid.synth);
    if (!fluid.player ||
        fluid_player_add_mem(fluid.player, bytes_.data(), bytes_.size()) != FLUID_OK)
        return false;
    // Seeking before playing: the player loads the song at the first rendered
    // block, then replays the controllers and programs before the position
    // without their notes.
    const auto tick = static_cast<int>(timing_.MsToTick(positionMs));
    if (tick > 0 && fluid_player_seek(fluid.player, tick) != FLUID_OK)
        return false;
    return fluid_player_play(fluid.player) == FLUID_OK;
}

void TMidiSynth::Render(int16_t* interleaved, int frames)
{
    fluid_synth_write_s16(fluid_->synth, frames, interleaved, 0, 2, interleaved, 1, 2);
}

bool TMidiSynth::Finished() const
{
    return !fluid_->player || fluid_player_get_status(fluid_->player) == FLUID_PLAYER_DONE;
}
