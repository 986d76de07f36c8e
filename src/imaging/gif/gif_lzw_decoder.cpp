// The variable-width LZW decoder of GIF image data. Its whole state lives in
// one object on the decoding call's stack; strings are expanded onto a stack
// that is popped one pixel at a time.

#include <algorithm>
#include <cstring>

#include "imaging/gif/gif_image.h"
#include "imaging/gif/gif_sub_image.h"

namespace vxgif {

namespace {

constexpr int MaxCode = 4096;
constexpr int StackSize = 8192;
constexpr int MaskTable[16] = {0x0000, 0x0001, 0x0003, 0x0007, 0x000F, 0x001F, 0x003F, 0x007F,
                               0x00FF, 0x01FF, 0x03FF, 0x07FF, 0x0FFF, 0x1FFF, 0x3FFF, 0x7FFF};

struct LzwDecoder {
    TStream& stream;
    TGIFSubImage& frame;
    // Bytes 0 and 1 carry the last two bytes of the previous sub-block;
    // two spare bytes keep reads past a short last block inside the buffer.
    uint8_t buffer[260] = {};
    int bitPosition = 0;
    int lastBit = 0;
    int validBytes = 2;
    bool firstCode = true;
    bool noMoreBlocks = false;
    bool terminatorSeen = false;
    bool endSeen = false;
    int codeSize = 0;
    int width = 0;
    int clearCode = 0;
    int endCode = 0;
    int threshold = 0;
    int nextFree = 0;
    // Entries at and above this were never written since the tables were
    // made, so they are still 0 and need no clearing.
    int highWater = 0;
    int firstPixel = 0;
    int previousCode = 0;
    int stackTop = 0;
    int prefix[MaxCode] = {};
    int suffix[MaxCode] = {};
    int stack[StackSize];

    LzwDecoder(TStream& s, TGIFSubImage& f) : stream(s), frame(f) {}

    void Init(int m)
    {
        codeSize = m;
        width = m + 1;
        clearCode = 1 << m;
        endCode = clearCode + 1;
        threshold = 2 * clearCode;
        nextFree = clearCode + 2;
    }

    bool Refill()
    {
        if (noMoreBlocks) {
            if (bitPosition >= lastBit)
                frame.ReportWarning(1, gifmsg::BitBufferUnderrun);
            return false;
        }
        buffer[0] = buffer[validBytes - 2];
        buffer[1] = buffer[validBytes - 1];
        uint8_t count = 0;
        if (!TryReadByte(stream, count))
            return false;
        if (count == 0) {
            noMoreBlocks = true;
            terminatorSeen = true;
        } else {
            int64_t remaining = stream.Size() - stream.Position();
            if (remaining < count) {
                frame.ReportWarning(1, gifmsg::PrematureEnd);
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

    int ReadCode(int w)
    {
        if (firstCode) {
            firstCode = false;
            return clearCode;
        }
        int end = bitPosition + w;
        if (end >= lastBit) {
            if (!Refill())
                return -1;
            end = bitPosition + w;
        }
        int first = bitPosition >> 3;
        int last = end >> 3;
        int value;
        if (first == last)
            value = buffer[first];
        else if (last == first + 1)
            value = buffer[first] | buffer[first + 1] << 8;
        else
            value = buffer[first] | buffer[first + 1] << 8 | buffer[first + 2] << 16;
        int code = (value >> (bitPosition & 7)) & MaskTable[w];
        bitPosition += w;
        return code;
    }

    void Push(int value)
    {
        // Only damaged data (a chain of table entries forming a cycle) can
        // grow a string beyond the stack.
        if (stackTop >= StackSize)
            RaiseGIFError(gifmsg::CircularTable);
        stack[stackTop++] = value;
    }

    int NextCode()
    {
        int code = ReadCode(width);
        if (code < 0)
            return code;
        if (code == clearCode) {
            for (int i = 0; i < clearCode; ++i) {
                prefix[i] = 0;
                suffix[i] = i;
            }
            if (clearCode < highWater) {
                std::memset(prefix + clearCode, 0, sizeof(int) * size_t(highWater - clearCode));
                std::memset(suffix + clearCode, 0, sizeof(int) * size_t(highWater - clearCode));
            }
            highWater = 0;
            width = codeSize + 1;
            threshold = 2 * clearCode;
            nextFree = clearCode + 2;
            stackTop = 0;
            do {
                code = ReadCode(width);
                if (code < 0)
                    return code;
            } while (code == clearCode);
            firstPixel = code;
            previousCode = code;
            return code;
        }
        if (code == endCode) {
            endSeen = true;
            if (!terminatorSeen)
                SkipSubBlocks(stream);
            // Nothing of this frame follows the terminator.
            terminatorSeen = true;
            noMoreBlocks = true;
            return -2;
        }
        int incoming = code;
        if (code >= nextFree) {
            Push(firstPixel);
            code = previousCode;
        }
        while (code >= clearCode) {
            Push(suffix[code]);
            if (prefix[code] == code)
                RaiseGIFError(gifmsg::CircularTable);
            code = prefix[code];
        }
        firstPixel = suffix[code];
        Push(firstPixel);
        if (nextFree < MaxCode) {
            prefix[nextFree] = previousCode;
            suffix[nextFree] = firstPixel;
            ++nextFree;
            highWater = std::max(highWater, nextFree);
            if (nextFree >= threshold && threshold < MaxCode) {
                threshold *= 2;
                ++width;
            }
        }
        previousCode = incoming;
        return stack[--stackTop];
    }

    int NextPixel()
    {
        if (stackTop > 0)
            return stack[--stackTop];
        return NextCode();
    }

    // Fills count pixels; false when the data ran out.
    bool FillRow(uint8_t* out, int count)
    {
        for (int x = 0; x < count; ++x) {
            int pixel = stackTop > 0 ? stack[--stackTop] : NextCode();
            if (pixel < 0)
                return false;
            out[x] = uint8_t(pixel);
        }
        return true;
    }
};

} // namespace

void DecodeFrameLzw(TGIFSubImage& frame, TStream& stream)
{
    int width = frame.Width(), height = frame.Height();
    uint8_t fill = 0;
    if (frame.Transparent() && frame.GraphicControlExtension())
        fill = frame.GraphicControlExtension()->TransparentColorIndex();
    std::vector<uint8_t>& data = frame.Data();
    data.assign(size_t(width) * height, fill);

    uint8_t codeSize = 0;
    if (!TryReadByte(stream, codeSize))
        return;
    if (codeSize > 11) {
        // Codes of more than 12 bits do not exist: the frame keeps its fill
        // and the stream moves on to the next block.
        frame.ReportWarning(1, gifmsg::InvalidCodeSize);
        SkipSubBlocks(stream);
        return;
    }
    auto decoder = std::make_unique<LzwDecoder>(stream, frame);
    decoder->Init(codeSize);
    if (width > 0 && height > 0) {
        if (!frame.Interlaced()) {
            for (int y = 0; y < height; ++y)
                if (!decoder->FillRow(data.data() + size_t(y) * width, width))
                    break;
        } else {
            int row = 0, step = 8, pass = 0;
            for (int i = 0; i < height; ++i) {
                if (!decoder->FillRow(data.data() + size_t(row) * width, width))
                    break;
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
        }
    }
    // The end code normally follows the last pixel: reading it skips what is
    // left of the sub-blocks up to the terminator.
    if (!decoder->endSeen)
        decoder->NextPixel();
    // Extra codes after the last pixel: the block structure still says
    // where the image data ends.
    if (!decoder->terminatorSeen)
        SkipSubBlocks(stream);
}

} // namespace vxgif
