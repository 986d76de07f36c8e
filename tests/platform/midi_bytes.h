/*
 * Puts together the bytes of a MIDI file, with a header chunk and track chunks built on the same
 * big-endian writer.
 */
#pragma once
// Building blocks of hand-made MIDI files for the reader and player tests.

#include <cstdint>
#include <initializer_list>
#include <string>

namespace miditest {

// Emits the highest byte first: 480 in two bytes becomes 0x01 0xE0.
inline std::string BigEndian(uint32_t value, int size)
{
    std::string bytes;
    for (int i = size - 1; i >= 0; --i)
        bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
    return bytes;
}

inline std::string Bytes(std::initializer_list<int> values)
{
    std::string bytes;
    for (int value : values)
        bytes += static_cast<char>(value);
    return bytes;
}

inline std::string Header(int format, int tracks, int division)
{
    return "MThd" + BigEndian(6, 4) + BigEndian(format, 2) + BigEndian(tracks, 2) +
           BigEndian(division, 2);
}

// The length is taken from the body; an end-of-track event is not added, so callers include it
// themselves.
inline std::string Track(const std::string& body)
{
    return "MTrk" + BigEndian(body.size(), 4) + body;
}

} // namespace miditest
