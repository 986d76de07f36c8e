#pragma once
// The component's binding to zlib: allocation callbacks, result checks that
// raise the component's zlib exceptions, whole-buffer inflation, and the
// tables that relate compression modes, levels and block sizes.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include <zlib.h>

namespace zv {

class EZlibError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
class ECompressionError : public EZlibError {
public:
    ECompressionError() : EZlibError("error") {}
};
class EDecompressionError : public EZlibError {
public:
    EDecompressionError() : EZlibError("error") {}
};

void ZlibFillMem(void* target, int value, size_t count);
void ZlibMoveMem(void* target, const void* source, size_t count);

// Installs the component's zero-filling allocator in a stream record that
// leaves the callbacks empty.
void ZlibInstallAllocator(z_stream& stream);

// Raise on a negative zlib result, pass the others through.
int CCheck(int result);
int DCheck(int result);

// Inflates a whole zlib-wrapped stream. The output starts at `expectedSize`
// (or the input size rounded up to 256 when 0) and grows as needed, but
// never beyond `maxSize`: a stream that would produce more is a failure, so a
// damaged block cannot take all memory. Returns false (and an empty output)
// on any failure.
bool InflateWholeBuffer(const uint8_t* input, size_t inputSize, size_t expectedSize, size_t maxSize,
                        std::vector<uint8_t>& output);

// false for an empty input or when `cannotDecode` is set; otherwise whether
// inflation produced at least one byte. Never throws.
bool TryInflateWholeBuffer(const uint8_t* input, size_t inputSize, size_t expectedSize,
                           size_t maxSize, bool cannotDecode, std::vector<uint8_t>& output);

enum class TZVCompressionLevel : uint8_t { clNone, clFastest, clNormal, clMax };

TZVCompressionLevel CompressionModeToLevel(uint8_t mode);
uint8_t CompressionLevelToMode(TZVCompressionLevel level);

// Bytes read from a source per compressed block for a compression mode.
size_t CompressionReadBlock(uint8_t mode);

// The two zlib header bytes that a stream compressed at `mode` starts with.
void ZlibHeaderBytes(uint8_t mode, uint8_t header[2]);

} // namespace zv
