// The variable-width LZW decoder of GIF image data.
//
// Pixels are decoded in stream order into one run of memory. A string-table
// entry is always the previous string plus the first pixel of the next one,
// and the output already holds exactly that right where the previous string
// was written; so every entry only records where its string lies and how
// long it is, and a code becomes one copy of earlier output.
//
// Damaged streams can define entries through codes that are not yet in the
// table (a first code after a clear above the clear code, or a code beyond
// the next free one). Such an entry's string depends on what those codes are
// given later, so from there up to the next clear code the decoder follows
// the prefix chains at the time of use, one pixel at a time.

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "imaging/gif/gif_image.h"
#include "imaging/gif/gif_sub_image.h"

namespace vxgif {

namespace {

constexpr int MaxCode = 4096;
constexpr int StackSize = 8192;
// Codes have at most 12 bits, so the clear code 2^m and the two codes after
// it fit the table up to a minimum code size of 11. Every size up to that
// decodes: valid data from an encoder that wrote a size above 8 only spends
// wider codes on its pixels, whose values stay below 256, and a pixel of a
// literal code above 255 keeps the code's low 8 bits.
constexpr int MaxCodeSize = 11;
// Strings are copied in blocks of this many bytes when the output has room.
constexpr int CopyBlock = 16;

// Copies count bytes in whole blocks, so up to CopyBlock - 1 bytes after
// them are written too: they are overwritten by the next strings or refilled
// at the end. The source starts before the target; where they overlap only
// bytes past the count are affected.
void CopyBlocks(uint8_t* target, const uint8_t* source, int count)
{
    for (int i = 0; i < count; i += CopyBlock) {
        uint8_t block[CopyBlock];
        std::memcpy(block, source + i, CopyBlock);
        std::memcpy(target + i, block, CopyBlock);
    }
}

struct LzwDecoder {
    TStream& stream;
    TGIFSubImage& frame;
    // Bytes 0 and 1 carry the last two bytes of the previous sub-block;
    // two spare bytes keep reads past a short last block inside the buffer.
    uint8_t buffer[260] = {};
    int bitPosition = 0;
    int lastBit = 0;
    int validBytes = 2;
    bool noMoreBlocks = false;
    bool terminatorSeen = false;
    bool endSeen = false;
    // The stream ended before the block terminator.
    bool streamCut = false;
    // Each kind of damage is reported once per frame.
    bool underrunReported = false;
    bool codePastTableReported = false;
    int codeSize = 0;
    int width = 0;
    int clearCode = 0;
    int endCode = 0;
    int threshold = 0;
    int nextFree = 0;
    int firstPixel = 0;
    int previousCode = 0;

    // The output in stream order and how much of it is decoded.
    uint8_t* out = nullptr;
    size_t total = 0;
    size_t position = 0;
    // Where the last string starts and how long it is.
    size_t previousStart = 0;
    int previousLength = 0;
    // Pixels of the last string did not fit into the output.
    bool pending = false;

    // Entries from clearCode + 2 up to nextFree are defined; the others read
    // as prefix 0 and suffix 0 (roots as themselves) without being cleared.
    uint16_t prefix[MaxCode];
    uint16_t suffix[MaxCode];
    uint32_t start[MaxCode];
    uint16_t length[MaxCode];
    bool followChains = false;
    uint8_t stack[StackSize];

    LzwDecoder(TStream& s, TGIFSubImage& f, int m, uint8_t* output, size_t count)
        : stream(s), frame(f), codeSize(m), width(m + 1), clearCode(1 << m), endCode((1 << m) + 1),
          threshold(2 << m), nextFree((1 << m) + 2), out(output), total(count)
    {
    }

    void ReportCut()
    {
        if (!streamCut)
            frame.ReportWarning(1, gifmsg::PrematureEnd);
        streamCut = true;
    }

    void ReportCodePastTable(const std::string& detail)
    {
        if (!codePastTableReported)
            frame.ReportWarning(1, std::string(gifmsg::CodePastTable) + ": " + detail);
        codePastTableReported = true;
    }

