/*
 * Loads an animated cursor from RIFF data of the form ACON into a list of frames, and hands it on
 * as a single icon, a bitmap strip or an icon list. The file and stream loaders both end in
 * LoadFromBytes, which runs one reader over the bytes. The header chunk creates the frames, the
 * tables then set rates and sequence numbers, and the frame list places icons by those numbers, so
 * the order of the chunks matters. Frames left without an icon are removed at the end; the drawing
 * and list output rely on that when they dereference Icon.
 */
#include "kxcontrols/widgets/kx_ani_file.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "kxcontrols/kx_icon_resource.h"
#include "kxcontrols/kx_read_error.h"
#include "kxcontrols/widgets/kx_icon_list.h"
#include "kxcontrols/widgets/kx_utils.h"
#include "model/file_helpers.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/graphics_errors.h"
#include "platform/icon.h"

namespace {

// Title and author keep at most this many bytes.
constexpr size_t InfoTextLimit = 255;
// The smallest chunk: a tag with no data.
constexpr size_t SmallestChunk = 8;

std::string TextOf(const std::string& bytes)
{
    // Without a NUL, find returns npos and the whole text is kept.
    return bytes.substr(0, bytes.find('\0'));
}

// One decoded picture on its way into the frames. A null icon means the bytes held no readable
// picture, and ReadFrames stops at it.
struct TReadIcon {
    std::unique_ptr<TIcon> icon;
    bool isIcon = false;
    int hotX = 0, hotY = 0;
};

// Reduces the strip to at most `colors` colours, the most used ones, in a
// palette format just large enough for them.
void ReduceColors(TBitmap& bitmap, int colors)
{
    std::map<TColor, int> uses;
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x)
            ++uses[bitmap.PixelColor(x, y)];
    std::vector<std::pair<int, TColor>> byUse;
    for (const auto& [color, count] : uses)
        byUse.emplace_back(count, color);
    // The map hands the colours over in its own order and the stable sort keeps that order for
    // equal counts, so the same picture gives the same palette on each run.
    std::stable_sort(byUse.begin(), byUse.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<TColor> palette;
    for (size_t i = 0; i < byUse.size() && palette.size() < static_cast<size_t>(colors); ++i)
        palette.push_back(byUse[i].second);
    // Up to 2 colours take one bit per pixel, up to 16 take four, and more take eight.
    const TPixelFormat format = colors <= 2 ? pf1bit : colors <= 16 ? pf4bit : pf8bit;
    TBitmap reduced(bitmap.Width(), bitmap.Height(), format);
    reduced.SetPalette(palette);
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x)
            reduced.SetPixelColor(x, y, bitmap.PixelColor(x, y));
    bitmap.Assign(reduced);
}

} // namespace

void TIconFrame::Assign(const TIconFrame& source)
{
    if (&source == this)
        return;
    // The frame keeps a TIcon of its own instead of sharing the source's pointer. After assigning
    // from a frame without an icon, Icon is therefore cleared but not null.
    if (!Icon)
        Icon = std::make_unique<TIcon>();
    if (source.Icon)
        Icon->Assign(*source.Icon);
    else
        Icon->Clear();
    IsIcon = source.IsIcon;
    Tag = source.Tag;
    HotSpotX = source.HotSpotX;
    HotSpotY = source.HotSpotY;
    Rate = source.Rate;
    Sequence = source.Sequence;
}

// One pass over the chunks of a file held in memory.
class TAnimatedCursorImage::TAniReader {
public:
    // Holds a reference to the image and a view of the bytes, so both must outlive the reader;
    // LoadFromBytes uses it as a temporary within one call.
    TAniReader(TAnimatedCursorImage& image, std::string_view data)
        : image_(image), data_(data), riff_(data)
    {
    }

