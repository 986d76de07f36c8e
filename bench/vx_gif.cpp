// vx-gif decode IN.gif OUTDIR
// vx-gif rgb IN.gif OUT.rgb
// decode composes every frame of a GIF as the animation shows it and writes
// each one as a binary PAM file (RGB_ALPHA) into OUTDIR. rgb writes what
// simple command-line converters write, which the decoder is timed against:
// the screen filled with the background colour and every frame drawn over
// it in file order, all its pixels (transparency and disposal are left
// out), as bare RGB bytes row by row. The last line printed is
// "frames=N pixels=P seconds=S" (S covers reading, decoding, drawing and
// writing). Damage the decoder read around (a file cut short, too few or
// too many pixels, codes past the LZW table, colour indexes past the colour
// table, a frame outside the screen, an unknown block, 0 bytes where a block
// should start) is printed before it as one "warning: " line each on the
// error output; what could be read is drawn all the same. The status is 0
// unless the picture cannot be read or written, or it holds no frame.

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <malloc.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "imaging/gif/gif_composer.h"
#include "imaging/gif/gif_types.h"

namespace {

// Pixels are converted a block of rows at a time into one small buffer, so
// no frame-sized memory is taken, cleared or faulted in for the output.
constexpr size_t ChunkBytes = 1 << 18;
uint8_t OutputChunk[ChunkBytes];

bool WritePam(const std::string& path, const vxgif::TGIFCanvas& canvas)
{
    std::string header = "P7\nWIDTH " + std::to_string(canvas.Width()) + "\nHEIGHT " +
                         std::to_string(canvas.Height()) +
                         "\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n";
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    bool ok = std::fwrite(header.data(), 1, header.size(), file) == header.size();
    const std::vector<uint32_t>& pixels = canvas.Pixels();
    for (size_t done = 0; ok && done < pixels.size();) {
        size_t count = std::min(pixels.size() - done, ChunkBytes / 4);
        uint8_t* out = OutputChunk;
        for (size_t i = done; i < done + count; ++i) {
            uint32_t pixel = pixels[i];
            out[0] = uint8_t(pixel >> 16);
            out[1] = uint8_t(pixel >> 8);
            out[2] = uint8_t(pixel);
            out[3] = uint8_t(pixel >> 24);
            out += 4;
        }
        ok = std::fwrite(OutputChunk, 4, count, file) == count;
        done += count;
    }
    return std::fclose(file) == 0 && ok;
}

// Each entry holds the three colour bytes and one spare, so a pixel can be
// stored as one 4-byte write whose spare byte the next pixel overwrites.
using RgbTable = std::array<std::array<uint8_t, 4>, 256>;

// Entries past the end of the map draw black.
RgbTable RgbEntries(const vxgif::TGIFColorMap& map)
{
    RgbTable table{};
    const std::vector<vxgif::TGIFColor>& entries = map.Entries();
    for (size_t i = 0; i < entries.size() && i < table.size(); ++i)
        table[i] = {entries[i].Red, entries[i].Green, entries[i].Blue, 0};
    return table;
}

// Writes count pixels of a row; the last one is written as its three bytes
// alone, so nothing past the row's end is touched.
void DrawRow(uint8_t* out, const uint8_t* in, int count, const RgbTable& colors)
{
    if (count <= 0)
        return;
    for (int i = 1; i < count; ++i, out += 3)
        std::memcpy(out, colors[*in++].data(), 4);
    std::memcpy(out, colors[*in].data(), 3);
}

// Draws rows top to bottom of the frame into a buffer of screen rows that
// starts at row top.
void DrawOpaque(uint8_t* rows, int top, int bottom, int screenWidth, vxgif::TGIFSubImage& frame)
{
    RgbTable colors = RgbEntries(frame.ActiveColorMap());
    int right = std::min(frame.Left() + frame.Width(), screenWidth);
    int from = std::max(top, int(frame.Top()));
    int to = std::min(bottom, frame.Top() + frame.Height());
    for (int y = from; y < to; ++y) {
        const uint8_t* in = frame.Data().data() + size_t(y - frame.Top()) * size_t(frame.Width());
        uint8_t* out = rows + (size_t(y - top) * size_t(screenWidth) + size_t(frame.Left())) * 3;
        DrawRow(out, in, right - frame.Left(), colors);
    }
}

bool CoversRows(const vxgif::TGIFSubImage* frame, int screenWidth, int top, int bottom)
{
    return frame && frame->Left() == 0 && frame->Width() >= screenWidth && frame->Top() <= top &&
           frame->Top() + frame->Height() >= bottom;
}

// Stacks the frames for the rgb output while the picture is read: each
// frame is drawn onto the screen as soon as it is read and its pixels are
// let go, so the memory of one frame serves the next. The screen is made
// when a second frame with pixels comes; a picture of one frame is written
// straight from its pixels, a band of rows at a time.
class FrameStacker {
public:
    explicit FrameStacker(vxgif::TGIFImage& image) : image_(image)
    {
        image.OnProgress = [this](const void*, vxgif::TProgressStage stage, int, bool,
                                  const std::string&) {
            if (stage == vxgif::TProgressStage::psRunning)
                TakeNewFrames();
        };
    }

    long long Frames() const { return frames_; }

    bool Write(const std::string& path)
    {
        TakeNewFrames();
        FILE* file = std::fopen(path.c_str(), "wb");
        if (!file)
            return false;
        bool ok = screen_ ? std::fwrite(screen_.get(), 1, ScreenBytes(), file) == ScreenBytes()
                          : WriteBands(file);
        return std::fclose(file) == 0 && ok;
    }

private:
    size_t ScreenBytes() const { return size_t(width_) * size_t(height_) * 3; }