    bool Refill()
    {
        if (noMoreBlocks) {
            // A stream cut short was reported when it ended.
            if (bitPosition >= lastBit && !streamCut && !underrunReported) {
                frame.ReportWarning(1, gifmsg::BitBufferUnderrun);
                underrunReported = true;
            }
            return false;
        }
        buffer[0] = buffer[validBytes - 2];
        buffer[1] = buffer[validBytes - 1];
        uint8_t count = 0;
        if (!TryReadByte(stream, count)) {
            // The file ends where a sub-block should start: the codes whose
            // bits are buffered are still decoded.
            ReportCut();
            noMoreBlocks = true;
        } else if (count == 0) {
            noMoreBlocks = true;
            terminatorSeen = true;
        } else {
            int64_t remaining = stream.Size() - stream.Position();
            if (remaining < count) {
                ReportCut();
                count = uint8_t(remaining < 0 ? 0 : remaining);
            }
            if (count > 0)
                ReadExact(stream, buffer + 2, count);
        }
        validBytes = count + 2;
        bitPosition = bitPosition - lastBit + 16;
        lastBit = (count + 2) * 8;
        return true;
    }

    // Next code of w bits, or -1 when no more data can be had.
    int ReadCode(int w)
    {
        int end = bitPosition + w;
        if (end >= lastBit) {
            if (!Refill())
                return -1;
            end = bitPosition + w;
            // Sub-blocks shorter than a code: the code goes on in the next
            // one (the two carried bytes hold every bit still unread).
            while (end > lastBit && !noMoreBlocks && !streamCut) {
                if (!Refill())
                    return -1;
                end = bitPosition + w;
            }
            // The rest of a code cut off with the file is not there.
            if (end > lastBit && streamCut)
                return -1;
        }
        int first = bitPosition >> 3;
        uint32_t value =
            buffer[first] | uint32_t(buffer[first + 1]) << 8 | uint32_t(buffer[first + 2]) << 16;
        int code = int(value >> (bitPosition & 7)) & ((1 << w) - 1);
        bitPosition = end;
        return code;
    }

    int PrefixOf(int code) const
    {
        return code >= clearCode + 2 && code < nextFree ? prefix[code] : 0;
    }

    int SuffixOf(int code) const
    {
        if (code < clearCode)
            return code;
        return code >= clearCode + 2 && code < nextFree ? suffix[code] : 0;
    }

    void AddEntry()
    {
        prefix[nextFree] = uint16_t(previousCode);
        suffix[nextFree] = uint16_t(firstPixel);
        ++nextFree;
        if (nextFree >= threshold && threshold < MaxCode) {
            threshold *= 2;
            ++width;
        }
    }

    void EmitByte(int value)
    {
        if (position < total)
            out[position++] = uint8_t(value);
        else
            pending = true;
    }

    // Appends count pixels of earlier output starting at from; the source
    // always ends at or before the current position.
    void EmitCopy(size_t from, int count)
    {
        uint8_t* target = out + position;
        const uint8_t* source = out + from;
        size_t room = total - position;
        if (size_t(count) + CopyBlock <= room) {
            CopyBlocks(target, source, count);
        } else {
            if (size_t(count) > room) {
                count = int(room);
                pending = true;
            }
            for (int i = 0; i < count; ++i)
                target[i] = source[i];
        }
        position += size_t(count);
    }

    // A code whose string is in the table (or the code one past it).
    void CopyString(int code)
    {
        size_t begin = position;
        int count;
        if (code < clearCode) {
            firstPixel = code;
            count = 1;
            EmitByte(code);
        } else if (code < nextFree) {
            firstPixel = out[start[code]];
            count = length[code];
            EmitCopy(start[code], count);
        } else {
            // The previous string plus its own first pixel.
            count = previousLength + 1;
            EmitCopy(previousStart, previousLength);
            EmitByte(firstPixel);
        }
        if (nextFree < MaxCode) {
            start[nextFree] = uint32_t(previousStart);
            length[nextFree] = uint16_t(previousLength + 1);
            AddEntry();
        }
        previousCode = code;
        previousStart = begin;
        previousLength = count;
    }

    // A code of a table with entries defined through undefined codes: the
    // string is gathered backwards through the prefix chain.
    void FollowChain(int code)
    {
        int incoming = code;
        int top = 0;
        auto push = [&](int value) {
            // Only a chain of entries forming a cycle can grow a string
            // beyond the stack.
            if (top >= StackSize)
                RaiseGIFError(gifmsg::CircularTable);
            stack[top++] = uint8_t(value);
        };
        if (code >= nextFree) {
            push(firstPixel);
            code = previousCode;
        }
        while (code >= clearCode) {
            push(SuffixOf(code));
            if (PrefixOf(code) == code)
                RaiseGIFError(gifmsg::CircularTable);
            code = PrefixOf(code);
        }
        firstPixel = SuffixOf(code);
        push(firstPixel);
        if (nextFree < MaxCode)
            AddEntry();
        previousCode = incoming;
        while (top > 0)
            EmitByte(stack[--top]);
    }

