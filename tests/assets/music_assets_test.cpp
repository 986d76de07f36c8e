// The program folder's music: every piece is a valid MIDI file of the right
// length, sounds without long silences when rendered, and its melody lands on
// the tones of the chords its markers name.
#include <gtest/gtest.h>

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

#include "platform/media/midi_file.h"
#include "platform/media/midi_renderer.h"

namespace {

constexpr int kRate = 22050;

const char* const kPieces[] = {"slippin.mid", "atmsphre.mid", "central6.mid", "7thst.mid",
                               "vexmora.mid"};

std::string MusicFile(const std::string& name)
{
    // Without the variable, the music is looked for in snd/ under the current directory.
    const char* bin = std::getenv("VX_BIN_DIR");
    return std::string(bin ? bin : ".") + "/snd/" + name;
}

std::string Text(const std::vector<uint8_t>& data)
{
    return std::string(data.begin(), data.end());
}

// Pitch classes of a chord symbol as the markers write it ("F#m7").
std::vector<int> ChordPitchClasses(const std::string& symbol)
{
    // Semitones above the root. A quality missing from this table makes at() throw, which fails
    // the test, so a new chord type in the music needs an entry here.
    static const std::map<std::string, std::vector<int>> qualities = {
        {"", {0, 4, 7}},          {"m", {0, 3, 7}},           {"7", {0, 4, 7, 10}},
        {"maj7", {0, 4, 7, 11}},  {"m7", {0, 3, 7, 10}},      {"6", {0, 4, 7, 9}},
        {"sus4", {0, 5, 7}},      {"sus2", {0, 2, 7}},        {"9", {0, 2, 4, 7, 10}},
        {"m9", {0, 2, 3, 7, 10}}, {"maj9", {0, 2, 4, 7, 11}}, {"add9", {0, 2, 4, 7}},
    };
    // A letter's position is its pitch class: C is 0, F is 5, B is 11. The spaces stand for the
    // black keys.
    static const std::string letters = "C D EF G A B";
    int root = static_cast<int>(letters.find(symbol.at(0)));
    size_t at = 1;
    if (at < symbol.size() && (symbol[at] == '#' || symbol[at] == 'b'))
        root += symbol[at++] == '#' ? 1 : -1;
    std::vector<int> classes;
    // F#m7 has root 5 + 1 = 6 and gives 6, 9, 1, 4. The second modulo is for Cb, whose root is -1
    // and must become 11.
    for (int interval : qualities.at(symbol.substr(at)))
        classes.push_back(((root + interval) % 12 + 12) % 12);
    return classes;
}

double WindowRms(const std::vector<int16_t>& samples, size_t from, size_t to)
{
    // Summed as double because the squares of a whole piece would overflow an int. The range must
    // not be empty, or the division below is by zero.
    double sum = 0;
    for (size_t i = from; i < to; ++i)
        sum += double(samples[i]) * samples[i];
    return std::sqrt(sum / double(to - from));
}

class MusicAssetsTest : public ::testing::TestWithParam<const char*> {};

TEST_P(MusicAssetsTest, IsAValidMidiFileOfAtLeastAMinute)
{
    const std::string file = MusicFile(GetParam());
    EXPECT_TRUE(fluid_is_midifile(file.c_str())) << file;
    TMidiFile midi;
    std::string error;
    ASSERT_TRUE(LoadMidiFile(file, midi, error)) << error;
    EXPECT_EQ(midi.format, 1);
    EXPECT_GE(TMidiTiming(midi).LengthMs(), 60000.0);
}

TEST_P(MusicAssetsTest, RendersToTheComputedLengthWithoutLongSilences)
{
    const std::string file = MusicFile(GetParam());
    TMidiFile midi;
    std::string error;
    ASSERT_TRUE(LoadMidiFile(file, midi, error)) << error;
    std::vector<int16_t> samples;
    ASSERT_TRUE(RenderMidiToSamples(file, kRate, samples, error)) << error;
    // The samples interleave two channels, so half their number is the count of frames. The
    // rendering may differ from the computed length by up to a second.
    EXPECT_NEAR(samples.size() / 2 * 1000.0 / kRate, TMidiTiming(midi).LengthMs(), 1000.0);
    // Every full five seconds carries sound.
    const size_t window = 5 * kRate * 2;
    // A window is 220,500 samples. A shorter rest at the end is not checked on its own, so a
    // fade-out there can't fail the loop.
    for (size_t from = 0; from + window <= samples.size(); from += window)
        EXPECT_GT(WindowRms(samples, from, from + window), 150.0)
            << GetParam() << " is nearly silent from " << from / 2 / kRate << " s";
    EXPECT_GT(WindowRms(samples, 0, samples.size()), 500.0);
}

TEST_P(MusicAssetsTest, MelodyStartsEachBarOnAChordTone)
{
    TMidiFile midi;
    std::string error;
    ASSERT_TRUE(LoadMidiFile(MusicFile(GetParam()), midi, error)) << error;
    ASSERT_FALSE(midi.tracks.empty());
    // Four quarters to the bar until a time signature says otherwise; 3/4 at 96 ticks gives 288.
    // The last signature found applies to the whole piece, and its beats are counted as quarter
    // notes.
    uint64_t barTicks = 4ull * midi.division;
    std::map<uint64_t, std::vector<int>> chords; // from tick on
    for (const TMidiEvent& event : midi.tracks[0].events) {
        if (event.status == 0xFF && event.metaType == 0x58)
            barTicks = uint64_t(event.data.at(0)) * midi.division;
        // Every marker in the first track must be a chord symbol, since any other text makes the
        // parser throw. Of two markers at one tick the later wins.
        if (event.status == 0xFF && event.metaType == 0x06)
            chords[event.tick] = ChordPitchClasses(Text(event.data));
    }
    ASSERT_GT(chords.size(), 10u);
    // The melody is found by name, which must be the track's first event.
    auto melody = std::find_if(midi.tracks.begin(), midi.tracks.end(), [](const TMidiTrack& t) {
        return !t.events.empty() && t.events[0].metaType == 0x03 &&
               Text(t.events[0].data) == "Melody";
    });
    ASSERT_NE(melody, midi.tracks.end());
    int downbeats = 0;
    for (const TMidiEvent& event : melody->events) {
        // A note-on with velocity 0 means note-off. The status is tested first because other
        // events may carry fewer than two data bytes.
        if ((event.status & 0xF0) != 0x90 || event.data[1] == 0 || event.tick % barTicks != 0)
            continue;
        ++downbeats;
        // upper_bound finds the first chord after the tick, so the one before it is in force; a
        // chord starting exactly on the downbeat counts already. This needs a chord at or before
        // the first downbeat.
        const std::vector<int>& chord = std::prev(chords.upper_bound(event.tick))->second;
        EXPECT_NE(std::find(chord.begin(), chord.end(), event.data[0] % 12), chord.end())
            << GetParam() << ": key " << int(event.data[0]) << " at tick " << event.tick;
    }
    // Guards against passing with hardly any note compared.
    EXPECT_GT(downbeats, 10);
}

INSTANTIATE_TEST_SUITE_P(Pieces, MusicAssetsTest, ::testing::ValuesIn(kPieces),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // extension is cut off: 7thst.mid becomes _7thst.
                             std::string name = info.param;
                             return "_" + name.substr(0, name.find('.'));
                         });

} // namespace
