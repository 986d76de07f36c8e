#pragma once
// One MIDI song loaded into the software synthesizer with the General MIDI
// sound font. It renders 16-bit stereo samples from any position of the song
// and needs no audio device; the caller decides where the samples go. Not
// thread-safe: callers serialise.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/media/midi_file.h"

class TMidiSynth {
public:
    // nullptr with a one-line `error` when the file is not a valid MIDI file
    // or there is no usable sound font.
    static std::unique_ptr<TMidiSynth> Open(const std::string& fileName, int sampleRate,
                                            std::string& error);
    ~TMidiSynth();
    TMidiSynth(const TMidiSynth&) = delete;
    TMidiSynth& operator=(const TMidiSynth&) = delete;

    int SampleRate() const { return sampleRate_; }
    int LengthMs() const;
    const TMidiTiming& Timing() const { return timing_; }

    // Silences what sounded and starts the song at the position; the
    // controllers and programs set before it still apply.
    bool Start(int positionMs);
    // Renders the next `frames` stereo frames, left and right interleaved.
    void Render(int16_t* interleaved, int frames);
    // True once the song's last event has been played.
    bool Finished() const;

private:
    struct TFluid;
    TMidiSynth(std::string bytes, const TMidiFile& file, int sampleRate);

    std::string bytes_;
    TMidiTiming timing_;
    int sampleRate_;
    std::unique_ptr<TFluid> fluid_;
};
