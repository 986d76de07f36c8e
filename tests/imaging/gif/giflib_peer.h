#pragma once
// The peer decoder and encoder the tests compare against: giflib, through
// its own API, on bytes in memory.

#include <cstdint>
#include <string>
#include <vector>

namespace giftest {

struct PeerFrame {
    int left = 0, top = 0, width = 0, height = 0;
    bool interlaced = false;
    std::vector<uint8_t> indices; // row order, deinterlaced
    std::vector<uint32_t> colors; // active colour map as 0x00RRGGBB
    int disposal = -1;            // -1: no graphic control block
    int transparent = -1;
    int delay = 0;
};

struct PeerImage {
    int width = 0, height = 0;
    std::vector<uint32_t> globalColors;
    std::vector<PeerFrame> frames;
};

// Decodes with giflib; false (and a message) when giflib refuses the data.
bool PeerDecode(const std::vector<uint8_t>& bytes, PeerImage& image, std::string& error);

// What to write with giflib's encoder.
struct PeerFrameSpec {
    int left = 0, top = 0, width = 0, height = 0;
    bool interlaced = false;
    int localBits = 0; // 0: use the global map
    int disposal = -1; // -1: no graphic control block
    int transparent = -1;
    int delay = 0;
    std::vector<uint8_t> pixels; // in the order giflib writes them
};
struct PeerImageSpec {
    int width = 0, height = 0;
    int globalBits = 0; // 0: no global map
    std::vector<PeerFrameSpec> frames;
};

// A colour map of 2^bits distinct colours (entry i differs from entry j).
std::vector<uint32_t> DistinctColors(int bits, int salt);

std::vector<uint8_t> PeerEncode(const PeerImageSpec& spec);

std::vector<uint8_t> ReadFileBytes(const std::string& path);

} // namespace giftest
