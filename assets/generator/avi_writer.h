#pragma once
// A Motion-JPEG video in the RIFF "AVI " layout the platform's player reads:
// a header list with one video stream, the frames as "00dc" chunks and an
// index of them. Plain C++ so the tests can build their fixtures with it.

#include <string>
#include <vector>

namespace vxassets {

struct TAviFormat {
    int width = 0;
    int height = 0;
    int framesPerSecond = 15;
};

// The file's bytes: every entry of `jpegFrames` becomes one frame, in order.
std::string BuildMjpegAvi(const TAviFormat& format, const std::vector<std::string>& jpegFrames);

} // namespace vxassets
