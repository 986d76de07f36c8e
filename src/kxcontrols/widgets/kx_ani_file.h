#pragma once
// Animated cursor files (RIFF "ACON"): a header, the frames' icons or
// cursors, and optional rate and sequence tables, read into steps that can
// become a bitmap strip, an icon list or single icons. Reading only: the
// files are imported, never written.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "imaging/gif/gif_stream.h"
#include "kxcontrols/kx_ani_header.h"
#include "kxcontrols/kx_riff_reader.h"
#include "platform/colors.h"
#include "platform/icon.h"

class TBitmap;
class TIconList;

// One step of the animation.
class TIconFrame {
public:
    TIconFrame(int index, int32_t rate) : Rate(rate), Sequence(index) {}
    void Assign(const TIconFrame& source);

    // Owned: making or destroying a frame needs the whole icon type.
    std::unique_ptr<TIcon> Icon;
    // The chunk held an icon, not a cursor.
    bool IsIcon = false;
    // The "icon" chunk's tag.
    TRiffTag Tag;
    int HotSpotX = 0;
    int HotSpotY = 0;
    // In jiffies of 1/60 s.
    int32_t Rate = 0;
    // Which icon of the file this step shows (-1: an icon no step named).
    int32_t Sequence = 0;
};

class TAnimatedCursorImage {
public:
    TAnimatedCursorImage();
    ~TAnimatedCursorImage();
    TAnimatedCursorImage(const TAnimatedCursorImage&) = delete;
    TAnimatedCursorImage& operator=(const TAnimatedCursorImage&) = delete;

    const TAniHeader& Header() const { return header_; }
    const std::string& Title() const { return title_; }
    const std::string& Author() const { return author_; }
    // The most colours of any picture read (2, 16 or 256; 0 for more).
    uint16_t SourceColors() const { return sourceColors_; }
    int FrameCount() const { return static_cast<int>(frames_.size()); }
    TIconFrame& Frames(int index) const;
    TIcon* Icons(int index) const { return Frames(index).Icon.get(); }

    // Reads from the stream's position to its end (nothing when empty).
    // EReadError "Stream read error" for a file that is not an animated
    // cursor, a header without icon frames or steps, or no usable frame;
    // a damaged header is refused with an EReadError saying what is wrong.
    void LoadFromStream(vxgif::TStream& stream);
    void LoadFromBytes(std::string_view data);
    // Clears the image when the file cannot be read, then raises.
    void LoadFromFile(const std::string& fileName);
    // Writing is not offered: shows the not-implemented notice and aborts.
    [[noreturn]] void SaveToStream(vxgif::TStream& stream);

    void Clear();
    // nullptr clears.
    void Assign(const TAnimatedCursorImage* source);
    // Frame 0's icon (an empty icon without frames).
    void AssignTo(TIcon& dest) const;
    // The horizontal strip on the bitmap's brush colour, colours reduced
    // (an empty bitmap without frames).
    void AssignTo(TBitmap& dest) const;
    // Every frame's icon, within one update.
    void AssignTo(TIconList& dest) const;
    // The frames side by side (or one below the other) on backColor; with
    // reduceColors in a palette of max(SourceColors, 16) colours.
    void DrawStrip(TBitmap& dest, TColor backColor, bool vertical, bool reduceColors) const;

private:
    class TAniReader;

    TAniHeader header_;
    std::string title_;
    std::string author_;
    std::vector<std::unique_ptr<TIconFrame>> frames_;
    uint16_t sourceColors_ = 0;
};
