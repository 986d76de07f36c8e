/*
 * Converts between rows of colour indices and a GIF raster's LZW bytes. Decoding joins the
 * sub-blocks, reads codes of growing width, expands each through prefix and suffix tables and
 * places the pixels in row order, interlaced or not. Encoding extends the current string pixel by
 * pixel, writes its code when the longer string is new, and cuts the bytes into sub-blocks at the
 * end. Decoder and encoder must widen their codes at matching moments, so a change to one side's
 * width rule needs its counterpart on the other.
 */
#include "kxcontrols/kx_gif_lzw.h"

#include <algorithm>
#include <array>

#include "kxcontrols/kx_gif_format.h"

namespace kxgif {

namespace {

constexpr int MaxCodes = 4096;
// Bounds the pixels of a single code; KxRasterFits builds its size limit on the same number.
constexpr int MaxExpansion = 4096;

// The data bytes of the sub-blocks after the code size byte.
std::vector<uint8_t> JoinSubBlocks(const std::vector<uint8_t>& encoded)
{
    std::vector<uint8_t> bytes;
    // Byte 0 is the code size. A sub-block whose length runs past the data is cut at the end.
    size_t at = 1;
    while (at < encoded.size() && encoded[at] != 0) {
        const size_t length = encoded[at++];
        const size_t end = std::min(encoded.size(), at + length);
        bytes.insert(bytes.end(), encoded.begin() + long(at), encoded.begin() + long(end));
        at = end;
    }
    return bytes;
}

// Takes codes from the low end of each byte: at width 3 the bytes 0x4C 0x01 give 4, 1 and 5, the
// last one spanning both. The byte vector is held by reference and must outlive the reader.
class TCodeReader {
public:
    explicit TCodeReader(const std::vector<uint8_t>& bytes) : bytes_(bytes) {}
    // False when the data ends before the code does.
    bool Read(int width, int& code)
    {
        while (bitCount_ < width) {
            if (next_ >= bytes_.size())
                return false;
            // New bytes go above the bits still waiting. With codes of at most 12 bits no more
            // than 19 are held, well within 32.
            bits_ |= uint32_t(bytes_[next_++]) << bitCount_;
            bitCount_ += 8;
        }
        code = int(bits_ & ((1u << width) - 1));
        bits_ >>= width;
        bitCount_ -= width;
        return true;
    }

private:
    const std::vector<uint8_t>& bytes_;
    size_t next_ = 0;
    uint32_t bits_ = 0;
    int bitCount_ = 0;
};

// The image rows in the order the coded data fills them.
std::vector<int> RowOrder(int height, bool interlaced)
{
    std::vector<int> rows;
    rows.reserve(size_t(height));
    if (!interlaced) {
        for (int y = 0; y < height; ++y)
            rows.push_back(y);
        return rows;
    }
    // Four passes fill the gaps of the ones before: height 10 gives 0 8, 4, 2 6, 1 3 5 7 9.
    constexpr int starts[] = {0, 4, 2, 1};
    constexpr int steps[] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass)
        for (int y = starts[pass]; y < height; y += steps[pass])
            rows.push_back(y);
    return rows;
}

class TPixelSink {
public:
    TPixelSink(TKxDecodedRaster& raster, int width, int height, bool interlaced, int mask)
        : raster_(raster), width_(width), rows_(RowOrder(height, interlaced)), mask_(mask)
    {
    }
    bool Full() const { return row_ >= rows_.size(); }
    void Put(uint8_t index)
    {
        // The string of the last code may reach past the final pixel; the surplus is dropped.
        if (Full())
            return;
        raster_.Pixels[size_t(rows_[row_]) * size_t(width_) + size_t(column_)] =
            uint8_t(index & mask_);
        if (++column_ == width_) {
            column_ = 0;
            ++row_;
        }
    }

private:
    TKxDecodedRaster& raster_;
    int width_;
    std::vector<int> rows_;
    int mask_;
    size_t row_ = 0;
    int column_ = 0;
};

// Returns only when damage is tolerated, so a caller must itself repair the value or stop
// decoding.
void Damaged(TKxDecodedRaster& raster, bool tolerate, const char* message)
{
    if (!tolerate)
        throw EInvalidGraphicOperation(message);
    raster.Corrupted = true;
}

} // namespace

