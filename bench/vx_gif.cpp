// vx-gif decode IN.gif OUTDIR
// Decodes a GIF, composes every frame as the animation shows it and writes
// each one as a binary PAM file (RGB_ALPHA) into OUTDIR; the last line
// printed is "frames=N pixels=P seconds=S" (S covers reading, decoding,
// composing and writing).

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "imaging/gif/gif_composer.h"

namespace {

// One output buffer for all frames, so every frame does not fault in fresh
// memory.
std::vector<uint8_t> pamBytes;

bool WritePam(const std::string& path, const vxgif::TGIFCanvas& canvas)
{
    std::string header = "P7\nWIDTH " + std::to_string(canvas.Width()) + "\nHEIGHT " +
                         std::to_string(canvas.Height()) +
                         "\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n";
    std::vector<uint8_t>& bytes = pamBytes;
    bytes.assign(header.begin(), header.end());
    size_t start = bytes.size();
    bytes.resize(start + size_t(canvas.Width()) * canvas.Height() * 4);
    uint8_t* out = bytes.data() + start;
    for (uint32_t pixel : canvas.Pixels()) {
        out[0] = uint8_t(pixel >> 16);
        out[1] = uint8_t(pixel >> 8);
        out[2] = uint8_t(pixel);
        out[3] = uint8_t(pixel >> 24);
        out += 4;
    }
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && ok;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4 || std::string(argv[1]) != "decode") {
        std::fprintf(stderr, "usage: vx-gif decode IN.gif OUTDIR\n");
        return 2;
    }
    std::string outDir = argv[3];
    auto start = std::chrono::steady_clock::now();
    try {
        std::filesystem::create_directories(outDir);
        vxgif::TGIFImage image;
        image.LoadFromFile(argv[2]);
        long long frames = 0, pixels = 0;
        bool writeFailed = false;
        vxgif::TGIFFrameComposer composer(image);
        composer.ComposeAll([&](const vxgif::TGIFCanvas& canvas, int) {
            char name[32];
            std::snprintf(name, sizeof(name), "/frame_%04lld.pam", frames);
            if (!WritePam(outDir + name, canvas))
                writeFailed = true;
            ++frames;
            pixels += static_cast<long long>(canvas.Width()) * canvas.Height();
        });
        if (writeFailed) {
            std::fprintf(stderr, "vx-gif: cannot write into %s\n", outDir.c_str());
            return 1;
        }
        double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("frames=%lld pixels=%lld seconds=%.6f\n", frames, pixels, seconds);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vx-gif: %s: %s\n", argv[2], e.what());
        return 1;
    }
    return 0;
}
