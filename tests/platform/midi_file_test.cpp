// The MIDI file reader and its tempo map, on files built byte by byte.
#include <gtest/gtest.h>

#include "midi_bytes.h"
#include "platform/media/midi_file.h"
#include "test_support.h"

namespace {

using namespace miditest;

// 96 ticks per quarter: 120 bpm for two beats (1000 ms), then 240 bpm. The
// second track's note ends at tick 480, after the conductor track's end.
std::string TempoChangeSong()
{
    // 0x81 0x40 is a variable-length delta: 1 * 128 + 64 = 192 ticks, or two quarters. The tempo
    // therefore changes at tick 192 and this track ends at tick 384.
    const std::string conductor =
        Bytes({0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20,       // 500000 us
               0x81, 0x40, 0xFF, 0x51, 0x03, 0x03, 0xD0, 0x90, // 250000 us
               0x81, 0x40, 0xFF, 0x2F, 0x00});
    // 0x83 0x60 is 3 * 128 + 96 = 480 ticks. The second note off follows with delta 0 and no
    // status byte of its own, so it also relies on running status.
    const std::string notes =
        Bytes({0x00, 0xC0, 0x05,       // program 5
               0x00, 0x90, 0x3C, 0x64, // note on C
               0x00, 0x40, 0x50,       // running status: note on E
               0x83, 0x60, 0x80, 0x3C, 0x40, 0x00, 0x40, 0x40, 0x00, 0xFF, 0x2F, 0x00});
    return Header(1, 2, 96) + Track(conductor) + Track(notes);
}

TEST(MidiFileTest, ReadsTracksWithAbsoluteTicksAndRunningStatus)
{
    TMidiFile file;
    std::string error;
    ASSERT_TRUE(ParseMidiFile(TempoChangeSong(), file, error)) << error;
    EXPECT_EQ(file.format, 1);
    EXPECT_EQ(file.division, 96);
    ASSERT_EQ(file.tracks.size(), 2u);
    // Ticks are sums of the deltas from the track's start, and events with running status carry
    // the full status they inherited. For the meta event the third field holds its type, 0x2F; it
    // is 0 for channel events.
    const std::vector<TMidiEvent> expected = {
        {0, 0xC0, 0, {0x05}},         {0, 0x90, 0, {0x3C, 0x64}},   {0, 0x90, 0, {0x40, 0x50}},
        {480, 0x80, 0, {0x3C, 0x40}}, {480, 0x80, 0, {0x40, 0x40}}, {480, 0xFF, 0x2F, {}},
    };
    EXPECT_EQ(file.tracks[1].events, expected);
    EXPECT_EQ(file.tracks[0].events[1].tick, 192u);
}

TEST(MidiFileTest, TempoMapFollowsTheTempoChange)
{
    TMidiFile file;
    std::string error;
    ASSERT_TRUE(ParseMidiFile(TempoChangeSong(), file, error)) << error;
    const TMidiTiming timing(file);
    // The last tick is taken over all tracks: 480 from the notes, not 384 from the conductor
    // track.
    EXPECT_EQ(timing.LastTick(), 480u);
    // The first 192 ticks take 1000 ms at 500 ms per 96 ticks; the other 288 take 3 * 250 = 750
    // ms.
    EXPECT_DOUBLE_EQ(timing.LengthMs(), 1750.0);
    // The points lie before, on and after the change at tick 192, and each is converted in both
    // directions. Tick 288 is one quarter past the change, so it adds 250 ms to 1000.
    const std::pair<uint64_t, double> points[] = {{0, 0}, {96, 500}, {192, 1000}, {288, 1250}};
    for (const auto& [tick, ms] : points) {
        EXPECT_DOUBLE_EQ(timing.TickToMs(tick), ms) << tick;
        EXPECT_EQ(timing.MsToTick(ms), tick) << ms;
    }
}

TEST(MidiFileTest, WithoutTempoEventsPlaysAt120BeatsPerMinute)
{
    TMidiFile file;
    std::string error;
    // 0x87 0x40 is 7 * 128 + 64 = 960 ticks, two quarters of 480. The track has no end-of-track
    // event and must still be accepted, with its length taken from the last event.
    const std::string song =
        Header(0, 1, 480) + Track(Bytes({0x00, 0x90, 0x3C, 0x64, 0x87, 0x40, 0x80, 0x3C, 0x00}));
    ASSERT_TRUE(ParseMidiFile(song, file, error)) << error;
    EXPECT_DOUBLE_EQ(TMidiTiming(file).LengthMs(), 1000.0); // two beats
}

TEST(MidiFileTest, SmpteDivisionCountsTicksPerSecond)
{
    // 25 frames per second, 40 ticks per frame: 1000 ticks per second.
    TMidiFile file;
    std::string error;
    // The high byte 0xE7 is -25 as a signed byte, which marks the SMPTE form, and the low byte
    // 0x28 is 40 ticks per frame. The delta 0x93 0x44 is 19 * 128 + 68 = 2500 ticks, hence 2500
    // ms.
    const std::string song =
        Header(0, 1, 0xE728) + Track(Bytes({0x93, 0x44, 0xFF, 0x2F, 0x00})); // delta 2500
    ASSERT_TRUE(ParseMidiFile(song, file, error)) << error;
    EXPECT_DOUBLE_EQ(TMidiTiming(file).LengthMs(), 2500.0);
}

TEST(MidiFileTest, SkipsChunksOfUnknownKinds)
{
    TMidiFile file;
    std::string error;
    // The unknown chunk is stepped over by its own length of 3 and does not count towards the one
    // track that the header promises.
    const std::string song = Header(0, 1, 96) + "XTRA" + BigEndian(3, 4) + "abc" +
                             Track(Bytes({0x00, 0xFF, 0x2F, 0x00}));
    ASSERT_TRUE(ParseMidiFile(song, file, error)) << error;
    ASSERT_EQ(file.tracks.size(), 1u);
    EXPECT_EQ(file.tracks[0].events.size(), 1u);
}

TEST(MidiFileTest, RefusesMalformedFilesWithOneLineErrors)
{
    const std::string endOfTrack = Bytes({0x00, 0xFF, 0x2F, 0x00});
    // Each row names a defect and a piece of text that the error must contain. A track that is
    // promised but absent counts as truncated under its own number, counted from 1. In the cut-off
    // delta, 0x81 has its top bit set and so announces a byte that never comes. Variable-length
    // numbers may have at most four bytes, both as deltas and as meta lengths.
    const struct {
        const char* name;
        std::string bytes;
        const char* error;
    } cases[] = {
        {"empty", "", "no MThd header"},
        {"other format", "RIFF\x24\0\0\0WAVEfmt ", "no MThd header"},
        {"short header", "MThd" + BigEndian(6, 4) + Bytes({0, 1}), "header is truncated"},
        {"zero tracks", Header(1, 0, 96), "has no tracks"},
        {"zero division", Header(0, 1, 0) + Track(endOfTrack), "no time division"},
        {"unknown format", Header(3, 1, 96) + Track(endOfTrack), "format 3"},
        {"chunk longer than file", Header(0, 1, 96) + "MTrk" + BigEndian(100, 4) + endOfTrack,
         "track 1 is truncated"},
        {"missing track", Header(1, 2, 96) + Track(endOfTrack), "track 2 is truncated"},
        {"event cut off", Header(0, 1, 96) + Track(Bytes({0x00, 0x90, 0x3C})),
         "track 1 is truncated"},
        {"delta cut off", Header(0, 1, 96) + Track(Bytes({0x00, 0xC0, 0x01, 0x81})),
         "track 1 is truncated"},
        {"five-byte delta",
         Header(0, 1, 96) + Track(Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0xC0, 1})),
         "bad variable-length number"},
        {"five-byte meta length",
         Header(0, 1, 96) + Track(Bytes({0x00, 0xFF, 0x01, 0x80, 0x80, 0x80, 0x80, 0x01})),
         "bad variable-length number"},
        {"meta longer than track", Header(0, 1, 96) + Track(Bytes({0x00, 0xFF, 0x01, 0x10, 'a'})),
         "track 1 is truncated"},
        {"data without status", Header(0, 1, 96) + Track(Bytes({0x00, 0x3C, 0x64})),
         "without a status byte"},
        {"status inside data", Header(0, 1, 96) + Track(Bytes({0x00, 0x90, 0x3C, 0x90})),
         "status byte where data belongs"},
        {"tempo of two bytes",
         Header(0, 1, 96) + Track(Bytes({0x00, 0xFF, 0x51, 0x02, 0x07, 0xA1})),
         "tempo event of the wrong size"},
    };
    // The result and the error are new for each row, so text left by one row cannot satisfy the
    // next.
    for (const auto& c : cases) {
        TMidiFile file;
        std::string error;
        EXPECT_FALSE(ParseMidiFile(c.bytes, file, error)) << c.name;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.name << ": " << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << c.name;
    }
}

TEST(MidiFileTest, LoadNamesTheFileInItsErrors)
{
    vxtest::TempDir dir;
    TMidiFile file;
    std::string error;
    EXPECT_FALSE(LoadMidiFile(dir.file("absent.mid"), file, error));
    EXPECT_NE(error.find("absent.mid"), std::string::npos) << error;

    vxtest::WriteTextFile(dir.file("text.mid"), "just some text\n");
    EXPECT_FALSE(LoadMidiFile(dir.file("text.mid"), file, error));
    EXPECT_NE(error.find("text.mid: not a MIDI file"), std::string::npos) << error;

    vxtest::WriteTextFile(dir.file("song.mid"), TempoChangeSong());
    // The same object went through two failed loads before, so a count of exactly two tracks also
    // rules out leftovers from them.
    EXPECT_TRUE(LoadMidiFile(dir.file("song.mid"), file, error)) << error;
    EXPECT_EQ(file.tracks.size(), 2u);
}

} // namespace
