/*
 * Inflates whole zlib streams from memory into a vector under a size limit, and maps a numeric
 * compression mode to a level, a read size and header bytes. InflateWholeBuffer puts the allocator
 * into its stream record, opens the stream through DCheck, then grows one block as the data needs.
 * TryInflateWholeBuffer wraps it and turns exceptions into false. The functions share no state
 * between calls.
 */
#include "zip/zv_zlib.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace zv {

namespace {

voidpf ZlibAlloc(voidpf, uInt items, uInt size)
{
    // calloc gives null when memory runs out or items times size overflows; inflateInit then
    // returns a negative code, which DCheck raises.
    return std::calloc(items, size);
}
void ZlibFree(voidpf, voidpf block)
{
    std::free(block);
}

size_t RoundUp256(size_t n)
{
    // 0 stays 0, 1 and 256 give 256, 257 gives 512.
    return (n + 255) / 256 * 256;
}

} // namespace

void ZlibFillMem(void* target, int value, size_t count)
{
    std::memset(target, value, count);
}
void ZlibMoveMem(void* target, const void* source, size_t count)
{
    std::memmove(target, source, count);
}

void ZlibInstallAllocator(z_stream& stream)
{
    // Has to happen before inflateInit, which fills empty callbacks with zlib's own allocator.
    if (!stream.zalloc)
        stream.zalloc = ZlibAlloc;
    if (!stream.zfree)
        stream.zfree = ZlibFree;
}

int CCheck(int result)
{
    if (result < 0)
        throw ECompressionError();
    return result;
}

int DCheck(int result)
{
    if (result < 0)
        throw EDecompressionError();
    return result;
}

bool InflateWholeBuffer(const uint8_t* input, size_t inputSize, size_t expectedSize, size_t maxSize,
                        std::vector<uint8_t>& output)
{
    output.clear();
    size_t step = RoundUp256(inputSize);
    if (step == 0)
        step = 256;
    // The first block is bounded by the input (a deflate stream rarely
    // expands beyond a few times its size), so a false expected size cannot
    // reserve memory that the stream never fills; the block grows as needed.
    size_t capacity = std::min(
        {expectedSize ? expectedSize : step, maxSize, std::max<size_t>(step * 8, 64 * 1024)});
    z_stream stream{};
    ZlibInstallAllocator(stream);
    stream.next_in = const_cast<Bytef*>(input);
    stream.avail_in = static_cast<uInt>(inputSize);
    DCheck(inflateInit(&stream));
    // With 1000 input bytes, no expected size and a large limit, step is 1024 and the block 1025
    // bytes; once full it grows to 2050.
    std::vector<uint8_t> block(capacity + 1); // one spare byte detects output beyond the limit
    for (;;) {
        // A resize can move the block, so the write position is worked out again from total_out on
        // each pass.
        stream.next_out = block.data() + stream.total_out;
        stream.avail_out = static_cast<uInt>(block.size() - stream.total_out);
        int result = inflate(&stream, Z_NO_FLUSH);
        if (result == Z_STREAM_END) {
            size_t produced = stream.total_out;
            inflateEnd(&stream);
            // The stream may end exactly in the spare byte, so the limit is checked here as well.
            if (produced > maxSize)
                return false;
            block.resize(produced);
            output.swap(block);
            return true;
        }
        bool stalled = result == Z_BUF_ERROR && stream.avail_in == 0;
        // Z_BUF_ERROR with a full block just means more room is needed, so it goes on to the
        // resize below.
        if (result < 0 && !(result == Z_BUF_ERROR && stream.avail_out == 0)) {
            inflateEnd(&stream);
            return false;
        }
        if (stalled || stream.total_out > maxSize) {
            inflateEnd(&stream);
            return false;
        }
        if (stream.avail_out == 0)
            block.resize(std::min(block.size() + std::max(step, block.size()), maxSize + 1));
        else if (stream.avail_in == 0) { // input used up without the end of the stream
            inflateEnd(&stream);
            return false;
        }
    }
}

bool TryInflateWholeBuffer(const uint8_t* input, size_t inputSize, size_t expectedSize,
                           size_t maxSize, bool cannotDecode, std::vector<uint8_t>& output)
{
    output.clear();
    if (inputSize == 0 || cannotDecode)
        return false;
    try {
        return InflateWholeBuffer(input, inputSize, expectedSize, maxSize, output) &&
               !output.empty();
    } catch (...) {
        return false;
    }
}

TZVCompressionLevel CompressionModeToLevel(uint8_t mode)
{
    // Going to a level and back loses the exact mode: 4 becomes clNormal, which maps back to 6.
    if (mode == 0)
        return TZVCompressionLevel::clNone;
    if (mode <= 3)
        return TZVCompressionLevel::clFastest;
    if (mode <= 6)
        return TZVCompressionLevel::clNormal;
    return TZVCompressionLevel::clMax;
}

uint8_t CompressionLevelToMode(TZVCompressionLevel level)
{
    switch (level) {
    case TZVCompressionLevel::clNone:
        return 0;
    case TZVCompressionLevel::clFastest:
        return 1;
    case TZVCompressionLevel::clNormal:
        return 6;
    case TZVCompressionLevel::clMax:
        return 9;
    }
    return 1;
}

size_t CompressionReadBlock(uint8_t mode)
{
    // Modes 0, 4 to 6 and those above 9 share the 1 MiB default.
    if (mode >= 1 && mode <= 3)
        return 512 * 1024;
    if (mode >= 7 && mode <= 9)
        return 1536 * 1024;
    return 1024 * 1024;
}

void ZlibHeaderBytes(uint8_t mode, uint8_t header[2])
{
    header[0] = 0x78;
    // Read as one big-endian number, each pair is a multiple of 31, as the zlib format demands:
    // 0x789C is 30876, or 31 x 996.
    if (mode == 1 || mode == 2)
        header[1] = 0x01;
    else if (mode == 3 || mode == 4)
        header[1] = 0x5E;
    else if (mode == 5 || mode == 6)
        header[1] = 0x9C;
    else
        header[1] = 0xDA;
}

} // namespace zv
