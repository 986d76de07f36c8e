#pragma once
// The pieces of a GIF stream as the Kx GIF image keeps them: colour tables,
// the extension blocks of a frame, the frame's coded raster (kept exactly as
// read, so a loaded image is written again with the same data), the data the
// frames share, and the frame attributes taken from the graphic-control
// blocks. No Qt here: reading, writing and coding run headless.

#include "platform/abort_error.h"
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace kxgif {

using TColor = uint32_t; // 0x00BBGGRR
inline constexpr TColor clNone = 0x1FFFFFFF;

// The framework's error for an operation a graphic cannot do.
class EInvalidGraphicOperation : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A progress handler that cancels raises the silent abort; the encoder
// passes it on.
using EAbort = ::EAbort;

namespace msg {
inline constexpr const char* UnknownVersion = "Unknown GIF version";
// Followed by the label in two hexadecimal digits.
inline constexpr const char* UnrecognizedExtension = "Unrecognized extension block: ";
inline constexpr const char* WrongColorCount = "Wrong number of colors; must be a power of 2";
inline constexpr const char* CodeSizeRange = "GIF code size not in range 2 to 9";
inline constexpr const char* CorruptData = "GIF encoded data is corrupt";
inline constexpr const char* StreamRead = "Stream read error";
inline constexpr const char* CannotResize = "Cannot change the Size of a GIF image";
inline constexpr const char* NoDataToWrite = "No GIF Data to write";
inline constexpr const char* EncodingError = "GIF image encoding error";
// A frame whose declared size its data could never fill, or larger than a
// picture this library allocates.
inline constexpr const char* ImageTooLarge = "GIF image size exceeds its data";
// Followed by ": more than N frames".
inline constexpr const char* TooManyFrames = "GIF image has more frames than a picture may";
} // namespace msg

// The most frames one picture may have: each frame costs its own
// bookkeeping, so endless tiny frames would cost as much as large ones.
inline constexpr size_t MaxFrames = 4096;

// Up to 256 entries of R, G, B.
struct TKxColorTable {
    int Count = 0;
    std::array<uint8_t, 768> Entries{};

    TColor Color(int index) const
    {
        const uint8_t* e = &Entries[static_cast<size_t>(index) * 3];
        return TColor(e[0]) | TColor(e[1]) << 8 | TColor(e[2]) << 16;
    }
    // The first entry of that colour, or -1.
    int IndexOf(TColor color) const;
    bool operator==(const TKxColorTable&) const = default;
};

// The smallest n >= 1 with 2^n >= count.
int BitsForColors(int count);

enum TExtensionKind : uint8_t { ekGraphicControl, ekPlainText, ekApplication, ekComment };
inline constexpr uint8_t GraphicControlLabel = 0xF9;
inline constexpr uint8_t PlainTextLabel = 0x01;
inline constexpr uint8_t ApplicationLabel = 0xFF;
inline constexpr uint8_t CommentLabel = 0xFE;
uint8_t LabelOf(TExtensionKind kind);

struct TExtension {
    TExtensionKind Kind = ekGraphicControl;
    // The block's first sub-block with its size byte (graphic control: size,
    // packed, delay word, transparent index, terminator).
    std::vector<uint8_t> FixedPart;
    std::vector<std::string> SubBlocks;
};

// The coded raster of a frame and its colours; frames assigned from one
// another share it.
struct TKxGIFItem {
    // Minimum code size byte, the sub-blocks with their length bytes, and
    // the 0 terminator, as read.
    std::vector<uint8_t> EncodedData;
    int Width = 0, Height = 0;
    uint8_t Packed = 0;
    uint8_t BitsPerPixel = 1;
    TKxColorTable Colors;
};

// What every frame of an image shares.
struct TGIFData {
    std::vector<std::string> Comment;
    uint8_t AspectRatio = 0;
    uint8_t BitsPerPixel = 1;
    uint8_t ColorResolution = 0;
    TKxColorTable GlobalColors;
};

enum TDisposal : uint8_t { dmUnspecified, dmLeave, dmRestoreBackground, dmRestorePrevious };

// A frame's attributes beside its item.
struct TKxGIFFrameData {
    std::shared_ptr<TKxGIFItem> Item = std::make_shared<TKxGIFItem>();
    std::vector<TExtension> Extensions;
    int OriginX = 0, OriginY = 0;
    bool Interlaced = false;
    bool Corrupted = false;
    bool Grayscale = false;
    TColor TransparentColor = clNone;
    uint16_t Delay = 0; // milliseconds
    uint8_t Disposal = dmUnspecified;
    bool HasLocalColors = false;
};

// The image's own settings around its frames.
struct TKxGIFHeader {
    std::shared_ptr<TGIFData> Data = std::make_shared<TGIFData>();
    uint8_t Version = 0; // 0 none, 1 "87a", 2 "89a"
    int ScreenWidth = 0, ScreenHeight = 0;
    TColor BackgroundColor = clNone;
    bool Looping = false;
    int16_t RepeatCount = 1;
};

// Reading goes on over a damaged raster when set (initially on).
extern bool TolerateCorruptGIF;

} // namespace kxgif
