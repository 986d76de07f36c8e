#pragma once
// A Standard MIDI File read into memory: the header, each track's events with
// absolute tick times, and the tempo map that turns ticks into milliseconds.
// The music player uses it to check a file before playing it, to know its
// length and to turn millisecond positions into the player's ticks.

#include <cstdint>
#include <string>
#include <vector>

struct TMidiEvent {
    uint64_t tick = 0;
    // 0x80..0xEF a channel message, 0xF0/0xF7 a system-exclusive message,
    // 0xFF a meta event.
    uint8_t status = 0;
    uint8_t metaType = 0;
    // The channel message's data bytes, or the meta/system-exclusive payload.
    std::vector<uint8_t> data;

    bool operator==(const TMidiEvent&) const = default;
};

struct TMidiTrack {
    std::vector<TMidiEvent> events;
};

struct TMidiFile {
    int format = 0;
    // Raw division word: ticks per quarter note, or SMPTE frames and ticks
    // per frame when the top bit is set.
    uint16_t division = 0;
    std::vector<TMidiTrack> tracks;
};

inline constexpr uint8_t kMidiMetaTempo = 0x51;
inline constexpr uint8_t kMidiMetaEndOfTrack = 0x2F;

// Parses a whole file's bytes; false with a one-line `error` when they are not
// a well-formed MIDI file.
bool ParseMidiFile(const std::string& bytes, TMidiFile& file, std::string& error);
bool LoadMidiFile(const std::string& fileName, TMidiFile& file, std::string& error);

// Tick <-> millisecond conversion over the file's tempo changes, which may
// lie in any track.
class TMidiTiming {
public:
    explicit TMidiTiming(const TMidiFile& file);

    double TickToMs(uint64_t tick) const;
    uint64_t MsToTick(double ms) const;
    // The tick of the last event of any track, end-of-track markers included.
    uint64_t LastTick() const { return lastTick_; }
    double LengthMs() const { return TickToMs(lastTick_); }

private:
    struct TTempoPoint {
        uint64_t tick;
        double ms;
        double msPerTick;
    };
    const TTempoPoint& PointAtTick(uint64_t tick) const;

    std::vector<TTempoPoint> points_;
    uint64_t lastTick_ = 0;
};