bool KxRasterFits(int width, int height, size_t encodedBytes)
{
    const int64_t pixels = int64_t(width) * height;
    // 10 bytes hold 26 whole codes of 3 bits; with one added, 27 x 4096 = 110592 pixels are
    // allowed. The 64-bit types keep both products from overflowing.
    const int64_t reachable = (int64_t(encodedBytes) * 8 / 3 + 1) * MaxExpansion;
    return width >= 0 && height >= 0 && pixels <= MaxKxPixels && pixels <= reachable;
}

TKxDecodedRaster KxDecodeLZW(const std::vector<uint8_t>& encoded, int width, int height,
                             int bitsPerPixel, bool interlaced, bool tolerate)
{
    if (!KxRasterFits(width, height, encoded.size()))
        throw EInvalidGraphicOperation(msg::ImageTooLarge);
    TKxDecodedRaster raster;
    raster.Pixels.assign(size_t(width) * size_t(height), 0);
    // Nothing to decode gives a raster of zeros that is not marked as corrupted.
    if (encoded.empty() || width == 0 || height == 0)
        return raster;
    int minCodeSize = encoded[0];
    if (minCodeSize < 2 || minCodeSize > 9) {
        Damaged(raster, tolerate, msg::CodeSizeRange);
        minCodeSize = std::clamp(minCodeSize, 2, 9);
    }
    const std::vector<uint8_t> bytes = JoinSubBlocks(encoded);
    TCodeReader reader(bytes);
    TPixelSink sink(raster, width, height, interlaced, (1 << bitsPerPixel) - 1);

    // A code size of 2 gives clear 4, end 5, first free entry 6 and codes of 3 bits.
    const int clear = 1 << minCodeSize;
    const int end = clear + 1;
    std::array<uint16_t, MaxCodes> prefix{};
    std::array<uint8_t, MaxCodes> suffix{};
    for (int i = 0; i < clear; ++i)
        suffix[size_t(i)] = uint8_t(i);
    std::vector<uint8_t> stack;
    stack.reserve(MaxExpansion);
    int codeSize = minCodeSize + 1, next = clear + 2, old = -1;
    uint8_t first = 0;
    int code = 0;
    while (!sink.Full() && reader.Read(codeSize, code)) {
        if (code == clear) {
            codeSize = minCodeSize + 1;
            next = clear + 2;
            old = -1;
            continue;
        }
        if (code == end)
            break;
        const bool known = code < next && (code < clear || old >= 0);
        // The one code allowed before its entry exists is next itself: the previous string plus
        // its own first pixel. With code size 3, a run of three 7s can arrive as 7, then 10. Right
        // after a clear there is no previous string, so only a plain colour is accepted.
        if (!known && !(old >= 0 && code == next)) {
            Damaged(raster, tolerate, msg::CorruptData);
            break;
        }
        stack.clear();
        int walk = code;
        if (code == next) {
            // The stack is filled from the last pixel back, so the repeated first pixel goes in
            // before the old string.
            stack.push_back(first);
            walk = old;
        }
        // Prefix links lead back towards a plain colour below clear; the size test ends a chain
        // that grows too long.
        while (walk >= clear && stack.size() <= MaxExpansion) {
            stack.push_back(suffix[size_t(walk)]);
            walk = prefix[size_t(walk)];
        }
        stack.push_back(uint8_t(walk));
        if (stack.size() > MaxExpansion) {
            Damaged(raster, tolerate, msg::CorruptData);
            break;
        }
        first = stack.back();
        for (auto it = stack.rbegin(); it != stack.rend(); ++it)
            sink.Put(*it);
        // The first code after a clear adds no entry. A full table stays as it is, with 12-bit
        // codes, until the next clear.
        if (old >= 0 && next < MaxCodes) {
            prefix[size_t(next)] = uint16_t(old);
            suffix[size_t(next)] = first;
            ++next;
            if (next == (1 << codeSize) && codeSize < 12)
                ++codeSize;
        }
        old = code;
    }
    return raster;
}

namespace {

// More than four times the 4096 possible codes, so the search in Add meets a free slot.
constexpr int HashSlots = 17777;

// Serves one Encode call: Reset restarts the string table and code width but keeps the bytes
// written and any waiting bits.
class TKxLZWEncoder {
public:
    // One-bit pictures start at width 3, because the decoder accepts no code size below 2. Four
    // bits give width 5, clear 16 and end 17.
    TKxLZWEncoder(int bitCount)
        : initialWidth_(bitCount == 1 ? 3 : bitCount + 1), clear_(1 << (initialWidth_ - 1)),
          end_(clear_ + 1)
    {
        Reset();
    }

