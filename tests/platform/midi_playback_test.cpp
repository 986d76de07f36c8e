// Playing MIDI songs through the synthesizer: offline rendering to samples
// and WAVE files, the audio device's pull stream, and opening the backend.
#include <gtest/gtest.h>

#include <QAudioDevice>
#include <QMediaDevices>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/media/media_backend.h"
#include "platform/media/midi_audio_stream.h"
#include "midi_bytes.h"
#include "platform/media/midi_renderer.h"
#include "test_support.h"

namespace {

// Frames per second. At this rate 100 ms is 2205 frames, so the ranges below come out as whole
// numbers of frames.
constexpr int kRate = 22050;

using namespace miditest;

// 480 ticks per quarter. One second of a C major chord at 120 bpm, then the
// tempo halves and a G sounds one beat, which now lasts a second: 2000 ms.
std::string TwoSecondSong()
{
    // 0x87 0x40 is 960 ticks, two quarters of 500 ms each; 0x83 0x60 is 480 ticks, one quarter of
    // 1000 ms after the tempo change. The chord's second and third notes use running status.
    const std::string body = Bytes({
        0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20, // 120 bpm
        0x00, 0xC0, 0x00,                         // piano
        0x00, 0x90, 0x3C, 0x60, 0x00, 0x40, 0x60, 0x00, 0x43, 0x60, 0x87,
        0x40, 0x80, 0x3C, 0x40, 0x00, 0x40, 0x40, 0x00, 0x43, 0x40, // tick 960
        0x00, 0xFF, 0x51, 0x03, 0x0F, 0x42, 0x40,                   // 60 bpm
        0x00, 0x90, 0x43, 0x60, 0x83, 0x60, 0x80, 0x43, 0x40,       // tick 1440
        0x00, 0xFF, 0x2F, 0x00,
    });
    return Header(0, 1, 480) + Track(body);
}

// 120 bpm, 480 ticks per quarter: a chord in the first second, a rest in the
// second, a chord in the third.
std::string NoteRestNoteSong()
{
    // The rest is the delta 0x8F 0x00: 15 * 128 = 1920 ticks, or 2000 ms. The last chord ends at
    // tick 3840, which makes the song 4000 ms long.
    const std::string body = Bytes({
        0x00, 0xC0, 0x00, 0x00, 0x90, 0x3C, 0x70, 0x00, 0x40, 0x70, // tick 0
        0x87, 0x40, 0x80, 0x3C, 0x40, 0x00, 0x40, 0x40,             // tick 960
        0x8F, 0x00, 0x90, 0x3C, 0x70, 0x00, 0x40, 0x70,             // tick 2880: 3000 ms
        0x87, 0x40, 0x80, 0x3C, 0x40, 0x00, 0x40, 0x40, 0x00, 0xFF, 0x2F, 0x00,
    });
    return Header(0, 1, 480) + Track(body);
}

// Root mean square over a range of stereo frames, each frame being two neighbouring samples.
// Frames past the end of the samples add nothing to the sum but still count in the divisor, so
// they weigh as silence. The range must not be empty, as the divisor would then be zero.
double Rms(const std::vector<int16_t>& samples, size_t fromFrame, size_t toFrame)
{
    double sum = 0;
    for (size_t i = fromFrame * 2; i < toFrame * 2 && i < samples.size(); ++i)
        sum += double(samples[i]) * samples[i];
    return std::sqrt(sum / double((toFrame - fromFrame) * 2));
}

// Walks from the last byte down to the first: 0x00 0x7D gives 0x7D00, or 32000. The cast to
// uint8_t keeps a byte of 0x80 or more from being sign-extended over the higher bits. The caller
// must make sure that the bytes exist.
uint32_t LittleEndian(const std::string& bytes, size_t at, int size)
{
    uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | static_cast<uint8_t>(bytes[at + i]);
    return value;
}

class MidiPlaybackTest : public ::testing::Test {
protected:
    void SetUp() override { vxtest::WriteTextFile(song_, TwoSecondSong()); }

