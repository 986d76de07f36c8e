/*
 * Assembles a GIF stream by appending to one byte vector, and fills a frame's colours and coded
 * raster from a bitmap. WriteKxGIF syncs the extension blocks of the frames first, because the
 * outcome decides the signature, then recomputes the screen size and emits descriptor, global
 * table, loop block, frames, comment and trailer. Rasters are copied as they stand, so
 * EncodeFrameFromBMP or another source must have filled them earlier. The header and the frames
 * are updated on the way, not just read.
 */
#include "kxcontrols/kx_gif_writer.h"

#include <algorithm>

#include "kxcontrols/kx_bmp_file.h"
#include "kxcontrols/kx_gif_lzw.h"

namespace kxgif {

namespace {

// Low byte first, as GIF stores its numbers: 300 gives 0x2C 0x01. Bits above the sixteenth are
// dropped.
void PutGif16(std::vector<uint8_t>& out, int value)
{
    out.push_back(uint8_t(value));
    out.push_back(uint8_t(value >> 8));
}

void PutSubBlocks(std::vector<uint8_t>& out, const std::vector<std::string>& blocks)
{
    for (const std::string& block : blocks) {
        // A zero length byte ends the chain, so an empty string written here would cut off the
        // strings after it.
        if (block.empty())
            continue;
        const size_t length = std::min<size_t>(block.size(), 255);
        out.push_back(uint8_t(length));
        out.insert(out.end(), block.begin(), block.begin() + long(length));
    }
    out.push_back(0);
}

// Writes 2^bits entries whatever the table's Count is, since GIF tables have power-of-two sizes: 4
// bits give 3 << 4 = 48 bytes.
void PutTable(std::vector<uint8_t>& out, const TKxColorTable& table, int bits)
{
    out.insert(out.end(), table.Entries.begin(), table.Entries.begin() + (3 << bits));
}

bool HasText(const TExtension& block)
{
    return std::any_of(block.SubBlocks.begin(), block.SubBlocks.end(),
                       [](const std::string& s) { return !s.empty(); });
}

void PutExtension(std::vector<uint8_t>& out, const TExtension& block)
{
    out.push_back(0x21);
    out.push_back(LabelOf(block.Kind));
    out.insert(out.end(), block.FixedPart.begin(), block.FixedPart.end());
    // A graphic control's FixedPart already ends with the zero terminator; sub-blocks would add a
    // second one.
    if (block.Kind != ekGraphicControl)
        PutSubBlocks(out, block.SubBlocks);
}

void PutFrame(std::vector<uint8_t>& out, TKxGIFFrameData& frame)
{
    TKxGIFItem& item = *frame.Item;
    // Extensions come before the image descriptor because a graphic control applies to the image
    // that follows it.
    for (const TExtension& block : frame.Extensions)
        PutExtension(out, block);
    // Recomputed from the colour count so that the size field and the length of the local table
    // agree.
    item.BitsPerPixel = uint8_t(BitsForColors(item.Colors.Count));
    out.push_back(0x2C);
    PutGif16(out, frame.OriginX);
    PutGif16(out, frame.OriginY);
    PutGif16(out, item.Width);
    PutGif16(out, item.Height);
    // 0x80 flags a local table and the low three bits hold its size less one: 4 bits per pixel
    // give 0x83, or 0xC3 when interlaced.
    uint8_t packed = frame.HasLocalColors ? uint8_t(0x80 + item.BitsPerPixel - 1) : 0;
    if (frame.Interlaced)
        packed |= 0x40;
    out.push_back(packed);
    if (frame.HasLocalColors)
        PutTable(out, item.Colors, item.BitsPerPixel);
    // Nothing is wrapped around the raster, so the data must already hold the code size byte, the
    // sub-blocks and their terminator.
    out.insert(out.end(), item.EncodedData.begin(), item.EncodedData.end());
}

// An application extension: 0x0B is the length of the identifier, 0x03 that of the sub-block
// holding 0x01 and the count. The cast keeps the bit pattern, so -1 is written as 0xFF 0xFF.
void PutLoopBlock(std::vector<uint8_t>& out, int16_t repeatCount)
{
    const char* id = "NETSCAPE2.0";
    out.insert(out.end(), {0x21, 0xFF, 0x0B});
    out.insert(out.end(), id, id + 11);
    out.insert(out.end(), {0x03, 0x01});
    PutGif16(out, uint16_t(repeatCount));
    out.push_back(0);
}

} // namespace

void ResetFrameData(TKxGIFFrameData& frame)
{
    frame = TKxGIFFrameData{};
}

bool SyncExtensions(TKxGIFFrameData& frame)
{
    std::vector<TExtension>& blocks = frame.Extensions;
    const auto isControl = [](const TExtension& b) { return b.Kind == ekGraphicControl; };
    const bool needsControl =
        frame.Delay != 0 || frame.TransparentColor != clNone || frame.Disposal != 0;
    // The fixed part is block size, flags, delay low, delay high, transparent index, terminator;
    // the loop below fills in the values.
    if (needsControl && std::none_of(blocks.begin(), blocks.end(), isControl))
        blocks.push_back({ekGraphicControl, {4, 0, 0, 0, 0, 0}, {}});
    const int transparent =
        frame.TransparentColor == clNone ? -1 : frame.Item->Colors.IndexOf(frame.TransparentColor);
    for (TExtension& block : blocks) {
        if (!isControl(block))
            continue;
        std::vector<uint8_t>& fixed = block.FixedPart;
        // GIF counts delays in hundredths of a second, so 255 becomes 25 and a delay below 10
        // becomes 0.
        const int delay = frame.Delay / 10;
        fixed[2] = uint8_t(delay);
        fixed[3] = uint8_t(delay >> 8);
        // The mask clears the transparency flag (bit 0) and the disposal (bits 2 to 4) and keeps
        // the others. Disposal 2 with a transparent colour found in the table gives 8 + 1 = 9 in
        // those bits.
        fixed[1] = uint8_t((fixed[1] & ~0x1D) | (frame.Disposal & 7) << 2);
        if (transparent >= 0) {
            fixed[1] |= 1;
            fixed[4] = uint8_t(transparent);
        }
    }
    std::erase_if(blocks, [](const TExtension& b) { return b.Kind == ekComment && !HasText(b); });
    return !blocks.empty();
}

void RecalcScreenSize(TKxGIFHeader& header, const std::vector<TKxGIFFrameData*>& frames)
{
    // Starting from zero lets the screen shrink too, whereas EncodeFrameFromBMP only enlarges it.
    // A 100 x 50 frame at (10, 5) needs 110 x 55.
    header.ScreenWidth = 0;
    header.ScreenHeight = 0;
    for (const TKxGIFFrameData* frame : frames) {
        header.ScreenWidth = std::max(header.ScreenWidth, frame->OriginX + frame->Item->Width);
        header.ScreenHeight = std::max(header.ScreenHeight, frame->OriginY + frame->Item->Height);
    }
}

std::vector<uint8_t> WriteKxGIF(TKxGIFHeader& header, const std::vector<TKxGIFFrameData*>& frames,
                                bool withSize)
{
    if (frames.empty())
        throw EInvalidGraphicOperation(msg::NoDataToWrite);
    // Has to finish before the signature is chosen: extension blocks exist only in GIF89a. The
    // version is raised here but never lowered.
    for (TKxGIFFrameData* frame : frames)
        if (SyncExtensions(*frame))
            header.Version = 2;
    const TGIFData& data = *header.Data;
    if (!data.Comment.empty())
        header.Version = 2;
    std::vector<uint8_t> out;
    const char* signature = header.Version == 2 ? "GIF89a" : "GIF87a";
    out.insert(out.end(), signature, signature + 6);
    RecalcScreenSize(header, frames);
    PutGif16(out, header.ScreenWidth);
    PutGif16(out, header.ScreenHeight);
    const TKxColorTable& global = data.GlobalColors;
    const int globalBits = BitsForColors(global.Count);
    // 0x80 flags the global table, and both depths are stored less one: 8 and 8 give 0x80 + 0x70 +
    // 7 = 0xF7. The low bits tell a reader the table's length, so data.BitsPerPixel must match
    // globalBits.
    out.push_back(global.Count > 0 ? uint8_t(0x80 + (globalBits - 1) * 16 + data.BitsPerPixel - 1)
                                   : 0);
    // A background colour with a negative lookup result falls back to index 0.
    out.push_back(uint8_t(std::max(0, global.IndexOf(header.BackgroundColor))));
    out.push_back(data.AspectRatio);
    if (global.Count > 0)
        PutTable(out, global, globalBits);
    if (header.Looping && frames.size() > 1)
        PutLoopBlock(out, header.RepeatCount);
    for (TKxGIFFrameData* frame : frames)
        PutFrame(out, *frame);
    if (!data.Comment.empty()) {
        out.insert(out.end(), {0x21, 0xFE});
        PutSubBlocks(out, data.Comment);
    }
    out.push_back(0x3B);
    if (!withSize)
        return out;
    std::vector<uint8_t> sized;
    // Low word, then high word, make a little-endian 32-bit count that leaves out its own four
    // bytes: 70000 is written as 0x70 0x11 0x01 0x00.
    PutGif16(sized, int(out.size() & 0xFFFF));
    PutGif16(sized, int(out.size() >> 16));
    sized.insert(sized.end(), out.begin(), out.end());
    return sized;
}

void EncodeFrameFromBMP(TKxGIFHeader& header, TKxGIFFrameData& frame,
                        const std::vector<uint8_t>& bmp,
                        const std::function<void(int rowsDone, int height)>& rowDone)
{
    const TBMPImage image = ReadBMPFile(bmp);
    if (image.BitCount != 1 && image.BitCount != 4 && image.BitCount != 8)
        throw EInvalidGraphicOperation(msg::EncodingError);
    const int colors = 1 << image.BitCount;
    frame.Interlaced = false;
    TKxGIFItem& item = *frame.Item;
    item.Colors = TKxColorTable{};
    item.Colors.Count = colors;
    // A palette shorter than 2^BitCount leaves the remaining entries as the fresh table has them,
    // while Count stays at the full size.
    for (int i = 0; i < colors && i < int(image.Palette.size()); ++i) {
        const TBMPQuad& q = image.Palette[size_t(i)];
        item.Colors.Entries[size_t(i) * 3] = q.Red;
        item.Colors.Entries[size_t(i) * 3 + 1] = q.Green;
        item.Colors.Entries[size_t(i) * 3 + 2] = q.Blue;
    }
    const std::vector<uint8_t> pixels = IndexRowsTopFirst(image);
    try {
        item.EncodedData =
            KxEncodeLZW(pixels.data(), image.Width, image.Height, image.BitCount, [&](int rows) {
                if (rowDone)
                    rowDone(rows, image.Height);
            });
    } catch (const EAbort&) {
        // The colours were replaced before coding began, so a cancelled run clears the whole frame
        // instead of pairing new colours with an older raster. The item reference is not used
        // after this.
        ResetFrameData(frame);
        throw;
    }
    item.BitsPerPixel = uint8_t(BitsForColors(colors));
    TGIFData& data = *header.Data;
    // An existing global table is left alone because other frames may index it, so this frame
    // carries its own colours. Otherwise its colours become the global table and no local copy is
    // written.
    if (data.GlobalColors.Count > 0) {
        frame.HasLocalColors = true;
    } else {
        data.GlobalColors = item.Colors;
        data.BitsPerPixel = item.BitsPerPixel;
        frame.HasLocalColors = false;
    }
    item.Width = image.Width;
    item.Height = image.Height;
    header.ScreenWidth = std::max(header.ScreenWidth, frame.OriginX + item.Width);
    header.ScreenHeight = std::max(header.ScreenHeight, frame.OriginY + item.Height);
}

} // namespace kxgif
