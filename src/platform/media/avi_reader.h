#pragma once
// Motion-JPEG videos in the RIFF "AVI " layout: the first video stream's
// size, frame rate and the JPEG bytes of each of its frames. Damaged or
// unsupported files are refused with one line of explanation.

#include <QImage>
#include <string>
#include <vector>

struct TAviVideo {
    int width = 0;
    int height = 0;
    double framesPerSecond = 0;
    // One JPEG per frame, in playing order.
    std::vector<std::string> frames;
};

// Largest frame side and file accepted; anything bigger is taken as damage.
constexpr int kMaxAviFrameSide = 8192;
constexpr size_t kMaxAviFileBytes = size_t(1) << 30;

// Fills `video` and returns true, or sets `error` and returns false.
bool ParseAvi(const std::string& bytes, TAviVideo& video, std::string& error);
bool LoadAviFile(const std::string& fileName, TAviVideo& video, std::string& error);

// The frame's picture; a null image when its JPEG data is damaged.
QImage DecodeAviFrame(const std::string& jpeg);