    // Fills rows top to bottom with the background colour unless the first
    // frame covers them.
    void FillBackground(uint8_t* rows, int top, int bottom) const
    {
        if (CoversRows(first_, image_.Width(), top, bottom))
            return;
        std::array<uint8_t, 4> background =
            RgbEntries(image_.GlobalColorMap())[image_.Header().BackgroundColorIndex()];
        size_t bytes = size_t(bottom - top) * size_t(image_.Width()) * 3;
        for (size_t i = 0; i < bytes; i += 3)
            std::memcpy(rows + i, background.data(), 3);
    }

    static void Release(vxgif::TGIFSubImage& frame) { std::vector<uint8_t>().swap(frame.Data()); }

    void TakeNewFrames()
    {
        std::vector<std::unique_ptr<vxgif::TGIFSubImage>>& frames = image_.Images();
        for (; taken_ < frames.size(); ++taken_) {
            vxgif::TGIFSubImage& frame = *frames[taken_];
            if (frame.Empty())
                continue;
            ++frames_;
            if (!first_) {
                first_ = &frame;
                continue;
            }
            if (!screen_) {
                width_ = image_.Width();
                height_ = image_.Height();
                // Screen memory is not cleared: every byte is filled or drawn.
                screen_.reset(new uint8_t[ScreenBytes()]);
                FillBackground(screen_.get(), 0, height_);
                DrawOpaque(screen_.get(), 0, height_, width_, *first_);
                Release(*first_);
            }
            DrawOpaque(screen_.get(), 0, height_, width_, frame);
            Release(frame);
        }
    }

    bool WriteBands(FILE* file) const
    {
        int width = image_.Width(), height = image_.Height();
        size_t rowBytes = size_t(width) * 3;
        int bandRows = rowBytes > 0 ? std::max(1, int(ChunkBytes / rowBytes)) : 1;
        bool ok = true;
        for (int top = 0; ok && top < height; top += bandRows) {
            int bottom = std::min(height, top + bandRows);
            FillBackground(OutputChunk, top, bottom);
            if (first_)
                DrawOpaque(OutputChunk, top, bottom, width, *first_);
            size_t bandBytes = size_t(bottom - top) * rowBytes;
            ok = std::fwrite(OutputChunk, 1, bandBytes, file) == bandBytes;
        }
        return ok;
    }

    vxgif::TGIFImage& image_;
    size_t taken_ = 0;
    long long frames_ = 0;
    // The first frame with pixels, kept until a second one comes.
    vxgif::TGIFSubImage* first_ = nullptr;
    std::unique_ptr<uint8_t[]> screen_;
    int width_ = 0, height_ = 0;
};

// Writes every composed frame; false when a file cannot be written.
bool WriteComposedFrames(vxgif::TGIFImage& image, const std::string& outDir, long long& frames,
                         long long& pixels)
{
    std::filesystem::create_directories(outDir);
    bool writeFailed = false;
    vxgif::TGIFFrameComposer composer(image);
    composer.ComposeAll([&](const vxgif::TGIFCanvas& canvas, int) {
        char name[32];
        std::snprintf(name, sizeof(name), "/frame_%04lld.pam", frames);
        writeFailed |= !WritePam(outDir + name, canvas);
        ++frames;
        pixels += static_cast<long long>(canvas.Width()) * canvas.Height();
    });
    return !writeFailed;
}

// A screen without pixels has nothing to show: no frame can be drawn on it
// and no composed picture written. It is refused as the library refuses a
// screen too large to show.
void RefuseEmptyScreen(const vxgif::TGIFImage& image)
{
    if (image.Width() == 0 || image.Height() == 0)
        throw std::runtime_error(std::string(vxgif::gifmsg::InvalidDimensions) + ": a screen of " +
                                 std::to_string(image.Width()) + " x " +
                                 std::to_string(image.Height()) + " pixels shows nothing");
}

} // namespace

int main(int argc, char** argv)
{
    std::string mode = argc == 4 ? argv[1] : "";
    if (mode != "decode" && mode != "rgb") {
        std::fprintf(stderr,
                     "usage: vx-gif decode IN.gif OUTDIR\n       vx-gif rgb IN.gif OUT.rgb\n");
        return 2;
    }
    std::string target = argv[3];
    // Frames are let go one after the other and the next one takes the same
    // amount of memory: it stays with the process instead of being handed
    // back and faulted in again.
    mallopt(M_MMAP_THRESHOLD, 256 << 20);
    mallopt(M_TRIM_THRESHOLD, 512 << 20);
    auto start = std::chrono::steady_clock::now();
    std::vector<std::string> warnings;
    try {
        vxgif::TGIFImage image;
        image.OnGIFWarning = vxgif::CollectWarnings(warnings);
        long long frames = 0, pixels = 0;
        bool written;
        if (mode == "decode") {
            image.LoadFromFile(argv[2]);
            RefuseEmptyScreen(image);
            written = WriteComposedFrames(image, target, frames, pixels);
        } else {
            FrameStacker stacker(image);
            image.LoadFromFile(argv[2]);
            RefuseEmptyScreen(image);
            written = stacker.Write(target);
            frames = stacker.Frames();
            pixels = static_cast<long long>(image.Width()) * image.Height();
        }
        if (!written) {
            std::fprintf(stderr, "vx-gif: cannot write %s\n", target.c_str());
            return 1;
        }
        double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        for (const std::string& warning : warnings)
            std::fprintf(stderr, "warning: %s\n", warning.c_str());
        std::printf("frames=%lld pixels=%lld seconds=%.6f\n", frames, pixels, seconds);
        // A file without a frame has nothing to show.
        return frames > 0 ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vx-gif: %s: %s\n", argv[2], e.what());
        return 1;
    }
}
