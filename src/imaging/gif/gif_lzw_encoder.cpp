/*
 * Turns colour-indexed pixels into GIF image data: a code size byte, sub-blocks of variable-width
 * codes and a zero terminator. EncodeImage sets up the state and calls CompressPixels of the
 * encoder in use, which takes pixels through TakePixel and AdvancePixel and sends codes through
 * CommonOutput into a TGIFWriter. TLZWEncoder looks up repeated strings in a hash table;
 * TRLEEncoder codes only runs of one pixel, predicting which codes the decoder will give them.
 * Both must widen codes exactly when the decoder does, or all later codes are misread.
 */
#include "imaging/gif/gif_lzw_encoder.h"

#include <cstring>

#include "imaging/gif/gif_types.h"

namespace vxgif {

// The three defaults refuse the call, so a subclass has to override each operation it supports.
int64_t TGIFStream::Read(void*, int64_t)
{
    throw std::runtime_error(gifmsg::InvalidStreamOperation);
}
int64_t TGIFStream::Write(const void*, int64_t)
{
    throw std::runtime_error(gifmsg::InvalidStreamOperation);
}
int64_t TGIFStream::Seek(int64_t, TSeekOrigin)
{
    throw std::runtime_error(gifmsg::InvalidStreamOperation);
}

// ---------------------------------------------------------------- writer

TGIFWriter::~TGIFWriter()
{
    // When the data ended exactly on a full block nothing is left; flushing anyway would write a
    // length byte of 0, which readers take as the terminator.
    if (dirty_)
        FlushBlock();
}

int64_t TGIFWriter::Write(const void* buffer, int64_t count)
{
    dirty_ = true;
    const uint8_t* in = static_cast<const uint8_t*>(buffer);
    for (int64_t i = 0; i < count; ++i) {
        buffer_[used_++] = in[i];
        if (used_ == 256)
            FlushBlock();
    }
    return count;
}

void TGIFWriter::FlushBlock()
{
    // Slot 0 is reserved for the length and used_ counts it too: a full buffer of 256 gives length
    // 255, the most a sub-block can hold.
    buffer_[0] = uint8_t(used_ - 1);
    target_.Write(buffer_, used_);
    used_ = 1;
    dirty_ = false;
}

// ------------------------------------------------------------ hash table

void THashTable::ClearTable()
{
    std::memset(slots_, 0xFF, sizeof(slots_));
}

void THashTable::Insert(uint32_t key, int code)
{
    int h = Slot(key);
    // Probing stops only at an empty slot, so the table must never fill up. Duplicates are not
    // checked; the caller inserts only after FindCode returned -1.
    while ((slots_[h] & 0xFFFFF000u) != 0xFFFFF000u)
        h = NextSlot(h);
    // The upper 20 bits hold the key, the lower 12 the code: prefix 65 and pixel 66 give key
    // 0x4142, which with code 258 is stored as 0x04142102. All ones in the key part mark an empty
    // slot; no real key looks like that, because inserted codes end at 4094.
    slots_[h] = (key << 12) | (uint32_t(code) & 0xFFF);
}

int THashTable::FindCode(uint32_t key) const
{
    int h = Slot(key);
    uint32_t wanted = key << 12;
    while ((slots_[h] & 0xFFFFF000u) != 0xFFFFF000u) {
        if ((slots_[h] & 0xFFFFF000u) == wanted)
            return int(slots_[h] & 0xFFF);
        h = NextSlot(h);
    }
    return -1;
}

// ---------------------------------------------------------- base encoder

void TGIFEncoder::EncodeImage(TStream& stream, int bitsPerPixel, int colorCount,
                              const uint8_t* data, bool interlaced, int height, int width)
{
    colorCount_ = colorCount;
    data_ = data;
    pixel_ = data;
    interlaced_ = interlaced;
    imageHeight_ = height;
    imageWidth_ = width;
    // The format has no code size below 2, so two-colour images use 2 as well: codes start 3 bits
    // wide, with clear 4, end 5 and first free code 6.
    bitsPerPixel_ = std::max(bitsPerPixel, 2);
    initialWidth_ = bitsPerPixel_ + 1;
    vxgif::WriteByte(stream, uint8_t(bitsPerPixel_));
    width_ = initialWidth_;
    largestCode_ = (1 << width_) - 1;
    clearCode_ = 1 << (initialWidth_ - 1);
    endCode_ = clearCode_ + 1;
    baseCode_ = clearCode_ + 2;
    bucket_ = 0;
    bucketBits_ = 0;
    remaining_ = interlaced ? width : int64_t(width) * height;
    row_ = 0;
    pass_ = 0;
    {
        // The inner scope makes the destructor flush the last partial block before the terminator
        // is written below.
        TGIFWriter writer(stream);
        writer.Warning = Warning;
        writer_ = &writer;
        try {
            if (data && height > 0 && width > 0)
                CompressPixels();
            OutputCode(endCode_);
        } catch (...) {
            // The writer is a local object, so the pointer must not outlive this scope on either
            // path.
            writer_ = nullptr;
            throw;
        }
        writer_ = nullptr;
    }
    vxgif::WriteByte(stream, 0);
}

// Packs codes lowest bit first. At most 7 bits wait between calls, so a 12-bit code always fits.
// At width 9, code 256 writes 0x00 and leaves one set bit; code 65 then gives 65 * 2 + 1, so 0x83
// goes out and 2 bits wait.
void TGIFEncoder::CommonOutput(int code)
{
    if (bucketBits_ == 0)
        bucket_ = uint32_t(code);
    else
        bucket_ = (uint32_t(code) << bucketBits_) | (bucket_ & ((1u << bucketBits_) - 1));
    bucketBits_ += width_;
    while (bucketBits_ > 7) {
        writer_->WriteByte(uint8_t(bucket_));
        bucket_ >>= 8;
        bucketBits_ -= 8;
    }
    if (code == endCode_) {
        while (bucketBits_ > 0) {
            writer_->WriteByte(uint8_t(bucket_));
            bucket_ >>= 8;
            bucketBits_ -= 8;
        }
        // Padding the last byte can take the count below zero, for example 2 - 8 = -6.
        bucketBits_ = 0;
    }
}

void TGIFEncoder::OutputCode(int code)
{
    CommonOutput(code);
}

void TGIFEncoder::EmitClear()
{
    clearFlag_ = true;
    OutputCode(clearCode_);
}

bool TGIFEncoder::AdvancePixel()
{
    // Counts the pixel already taken, so TakePixel comes before each call.
    --remaining_;
    if (remaining_ >= 1) {
        ++pixel_;
        return true;
    }
    if (!interlaced_)
        return false;
    remaining_ = imageWidth_;
    switch (pass_) {
    case 0:
        row_ += 8;
        if (row_ >= imageHeight_) {
            pass_ = 1;
            row_ = 4;
        }
        break;
    case 1:
        row_ += 8;
        if (row_ >= imageHeight_) {
            pass_ = 2;
            row_ = 2;
        }
        break;
    case 2:
        row_ += 4;
        if (row_ >= imageHeight_) {
            pass_ = 3;
            row_ = 1;
        }
        break;
    default:
        row_ += 2;
        break;
    }
    if (row_ >= imageHeight_)
        return false;
    // The next row need not be adjacent, so the pointer is worked out afresh; the 64-bit product
    // cannot overflow.
    pixel_ = data_ + int64_t(row_) * imageWidth_;
    return true;
}

int TGIFEncoder::TakePixel()
{
    int p = *pixel_;
    // The colour count must also fit the code size: with size 2, a pixel of 4 let through here
    // would read as the clear code.
    if (p >= colorCount_)
        RaiseGIFError(gifmsg::ColorNotInTable);
    return p;
}

// ----------------------------------------------------------- LZW encoder

void TLZWEncoder::OutputCode(int code)
{
    CommonOutput(code);
    // The clear code itself still goes out at the old width; only the codes after it start narrow
    // again.
    if (clearFlag_) {
        width_ = initialWidth_;
        largestCode_ = (1 << width_) - 1;
        clearFlag_ = false;
    } else if (nextFree_ > largestCode_) {
        int oldWidth = width_;
        ++width_;
        // The limit of 4096 is never exceeded by nextFree_, so the width stays at 12.
        largestCode_ = oldWidth == 11 ? 4096 : (1 << width_) - 1;
    }
}

void TLZWEncoder::EmitClear()
{
    TGIFEncoder::EmitClear();
    table_->ClearTable();
    nextFree_ = clearCode_ + 2;
}

void TLZWEncoder::CompressPixels()
{
    table_ = std::make_unique<THashTable>();
    nextFree_ = clearCode_ + 2;
    EmitClear();
    prefix_ = TakePixel();
    // Extends the current string while the table knows it. With size 2, pixels 1 1 1 become 4, 1,
    // 6, 5: the first pair is new and gets code 6, which then stands for the last two pixels.
    while (AdvancePixel()) {
        int p = TakePixel();
        uint32_t key = (uint32_t(prefix_) << 8) | uint32_t(p);
        int code = table_->FindCode(key);
        if (code >= 0) {
            prefix_ = code;
            continue;
        }
        OutputCode(prefix_);
        prefix_ = p;
        if (nextFree_ > 4094) {
            EmitClear();
        } else {
            table_->Insert(key, nextFree_);
            ++nextFree_;
        }
    }
    OutputCode(prefix_);
    table_.reset();
}

// ------------------------------------------------------------ RLE encoder

int IntSqrt(int x)
{
    if (x < 2)
        return x;
    int r = 1;
    for (int v = x; v > 0; v /= 4)
        r *= 2;
    for (;;) {
        int next = (x / r + r) / 2;
        // Integer Newton steps can swing between two values, as for 3 between 1 and 2; stopping at
        // r + 1 returns the lower one.
        if (next == r || next == r + 1)
            return r;
        r = next;
    }
}

int RunCost(int count, int n)
{
    // After a clear, n codes can cover runs of 1, 2, ... n pixels, so 10 pixels cost 4 codes and
    // 11 cost 5.
    int per = n * (n + 1) / 2;
    int cost = 0;
    while (count >= per) {
        cost += n;
        count -= per;
    }
    if (count > 0) {
        int k = IntSqrt(count);
        while (k > 0 && k * (k + 1) >= 2 * count)
            --k;
        while (k * (k + 1) < 2 * count)
            ++k;
        cost += k;
    }
    return cost;
}

void TRLEEncoder::EmitClear()
{
    outBump_ = outBumpInit_;
    outClear_ = outClearInit_;
    codeCount_ = 0;
    runTableMax_ = 0;
    TGIFEncoder::EmitClear();
    // Has to follow the clear code, which is written at the old width.
    width_ = initialWidth_;
    clearFlag_ = true;
}

void TRLEEncoder::EmitLiteral(int code)
{
    clearFlag_ = false;
    OutputCode(code);
    ++codeCount_;
    // Tested after the output, as the wider size applies from the next code on. At size 8 the
    // first step comes after 255 codes, when the decoder has filled entries 258 to 511.
    if (codeCount_ >= outBump_) {
        int oldWidth = width_;
        ++width_;
        outBump_ += 1 << oldWidth;
    }
    if (codeCount_ >= outClear_)
        EmitClear();
}

void TRLEEncoder::RestoreClearLimit()
{
    outClear_ = outClearInit_;
    if (codeCount_ >= outClear_)
        EmitClear();
}

void TRLEEncoder::EmitRunAfterClear(int count)
{
    LiftClearLimit();
    runTablePixel_ = prefix_;
    int step = 1;
    while (count > 0) {
        if (step == 1) {
            // Set before EmitLiteral, which may clear the table and reset this to 0.
            runTableMax_ = 1;
            EmitLiteral(prefix_);
            --count;
        } else if (count < step) {
            // The decoder adds one more string even for a shorter remainder. At size 8 a run of 12
            // becomes pixel, 258, 259, 260, 258, after which runs up to 5 are in the table.
            ++runTableMax_;
            EmitLiteral(count == 1 ? prefix_ : baseCode_ - 2 + count);
            break;
        } else {
            runTableMax_ = step;
            EmitLiteral(baseCode_ - 2 + step);
            count -= step;
        }
        // A count of 0 means the table was just cleared, so the run starts again from a single
        // pixel.
        step = codeCount_ != 0 ? step + 1 : 1;
    }
    RestoreClearLimit();
}

void TRLEEncoder::EmitRunClearOrRepeat(int count)
{
    // The extra 1 is the clear code: 5 pixels need 3 + 1 codes and are worth it, 4 are not.
    if (RunCost(count, maxCodes_) + 1 < count) {
        EmitClear();
        EmitRunAfterClear(count);
    } else {
        for (int i = 0; i < count; ++i)
            EmitLiteral(prefix_);
    }
}

void TRLEEncoder::EmitRunFromTable(int count)
{
    // EmitRun comes here only with runTableMax_ above 1. With 5 in the table, 12 pixels take two
    // full strings and one of 2.
    int repeats = count / runTableMax_;
    int rest = count % runTableMax_;
    int extra = rest > 0 ? 1 : 0;
    if (repeats + codeCount_ + extra > maxCodes_) {
        repeats = maxCodes_ - codeCount_;
        rest = count - repeats * runTableMax_;
        extra = RunCost(rest, maxCodes_) + 1;
    }
    if (RunCost(count, maxCodes_) + 1 < repeats + extra) {
        EmitClear();
        EmitRunAfterClear(count);
        return;
    }
    LiftClearLimit();
    for (int i = 0; i < repeats; ++i)
        EmitLiteral(baseCode_ + runTableMax_ - 2);
    if (rest > 0) {
        // The last repeat may have filled and cleared the table, so its strings are gone.
        if (codeCount_ == 0)
            EmitRunAfterClear(rest);
        else
            EmitLiteral(rest == 1 ? prefix_ : baseCode_ - 2 + rest);
    }
    RestoreClearLimit();
}

void TRLEEncoder::EmitRun(int count)
{
    if (count == 1)
        EmitLiteral(prefix_);
    else if (codeCount_ == 0)
        EmitRunAfterClear(count);
    else if (runTableMax_ > 1 && runTablePixel_ == prefix_)
        EmitRunFromTable(count);
    else
        EmitRunClearOrRepeat(count);
}

void TRLEEncoder::CompressPixels()
{
    outBumpInit_ = clearCode_ - 1;
    // From size 4 up, clearing one code before the width would grow keeps literals narrow; for
    // smaller sizes that would mean clearing after a few codes.
    outClearInit_ = bitsPerPixel_ > 3 ? clearCode_ - 2 : 9;
    maxCodes_ = 4095 - baseCode_;
    EmitClear();
    // No pixel equals -1, so the first one always starts a new run.
    prefix_ = -1;
    int count = 0;
    do {
        int p = TakePixel();
        if (count > 0 && p != prefix_) {
            EmitRun(count);
            count = 0;
        }
        if (p == prefix_) {
            ++count;
        } else {
            prefix_ = p;
            count = 1;
        }
    } while (AdvancePixel());
    EmitRun(count);
}

} // namespace vxgif
