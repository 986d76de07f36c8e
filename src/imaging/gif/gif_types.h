#pragma once
// Basic types of the GIF library: colours, rectangles, palettes, the
// library's exception, progress notifications and the platform arithmetic
// the codec relies on. No Qt here: the library runs headless.

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace vxgif {

// 0x00BBGGRR for a plain colour; a high byte of 0x80 names a system colour.
using TColor = uint32_t;
constexpr TColor clNone = 0x1FFFFFFF;
constexpr TColor clDefault = 0x20000000;
constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clWindow = 0x80000005;

// Resolves a system colour to its plain value (the classic look); a plain
// colour is returned without its high byte.
TColor ColorToRGB(TColor color);

struct TRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool operator==(const TRect&) const = default;
};
inline TRect Rect(int left, int top, int right, int bottom)
{
    return TRect{left, top, right, bottom};
}
// Intersection; false when the rectangles do not overlap.
bool IntersectRect(TRect& result, const TRect& a, const TRect& b);

struct TPaletteEntry {
    uint8_t peRed = 0, peGreen = 0, peBlue = 0, peFlags = 0;
    bool operator==(const TPaletteEntry&) const = default;
};
constexpr uint8_t PC_NOCOLLAPSE = 4;
using TPaletteData = std::vector<TPaletteEntry>;
// A palette "handle": shared, immutable; identity is the pointer.
using HPALETTE = std::shared_ptr<const TPaletteData>;
HPALETTE MakePalette(TPaletteData entries);

// Errors of the library carry fixed English texts.
class GIFException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
[[noreturn]] void RaiseGIFError(const std::string& text);

// The conversion error of the framework, raised when an object cannot be
// turned into a GIF frame.
class EConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class TProgressStage { psStarting, psRunning, psEnding };
using TProgressEvent = std::function<void(const void* sender, TProgressStage stage, int percentDone,
                                          bool redrawNow, const std::string& msg)>;
using TGIFWarning =
    std::function<void(const void* sender, uint8_t severity, const std::string& message)>;
// The warning for a byte that starts no known block, with its offset in
// the stream.
std::string UnknownBlockWarning(uint8_t value, int64_t offset);
// The warning for a run of 0 bytes where a block should start, which the
// reader skips.
std::string ZeroBytesWarning(int64_t count, int64_t offset);
// A warning handler that keeps each message, in order, in the list.
inline TGIFWarning CollectWarnings(std::vector<std::string>& messages)
{
    return [&messages](const void*, uint8_t, const std::string& message) {
        messages.push_back(message);
    };
}
using TNotifyEvent = std::function<void(const void* sender)>;

// Multiply then divide with the rounding of the platform: halves away from
// zero; -1 on overflow or a zero divisor.
int MulDiv(int number, int numerator, int denominator);

// The texts of the library.
namespace gifmsg {
inline constexpr const char* InvalidSignature = "Invalid GIF signature";
inline constexpr const char* UnsupportedVersion = "Unsupported GIF version";
inline constexpr const char* PrematureEnd = "Premature end of data";
inline constexpr const char* UnknownBlockType = "Unknown GIF block type";
inline constexpr const char* InvalidExtensionIntroducer = "Invalid extension introducer";
inline constexpr const char* UnknownExtension = "Unknown extension type";
inline constexpr const char* ExtensionMismatch =
    "Internal error: Extension Instance does not match Extension Label";
inline constexpr const char* BadAppExtSize = "Unsupported Application Extension block size";
inline constexpr const char* InvalidData = "Invalid GIF data";
inline constexpr const char* InvalidTrailer = "Invalid Image trailer";
inline constexpr const char* ExceedsScreen = "Image exceeds Logical Screen size";
inline constexpr const char* WidthTooSmall = "Image width too small for contained frames";
inline constexpr const char* HeightTooSmall = "Image height too small for contained frames";
inline constexpr const char* BitBufferUnderrun = "Decoder bit buffer under-run";
inline constexpr const char* CircularTable = "Circular decoder table entry";
inline constexpr const char* ColorNotInTable = "Color not in color table";
inline constexpr const char* ColorTableOverflow = "Color table overflow";
inline constexpr const char* InvalidColorIndex = "Invalid color index";
inline constexpr const char* ColorTableEmpty = "Color table is empty";
inline constexpr const char* InvalidPixelCoordinates = "Invalid pixel coordinates";
inline constexpr const char* ImageEmpty = "Image is empty";
inline constexpr const char* InvalidStreamOperation = "Invalid stream operation";
inline constexpr const char* NoColorTable = "No global or local color table defined";
inline constexpr const char* UnsupportedObject = "Object type not supported for operation";
inline constexpr const char* MetafileNotPlayable =
    "Cannot convert a metafile to a GIF frame: metafiles (WMF, EMF) can only be drawn by the "
    "Windows graphics engine, which this system does not have";
inline constexpr const char* ClipboardFailed = "Failed to store GIF on clipboard";
inline constexpr const char* UnsupportedClipboardFormat = "Unsupported clipboard format";
inline constexpr const char* UnsupportedPixelFormat = "Unsupported PixelFormat";
inline constexpr const char* InvalidDimensions = "Invalid image dimensions";
inline constexpr const char* NoDIB = "Image has no DIB";
inline constexpr const char* DIBAllocFailed = "Failed to allocate memory for GIF DIB";
inline constexpr const char* InvalidReduction = "Invalid reduction method";
inline constexpr const char* ScanLineRange = "Scan line index out of range";
// Texts of checks this library adds to keep damaged data from doing harm.
inline constexpr const char* ImageTooLarge = "Image size exceeds the available image data";
inline constexpr const char* InvalidCodeSize = "Invalid LZW code size";
inline constexpr const char* AppExtTooLarge = "Unsupported Application Extension block size";
inline constexpr const char* PictureTooLarge = "Picture is larger than a picture may be";
inline constexpr const char* PictureTooCostly =
    "Picture's frames add up to more than a picture may";
inline constexpr const char* TooManyFrames = "Picture has more frames than a picture may";
// Warnings of damage the decoder reads around.
inline constexpr const char* TooFewPixels = "Too few pixels in the image data";
inline constexpr const char* TooManyPixels = "Too many pixels in the image data";
inline constexpr const char* CodePastTable = "LZW code past the end of the decoder table";
inline constexpr const char* NoImage = "The GIF data holds no image";

inline constexpr const char* Loading = "Loading...";
inline constexpr const char* Saving = "Saving...";
inline constexpr const char* Converting = "Converting...";
inline constexpr const char* Rendering = "Rendering...";
inline constexpr const char* Copying = "Copying...";
inline constexpr const char* Optimizing = "Optimizing...";
inline constexpr const char* FileDescription = "GIF Image";
} // namespace gifmsg

} // namespace vxgif
