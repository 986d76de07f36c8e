/*
 * Parses GIF bytes into a header and frames, and later turns a single frame into a BMP file.
 * Reading takes the signature, screen and global colours, then follows introducer bytes: extension
 * blocks are gathered and given to the next image, whose raster is copied still coded.
 * DecodeFrameToBMP does the LZW decoding separately. Finished frames go straight into the caller's
 * vector, so an exception leaves those already read there.
 */
#include "kxcontrols/kx_gif_reader.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "kxcontrols/kx_bmp_file.h"
#include "kxcontrols/kx_gif_lzw.h"

namespace kxgif {

namespace {

constexpr uint8_t ExtensionIntroducer = 0x21;
constexpr uint8_t ImageIntroducer = 0x2C;
constexpr uint8_t Trailer = 0x3B;

[[noreturn]] void Raise(const char* text)
{
    throw EInvalidGraphicOperation(text);
}

// Byte turns the end of data into 0, while Read, Bytes and Word raise when too little is left. at_
// never passes size_, so the subtractions cannot wrap. The data is not copied and must outlive the
// reader.
class TByteReader {
public:
    TByteReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    bool AtEnd() const { return at_ >= size_; }
    // The end of the data reads as 0.
    uint8_t Byte() { return AtEnd() ? 0 : data_[at_++]; }
    // Passes over padding zeros between blocks; 0 comes back only when no other byte is left.
    uint8_t NextNonZero()
    {
        uint8_t b = 0;
        while (!AtEnd() && (b = data_[at_++]) == 0) {
        }
        return b;
    }
    void Read(void* buffer, size_t count)
    {
        if (size_ - at_ < count)
            Raise(msg::StreamRead);
        std::memcpy(buffer, data_ + at_, count);
        at_ += count;
    }
    std::vector<uint8_t> Bytes(size_t count)
    {
        std::vector<uint8_t> bytes(count);
        Read(bytes.data(), count);
        return bytes;
    }
    uint16_t Word()
    {
        uint8_t b[2];
        Read(b, 2);
        // Low byte first: 0x2C 0x01 is 300.
        return uint16_t(b[0] | b[1] << 8);
    }
    size_t Remaining() const { return size_ - at_; }
    const uint8_t* Here() const { return data_ + at_; }
    void Skip(size_t count) { at_ += std::min(count, Remaining()); }

private:
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};

void ReadTable(TByteReader& in, TKxColorTable& table, int bits)
{
    table = TKxColorTable{};
    // Callers pass 1 to 8 bits, so 2 to 256 entries, and the largest exactly fills the 768 bytes.
    table.Count = 1 << bits;
    in.Read(table.Entries.data(), size_t(table.Count) * 3);
}

std::vector<std::string> ReadSubBlocks(TByteReader& in)
{
    std::vector<std::string> blocks;
    // A length of 0 ends the list, and so does the end of the data; a block cut short raises in
    // Read.
    while (uint8_t length = in.Byte()) {
        std::string block(length, '\0');
        in.Read(block.data(), length);
        blocks.push_back(std::move(block));
    }
    return blocks;
}

bool IsLoopBlock(const TExtension& block)
{
    const auto matches = [&](const char* id) {
        // FixedPart is the size byte and 11 characters, the length of both names, so the
        // comparison covers each name whole.
        return std::equal(block.FixedPart.begin() + 1, block.FixedPart.end(), id);
    };
    return (matches("NETSCAPE2.0") || matches("ANIMEXTS1.0")) && !block.SubBlocks.empty() &&
           block.SubBlocks[0].size() >= 3 && block.SubBlocks[0][0] == 1;
}

// data_ is bound to the header's Data object at construction, so the header must not be given
// another one while reading.
class TKxGIFReader {
public:
    TKxGIFReader(const uint8_t* data, size_t size, TKxGIFHeader& header,
                 std::vector<TKxGIFFrameData>& frames)
        : in_(data, size), header_(header), data_(*header.Data), frames_(frames)
    {
    }