    // After a clear code (or at the start): a fresh table and the first
    // code, which is a pixel whatever its value while the frame has room;
    // false when the data or the image ended.
    bool Restart()
    {
        width = codeSize + 1;
        threshold = 2 * clearCode;
        nextFree = clearCode + 2;
        int code;
        do {
            code = ReadCode(width);
            if (code < 0)
                return false;
        } while (code == clearCode);
        // Once the frame is full, a clear code may come before the end code;
        // before that, the end code here is taken as a pixel. Codes above it
        // name strings the table does not hold yet.
        if (code == endCode && position >= total)
            return EndOfData();
        if (code > endCode && total > 0)
            ReportCodePastTable("code " + std::to_string(code) +
                                " before any string was added to the table");
        firstPixel = code;
        previousCode = code;
        followChains = code >= clearCode;
        previousStart = position;
        previousLength = 1;
        EmitByte(code);
        return true;
    }

    // The end code: what is left of the sub-blocks up to the terminator is
    // skipped. Always false.
    bool EndOfData()
    {
        endSeen = true;
        if (!terminatorSeen)
            SkipSubBlocks(stream);
        // Nothing of this frame follows the terminator.
        terminatorSeen = true;
        noMoreBlocks = true;
        return false;
    }

    // Decodes one code; false when the data or the image ended.
    bool Step()
    {
        int code = ReadCode(width);
        if (code < 0)
            return false;
        if (code == clearCode)
            return Restart();
        if (code == endCode)
            return EndOfData();
        if (code > nextFree) {
            ReportCodePastTable("code " + std::to_string(code) + " while the next free code is " +
                                std::to_string(nextFree));
            followChains = true;
        }
        if (followChains)
            FollowChain(code);
        else
            CopyString(code);
        return true;
    }

    // Decodes codes of a well-formed table with its state in registers, up
    // to the first code it leaves to Step: one that needs a new sub-block,
    // is a clear or end code, lies beyond the table or does not fit into
    // the output with room to spare. That code is not consumed.
    void CopyCodes()
    {
        int bits = bitPosition, w = width, free = nextFree, limit = threshold;
        size_t at = position, lastStart = previousStart;
        int lastLength = previousLength, lastCode = previousCode, first = firstPixel;
        while (bits + w < lastBit) {
            int byte = bits >> 3;
            uint32_t value =
                buffer[byte] | uint32_t(buffer[byte + 1]) << 8 | uint32_t(buffer[byte + 2]) << 16;
            int code = int(value >> (bits & 7)) & ((1 << w) - 1);
            int next = bits + w;
            size_t from = 0;
            int count;
            if (code < clearCode) {
                count = 1;
            } else if (code > endCode && code < free) {
                from = start[code];
                count = length[code];
            } else if (code == free) {
                from = lastStart;
                count = lastLength + 1;
            } else {
                break;
            }
            if (size_t(count) + CopyBlock > total - at)
                break;
            uint8_t* target = out + at;
            if (code < clearCode) {
                first = code;
                *target = uint8_t(code);
            } else {
                const uint8_t* source = out + from;
                first = *source;
                CopyBlocks(target, source, count);
                // The string plus its own first pixel.
                if (code == free)
                    target[count - 1] = uint8_t(first);
            }
            if (free < MaxCode) {
                start[free] = uint32_t(lastStart);
                length[free] = uint16_t(lastLength + 1);
                prefix[free] = uint16_t(lastCode);
                suffix[free] = uint16_t(first);
                ++free;
                if (free >= limit && limit < MaxCode) {
                    limit *= 2;
                    ++w;
                }
            }
            bits = next;
            lastCode = code;
            lastStart = at;
            lastLength = count;
            at += size_t(count);
        }
        bitPosition = bits;
        width = w;
        nextFree = free;
        threshold = limit;
        position = at;
        previousStart = lastStart;
        previousLength = lastLength;
        previousCode = lastCode;
        firstPixel = first;
    }

