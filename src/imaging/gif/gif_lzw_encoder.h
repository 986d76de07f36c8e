#pragma once
// The two encoders of GIF image data (LZW with a hash table, and a run-length
// encoder whose output is still a valid LZW code stream), the hash table and
// the writer that packs codes into data sub-blocks.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "imaging/gif/gif_stream.h"

namespace vxgif {

using TEncoderWarning = std::function<void(uint8_t severity, const std::string& text)>;

// A stream that refuses every operation; the writer overrides Write.
class TGIFStream : public TStream {
public:
    int64_t Read(void* buffer, int64_t count) override;
    int64_t Write(const void* buffer, int64_t count) override;
    int64_t Seek(int64_t offset, TSeekOrigin origin) override;
    TEncoderWarning Warning;
};

// Packs bytes into sub-blocks of up to 255 data bytes.
class TGIFWriter : public TGIFStream {
public:
    explicit TGIFWriter(TStream& target) : target_(target) {}
    ~TGIFWriter() override;
    int64_t Write(const void* buffer, int64_t count) override;
    void FlushBlock();
    void WriteByte(uint8_t value) { Write(&value, 1); }

private:
    TStream& target_;
    uint8_t buffer_[256] = {};
    int used_ = 1;
    bool dirty_ = false;
};

class THashTable {
public:
    static constexpr int Size = 8009;
    THashTable() { ClearTable(); }
    void ClearTable();
    void Insert(uint32_t key, int code);
    int FindCode(uint32_t key) const;

private:
    static int Slot(uint32_t key) { return int(((key >> 4) ^ key) % Size); }
    static int NextSlot(int h)
    {
        h = h > 0 ? h - (Size - h) : h - 1;
        return h < 0 ? h + Size : h;
    }
    uint32_t slots_[Size];
};

class TGIFEncoder {
public:
    virtual ~TGIFEncoder() = default;
    void EncodeImage(TStream& stream, int bitsPerPixel, int colorCount, const uint8_t* data,
                     bool interlaced, int height, int width);
    TEncoderWarning Warning;

protected:
    virtual void OutputCode(int code);
    virtual void EmitClear();
    virtual void CompressPixels() = 0;
    void CommonOutput(int code);
    // Moves to the next pixel; false when the image is done.
    bool AdvancePixel();
    int TakePixel();

    TGIFWriter* writer_ = nullptr;
    int bitsPerPixel_ = 0, initialWidth_ = 0, width_ = 0, largestCode_ = 0;
    int clearCode_ = 0, endCode_ = 0, baseCode_ = 0;
    uint32_t bucket_ = 0;
    int bucketBits_ = 0;
    const uint8_t* pixel_ = nullptr;
    const uint8_t* data_ = nullptr;
    int imageWidth_ = 0, imageHeight_ = 0;
    bool interlaced_ = false;
    int64_t remaining_ = 0;
    int row_ = 0, pass_ = 0;
    int colorCount_ = 0;
    bool clearFlag_ = false;
};

class TLZWEncoder : public TGIFEncoder {
protected:
    void OutputCode(int code) override;
    void EmitClear() override;
    void CompressPixels() override;

private:
    std::unique_ptr<THashTable> table_;
    int prefix_ = 0;
    int nextFree_ = 0;
};

class TRLEEncoder : public TGIFEncoder {
protected:
    void EmitClear() override;
    void CompressPixels() override;

private:
    void EmitLiteral(int code);
    void LiftClearLimit() { outClear_ = maxCodes_; }
    void RestoreClearLimit();
    void EmitRunAfterClear(int count);
    void EmitRunClearOrRepeat(int count);
    void EmitRunFromTable(int count);
    void EmitRun(int count);

    int outBump_ = 0, outBumpInit_ = 0, outClear_ = 0, outClearInit_ = 0;
    int codeCount_ = 0, runTableMax_ = 0, runTablePixel_ = -1, maxCodes_ = 0;
    int prefix_ = -1;
};

// Number of codes a run of count pixels costs with a run table that can
// reach n codes.
int RunCost(int count, int n);
int IntSqrt(int x);

} // namespace vxgif