    void Read()
    {
        ReadSignature();
        ReadScreen();
        uint8_t introducer = in_.NextNonZero();
        while (introducer != 0 && introducer != Trailer && !in_.AtEnd()) {
            // Moves introducer on to the first byte that does not start an extension.
            std::vector<TExtension> blocks = ReadExtensionList(introducer);
            if (introducer == ImageIntroducer) {
                AddFrame(std::move(blocks));
                introducer = in_.AtEnd() ? Trailer : in_.NextNonZero();
                // An unexpected byte after a frame ends reading quietly and keeps the frames so
                // far.
                if (introducer != ExtensionIntroducer && introducer != ImageIntroducer &&
                    introducer != Trailer)
                    break;
                continue;
            }
            // These blocks had no image after them, so only their comments can be kept, and only
            // if none were stored yet. An unknown introducer is not lost: the next pass gathers no
            // blocks and raises.
            if (data_.Comment.empty() && !blocks.empty())
                TakeComment(blocks);
            else if (introducer != 0 && introducer != Trailer)
                Raise(msg::StreamRead);
        }
    }

private:
    void ReadSignature()
    {
        char signature[7] = {};
        // Six characters are read into seven, so the text stays terminated.
        in_.Read(signature, 6);
        for (char& c : signature)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        const std::string text(signature);
        if (text == "gif87a")
            header_.Version = 1;
        else if (text == "gif89a")
            header_.Version = 2;
        else
            Raise(msg::UnknownVersion);
    }

    void ReadScreen()
    {
        header_.ScreenWidth = in_.Word();
        header_.ScreenHeight = in_.Word();
        const uint8_t packed = in_.Byte();
        const uint8_t background = in_.Byte();
        data_.AspectRatio = in_.Byte();
        // A packed byte of 0xF7 means a global table follows, with 8 bits per pixel and a colour
        // resolution of 8.
        data_.BitsPerPixel = uint8_t((packed & 7) + 1);
        data_.ColorResolution = uint8_t(((packed >> 4) & 7) + 1);
        if (packed & 0x80) {
            ReadTable(in_, data_.GlobalColors, data_.BitsPerPixel);
            // An index outside the table leaves BackgroundColor as it was.
            if (background < data_.GlobalColors.Count)
                header_.BackgroundColor = data_.GlobalColors.Color(background);
        }
    }

    std::vector<TExtension> ReadExtensionList(uint8_t& introducer)
    {
        std::vector<TExtension> blocks;
        while (introducer == ExtensionIntroducer) {
            ReadExtension(blocks);
            introducer = in_.AtEnd() ? Trailer : in_.NextNonZero();
        }
        return blocks;
    }

    void ReadExtension(std::vector<TExtension>& blocks)
    {
        const uint8_t label = in_.Byte();
        TExtension block;
        switch (label) {
        case GraphicControlLabel:
            block.Kind = ekGraphicControl;
            // Taking all six bytes, terminator included, is what lets TakeGraphicControl index the
            // block without a length test.
            block.FixedPart = in_.Bytes(6);
            blocks.push_back(std::move(block));
            return;
        case CommentLabel:
            block.Kind = ekComment;
            block.SubBlocks = ReadSubBlocks(in_);
            blocks.push_back(std::move(block));
            return;
        case PlainTextLabel:
            in_.Bytes(13);
            ReadSubBlocks(in_);
            // Plain text is not kept, and the blocks gathered before it go too, so a graphic
            // control meant for the text does not reach the next image.
            blocks.clear();
            return;
        case ApplicationLabel:
            block.Kind = ekApplication;
            block.FixedPart = in_.Bytes(12);
            block.SubBlocks = ReadSubBlocks(in_);
            if (IsLoopBlock(block)) {
                const auto* count = reinterpret_cast<const uint8_t*>(block.SubBlocks[0].data());
                header_.Looping = true;
                // The cap keeps the count within int16_t: 65535 becomes 30000.
                header_.RepeatCount = int16_t(std::min(count[1] | count[2] << 8, 30000));
            }
            return;
        default:
            char text[64];
            std::snprintf(text, sizeof text, "%s%.2X", msg::UnrecognizedExtension, label);
            Raise(text);
        }
    }