    void Run()
    {
        if (total > 0 && Restart())
            while (position < total) {
                if (!followChains)
                    CopyCodes();
                if (!Step())
                    break;
            }
        // The end code normally follows the last pixel: reading it skips
        // what is left of the sub-blocks up to the terminator. Pixels of a
        // string that did not fit stand in for that read.
        if (total == 0)
            Restart();
        else if (!endSeen && !pending)
            Step();
    }
};

// Rows of an interlaced frame in the order the stream holds them.
std::vector<int> InterlacedRows(int height)
{
    std::vector<int> rows;
    rows.reserve(size_t(height));
    int row = 0, step = 8, pass = 0;
    for (int i = 0; i < height; ++i) {
        rows.push_back(row);
        row += step;
        while (row >= height) {
            if (pass > 0)
                step /= 2;
            ++pass;
            row = step / 2;
            if (step == 0)
                break;
        }
    }
    return rows;
}

// Decoded pixels of an index past the frame's colour table. A frame without
// a table is drawn with default colours, and a table of 256 holds every index.
void ReportColorsPastTable(TGIFSubImage& frame, const uint8_t* pixels, size_t count)
{
    const int colors = frame.ActiveColorMap().Count();
    if (colors == 0 || colors >= 256)
        return;
    uint8_t highest = 0;
    for (size_t i = 0; i < count; ++i)
        highest = std::max(highest, pixels[i]);
    if (highest >= colors)
        frame.ReportWarning(1, std::string(gifmsg::InvalidColorIndex) + ": pixels of index " +
                                   std::to_string(highest) + " in a table of " +
                                   std::to_string(colors) + " colors");
}

// The rest of a frame whose data ends early keeps the fill.
void ReportMissingPixels(TGIFSubImage& frame, size_t decoded, size_t total)
{
    if (decoded < total)
        frame.ReportWarning(1, std::string(gifmsg::TooFewPixels) + ": " + std::to_string(decoded) +
                                   " of " + std::to_string(total));
}

// Pixels past the frame's last are dropped.
void ReportExtraPixels(TGIFSubImage& frame, bool extra, size_t total)
{
    if (extra && total > 0)
        frame.ReportWarning(1, std::string(gifmsg::TooManyPixels) +
                                   ": the codes go on past the frame's " + std::to_string(total));
}

} // namespace

void DecodeFrameLzw(TGIFSubImage& frame, TStream& stream)
{
    int width = frame.Width(), height = frame.Height();
    uint8_t fill = 0;
    if (frame.Transparent() && frame.GraphicControlExtension())
        fill = frame.GraphicControlExtension()->TransparentColorIndex();
    std::vector<uint8_t>& data = frame.Data();
    size_t total = width > 0 && height > 0 ? size_t(width) * size_t(height) : 0;
    data.assign(size_t(width) * height, fill);

    uint8_t codeSize = 0;
    if (!TryReadByte(stream, codeSize)) {
        frame.ReportWarning(1, gifmsg::PrematureEnd);
        ReportMissingPixels(frame, 0, total);
        return;
    }
    if (codeSize > MaxCodeSize)
        RaiseGIFError(std::string(gifmsg::InvalidCodeSize) + " " + std::to_string(codeSize) +
                      ": codes have at most 12 bits, so the size is at most " +
                      std::to_string(MaxCodeSize));
    // Interlaced rows are decoded in stream order first, then put in place.
    std::unique_ptr<uint8_t[]> streamOrder;
    if (frame.Interlaced() && total > 0)
        streamOrder.reset(new uint8_t[total]);
    uint8_t* out = streamOrder ? streamOrder.get() : data.data();
    auto decoder = std::make_unique<LzwDecoder>(stream, frame, codeSize, out, total);
    decoder->Run();
    size_t decoded = decoder->position;
    ReportColorsPastTable(frame, out, decoded);
    ReportMissingPixels(frame, decoded, total);
    ReportExtraPixels(frame, decoder->pending, total);
    if (!streamOrder) {
        // Block copies may have written past the last decoded pixel.
        std::fill(data.begin() + long(decoded), data.end(), fill);
    } else {
        std::vector<int> rows = InterlacedRows(height);
        for (size_t i = 0; i * size_t(width) < decoded; ++i)
            std::memcpy(data.data() + size_t(rows[i]) * size_t(width), out + i * size_t(width),
                        std::min(size_t(width), decoded - i * size_t(width)));
    }
    // Extra codes after the last pixel: the block structure still says
    // where the image data ends.
    if (!decoder->terminatorSeen)
        SkipSubBlocks(stream);
}

} // namespace vxgif