    void Read()
    {
        TRiffTag tag;
        std::string form;
        if (!riff_.ReadTag(tag) || tag.id != "RIFF" || !riff_.ReadBytes(4, form) || form != "ACON")
            throw EReadError();
        // Cleared only once the RIFF form is confirmed, so data of another kind leaves the old
        // image in place. An exception after this point leaves whatever was read so far.
        image_.Clear();
        // A chunk that cannot be read ends the walk without an error; frames that already have
        // their icon are kept.
        while (riff_.ReadTag(tag) && ReadChunk(tag)) {
        }
        DropFramesWithoutIcon();
    }

private:
    // False ends the walk: a read or skip that failed.
    bool ReadChunk(const TRiffTag& tag)
    {
        if (tag.id == "anih")
            return ReadHeader(tag);
        if (tag.id == "rate")
            return ReadTable(tag, nextRate_, &TIconFrame::Rate);
        if (tag.id == "seq ")
            return ReadTable(tag, nextSequence_, &TIconFrame::Sequence);
        if (tag.id == "LIST")
            return ReadList(tag);
        return riff_.SkipChunk(tag);
    }

    bool ReadHeader(const TRiffTag& tag)
    {
        std::string bytes;
        if (!riff_.ReadChunk(tag, AniHeaderSize, bytes))
            return false;
        const TAniHeader header = ParseAniHeader(bytes);
        // Raw bitmap frames are refused, as the frame list is read only as icon pictures.
        if (!(header.flags & AniFlagIcon) || header.cSteps == 0)
            throw EReadError();
        // Every frame needs a chunk of its own, so a count the file cannot
        // hold is damage, refused before anything is made for it.
        if (header.cFrames > data_.size() / SmallestChunk)
            throw EReadError("Animated cursor header names " + std::to_string(header.cFrames) +
                             " frames, more than the file can hold");
        image_.header_ = header;
        // The frames exist before their icons so that the rate and sequence tables have somewhere
        // to put their values.
        for (uint32_t k = 0; k < header.cFrames; ++k)
            image_.frames_.push_back(std::make_unique<TIconFrame>(static_cast<int>(k), JifRate()));
        return true;
    }

    // A table of 32-bit values for the steps in order; a second chunk of
    // the same kind goes on where the first stopped.
    bool ReadTable(const TRiffTag& tag, size_t& next, int32_t TIconFrame::*field)
    {
        std::string bytes;
        if (!riff_.ReadChunk(tag, static_cast<size_t>(std::max(tag.size, 0)), bytes))
            return false;
        // Entries past the last frame are dropped but still counted in next, so tables that come
        // before the header set nothing. Up to three leftover bytes are ignored.
        for (size_t at = 0; at + 4 <= bytes.size(); at += 4, ++next)
            if (next < image_.frames_.size())
                (*image_.frames_[next]).*field = ReadInt32LE(bytes, at);
        return true;
    }

    bool ReadList(const TRiffTag& tag)
    {
        std::string type;
        if (!riff_.ReadBytes(4, type))
            return false;
        // The list's length includes the four bytes of its type, which have just been read.
        int64_t remaining = tag.StoredLength() - 4;
        if (type == "fram")
            return ReadFrames(remaining);
        if (type == "INFO")
            return ReadInfo(remaining);
        return riff_.Skip(std::min<int64_t>(remaining, static_cast<int64_t>(riff_.Remaining())));
    }

    bool ReadFrames(int64_t remaining)
    {
        int iconNumber = 0;
        TRiffTag tag;
        // A tag takes 8 bytes, so fewer cannot hold another chunk. An icon chunk storing 766 bytes
        // uses up 774 of the list: 8 here and the rest at the end of the loop.
        while (remaining > 7 && riff_.ReadTag(tag)) {
            remaining -= 8;
            if (tag.id == "icon") {
                std::string bytes;
                if (!riff_.ReadChunk(tag, static_cast<size_t>(std::max(tag.size, 0)), bytes))
                    return false;
                TReadIcon read = ReadIcon(bytes);
                if (!read.icon)
                    return true; // a picture that cannot be read ends the list
                // Numbers count the icons only; other chunks in the list do not advance them.
                PlaceIcon(read, tag, iconNumber++);
            } else if (!riff_.SkipChunk(tag)) {
                return false;
            }
            remaining -= tag.StoredLength();
        }
        return true;
    }

