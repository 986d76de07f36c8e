// vx-gif decode IN.gif OUTDIR
// Decodes a GIF, composes every frame as the animation shows it and writes
// each one as a binary PAM file (RGB_ALPHA) into OUTDIR; the last line
// printed is "frames=N pixels=P seconds=S" (S covers reading, decoding,
// composing and writing).

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "imaging/gif/gif_composer.h"

namespace {

// Pixels are converted a block of rows at a time into one small buffer, so
// no frame-sized memory is taken, cleared or faulted in for the output.
constexpr size_t ChunkBytes = 1 << 18;

bool WritePam(const std::string& path, const vxgif::TGIFCanvas& canvas)
{
    std::string header = "P7\nWIDTH " + std::to_string(canvas.Width()) + "\nHEIGHT " +
                         std::to_string(canvas.Height()) +
                         "\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n";
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    bool ok = std::fwrite(header.data(), 1, header.size(), file) == header.size();
    static uint8_t chunk[ChunkBytes];
    const std::vector<uint32_t>& pixels = canvas.Pixels();
    for (size_t done = 0; ok && done < pixels.size();) {
        size_t count = std::min(pixels.size() - done, ChunkBytes / 4);
        uint8_t* out = chunk;
        for (size_t i = done; i < done + count; ++i) {
            uint32_t pixel = pixels[i];
            out[0] = uint8_t(pixel >> 16);
            out[1] = uint8_t(pixel >> 8);
            out[2] = uint8_t(pixel);
            out[3] = uint8_t(pixel >> 24);
            out += 4;
        }
        ok = std::fwrite(chunk, 4, count, file) == count;
        done += count;
    }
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
