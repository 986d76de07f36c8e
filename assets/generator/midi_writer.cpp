/*
 * Collects music events as ready-made bytes and assembles them into a Standard MIDI File. The
 * public methods encode and check an event at once and store it through Add, so a bad channel or
 * data byte throws where it is added, not when the file is written. Chunk works on a copy of the
 * events, so a track can be extended and written again. WriteMidiFile joins the header and the
 * chunks.
 */
#include "midi_writer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace vxassets {

namespace {

// Ranks events that share a tick, lowest first. A note-off must precede a note-on, or a repeated
// key would be silenced as it starts. Program changes and note-ons share a rank, so add the
// program first.
enum TEventOrder { kMetaFirst = 0, kNoteOffsBeforeOns = 1, kOtherEvents = 2 };

// Keeps only the low `size` bytes of the value: 500000 in three bytes gives 07 A1 20.
std::string BigEndian(uint32_t value, int size)
{
    std::string bytes;
    for (int i = size - 1; i >= 0; --i)
        bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
    return bytes;
}

// Data bytes keep the top bit clear; a larger value would be read as a status byte.
char DataByte(int value)
{
    if (value < 0 || value > 127)
        throw std::runtime_error("MIDI data byte out of range: " + std::to_string(value));
    return static_cast<char>(value);
}

char StatusByte(int kind, int channel)
{
    if (channel < 0 || channel > 15)
        throw std::runtime_error("MIDI channel out of range: " + std::to_string(channel));
    return static_cast<char>(kind | channel);
}

} // namespace

std::string EncodeVariableLength(uint32_t value)
{
    if (value > 0x0FFFFFFF)
        throw std::runtime_error("MIDI delta time too large");
    // The last byte is made first and the higher groups go in front: 480 leaves 0x60, then 3
    // becomes 0x83, giving 83 60. Zero still yields one byte.
    std::string bytes(1, static_cast<char>(value & 0x7F));
    while (value >>= 7)
        bytes.insert(bytes.begin(), static_cast<char>(0x80 | (value & 0x7F)));
    return bytes;
}

void TMidiTrackWriter::Add(uint32_t tick, int order, std::string bytes)
{
    // The sequence number is the count before insertion. Chunk needs it as the final tie-break
    // because std::sort does not keep equal elements in order.
    events_.push_back({tick, order, static_cast<int>(events_.size()), std::move(bytes)});
}

void TMidiTrackWriter::Meta(uint32_t tick, uint8_t type, const std::string& payload)
{
    Add(tick, kMetaFirst,
        std::string{'\xFF', static_cast<char>(type)} +
            EncodeVariableLength(static_cast<uint32_t>(payload.size())) + payload);
}

void TMidiTrackWriter::TrackName(uint32_t tick, const std::string& name)
{
    Meta(tick, 0x03, name);
}

void TMidiTrackWriter::Marker(uint32_t tick, const std::string& text)
{
    Meta(tick, 0x06, text);
}

void TMidiTrackWriter::Tempo(uint32_t tick, double beatsPerMinute)
{
    // Microseconds per quarter note: 120 beats a minute gives 500000. The tempo must stay above
    // about 3.6 for this to fit three bytes.
    const auto micros = static_cast<uint32_t>(std::lround(60'000'000.0 / beatsPerMinute));
    Meta(tick, 0x51, BigEndian(micros, 3));
}

void TMidiTrackWriter::TimeSignature(uint32_t tick, int numerator, int denominator)
{
    int power = 0;
    // The format stores the exponent: 8 gives 3. For 6 the loop also stops at 3, and the check
    // below rejects it since 8 is not 6.
    while ((1 << power) < denominator)
        ++power;
    if ((1 << power) != denominator)
        throw std::runtime_error("time signature denominator must be a power of two");
    // 24 MIDI clocks per metronome click, 8 thirty-seconds per quarter note.
    Meta(tick, 0x58, std::string{DataByte(numerator), DataByte(power), DataByte(24), DataByte(8)});
}

void TMidiTrackWriter::ProgramChange(uint32_t tick, int channel, int program)
{
    Add(tick, kOtherEvents, std::string{StatusByte(0xC0, channel), DataByte(program)});
}

void TMidiTrackWriter::ControlChange(uint32_t tick, int channel, int controller, int value)
{
    Add(tick, kOtherEvents,
        std::string{StatusByte(0xB0, channel), DataByte(controller), DataByte(value)});
}

void TMidiTrackWriter::NoteOn(uint32_t tick, int channel, int key, int velocity)
{
    Add(tick, kOtherEvents,
        std::string{StatusByte(0x90, channel), DataByte(key), DataByte(velocity)});
}

void TMidiTrackWriter::NoteOff(uint32_t tick, int channel, int key)
{
    Add(tick, kNoteOffsBeforeOns,
        std::string{StatusByte(0x80, channel), DataByte(key), DataByte(64)});
}

void TMidiTrackWriter::Note(uint32_t tick, uint32_t length, int channel, int key, int velocity)
{
    NoteOn(tick, channel, key, velocity);
    // A length of zero becomes one tick; otherwise the note-off would sort before its own note-on
    // and the note would hang.
    NoteOff(tick + std::max<uint32_t>(length, 1), channel, key);
}

uint32_t TMidiTrackWriter::LastTick() const
{
    // An end tick earlier than the last event has no effect, which keeps the final delta in Chunk
    // from going below zero.
    uint32_t last = endTick_;
    for (const TEvent& event : events_)
        last = std::max(last, event.tick);
    return last;
}

std::string TMidiTrackWriter::Chunk() const
{
    std::vector<TEvent> sorted = events_;
    std::sort(sorted.begin(), sorted.end(), [](const TEvent& a, const TEvent& b) {
        if (a.tick != b.tick)
            return a.tick < b.tick;
        if (a.order != b.order)
            return a.order < b.order;
        return a.sequence < b.sequence;
    });
    std::string body;
    uint32_t previousTick = 0;
    char runningStatus = 0;
    for (const TEvent& event : sorted) {
        body += EncodeVariableLength(event.tick - previousTick);
        previousTick = event.tick;
        const char status = event.bytes[0];
        const bool channelMessage = (static_cast<uint8_t>(status) & 0xF0) != 0xF0;
        // A channel message with the same status as the one before leaves the
        // status byte out.
        body += channelMessage && status == runningStatus ? event.bytes.substr(1) : event.bytes;
        // A meta event cancels running status, so the next channel message writes its status byte
        // in full. Zero can never match a real status.
        runningStatus = channelMessage ? status : 0;
    }
    // The explicit length 3 is needed because the marker ends in a zero byte.
    body += EncodeVariableLength(LastTick() - previousTick) + std::string("\xFF\x2F\x00", 3);
    return "MTrk" + BigEndian(static_cast<uint32_t>(body.size()), 4) + body;
}

std::string WriteMidiFile(int ticksPerQuarter, const std::vector<TMidiTrackWriter>& tracks)
{
    // The division has 15 bits; the top bit would select time-code units instead.
    if (ticksPerQuarter <= 0 || ticksPerQuarter > 0x7FFF)
        throw std::runtime_error("MIDI division out of range");
    std::string file = "MThd" + BigEndian(6, 4) + BigEndian(1, 2) +
                       BigEndian(static_cast<uint32_t>(tracks.size()), 2) +
                       BigEndian(static_cast<uint32_t>(ticksPerQuarter), 2);
    for (const TMidiTrackWriter& track : tracks)
        file += track.Chunk();
    return file;
}

} // namespace vxassets
