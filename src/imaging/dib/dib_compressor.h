#pragma once
// Compressor objects for the "Data" property of a DIB image. A compressed
// payload is "DIBCMP", the compressor's 16-byte identifier, the length of the
// plain payload and the compressed bytes. The program ships no compressor;
// the registry and the default exist so that one can be plugged in.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class TAbstractSuperDIB;

using TDIBCompressorId = std::array<uint8_t, 16>;

class TDIBCompressor {
public:
    virtual ~TDIBCompressor() = default;
    virtual void GetGUID(TDIBCompressorId& id) const = 0;
    virtual bool CanDecompress(const TDIBCompressorId& id) const = 0;
    // Compresses srcLen bytes into dest (room for srcLen bytes); returns the
    // compressed length, 0 when the data did not get smaller.
    virtual int Compress(const TAbstractSuperDIB& image, const uint8_t* src, uint8_t* dest,
                         int srcLen) = 0;
    // Expands srcLen bytes into exactly destLen bytes.
    virtual void Decompress(const TAbstractSuperDIB& image, const TDIBCompressorId& id,
                            const uint8_t* src, uint8_t* dest, int srcLen, int destLen) = 0;
};

// Every registered compressor, owned by the list, in registration order.
std::vector<std::unique_ptr<TDIBCompressor>>& DIBCompressors();
void RegisterDIBCompressor(std::unique_ptr<TDIBCompressor> compressor);

// Used for writing when set; not owned. Nil in the program.
extern TDIBCompressor* DefaultDIBCompressor;

// The last registered compressor that can expand data of this identifier.
TDIBCompressor* FindDIBDecompressor(const TDIBCompressorId& id);
