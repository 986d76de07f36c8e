/*
 * Wraps finished JPEG frames into a Motion-JPEG AVI held wholly in memory. BuildMjpegAvi checks
 * the format, then drives one TRiffBuilder through the header list, the frame chunks and the
 * index. Chunks nest like brackets: opening one returns the position of its size field, and the
 * matching close fills it in, so inner chunks must close before outer ones. Offsets noted while
 * the frames go in are what the index is written from afterwards.
 */
#include "avi_writer.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <utility>

namespace vxassets {

namespace {

constexpr uint32_t kHasIndex = 0x10; // main header flag: an idx1 follows movi
constexpr uint32_t kKeyFrame = 0x10; // index flag: every JPEG frame stands alone
constexpr uint32_t kSuggestedBuffer = 1 << 20;

// Little-endian writing with chunk sizes filled in once the chunk is complete.
class TRiffBuilder {
public:
    void U16(uint16_t value)
    {
        bytes_.push_back(static_cast<char>(value & 0xFF));
        bytes_.push_back(static_cast<char>(value >> 8));
    }
    void U32(uint32_t value)
    {
        U16(static_cast<uint16_t>(value & 0xFFFF));
        U16(static_cast<uint16_t>(value >> 16));
    }
    // Appends exactly four characters, so code must have at least that many: "AVI " needs its
    // trailing space.
    void FourCC(const char* code) { bytes_.append(code, 4); }
    void Raw(const std::string& data) { bytes_ += data; }

    // Writes the id and a size placeholder; returns where the size sits.
    size_t OpenChunk(const char* id)
    {
        FourCC(id);
        const size_t sizeAt = bytes_.size();
        U32(0);
        return sizeAt;
    }
    size_t OpenList(const char* listId, const char* type)
    {
        const size_t sizeAt = OpenChunk(listId);
        FourCC(type);
        return sizeAt;
    }
    // Stores the chunk's size and pads it to an even length, as RIFF wants.
    void CloseChunk(size_t sizeAt)
    {
        // sizeAt points at the size field itself, so that field's four bytes are taken off. A
        // 5-byte frame stores 5 and gets one zero after it; the enclosing list, closed later,
        // counts that zero as well.
        const size_t size = bytes_.size() - sizeAt - 4;
        if (size > UINT32_MAX)
            throw std::length_error("AVI chunk larger than 4 GB");
        for (int i = 0; i < 4; ++i)
            bytes_[sizeAt + i] = static_cast<char>((size >> (8 * i)) & 0xFF);
        if (size % 2)
            bytes_.push_back('\0');
    }