    void PlaceIcon(const TReadIcon& read, const TRiffTag& tag, int iconNumber)
    {
        bool placed = false;
        // One icon may serve several steps: with sequence numbers 0, 1, 0 the first icon fills the
        // first and third frames. An icon that no frame asks for is appended as a frame of its
        // own.
        for (auto& frame : image_.frames_)
            if (frame->Sequence == iconNumber) {
                Fill(*frame, read, tag);
                placed = true;
            }
        if (!placed) {
            image_.frames_.push_back(std::make_unique<TIconFrame>(-1, JifRate()));
            Fill(*image_.frames_.back(), read, tag);
        }
    }

    static void Fill(TIconFrame& frame, const TReadIcon& read, const TRiffTag& tag)
    {
        // A new object for each frame, as the same read icon can be placed more than once and each
        // frame owns its icon.
        frame.Icon = std::make_unique<TIcon>();
        frame.Icon->Assign(*read.icon);
        frame.Tag = tag;
        frame.HotSpotX = read.hotX;
        frame.HotSpotY = read.hotY;
        frame.IsIcon = read.isIcon;
    }

    TReadIcon ReadIcon(const std::string& chunk)
    {
        const TIconResource resource = ParseIconResource(chunk);
        TReadIcon read;
        read.isIcon = resource.isIcon;
        if (resource.bytes.empty())
            return read;
        // Keeps the largest colour count over the icons, for DrawStrip to size its palette. It is
        // noted before decoding, so a picture that then fails to load counts too.
        image_.sourceColors_ =
            static_cast<uint16_t>(std::max<int>(image_.sourceColors_, resource.colors));
        read.hotX = resource.hotX;
        read.hotY = resource.hotY;
        auto icon = std::make_unique<TIcon>();
        try {
            icon->LoadFromBytes(resource.bytes);
        } catch (const EInvalidGraphic&) {
            return read;
        }
        // For a plain icon the hot spot is set to the centre, 16, 16 for one of 32 x 32, instead
        // of the resource's values.
        if (read.isIcon) {
            read.hotX = icon->Width() / 2;
            read.hotY = icon->Height() / 2;
        }
        read.icon = std::move(icon);
        return read;
    }

    bool ReadInfo(int64_t remaining)
    {
        // Too short for a tag, so the rest is passed over and the walk goes on with the next
        // chunk.
        if (remaining <= 7)
            return riff_.Skip(std::max<int64_t>(remaining, 0));
        TRiffTag tag;
        while (riff_.ReadTag(tag)) {
            remaining -= 8;
            const bool title = tag.id == "INAM";
            if (title || tag.id == "IART") {
                // A text that claims more than the list has left ends the list, but not the
                // loading.
                if (remaining < tag.size)
                    return true;
                std::string bytes;
                if (!riff_.ReadChunk(tag, InfoTextLimit, bytes))
                    return false;
                (title ? image_.title_ : image_.author_) = TextOf(bytes);
            } else if (!riff_.SkipChunk(tag)) {
                return true;
            }
            remaining -= tag.StoredLength();
            if (remaining <= 7)
                break;
        }
        return true;
    }

    void DropFramesWithoutIcon()
    {
        auto& frames = image_.frames_;
        // Runs from the back, so that erasing a frame does not shift the ones still to be checked.
        for (size_t i = frames.size(); i-- > 0;)
            if (!frames[i]->Icon)
                frames.erase(frames.begin() + static_cast<std::ptrdiff_t>(i));
        // The step count now follows the frames that remain, whatever the header said.
        image_.header_.cSteps = static_cast<uint32_t>(frames.size());
        if (frames.empty())
            throw EReadError();
    }

    int32_t JifRate() const { return static_cast<int32_t>(image_.header_.JifRate); }

    TAnimatedCursorImage& image_;
    std::string_view data_;
    TRiffReader riff_;
    size_t nextRate_ = 0;
    size_t nextSequence_ = 0;
};

TAnimatedCursorImage::TAnimatedCursorImage() = default;
TAnimatedCursorImage::~TAnimatedCursorImage() = default;

TIconFrame& TAnimatedCursorImage::Frames(int index) const
{
    if (index < 0 || index >= FrameCount())
        throw std::out_of_range("List index out of bounds (" + std::to_string(index) + ")");
    return *frames_[static_cast<size_t>(index)];
}

