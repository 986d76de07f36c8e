// The "Data" property of a DIB image: Width and Height as 16-bit values,
// then the pixel memory as it lies; optionally wrapped by a compressor.
#include <algorithm>
#include <cstring>
#include <vector>

#include "imaging/dib/abstract_super_dib.h"
#include "imaging/dib/dib_compressor.h"
#include "imaging/dib/dib_errors.h"
#include "imaging/dib/dib_stream.h"

namespace {

constexpr char kCompressedTag[6] = {'D', 'I', 'B', 'C', 'M', 'P'};
constexpr size_t kCompressedHeaderSize = 26;

} // namespace

void TAbstractSuperDIB::WriteDIBData(TDIBStream& stream) const
{
    TDIBMemoryStream plain;
    plain.WriteUInt16(width_);
    plain.WriteUInt16(height_);
    if (bits_ != nullptr)
        plain.Write(bits_, std::min(ByteCount(), AvailableBytes()));
    const std::vector<uint8_t>& payload = plain.Bytes();
    if (DefaultDIBCompressor == nullptr || payload.size() > 0x7FFFFFFF) {
        stream.Write(payload.data(), payload.size());
        return;
    }
    std::vector<uint8_t> packed(payload.size());
    int packedLength = DefaultDIBCompressor->Compress(*this, payload.data(), packed.data(),
                                                      static_cast<int>(payload.size()));
    // A compressor may never claim more than the room it was given.
    if (packedLength <= 0 || static_cast<size_t>(packedLength) > payload.size()) {
        stream.Write(payload.data(), payload.size());
        return;
    }
    TDIBCompressorId id{};
    DefaultDIBCompressor->GetGUID(id);
    stream.Write(kCompressedTag, sizeof kCompressedTag);
    stream.Write(id.data(), id.size());
    stream.WriteUInt32(static_cast<uint32_t>(payload.size()));
    stream.Write(packed.data(), static_cast<size_t>(packedLength));
}

void TAbstractSuperDIB::ReadDIBData(TDIBStream& stream)
{
    if (stream.Remaining() >= kCompressedHeaderSize) {
        uint64_t start = stream.Position();
        char tag[6];
        stream.ReadBuffer(tag, sizeof tag);
        if (std::memcmp(tag, kCompressedTag, sizeof tag) == 0) {
            ReadCompressedData(stream);
            return;
        }
        stream.SetPosition(start);
    }
    ReadPlainData(stream);
}

void TAbstractSuperDIB::ReadPlainData(TDIBStream& stream)
{
    // Check the whole payload before anything changes: a damaged value
    // leaves the image as it was.
    if (stream.Remaining() < 4)
        throw EDIBError("The image data is damaged.");
    uint16_t width = 0, height = 0;
    stream.ReadUInt16(width);
    stream.ReadUInt16(height);
    const size_t pixelBytes = static_cast<size_t>(width) * height * 4;
    if (stream.Remaining() < pixelBytes)
        throw EDIBError("The image data is damaged.");
    SetSize(width, height);
    if (bits_ != nullptr) {
        size_t count =
            std::min<uint64_t>(std::min(ByteCount(), AvailableBytes()), stream.Remaining());
        stream.ReadBuffer(bits_, count);
    }
    NotifyChanged();
}

void TAbstractSuperDIB::ReadCompressedData(TDIBStream& stream)
{
    TDIBCompressorId id{};
    uint32_t plainLength = 0;
    stream.ReadBuffer(id.data(), id.size());
    stream.ReadUInt32(plainLength);
    TDIBCompressor* decompressor = FindDIBDecompressor(id);
    if (decompressor == nullptr)
        throw EDIBCompressError("Could not find a suitable decompressor.");
    // The largest plain payload an image can have: 4 + 65535 x 65535 x 4
    // bytes exceeds 32 bits, so any stated length is possible; a length
    // below the header is not.
    if (plainLength < 4 || plainLength > 0x7FFFFFFF || stream.Remaining() > 0x7FFFFFFF)
        throw EDIBError("The image data is damaged.");
    std::vector<uint8_t> packed(static_cast<size_t>(stream.Remaining()));
    stream.ReadBuffer(packed.data(), packed.size());
    std::vector<uint8_t> plain(plainLength);
    decompressor->Decompress(*this, id, packed.data(), plain.data(),
                             static_cast<int>(packed.size()), static_cast<int>(plainLength));
    TDIBMemoryStream plainStream(std::move(plain));
    ReadPlainData(plainStream);
}