    vxtest::TempDir dir_;
    // Its initializer uses dir_, so it has to be declared after it.
    std::string song_ = dir_.file("song.mid");
};

TEST_F(MidiPlaybackTest, RendersTheWholeSongAudibly)
{
    std::vector<int16_t> samples;
    std::string error;
    ASSERT_TRUE(RenderMidiToSamples(song_, kRate, samples, error)) << error;
    // Two samples make one frame, so half the sample count divided by the rate is the duration.
    const double ms = samples.size() / 2 * 1000.0 / kRate;
    EXPECT_NEAR(ms, 2000.0, 50.0);
    // The chord and the note after the tempo change both sound.
    EXPECT_GT(Rms(samples, kRate / 10, kRate * 9 / 10), 300.0);
    // Looks at 1300 to 1900 ms. Had the tempo change been ignored, the note would end at 1500 ms
    // and the song would be too short for the check above.
    EXPECT_GT(Rms(samples, kRate * 13 / 10, kRate * 19 / 10), 100.0);
}

TEST_F(MidiPlaybackTest, WritesAConsistentWaveFile)
{
    const std::string wav = dir_.file("song.wav");
    std::string error;
    ASSERT_TRUE(RenderMidiToWav(song_, wav, 32000, error)) << error;
    std::ifstream in(wav, std::ios::binary);
    std::ostringstream read;
    read << in.rdbuf();
    const std::string bytes = read.str();
    ASSERT_GT(bytes.size(), 44u);
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    // The RIFF size leaves out the 8 bytes of the tag and of the size field itself; the data size
    // below leaves out the whole 44-byte header.
    EXPECT_EQ(LittleEndian(bytes, 4, 4), bytes.size() - 8);
    EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(LittleEndian(bytes, 16, 4), 16u);
    EXPECT_EQ(LittleEndian(bytes, 20, 2), 1u); // PCM
    EXPECT_EQ(LittleEndian(bytes, 22, 2), 2u); // stereo
    EXPECT_EQ(LittleEndian(bytes, 24, 4), 32000u);
    // Bytes per second: the rate times 4, as a frame is two channels of two bytes.
    EXPECT_EQ(LittleEndian(bytes, 28, 4), 32000u * 4);
    EXPECT_EQ(LittleEndian(bytes, 32, 2), 4u);
    EXPECT_EQ(LittleEndian(bytes, 34, 2), 16u);
    EXPECT_EQ(bytes.substr(36, 4), "data");
    const uint32_t data = LittleEndian(bytes, 40, 4);
    EXPECT_EQ(data, bytes.size() - 44);
    EXPECT_NEAR(data / 4 * 1000.0 / 32000, 2000.0, 50.0);
    std::vector<int16_t> samples(data / 2);
    // Rebuilds the samples from their byte pairs; the cast restores the sign, so 0xFFFF becomes
    // -1.
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<int16_t>(LittleEndian(bytes, 44 + 2 * i, 2));
    EXPECT_GT(Rms(samples, 0, samples.size() / 2), 300.0);
}

TEST_F(MidiPlaybackTest, RenderRefusesFilesItCannotPlay)
{
    vxtest::WriteTextFile(dir_.file("notes.txt"), "not music");
    const struct {
        std::string file;
        const char* error;
    } cases[] = {
        {dir_.file("absent.mid"), "cannot open"},
        {dir_.file("notes.txt"), "not a MIDI file"},
    };
    for (const auto& c : cases) {
        std::vector<int16_t> samples;
        std::string error;
        EXPECT_FALSE(RenderMidiToSamples(c.file, kRate, samples, error)) << c.file;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        EXPECT_FALSE(RenderMidiToWav(c.file, dir_.file("out.wav"), kRate, error)) << c.file;
    }
}

// Reads the stream the way the audio device does, until the range ends.
struct TStreamRun {
    // Grows by whole blocks of 1000 frames and includes the block in which the range ended, so it
    // is the true length rounded up.
    int64_t framesBeforeEnd = 0;
    // The play numbers passed to OnFinished, in order of arrival.
    std::vector<int> finished;
    double rms = 0;
    double secondHalfRms = 0;
    std::vector<int16_t> lastBlock;
};

TStreamRun ReadUntilFinished(TMidiAudioStream& stream, int maxReads)
{
    TStreamRun run;
    stream.OnFinished = [&run](int play) { run.finished.push_back(play); };
    // 1000 stereo frames of two-byte samples: the 4000 bytes asked for in each read.
    std::vector<int16_t> block(2 * 1000);
    std::vector<int16_t> all;
    for (int i = 0; i < maxReads && run.finished.empty(); ++i) {
        // Taken before the read, because the play may end within it. The block holding the end is
        // still counted, while a block read from a stream that was already idle is not.
        const bool wasPlaying = stream.IsPlaying();
        // A full block is expected even where the range ends inside it, since the stream fills the
        // rest with silence.
        EXPECT_EQ(stream.read(reinterpret_cast<char*>(block.data()), 4000), 4000);
        if (!wasPlaying)
            break;
        run.framesBeforeEnd += 1000;
        all.insert(all.end(), block.begin(), block.end());
    }
    run.lastBlock = block;
    run.rms = Rms(all, 0, all.size() / 2);
    // Sample counts are twice the frame counts, so a quarter of the size is the middle frame.
    run.secondHalfRms = Rms(all, all.size() / 4, all.size() / 2);
    return run;
}

TEST_F(MidiPlaybackTest, StreamPlaysTheRangeAndReportsItsEndOnce)
{
    std::string error;
    auto synth = TMidiSynth::Open(song_, kRate, error);
    ASSERT_TRUE(synth) << error;
    TMidiAudioStream stream(std::move(synth));
    EXPECT_EQ(stream.LengthMs(), 2000);
    const int play = stream.Play(500, 1500);
    const TStreamRun run = ReadUntilFinished(stream, 100);
    ASSERT_EQ(run.finished, std::vector<int>{play});
    // 1000 ms at 22050 Hz is 22050 frames: the 23rd block of 1000 holds the end.
    EXPECT_EQ(run.framesBeforeEnd, 23000);
    EXPECT_EQ(stream.PositionMs(), 1500);
    EXPECT_FALSE(stream.IsPlaying());
    EXPECT_GT(run.rms, 300.0);
    // The last block holds the range's final 50 frames, then silence.
    EXPECT_TRUE(std::any_of(run.lastBlock.begin(), run.lastBlock.begin() + 100,
                            [](int16_t s) { return s != 0; }));
    // The 50 remaining frames, 22050 - 22 * 1000, are 100 samples.
    EXPECT_TRUE(std::all_of(run.lastBlock.begin() + 100, run.lastBlock.end(),
                            [](int16_t s) { return s == 0; }));

    // After the end only silence comes, and no second report.
    std::vector<int16_t> block(2 * 500, 1);
    // The buffer was filled with ones, so the zeros found afterwards must have been written by the
    // stream.
    EXPECT_EQ(stream.read(reinterpret_cast<char*>(block.data()), 2000), 2000);
    EXPECT_TRUE(std::all_of(block.begin(), block.end(), [](int16_t s) { return s == 0; }));
    EXPECT_EQ(run.finished.size(), 1u);
}

TEST_F(MidiPlaybackTest, StreamRangeEndsAtTheSongsEnd)
{
    std::string error;
    TMidiAudioStream stream(TMidiSynth::Open(song_, kRate, error));
    // The end lies far past the song and is cut back to its length of 2000 ms. The 200 ms left
    // need five blocks of 1000 frames.
    const int play = stream.Play(1800, 100000);
    const TStreamRun run = ReadUntilFinished(stream, 100);
    EXPECT_EQ(run.finished, std::vector<int>{play});
    EXPECT_EQ(run.framesBeforeEnd, 5000); // 200 ms = 4410 frames
    EXPECT_EQ(stream.PositionMs(), 2000);
}

// A play from the middle skips the notes struck before it.
TEST_F(MidiPlaybackTest, StreamStartsWhereThePlayBegins)
{
    vxtest::WriteTextFile(song_, NoteRestNoteSong());
    std::string error;
    TMidiAudioStream stream(TMidiSynth::Open(song_, kRate, error));
    ASSERT_EQ(stream.LengthMs(), 4000);
    // The chords sound from 0 to 1000 ms and from 3000 to 4000 ms. The two silent ranges lie
    // inside the rest; the third starts 100 ms before the second chord and must reach it. All four
    // run on one stream, so each play also has to leave the notes of the one before behind.
    const struct {
        int from, to;
        bool sounds;
    } ranges[] = {{0, 900, true}, {1300, 2900, false}, {2900, 3900, true}, {1500, 2500, false}};
    for (const auto& range : ranges) {
        stream.Play(range.from, range.to);
        const TStreamRun run = ReadUntilFinished(stream, 200);
        EXPECT_EQ(run.finished.size(), 1u) << range.from;
        if (range.sounds)
            EXPECT_GT(run.rms, 300.0) << range.from;
        else
            // The reverb of the play before may still ring at first.
            EXPECT_LT(run.secondHalfRms, 10.0) << range.from;
    }
}

TEST_F(MidiPlaybackTest, StoppedStreamKeepsItsPositionAndNeverFinishes)
{
    std::string error;
    TMidiAudioStream stream(TMidiSynth::Open(song_, kRate, error));
    bool finished = false;
    stream.OnFinished = [&finished](int) { finished = true; };
    stream.Play(0, 2000);
    std::vector<int16_t> block(2 * 2205);
    stream.read(reinterpret_cast<char*>(block.data()), block.size() * 2); // 100 ms
    EXPECT_EQ(stream.PositionMs(), 100);
    stream.Stop();
    // 30 reads of 100 ms cover 3000 ms, more than the whole song, so a play that was still running
    // would reach its end here.
    for (int i = 0; i < 30; ++i)
        stream.read(reinterpret_cast<char*>(block.data()), block.size() * 2);
    EXPECT_FALSE(finished);
    EXPECT_EQ(stream.PositionMs(), 100);
    stream.SetPosition(1234);
    EXPECT_EQ(stream.PositionMs(), 1234);
    // A position past the end is cut back to the song's length.
    stream.SetPosition(99999);
    EXPECT_EQ(stream.PositionMs(), 2000);
}

TEST_F(MidiPlaybackTest, ANewPlaySupersedesTheOldOne)
{
    std::string error;
    TMidiAudioStream stream(TMidiSynth::Open(song_, kRate, error));
    const int first = stream.Play(0, 2000);
    std::vector<int16_t> block(2 * 1000);
    stream.read(reinterpret_cast<char*>(block.data()), 4000);
    const int second = stream.Play(1900, 2000);
    // Each play gets its own number, which lets a listener tell the end of an earlier play from
    // that of the current one.
    EXPECT_NE(first, second);
    const TStreamRun run = ReadUntilFinished(stream, 100);
    EXPECT_EQ(run.finished, std::vector<int>{second});
    EXPECT_EQ(run.framesBeforeEnd, 3000); // 100 ms = 2205 frames
}

TEST_F(MidiPlaybackTest, OpeningTheBackendChecksTheFileFirst)
{
    vxtest::WriteTextFile(dir_.file("notes.mid"), "not music");
    const struct {
        std::string file;
        const char* error;
    } cases[] = {
        {dir_.file("absent.mid"), "cannot open"},
        {dir_.file("notes.mid"), "not a MIDI file"},
    };
    // This test does not ask whether an audio output exists, so the error about the file must come
    // first, even on a machine without sound.
    for (const auto& c : cases) {
        std::string error;
        EXPECT_EQ(OpenMidiBackend(c.file, error), nullptr) << c.file;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
}

TEST_F(MidiPlaybackTest, OpensAValidSongWhereThereIsAnAudioOutput)
{
    std::string error;
    const auto backend = OpenMidiBackend(song_, error);
    // Without an audio output the valid song must be refused with exactly this error, and the rest
    // of the test has nothing to work on.
    if (QMediaDevices::defaultAudioOutput().isNull()) {
        EXPECT_EQ(backend, nullptr);
        EXPECT_EQ(error, "no audio output device");
        return;
    }
    ASSERT_NE(backend, nullptr) << error;
    EXPECT_EQ(backend->Length(), 2000);
    EXPECT_EQ(backend->Position(), 0);
    backend->Seek(700);
    EXPECT_EQ(backend->Position(), 700);
    int ends = 0;
    bool lastSuccessful = true;
    backend->OnEnd = [&](bool successful) {
        ++ends;
        lastSuccessful = successful;
    };
    // No event loop runs between Play and the checks, so the end must have been reported, once and
    // as unsuccessful, by the time Stop returns.
    backend->Play(0, 2000);
    backend->Stop();
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(lastSuccessful);
}

} // namespace