void TAnimatedCursorImage::LoadFromBytes(std::string_view data)
{
    // Empty data is not an error and leaves the current image as it is.
    if (!data.empty())
        TAniReader(*this, data).Read();
}

void TAnimatedCursorImage::LoadFromStream(vxgif::TStream& stream)
{
    // Takes what lies between the stream's position and its end; a shorter read trims the buffer
    // to the bytes received.
    const int64_t count = std::max<int64_t>(stream.Size() - stream.Position(), 0);
    std::string data(static_cast<size_t>(count), '\0');
    data.resize(static_cast<size_t>(stream.Read(data.data(), count)));
    LoadFromBytes(data);
}

void TAnimatedCursorImage::LoadFromFile(const std::string& fileName)
{
    try {
        std::string bytes;
        if (!ReadWholeFile(fileName, bytes))
            throw EFOpenError("Cannot open file \"" + fileName + "\"");
        LoadFromBytes(bytes);
    } catch (...) {
        // Unlike the other loaders, this one leaves an empty image after any failure, including a
        // file that cannot be opened, and passes the exception on.
        Clear();
        throw;
    }
}

void TAnimatedCursorImage::SaveToStream(vxgif::TStream&)
{
    NotImplementedNotice();
}

void TAnimatedCursorImage::Clear()
{
    frames_.clear();
    title_.clear();
    author_.clear();
    header_ = TAniHeader{};
    sourceColors_ = 0;
}

void TAnimatedCursorImage::Assign(const TAnimatedCursorImage* source)
{
    // Without this test, Clear would empty the source before it is copied. A null source simply
    // leaves the image empty.
    if (source == this)
        return;
    Clear();
    if (!source)
        return;
    header_ = source->header_;
    title_ = source->title_;
    author_ = source->author_;
    sourceColors_ = source->sourceColors_;
    for (const auto& frame : source->frames_) {
        auto copy = std::make_unique<TIconFrame>(-1, static_cast<int32_t>(header_.JifRate));
        copy->Assign(*frame);
        frames_.push_back(std::move(copy));
    }
}

void TAnimatedCursorImage::AssignTo(TIcon& dest) const
{
    if (frames_.empty() || !frames_[0]->Icon)
        dest.Clear();
    else
        dest.Assign(*frames_[0]->Icon);
}

void TAnimatedCursorImage::AssignTo(TBitmap& dest) const
{
    if (frames_.empty()) {
        dest.SetSize(0, 0);
        return;
    }
    // Lays the frames side by side over the destination's own brush colour, which is read before
    // the destination is replaced.
    DrawStrip(dest, dest.Canvas().Brush.Color, false, true);
}

void TAnimatedCursorImage::AssignTo(TIconList& dest) const
{
    TIconListUpdate update(dest);
    dest.Clear();
    for (const auto& frame : frames_)
        dest.Add(*frame->Icon);
}

void TAnimatedCursorImage::DrawStrip(TBitmap& dest, TColor backColor, bool vertical,
                                     bool reduceColors) const
{
    // Drawn on a separate bitmap, so the destination changes only when the strip is complete;
    // without frames it receives an empty one.
    TBitmap strip;
    strip.Canvas().Brush.Color = backColor;
    if (!frames_.empty()) {
        const TIcon& first = *frames_[0]->Icon;
        const int count = FrameCount();
        // The first frame sets the cell size: three frames of 32 x 32 give 96 x 32, or 32 x 96
        // when vertical.
        strip.SetSize(vertical ? first.Width() : first.Width() * count,
                      vertical ? first.Height() * count : first.Height());
        TCanvas& canvas = strip.Canvas();
        canvas.Brush.Style = bsSolid;
        canvas.FillRect(Rect(0, 0, strip.Width(), strip.Height()));
        for (int i = 0; i < count; ++i) {
            const TIcon& icon = *frames_[static_cast<size_t>(i)]->Icon;
            icon.Draw(canvas, vertical ? 0 : i * icon.Width(), vertical ? i * icon.Height() : 0);
        }
        // At least 16 colours are allowed, so a two-colour cursor still gets a four-bit strip with
        // room for the background.
        if (reduceColors)
            ReduceColors(strip, std::max<int>(sourceColors_, 16));
    }
    dest.Assign(strip);
}