    size_t Size() const { return bytes_.size(); }
    // Moves the bytes out, so it comes last, once every chunk is closed.
    std::string Take() { return std::move(bytes_); }

private:
    std::string bytes_;
};

// Gives 0 for an empty list. A frame too big for 32 bits makes CloseChunk throw later, so the
// narrowed value never reaches a finished file.
uint32_t LargestFrame(const std::vector<std::string>& frames)
{
    size_t largest = 0;
    for (const std::string& frame : frames)
        largest = std::max(largest, frame.size());
    return static_cast<uint32_t>(largest);
}

void WriteMainHeader(TRiffBuilder& out, const TAviFormat& format, uint32_t frameCount,
                     uint32_t largestFrame)
{
    const size_t avih = out.OpenChunk("avih");
    // Microseconds per frame, rounded down: 15 frames a second give 66666.
    out.U32(static_cast<uint32_t>(1000000 / format.framesPerSecond));
    // Peak data rate, reckoned as if every frame were the largest one.
    out.U32(largestFrame * static_cast<uint32_t>(format.framesPerSecond));
    out.U32(0);
    out.U32(kHasIndex);
    out.U32(frameCount);
    out.U32(0);
    out.U32(1); // streams
    out.U32(largestFrame);
    out.U32(static_cast<uint32_t>(format.width));
    out.U32(static_cast<uint32_t>(format.height));
    for (int i = 0; i < 4; ++i)
        out.U32(0);
    out.CloseChunk(avih);
}

void WriteStreamList(TRiffBuilder& out, const TAviFormat& format, uint32_t frameCount,
                     uint32_t largestFrame)
{
    const size_t strl = out.OpenList("LIST", "strl");
    const size_t strh = out.OpenChunk("strh");
    out.FourCC("vids");
    out.FourCC("MJPG");
    out.U32(0);                                             // flags
    out.U16(0);                                             // priority
    out.U16(0);                                             // language
    out.U32(0);                                             // initial frames
    out.U32(1);                                             // scale
    out.U32(static_cast<uint32_t>(format.framesPerSecond)); // rate: frames per scale seconds
    out.U32(0);                                             // start
    out.U32(frameCount);
    out.U32(largestFrame);
    out.U32(UINT32_MAX); // quality: the default
    out.U32(0);          // sample size: varies
    // The target rectangle: left, top, right, bottom. The cap on width and height in BuildMjpegAvi
    // keeps the 16-bit casts from losing bits.
    out.U16(0);
    out.U16(0);
    out.U16(static_cast<uint16_t>(format.width));
    out.U16(static_cast<uint16_t>(format.height));
    out.CloseChunk(strh);

    const size_t strf = out.OpenChunk("strf"); // BITMAPINFOHEADER
    // The header's own size: the fields from here to the four closing zeros make 40 bytes.
    out.U32(40);
    out.U32(static_cast<uint32_t>(format.width));
    out.U32(static_cast<uint32_t>(format.height));
    out.U16(1);  // planes
    out.U16(24); // bits per pixel once decoded
    out.FourCC("MJPG");
    out.U32(static_cast<uint32_t>(format.width * format.height * 3));
    for (int i = 0; i < 4; ++i)
        out.U32(0);
    out.CloseChunk(strf);
    out.CloseChunk(strl);
}

} // namespace

std::string BuildMjpegAvi(const TAviFormat& format, const std::vector<std::string>& jpegFrames)
{
    // Rejecting a rate of zero also keeps the division in the main header defined.
    if (format.width <= 0 || format.height <= 0 || format.width > UINT16_MAX ||
        format.height > UINT16_MAX || format.framesPerSecond <= 0)
        throw std::invalid_argument("AVI size or frame rate out of range");
    const auto frameCount = static_cast<uint32_t>(jpegFrames.size());
    const uint32_t largestFrame = LargestFrame(jpegFrames);

    TRiffBuilder out;
    const size_t riff = out.OpenList("RIFF", "AVI ");
    const size_t hdrl = out.OpenList("LIST", "hdrl");
    WriteMainHeader(out, format, frameCount, largestFrame);
    WriteStreamList(out, format, frameCount, largestFrame);
    out.CloseChunk(hdrl);

    const size_t movi = out.OpenList("LIST", "movi");
    const size_t moviType = movi + 4; // index offsets count from the "movi" code
    std::vector<uint32_t> offsets;
    for (const std::string& frame : jpegFrames) {
        // Taken before the chunk opens, so it points at the "00dc" id. The first frame is at 4,
        // just past the "movi" code; after a 5-byte frame the next is at 18: 4 + 8 header bytes +
        // 5 data + 1 pad.
        offsets.push_back(static_cast<uint32_t>(out.Size() - moviType));
        const size_t chunk = out.OpenChunk("00dc");
        out.Raw(frame);
        out.CloseChunk(chunk);
    }
    out.CloseChunk(movi);

    const size_t idx1 = out.OpenChunk("idx1");
    for (size_t i = 0; i < jpegFrames.size(); ++i) {
        out.FourCC("00dc");
        out.U32(kKeyFrame);
        out.U32(offsets[i]);
        // The length without the pad byte, the same value CloseChunk stored for this frame.
        out.U32(static_cast<uint32_t>(jpegFrames[i].size()));
    }
    out.CloseChunk(idx1);
    out.CloseChunk(riff);
    return out.Take();
}

} // namespace vxassets
