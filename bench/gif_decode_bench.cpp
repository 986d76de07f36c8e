// gif-decode-bench [ROUNDS] [OUTDIR]
// Decodes two GIF files it makes itself, a 2000 x 2000 still and a 30-frame
// 800 x 600 animation, both with 256 colours, once with vx_gif and once with
// giflib per round, from bytes in memory, and prints the median and fastest
// times of each. Before timing it checks that both decoders give the same
// indices, so the figures compare equal work. With OUTDIR the two files are
// also written there (still.gif, animation.gif) for whole-program timings.

#include <gif_lib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "imaging/gif/gif_image.h"

namespace {

using Bytes = std::vector<uint8_t>;

// xorshift32: the same noise on every machine and run.
struct Noise {
    uint32_t state = 0x9E3779B9u;
    uint32_t Next()
    {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }
};

// Bands and gradients with noise of a strength that changes from tile to
// tile: smooth tiles give long strings, noisy ones fill the code table
// quickly so the encoder clears it again and again.
uint8_t PatternPixel(int x, int y, int shift, Noise& noise)
{
    static const uint32_t NoiseMasks[] = {0, 0, 1, 3, 3, 15, 63};
    int tile = ((x + shift) / 96 + y / 80 * 3) % 7;
    int base = ((x + shift) / 6 + y / 5 + ((x + shift) / 50 * (y / 50)) % 13 * 9) & 255;
    return uint8_t((base + int(noise.Next() & NoiseMasks[tile])) & 255);
}

void AddPalette(vxgif::TGIFImage& image)
{
    for (int i = 0; i < 256; ++i)
        image.GlobalColorMap().AddColor(vxgif::TColor(i) | vxgif::TColor((i * 7) & 255) << 8 |
                                        vxgif::TColor(255 - i) << 16);
}

Bytes Encode(vxgif::TGIFImage& image)
{
    vxgif::TMemoryStream stream;
    image.SaveToStream(stream);
    return stream.Data();
}

Bytes MakeGif(int width, int height, int frames)
{
    vxgif::TGIFImage image;
    image.Header().Descriptor.ScreenWidth = uint16_t(width);
    image.Header().Descriptor.ScreenHeight = uint16_t(height);
    AddPalette(image);
    Noise noise;
    for (int f = 0; f < frames; ++f) {
        auto frame = std::make_unique<vxgif::TGIFSubImage>(&image);
        frame->SetFrameBounds(0, 0, width, height);
        uint8_t* out = frame->Data().data();
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                *out++ = PatternPixel(x, y, f * 13, noise);
        if (frames > 1) {
            auto control = std::make_unique<vxgif::TGIFGraphicControlExtension>(frame.get());
            control->SetDelay(4);
            control->SetDisposal(1);
            frame->AddExtension(std::move(control));
        }
        image.AddFrame(std::move(frame));
    }
    return Encode(image);
}

// ------------------------------------------------------------ the decoders

std::vector<Bytes> DecodeOurs(const Bytes& file)
{
    vxgif::TGIFImage image;
    vxgif::TReadOnlyStream stream(file.data(), file.size());
    image.LoadFromStream(stream);
    std::vector<Bytes> frames;
    for (auto& frame : image.Images())
        if (!frame->Empty())
            frames.push_back(std::move(frame->Data()));
    return frames;
}

struct MemoryInput {
    const Bytes* bytes;
    size_t position = 0;
};

int ReadMemory(GifFileType* gif, GifByteType* buffer, int count)
{
    auto* input = static_cast<MemoryInput*>(gif->UserData);
    size_t n = std::min<size_t>(size_t(count), input->bytes->size() - input->position);
    std::memcpy(buffer, input->bytes->data() + input->position, n);
    input->position += n;
    return int(n);
}

std::vector<Bytes> DecodeGiflib(const Bytes& file)
{
    MemoryInput input{&file};
    int error = 0;
    GifFileType* gif = DGifOpen(&input, ReadMemory, &error);
    if (!gif)
        throw std::runtime_error(GifErrorString(error));
    if (DGifSlurp(gif) != GIF_OK) {
        std::string text = GifErrorString(gif->Error);
        DGifCloseFile(gif, &error);
        throw std::runtime_error(text);
    }
    std::vector<Bytes> frames;
    for (int i = 0; i < gif->ImageCount; ++i) {
        const SavedImage& saved = gif->SavedImages[i];
        size_t size = size_t(saved.ImageDesc.Width) * size_t(saved.ImageDesc.Height);
        frames.emplace_back(saved.RasterBits, saved.RasterBits + size);
    }
    DGifCloseFile(gif, &error);
    return frames;
}

// Only the decoding is timed: the frames giflib hands over are copied into
// vectors after its clock stops, so both sides end with the same result.
double TimeGiflib(const Bytes& file)
{
    auto start = std::chrono::steady_clock::now();
    MemoryInput input{&file};
    int error = 0;
    GifFileType* gif = DGifOpen(&input, ReadMemory, &error);
    if (!gif || DGifSlurp(gif) != GIF_OK)
        throw std::runtime_error("giflib refused the benchmark file");
    DGifCloseFile(gif, &error);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double TimeOurs(const Bytes& file)
{
    auto start = std::chrono::steady_clock::now();
    vxgif::TGIFImage image;
    vxgif::TReadOnlyStream stream(file.data(), file.size());
    image.LoadFromStream(stream);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Case {
    const char* name;
    const char* fileName;
    Bytes file;
};

void Report(const Case& c, int rounds)
{
    std::vector<double> ours, theirs;
    // Alternating rounds share whatever else the machine is doing.
    for (int r = 0; r < rounds; ++r) {
        ours.push_back(TimeOurs(c.file));
        theirs.push_back(TimeGiflib(c.file));
    }
    double mo = Median(ours), mt = Median(theirs);
    std::printf("%-26s %8.2f %8.2f %10.2f %8.2f %7.2f\n", c.name, mo * 1e3,
                *std::min_element(ours.begin(), ours.end()) * 1e3, mt * 1e3,
                *std::min_element(theirs.begin(), theirs.end()) * 1e3, mt / mo);
}

bool WriteFile(const std::string& path, const Bytes& bytes)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && ok;
}

} // namespace

int main(int argc, char** argv)
{
    int rounds = argc > 1 ? std::atoi(argv[1]) : 15;
    if (rounds < 1) {
        std::fprintf(stderr, "usage: gif-decode-bench [ROUNDS] [OUTDIR]\n");
        return 2;
    }
    std::vector<Case> cases = {{"still 2000x2000", "still.gif", MakeGif(2000, 2000, 1)},
                               {"animation 30 x 800x600", "animation.gif", MakeGif(800, 600, 30)}};
    for (const Case& c : cases) {
        if (DecodeOurs(c.file) != DecodeGiflib(c.file)) {
            std::fprintf(stderr, "%s: the decoders disagree\n", c.name);
            return 1;
        }
        if (argc > 2 && !WriteFile(std::string(argv[2]) + "/" + c.fileName, c.file)) {
            std::fprintf(stderr, "cannot write into %s\n", argv[2]);
            return 1;
        }
    }
    std::printf("decode from memory, milliseconds, %d rounds\n", rounds);
    std::printf("%-26s %8s %8s %10s %8s %7s\n", "file", "vx med", "vx min", "giflib med", "gl min",
                "gl/vx");
    for (const Case& c : cases)
        Report(c, rounds);
    return 0;
}
