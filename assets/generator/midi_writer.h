#pragma once
// Writes Standard MIDI Files (format 1): events are added to tracks at
// absolute ticks in any order; each track is sorted and written with delta
// times when the file is assembled.

#include <cstdint>
#include <string>
#include <vector>

namespace vxassets {

// The variable-length number of the file format: 7 bits per byte, most
// significant first, the top bit set on all bytes but the last.
std::string EncodeVariableLength(uint32_t value);

class TMidiTrackWriter {
public:
    void TrackName(uint32_t tick, const std::string& name);
    void Marker(uint32_t tick, const std::string& text);
    void Tempo(uint32_t tick, double beatsPerMinute);
    // Time signature numerator/denominator, the denominator a power of two.
    void TimeSignature(uint32_t tick, int numerator, int denominator);
    void ProgramChange(uint32_t tick, int channel, int program);
    void ControlChange(uint32_t tick, int channel, int controller, int value);
    void NoteOn(uint32_t tick, int channel, int key, int velocity);
    void NoteOff(uint32_t tick, int channel, int key);
    // A note-on at `tick` and its note-off `length` ticks later.
    void Note(uint32_t tick, uint32_t length, int channel, int key, int velocity);
    // Where the track ends; without it the track ends at its last event.
    void EndAt(uint32_t tick) { endTick_ = tick; }

    uint32_t LastTick() const;
    // The MTrk chunk: events in tick order (at one tick: meta events, then
    // note-offs, then the rest, each in the order added), running status,
    // end-of-track marker.
    std::string Chunk() const;

private:
    struct TEvent {
        uint32_t tick;
        int order; // sorts events of one tick
        int sequence;
        std::string bytes; // status byte and data, or a whole meta event
    };
    void Add(uint32_t tick, int order, std::string bytes);
    void Meta(uint32_t tick, uint8_t type, const std::string& payload);

    std::vector<TEvent> events_;
    uint32_t endTick_ = 0;
};

// The whole file: header with `ticksPerQuarter`, then the tracks.
std::string WriteMidiFile(int ticksPerQuarter, const std::vector<TMidiTrackWriter>& tracks);

} // namespace vxassets