    void AddFrame(std::vector<TExtension> blocks)
    {
        if (frames_.size() >= MaxFrames)
            Raise((std::string(msg::TooManyFrames) + ": more than " + std::to_string(MaxFrames) +
                   " frames")
                      .c_str());
        TKxGIFFrameData frame;
        // The global table supplies the default depth, which LoadFrame replaces when the frame
        // brings its own colours.
        const int globalCount = data_.GlobalColors.Count;
        if (globalCount > 0) {
            const int bits = BitsForColors(globalCount);
            if (globalCount < 2 || globalCount > 256 || (1 << bits) != globalCount)
                Raise(msg::WrongColorCount);
            frame.Item->BitsPerPixel = uint8_t(bits);
        } else {
            frame.Item->BitsPerPixel = 8;
        }
        // Must come before LoadFrame, which reads the graphic controls from here.
        frame.Extensions = std::move(blocks);
        LoadFrame(frame);
        frames_.push_back(std::move(frame));
    }

    void LoadFrame(TKxGIFFrameData& frame)
    {
        TKxGIFItem& item = *frame.Item;
        // Separate declarators are evaluated left to right, which matches the stream; as arguments
        // of one call their order would not be fixed.
        const int left = in_.Word(), top = in_.Word();
        int width = in_.Word(), height = in_.Word();
        const uint8_t packed = in_.Byte();
        frame.Interlaced = (packed & 0x40) != 0;
        frame.HasLocalColors = (packed & 0x80) != 0;
        if (frame.HasLocalColors) {
            item.BitsPerPixel = uint8_t((packed & 7) + 1);
            ReadTable(in_, item.Colors, item.BitsPerPixel);
        } else {
            item.Colors = data_.GlobalColors;
        }
        CopyEncodedData(frame);
        if (frame.Corrupted && !TolerateCorruptGIF) {
            item.EncodedData.clear();
            Raise(msg::StreamRead);
        }
        frame.OriginX = left;
        frame.OriginY = top;
        // A side given as 0 takes the screen's size.
        item.Width = width ? width : header_.ScreenWidth;
        item.Height = height ? height : header_.ScreenHeight;
        item.Packed = packed;
        // Comes after item.Colors is set, as the transparent index is looked up there.
        TakeGraphicControl(frame);
    }

    void CopyEncodedData(TKxGIFFrameData& frame)
    {
        std::vector<uint8_t>& out = frame.Item->EncodedData;
        if (in_.AtEnd())
            return;
        out.push_back(in_.Byte());
        while (!in_.AtEnd()) {
            const uint8_t length = in_.Byte();
            // A sub-block longer than the remaining data is left out whole and the rest is
            // skipped; earlier sub-blocks stay, without a terminator.
            if (length > in_.Remaining()) {
                frame.Corrupted = true;
                in_.Skip(in_.Remaining());
                return;
            }
            out.push_back(length);
            out.insert(out.end(), in_.Here(), in_.Here() + length);
            in_.Skip(length);
            if (length == 0)
                return;
        }
    }

    static void TakeGraphicControl(TKxGIFFrameData& frame)
    {
        const TKxColorTable& colors = frame.Item->Colors;
        int delay = 0;
        // With several graphic controls the last sets transparency and disposal, but the longest
        // delay wins. Delays arrive in hundredths of a second: 10 becomes 100 milliseconds.
        for (const TExtension& block : frame.Extensions) {
            if (block.Kind != ekGraphicControl)
                continue;
            const std::vector<uint8_t>& fixed = block.FixedPart;
            const uint8_t flags = fixed[1];
            const int index = fixed[4];
            frame.TransparentColor =
                (flags & 1) && index < colors.Count ? colors.Color(index) : clNone;
            // A delay beyond 16 bits stays the longest delay, not a short one.
            delay = std::min(std::max(delay, (fixed[2] | fixed[3] << 8) * 10), 65535);
            // Bits 2 to 4: flags 0x09 give disposal 2, with the transparency bit set.
            frame.Disposal = uint8_t((flags >> 2) & 7);
        }
        frame.Delay = uint16_t(delay);
    }

