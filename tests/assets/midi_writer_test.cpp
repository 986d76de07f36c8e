// The generator's MIDI writer, read back through the player's reader.
#include <gtest/gtest.h>

#include <stdexcept>

#include "midi_writer.h"
#include "platform/media/midi_file.h"

namespace {

using namespace std::string_literals;
using vxassets::EncodeVariableLength;
using vxassets::TMidiTrackWriter;

TEST(MidiWriterTest, EncodesVariableLengthNumbers)
{
    // Each byte carries seven bits, highest group first, with the top bit set on every byte but
    // the last: 0x80 splits into 1 and 0, giving 81 00. The pairs sit on both sides of each length
    // change. The s suffix keeps the zero bytes, where a plain C string would stop.
    const std::pair<uint32_t, std::string> cases[] = {
        {0, std::string(1, '\0')},
        {0x40, "\x40"s},
        {0x7F, "\x7F"s},
        {0x80, "\x81\x00"s},
        {0x2000, "\xC0\x00"s},
        {0x3FFF, "\xFF\x7F"s},
        {0x4000, "\x81\x80\x00"s},
        {0x1FFFFF, "\xFF\xFF\x7F"s},
        {0x200000, "\x81\x80\x80\x00"s},
        {0x0FFFFFFF, "\xFF\xFF\xFF\x7F"s},
    };
    for (const auto& [value, bytes] : cases)
        EXPECT_EQ(EncodeVariableLength(value), bytes) << value;
    // Four bytes hold 28 bits, so 0x0FFFFFFF is the largest value that fits and the next one must
    // throw.
    EXPECT_THROW(EncodeVariableLength(0x10000000), std::runtime_error);
}

TEST(MidiWriterTest, EventsAndDeltaTimesSurviveARoundTrip)
{
    std::vector<TMidiTrackWriter> tracks(2);
    tracks[0].TrackName(0, "Song");
    tracks[0].TimeSignature(0, 3, 4);
    tracks[0].Tempo(0, 120);
    tracks[0].Tempo(0x200000, 60); // a four-byte delta time
    tracks[0].Marker(96, "Cm7");
    // Added out of order; a note ending where the next one starts.
    tracks[1].Note(480, 480, 2, 64, 90);
    tracks[1].Note(0, 480, 2, 64, 100);
    tracks[1].ProgramChange(0, 2, 33);
    tracks[1].ControlChange(960, 2, 7, 100);
    // Moves the end of the track past its last event at tick 960. The first track makes no such
    // call, and its end event is expected at the tick of its last tempo.
    tracks[1].EndAt(2000);

    TMidiFile file;
    std::string error;
    ASSERT_TRUE(ParseMidiFile(vxassets::WriteMidiFile(96, tracks), file, error)) << error;
    EXPECT_EQ(file.format, 1);
    EXPECT_EQ(file.division, 96);
    ASSERT_EQ(file.tracks.size(), 2u);

    using E = TMidiEvent;
    // Tempo is stored as microseconds per quarter note: 60,000,000 / 120 = 500,000 = 0x07A120. The
    // signature's denominator is stored as a power of two, so 4 becomes 2.
    const std::vector<TMidiEvent> conductor = {
        E{0, 0xFF, 0x03, {'S', 'o', 'n', 'g'}},      E{0, 0xFF, 0x58, {3, 2, 24, 8}},
        E{0, 0xFF, 0x51, {0x07, 0xA1, 0x20}},        E{96, 0xFF, 0x06, {'C', 'm', '7'}},
        E{0x200000, 0xFF, 0x51, {0x0F, 0x42, 0x40}}, E{0x200000, 0xFF, 0x2F, {}},
    };
    EXPECT_EQ(file.tracks[0].events, conductor);
    // At one tick the note-off comes before the note-on of the same key.
    const std::vector<TMidiEvent> notes = {
        E{0, 0x92, 0, {64, 100}},  E{0, 0xC2, 0, {33}},       E{480, 0x82, 0, {64, 64}},
        E{480, 0x92, 0, {64, 90}}, E{960, 0x82, 0, {64, 64}}, E{960, 0xB2, 0, {7, 100}},
        E{2000, 0xFF, 0x2F, {}},
    };
    EXPECT_EQ(file.tracks[1].events, notes);
    // 192 ticks at 96 per quarter note are two quarters of 500 ms each. The slower tempo starts
    // far later and must not count here.
    EXPECT_DOUBLE_EQ(TMidiTiming(file).TickToMs(192), 1000.0);
}

TEST(MidiWriterTest, UsesRunningStatusForRepeatedMessages)
{
    // Without running status the second and third note-on would each repeat the status byte,
    // making 24 bytes instead of 22. The 8 is the chunk's tag and length, the 4 a delta time plus
    // FF 2F 00.
    TMidiTrackWriter track;
    track.NoteOn(0, 0, 60, 100);
    track.NoteOn(0, 0, 64, 100);
    track.NoteOn(0, 0, 67, 100);
    // Three note-ons of six data bytes, one status byte, three deltas, end of track.
    EXPECT_EQ(track.Chunk().size(), 8u + 3 + 1 + 6 + 4);
}

TEST(MidiWriterTest, RefusesValuesOutsideTheirRanges)
{
    TMidiTrackWriter track;
    // Data bytes end at 127 and channels at 15, so 128 and 16 are the first values out of range. A
    // denominator of 6 is no power of two and can't be stored.
    EXPECT_THROW(track.NoteOn(0, 0, 128, 100), std::runtime_error);
    EXPECT_THROW(track.NoteOn(0, 16, 60, 100), std::runtime_error);
    EXPECT_THROW(track.ControlChange(0, 0, 7, -1), std::runtime_error);
    EXPECT_THROW(track.TimeSignature(0, 3, 6), std::runtime_error);
    EXPECT_THROW(vxassets::WriteMidiFile(0, {}), std::runtime_error);
}

} // namespace
