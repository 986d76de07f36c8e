#pragma once
// Renders a MIDI song from its start to its end without an audio device.

#include <cstdint>
#include <string>
#include <vector>

// The whole song as 16-bit stereo samples, left and right interleaved.
bool RenderMidiToSamples(const std::string& midiFile, int sampleRate, std::vector<int16_t>& samples,
                         std::string& error);

// The whole song as a 16-bit stereo PCM WAVE file.
bool RenderMidiToWav(const std::string& midiFile, const std::string& wavFile, int sampleRate,
                     std::string& error);