    void TakeComment(const std::vector<TExtension>& blocks)
    {
        for (const TExtension& block : blocks) {
            if (block.Kind != ekComment)
                continue;
            // Separates this comment from the one before; the first gets none.
            if (!data_.Comment.empty())
                data_.Comment.push_back("\r\n\r\n");
            data_.Comment.insert(data_.Comment.end(), block.SubBlocks.begin(),
                                 block.SubBlocks.end());
        }
    }

    TByteReader in_;
    TKxGIFHeader& header_;
    TGIFData& data_;
    std::vector<TKxGIFFrameData>& frames_;
};

int BMPBitCount(int bitsPerPixel)
{
    if (bitsPerPixel == 1)
        return 1;
    // BMP has no depth of 2, 3, 5, 6 or 7 bits here, so indices move up to the next of 4 or 8.
    if (bitsPerPixel >= 2 && bitsPerPixel <= 4)
        return 4;
    if (bitsPerPixel >= 5 && bitsPerPixel <= 8)
        return 8;
    Raise(msg::WrongColorCount);
}

} // namespace

void ReadKxGIF(const uint8_t* data, size_t size, TKxGIFHeader& header,
               std::vector<TKxGIFFrameData>& frames)
{
    // Empty input is no error and leaves header and frames as they were.
    if (size == 0)
        return;
    TKxGIFReader reader(data, size, header, frames);
    reader.Read();
}

std::vector<uint8_t> DecodeFrameToBMP(TKxGIFFrameData& frame)
{
    const TKxGIFItem& item = *frame.Item;
    TBMPImage image;
    image.BitCount = BMPBitCount(item.BitsPerPixel);
    image.Width = item.Width;
    image.Height = item.Height;
    // Also checks the size against the data and raises before the BMP rows below are allocated.
    TKxDecodedRaster raster = KxDecodeLZW(item.EncodedData, item.Width, item.Height,
                                          item.BitsPerPixel, frame.Interlaced, TolerateCorruptGIF);
    // Damage found while reading must survive a clean decode.
    frame.Corrupted = frame.Corrupted || raster.Corrupted;
    // The palette is filled to the BMP depth: a 3-bit frame with 8 colours gets 16 entries, the
    // last 8 grey. BMP entries run blue, green, red.
    for (int i = 0; i < 1 << image.BitCount; ++i) {
        const uint8_t* rgb = &item.Colors.Entries[size_t(i) * 3];
        image.Palette.push_back(i < item.Colors.Count ? TBMPQuad{rgb[2], rgb[1], rgb[0], 0}
                                                      : TBMPQuad{0x80, 0x80, 0x80, 0x80});
    }
    const size_t rowSize = size_t(BMPRowSize(image.Width, image.BitCount));
    image.Rows.assign(rowSize * size_t(image.Height), 0);
    const int perByte = 8 / image.BitCount;
    for (int y = 0; y < image.Height; ++y) {
        // BMP rows are stored bottom up, the raster top down.
        uint8_t* row = &image.Rows[size_t(image.Height - y - 1) * rowSize];
        for (int x = 0; x < image.Width; ++x) {
            // The leftmost pixel takes the high bits: at 4 bits, x = 0 shifts by 4 and x = 1 by 0.
            // The OR relies on the zeroed rows and on the decoder having masked each index to the
            // frame's depth.
            const int shift = 8 - image.BitCount * (x % perByte + 1);
            row[x / perByte] |=
                uint8_t(raster.Pixels[size_t(y) * size_t(image.Width) + size_t(x)] << shift);
        }
    }
    return WriteBMPFile(image);
}

} // namespace kxgif