    std::vector<uint8_t> Encode(const uint8_t* pixels, int width, int height,
                                const std::function<void(int)>& rowDone)
    {
        Output(clear_);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x)
                Add(pixels[size_t(y) * size_t(width) + size_t(x)]);
            if (rowDone)
                rowDone(y + 1);
        }
        // The last string is still waiting, unless the table has just restarted or there were no
        // pixels.
        if (prefix_ >= 0)
            Output(prefix_);
        Output(end_);
        if (bitCount_ > 0)
            bytes_.push_back(uint8_t(bits_));
        return Packed();
    }

private:
    struct TEntry {
        int prefix = -1, code = 0;
        uint8_t suffix = 0;
    };

    void Reset()
    {
        slots_.fill(-1);
        pool_.clear();
        next_ = clear_ + 2;
        width_ = initialWidth_;
    }

    void Add(uint8_t pixel)
    {
        if (prefix_ < 0) {
            StartString(pixel);
            return;
        }
        const int length = prefixLength_ + 1;
        // Built on the prefix's hash, so a string need not be walked again: pixel 0 after a lone
        // pixel 0 gives (0 + 2 + 4) x 903 = 5418.
        const int hash = int((int64_t(pixel) + length + 4) * prefixHash_ % HashSlots);
        int slot = hash;
        while (slots_[size_t(slot)] >= 0) {
            const TEntry& entry = pool_[size_t(slots_[size_t(slot)])];
            if (entry.prefix == prefix_ && entry.suffix == pixel) {
                prefix_ = entry.code;
                // Keeps the hash, not the slot found, so the search starts alike wherever a
                // collision put the entry.
                prefixHash_ = hash;
                prefixLength_ = length;
                return;
            }
            slot = slot == HashSlots - 1 ? 0 : slot + 1;
        }
        Output(prefix_);
        const int added = next_++;
        slots_[size_t(slot)] = int(pool_.size());
        pool_.push_back({prefix_, added, pixel});
        StartString(pixel);
        // The decoder adds its entries one code later, so the width grows
        // when the code just added reaches the next power of two.
        if (added == (1 << width_) && width_ < 12) {
            ++width_;
        } else if (added >= MaxCodes - 2) {
            // The string just started must go out before the table is dropped. The clear code
            // needs the old width, so it precedes Reset.
            Output(prefix_);
            Output(clear_);
            Reset();
            prefix_ = -1;
        }
    }

    void StartString(uint8_t pixel)
    {
        prefix_ = pixel;
        prefixHash_ = int64_t(pixel) * 301 + 903;
        prefixLength_ = 1;
    }

    void Output(int code)
    {
        bits_ |= uint32_t(code) << bitCount_;
        bitCount_ += width_;
        while (bitCount_ >= 8) {
            bytes_.push_back(uint8_t(bits_));
            bits_ >>= 8;
            bitCount_ -= 8;
        }
    }

    std::vector<uint8_t> Packed() const
    {
        std::vector<uint8_t> out{uint8_t(initialWidth_ - 1)};
        // 300 coded bytes become sub-blocks of 255 and 45, followed by the 0 terminator.
        for (size_t at = 0; at < bytes_.size(); at += 255) {
            const size_t length = std::min<size_t>(255, bytes_.size() - at);
            out.push_back(uint8_t(length));
            out.insert(out.end(), bytes_.begin() + long(at), bytes_.begin() + long(at + length));
        }
        out.push_back(0);
        return out;
    }

    // The constructor derives each of these from the one before, so their order here matters.
    const int initialWidth_, clear_, end_;
    int width_ = 0, next_ = 0;
    std::array<int, HashSlots> slots_{};
    std::vector<TEntry> pool_;
    int prefix_ = -1, prefixLength_ = 0;
    int64_t prefixHash_ = 0;
    uint32_t bits_ = 0;
    int bitCount_ = 0;
    std::vector<uint8_t> bytes_;
};

} // namespace

std::vector<uint8_t> KxEncodeLZW(const uint8_t* pixels, int width, int height, int bitCount,
                                 const std::function<void(int rowsDone)>& rowDone)
{
    TKxLZWEncoder encoder(bitCount);
    return encoder.Encode(pixels, width, height, rowDone);
}

} // namespace kxgif
