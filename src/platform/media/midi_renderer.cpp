/*
 * Renders a whole song into memory and can wrap the result as a WAVE file. The tempo map fixes the
 * number of frames in advance, the synthesizer fills them block by block, and RenderMidiToWav puts
 * a header before the same samples and writes everything in one go.
 */
#include "platform/media/midi_renderer.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "platform/media/midi_synth.h"

namespace {

constexpr int kChannels = 2;
constexpr int kBlockFrames = 4096;

// Lowest byte first whatever the machine's own order: 44100 (0xAC44) in four bytes becomes 44 AC
// 00 00.
void PutLittleEndian(std::string& out, uint32_t value, int size)
{
    for (int i = 0; i < size; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

std::string WavHeader(uint32_t dataBytes, int sampleRate)
{
    const uint32_t blockAlign = kChannels * sizeof(int16_t);
    std::string header = "RIFF";
    // The RIFF size leaves out its own first 8 bytes, so the 44-byte header counts as 36.
    PutLittleEndian(header, 36 + dataBytes, 4);
    header += "WAVEfmt ";
    PutLittleEndian(header, 16, 4); // size of the format chunk
    PutLittleEndian(header, 1, 2);  // integer PCM
    PutLittleEndian(header, kChannels, 2);
    PutLittleEndian(header, static_cast<uint32_t>(sampleRate), 4);
    PutLittleEndian(header, static_cast<uint32_t>(sampleRate) * blockAlign, 4);
    PutLittleEndian(header, blockAlign, 2);
    PutLittleEndian(header, 16, 2); // bits per sample
    header += "data";
    PutLittleEndian(header, dataBytes, 4);
    return header;
}

} // namespace

bool RenderMidiToSamples(const std::string& midiFile, int sampleRate, std::vector<int16_t>& samples,
                         std::string& error)
{
    std::unique_ptr<TMidiSynth> synth = TMidiSynth::Open(midiFile, sampleRate, error);
    if (!synth)
        return false;
    if (!synth->Start(0)) {
        error = midiFile + ": the synthesizer cannot play it";
        return false;
    }
    // A song of 2000 ms at 44100 Hz gives 88200 frames, or 176400 samples. Sound still fading
    // after the last event is cut off.
    const auto frames =
        static_cast<size_t>(std::llround(synth->Timing().LengthMs() * sampleRate / 1000.0));
    samples.assign(frames * kChannels, 0);
    for (size_t done = 0; done < frames; done += kBlockFrames) {
        // The last block is usually shorter: 88200 frames make 21 full blocks and one of 2184.
        const auto block = static_cast<int>(std::min<size_t>(kBlockFrames, frames - done));
        synth->Render(samples.data() + done * kChannels, block);
    }
    return true;
}

bool RenderMidiToWav(const std::string& midiFile, const std::string& wavFile, int sampleRate,
                     std::string& error)
{
    std::vector<int16_t> samples;
    if (!RenderMidiToSamples(midiFile, sampleRate, samples, error))
        return false;
    std::string bytes =
        WavHeader(static_cast<uint32_t>(samples.size() * sizeof(int16_t)), sampleRate);
    // Going through uint16_t keeps the bit pattern of negative samples: -2 is written as FE FF.
    for (int16_t sample : samples)
        PutLittleEndian(bytes, static_cast<uint16_t>(sample), 2);
    std::ofstream out(wavFile, std::ios::binary | std::ios::trunc);
    if (!out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
        error = "cannot write " + wavFile;
        return false;
    }
    return true;
}
