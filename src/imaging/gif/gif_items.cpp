/*
 * Reads and writes the blocks of a GIF that surround its pixel data: the header with its global
 * colour map, the extensions and the trailer. An extension is loaded in two stages.
 * FindExtensionClass peeks at the label, refines application blocks by their identifier and puts
 * the stream back; the object that class creates then reads the block from its introducer byte on.
 * Labels and identifiers are looked up in one registry shared by all images and guarded by a
 * mutex. Graphic control extensions also keep their frame's back pointer and transparency flag in
 * step with their own record.
 */
#include "imaging/gif/gif_items.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>

#include "imaging/gif/gif_image.h"
#include "model/file_helpers.h"
#include "model/text_helpers.h"

namespace vxgif {

// ------------------------------------------------------------------ item

void TGIFItem::ReportWarning(uint8_t severity, const std::string& text)
{
    // An item that belongs to no image has nowhere to report to, so its warnings are dropped.
    if (image_)
        image_->ReportWarning(this, severity, text);
}

// The item is first serialised in memory, so an exception from SaveToStream leaves before the file
// is touched.
bool TGIFItem::WriteToFile(const std::string& fileName)
{
    TMemoryStream stream;
    SaveToStream(stream);
    return WriteFileAtomically(fileName, stream.Data().data(), stream.Data().size());
}

void TGIFItem::ReadFromFile(const std::string& fileName)
{
    std::string contents;
    if (!ReadWholeFile(fileName, contents)) {
        const int error = errno; // a larger file than any reader takes says the limit
        throw std::runtime_error("Cannot open file \"" + fileName +
                                 "\": " + ReadFailureText(error));
    }
    TReadOnlyStream stream(contents.data(), contents.size());
    LoadFromStream(stream);
}

// ---------------------------------------------------------------- header

TGIFHeader::TGIFHeader(TGIFImage* image) : TGIFItem(image), ColorMap(image) {}

// Returns 1 for 87a and 2 for 89a. A sorted colour map or a pixel aspect ratio needs the later
// format.
int TGIFHeader::Version() const
{
    return (ColorMap.Optimized() || Descriptor.AspectRatio != 0) ? 2 : 1;
}

// The colour map is emptied before Prepare runs, because Prepare derives the packed flags from it.
void TGIFHeader::Clear()
{
    ColorMap.Clear();
    Descriptor.ScreenWidth = 0;
    Descriptor.ScreenHeight = 0;
    Prepare();
}

void TGIFHeader::Assign(const TGIFHeader& source)
{
    ColorMap.Assign(source.ColorMap);
    Descriptor = source.Descriptor;
}

// Replaces the whole descriptor as well as the colours, so a screen size set earlier is lost and
// has to be set again afterwards.
void TGIFHeader::AssignColors(const TGIFColorMap& source)
{
    Descriptor = TLogicalScreenDescriptor{};
    ColorMap.Assign(source);
}

// Rebuilds the packed byte from the current colour maps. Bit 7 says that a global map follows,
// bits 4 to 6 hold the colour resolution less one, bit 3 marks a sorted map and bits 0 to 2 hold
// the map size in bits less one. With an unsorted global map of 4 bits and 8 bits as the image's
// maximum, the result is 0x80 + 0x70 + 0x03 = 0xF3.
void TGIFHeader::Prepare()
{
    uint8_t packed = 0;
    int globalBits = ColorMap.BitsPerPixel();
    int maxBits = globalBits;
    if (image_)
        maxBits = std::max(maxBits, image_->MaxColorBits());
    if (ColorMap.Count() > 0)
        packed |= 0x80;
    if (ColorMap.Optimized())
        packed |= 0x08;
    if (maxBits > 0)
        packed |= uint8_t(((maxBits - 1) & 7) << 4);
    // Without a global map the size field has no table to describe, so it takes the largest depth
    // found in the image.
    int sizeBits = ColorMap.Count() > 0 ? globalBits : maxBits;
    if (sizeBits > 0)
        packed |= uint8_t((sizeBits - 1) & 7);
    Descriptor.PackedFields = packed;
}

// The version is asked of the whole image, since its frames and extensions may need 89a even where
// the header does not. A header without an image is written as 87a.
void TGIFHeader::SaveToStream(TStream& stream)
{
    int version = image_ ? image_->RequiredVersion() : 1;
    if (version == 0)
        RaiseGIFError(gifmsg::UnsupportedVersion);
    stream.Write("GIF", 3);
    stream.Write(version == 1 ? "87a" : "89a", 3);
    // Must come before the descriptor is written: the flag it sets in bit 7 decides here, and
    // again on loading, whether a colour map follows.
    Prepare();
    stream.Write(&Descriptor, sizeof(Descriptor));
    if (Descriptor.PackedFields & 0x80)
        ColorMap.SaveToStream(stream);
}

void TGIFHeader::LoadFromStream(TStream& stream)
{
    int64_t start = stream.Position();
    // Only the three letters are compared, in any case; the version digits are read but not
    // checked.
    auto signatureOk = [&]() {
        char signature[6] = {};
        if (stream.Read(signature, 6) != 6)
            return false;
        return SameTextIgnoringCase(std::string_view(signature, 3), "GIF");
    };
    if (!signatureOk()) {
        // Form data puts a 4-byte length in front of the GIF data.
        stream.SetPosition(start + 4);
        if (!signatureOk())
            RaiseGIFError(gifmsg::InvalidSignature);
    }
    ReadExact(stream, &Descriptor, sizeof(Descriptor));
    // The size field holds the exponent less one, so a value of 3 gives 2 << 3 = 16 colours, and 7
    // gives 256.
    if (Descriptor.PackedFields & 0x80)
        ColorMap.LoadFromStream(stream, 2 << (Descriptor.PackedFields & 7));
    else
        ColorMap.Clear();
}

// An index beyond the map is reported and replaced by 0. While the map is empty there is nothing
// to check against, so any index is kept.
void TGIFHeader::SetBackgroundColorIndex(uint8_t index)
{
    if (index >= ColorMap.Count() && ColorMap.Count() > 0) {
        ReportWarning(1, gifmsg::InvalidColorIndex);
        index = 0;
    }
    Descriptor.BackgroundColorIndex = index;
}

void TGIFHeader::SetBackgroundColor(TColor color)
{
    SetBackgroundColorIndex(uint8_t(ColorMap.AddUniqueColor(color)));
}

// ------------------------------------------------------------ extensions

TGIFExtension::TGIFExtension(TGIFSubImage* frame)
    : TGIFItem(frame ? frame->Image() : nullptr), frame_(frame)
{
}

void TGIFExtension::SaveToStream(TStream& stream)
{
    WriteByte(stream, bsExtensionIntroducer);
    WriteByte(stream, ExtensionLabel());
}

// Checks that the block is of this object's own kind. The stream has to stand on the introducer,
// one byte before the position FindExtensionClass works from.
void TGIFExtension::LoadFromStream(TStream& stream)
{
    uint8_t introducer[2];
    ReadExact(stream, introducer, 2);
    if (introducer[0] != bsExtensionIntroducer)
        RaiseGIFError(gifmsg::InvalidExtensionIntroducer);
    if (introducer[1] != ExtensionLabel())
        RaiseGIFError(gifmsg::ExtensionMismatch);
}

// Graphic control.

TGIFGraphicControlExtension::TGIFGraphicControlExtension(TGIFSubImage* frame) : TGIFExtension(frame)
{
    // The first graphic control extension of a frame becomes the one it refers to; later ones do
    // not displace it.
    if (frame && !frame->GraphicControlExtension())
        frame->SetGraphicControlExtension(this);
}

// Runs against the frame, which must therefore still be alive unless frame_ is null. The back
// pointer is cleared only if it refers to this object, so that another extension's registration
// survives.
TGIFGraphicControlExtension::~TGIFGraphicControlExtension()
{
    if (!frame_)
        return;
    if (Transparent())
        frame_->SetTransparentFlag(false);
    if (frame_->GraphicControlExtension() == this)
        frame_->SetGraphicControlExtension(nullptr);
}

void TGIFGraphicControlExtension::SetTransparent(bool value)
{
    Rec.PackedFields = uint8_t(value ? Rec.PackedFields | 1 : Rec.PackedFields & ~1);
    if (frame_)
        frame_->SetTransparentFlag(value);
}

// With 16 active colours an index of 20 is reported and stored as 0. Without a frame, or with an
// empty map, there is no limit to check and the low eight bits are stored.
void TGIFGraphicControlExtension::SetTransparentColorIndex(int index)
{
    if (frame_) {
        int count = frame_->ActiveColorMap().Count();
        if (count > 0 && index >= count) {
            ReportWarning(1, gifmsg::InvalidColorIndex);
            index = 0;
        }
    }
    Rec.TransparentColorIndex = uint8_t(index);
}

// The record goes out in one piece straight after the label, so its memory layout is the file
// layout.
void TGIFGraphicControlExtension::SaveToStream(TStream& stream)
{
    TGIFExtension::SaveToStream(stream);
    stream.Write(&Rec, sizeof(Rec));
}

void TGIFGraphicControlExtension::LoadFromStream(TStream& stream)
{
    TGIFExtension::LoadFromStream(stream);
    // A record cut short gives a warning here instead of an error, and the frame's transparency
    // flag is left as it was.
    if (stream.Read(&Rec, sizeof(Rec)) < int64_t(sizeof(Rec))) {
        ReportWarning(1, gifmsg::PrematureEnd);
        return;
    }
    // The record was filled directly, without SetTransparent, so the frame has to be told here.
    if (frame_ && (Rec.PackedFields & 1))
        frame_->SetTransparentFlag(true);
}

// Plain text.

void TGIFTextExtension::SaveToStream(TStream& stream)
{
    TGIFExtension::SaveToStream(stream);
    stream.Write(&Rec, sizeof(Rec));
    WriteTextBlocks(stream, Text);
}

void TGIFTextExtension::LoadFromStream(TStream& stream)
{
    TGIFExtension::LoadFromStream(stream);
    ReadExact(stream, &Rec, sizeof(Rec));
    ReadTextBlocks(stream, Text);
}

// Comment.

void TGIFCommentExtension::SaveToStream(TStream& stream)
{
    TGIFExtension::SaveToStream(stream);
    WriteTextBlocks(stream, Text);
}

void TGIFCommentExtension::LoadFromStream(TStream& stream)
{
    TGIFExtension::LoadFromStream(stream);
    ReadTextBlocks(stream, Text);
}

// Application.

TGIFApplicationExtension::TGIFApplicationExtension(TGIFSubImage* frame) : TGIFExtension(frame) {}

void TGIFApplicationExtension::SaveToStream(TStream& stream)
{
    TGIFExtension::SaveToStream(stream);
    WriteByte(stream, 11);
    stream.Write(Identifier.data(), 11);
    SaveAppData(stream);
}

void TGIFApplicationExtension::LoadFromStream(TStream& stream)
{
    TGIFExtension::LoadFromStream(stream);
    uint8_t blockSize = 0;
    ReadExact(stream, &blockSize, 1);
    // Some files declare 10 bytes instead of 11. They are accepted, while anything shorter is an
    // error.
    if (blockSize == 10)
        Identifier.fill(0);
    else if (blockSize < 11)
        RaiseGIFError(gifmsg::BadAppExtSize);
    ReadExact(stream, Identifier.data(), 11);
    // Skips whatever a longer block holds after the identifier: a size of 14 moves 3 bytes on. For
    // a size of 10 the offset is -1, which gives back the one byte read too many, the length of
    // the first data block.
    stream.Seek(int64_t(blockSize) - 11, TSeekOrigin::soCurrent);
    LoadAppData(stream);
}

void TGIFApplicationExtension::SaveAppData(TStream& stream)
{
    WriteByte(stream, 0);
}

void TGIFApplicationExtension::LoadAppData(TStream&)
{
    // The generic class has no data reader: a block it would have to read
    // (block size above 11) cannot be kept, so the load fails clearly.
    RaiseGIFError(gifmsg::AppExtTooLarge);
}

// Each block needs 1 to 255 bytes: its length is written as a single byte, and a length of 0 would
// end the list early.
void TGIFUnknownAppExtension::SaveAppData(TStream& stream)
{
    for (const TGIFBlock& block : Blocks) {
        WriteByte(stream, uint8_t(block.Data.size()));
        stream.Write(block.Data.data(), int64_t(block.Data.size()));
    }
    WriteByte(stream, 0);
}

void TGIFUnknownAppExtension::LoadAppData(TStream& stream)
{
    Blocks.clear();
    uint8_t count = 0;
    // Ends at the zero length byte, or quietly at the end of the stream when that byte is absent.
    while (TryReadByte(stream, count) && count != 0) {
        TGIFBlock block;
        block.Data.resize(count);
        ReadExact(stream, block.Data.data(), count);
        Blocks.push_back(std::move(block));
    }
}

TGIFAppExtNSLoop::TGIFAppExtNSLoop(TGIFSubImage* frame) : TGIFApplicationExtension(frame)
{
    std::memcpy(Identifier.data(), "NETSCAPE2.0", 11);
}

// Values are stored low byte first: 300 loops (0x012C) become 3, idLoopCount, 0x2C, 0x01. The
// buffer size is optional and is left out when it is 0.
void TGIFAppExtNSLoop::SaveAppData(TStream& stream)
{
    uint8_t loop[4] = {3, idLoopCount, uint8_t(Loops), uint8_t(Loops >> 8)};
    stream.Write(loop, 4);
    if (BufferSize != 0) {
        uint8_t buffer[6] = {5,
                             idBufferSize,
                             uint8_t(BufferSize),
                             uint8_t(BufferSize >> 8),
                             uint8_t(BufferSize >> 16),
                             uint8_t(BufferSize >> 24)};
        stream.Write(buffer, 6);
    }
    WriteByte(stream, 0);
}

void TGIFAppExtNSLoop::LoadAppData(TStream& stream)
{
    uint8_t count = 0;
    while (TryReadByte(stream, count) && count != 0) {
        // n counts the bytes of the block not yet consumed. What remains after the known value, or
        // the whole rest for an unknown selector, is skipped below so that the next read lands on
        // a length byte.
        int n = count;
        uint8_t selector = 0;
        ReadExact(stream, &selector, 1);
        --n;
        switch (selector & 7) {
        case idLoopCount:
            if (n < 2)
                RaiseGIFError(gifmsg::InvalidData);
            ReadExact(stream, &Loops, 2);
            n -= 2;
            break;
        case idBufferSize:
            if (n < 4)
                RaiseGIFError(gifmsg::InvalidData);
            ReadExact(stream, &BufferSize, 4);
            n -= 4;
            break;
        default:
            break;
        }
        if (n > 0)
            stream.Seek(n, TSeekOrigin::soCurrent);
    }
}

// -------------------------------------------------------------- classes

namespace {

template <typename T> std::unique_ptr<TGIFExtension> Make(TGIFSubImage* frame)
{
    return std::make_unique<T>(frame);
}

// A class that returns itself ends the refinement loop in FindExtensionClass. This one and the
// four like it read nothing from the stream.
const TGIFExtensionClass* RefineSelfGraphicControl(TStream&)
{
    return &GIFGraphicControlExtensionClass;
}
const TGIFExtensionClass* RefineSelfText(TStream&)
{
    return &GIFTextExtensionClass;
}
const TGIFExtensionClass* RefineSelfComment(TStream&)
{
    return &GIFCommentExtensionClass;
}
const TGIFExtensionClass* RefineSelfUnknown(TStream&)
{
    return &GIFUnknownAppExtensionClass;
}
const TGIFExtensionClass* RefineSelfLoop(TStream&)
{
    return &GIFAppExtNSLoopClass;
}

int64_t Remaining(TStream& stream)
{
    return stream.Size() - stream.Position();
}

// Chooses a class for an application block from its size and identifier. An unregistered
// identifier gets the unknown class, which keeps the data blocks as they are. Any other size, or
// too little data, stays with the generic class, whose load ends in an error. The position is
// restored only in that last case; FindExtensionClass resets it for the others.
const TGIFExtensionClass* RefineApplication(TStream& stream)
{
    int64_t position = stream.Position();
    uint8_t blockSize = 0;
    if (TryReadByte(stream, blockSize)) {
        if (blockSize == 10 && Remaining(stream) >= 10)
            return &GIFUnknownAppExtensionClass;
        if (blockSize == 11 && Remaining(stream) >= 11) {
            TGIFApplicationRec ident{};
            stream.Read(ident.data(), 11);
            const TGIFExtensionClass* cls = FindAppExtensionClass(ident);
            return cls ? cls : &GIFUnknownAppExtensionClass;
        }
    }
    stream.SetPosition(position);
    return &GIFApplicationExtensionClass;
}

struct Registries {
    std::mutex lock;
    std::vector<std::pair<uint8_t, const TGIFExtensionClass*>> labels;
    std::vector<std::pair<TGIFApplicationRec, const TGIFExtensionClass*>> idents;
};

// Copies exactly 11 characters without a terminator, so the text must be at least that long.
TGIFApplicationRec Ident(const char* text)
{
    TGIFApplicationRec rec{};
    std::memcpy(rec.data(), text, 11);
    return rec;
}

Registries& TheRegistries()
{
    // Created on first use, so other units can register classes during their own static
    // initialisation, and never deleted, so lookups still work while the program shuts down.
    static Registries* registries = [] {
        auto* r = new Registries;
        r->labels = {{bsPlainText, &GIFTextExtensionClass},
                     {bsGraphicControl, &GIFGraphicControlExtensionClass},
                     {bsComment, &GIFCommentExtensionClass},
                     {bsApplication, &GIFApplicationExtensionClass}};
        // Both identifiers share the loop class. Loading overwrites Identifier with the bytes from
        // the file, so saving writes back the one that was read.
        r->idents = {{Ident("NETSCAPE2.0"), &GIFAppExtNSLoopClass},
                     {Ident("ANIMEXTS1.0"), &GIFAppExtNSLoopClass}};
        return r;
    }();
    return *registries;
}

} // namespace

const TGIFExtensionClass GIFGraphicControlExtensionClass{
    "TGIFGraphicControlExtension", Make<TGIFGraphicControlExtension>, RefineSelfGraphicControl};
const TGIFExtensionClass GIFTextExtensionClass{"TGIFTextExtension", Make<TGIFTextExtension>,
                                               RefineSelfText};
const TGIFExtensionClass GIFCommentExtensionClass{"TGIFCommentExtension",
                                                  Make<TGIFCommentExtension>, RefineSelfComment};
const TGIFExtensionClass GIFApplicationExtensionClass{
    "TGIFApplicationExtension", Make<TGIFApplicationExtension>, RefineApplication};
const TGIFExtensionClass GIFUnknownAppExtensionClass{
    "TGIFUnknownAppExtension", Make<TGIFUnknownAppExtension>, RefineSelfUnknown};
const TGIFExtensionClass GIFAppExtNSLoopClass{"TGIFAppExtNSLoop", Make<TGIFAppExtNSLoop>,
                                              RefineSelfLoop};

// Returns the shared descriptor object. Descriptors are compared by address, so an override has to
// return the registered object and not a copy.
const TGIFExtensionClass& TGIFGraphicControlExtension::Class() const
{
    return GIFGraphicControlExtensionClass;
}
const TGIFExtensionClass& TGIFTextExtension::Class() const
{
    return GIFTextExtensionClass;
}
const TGIFExtensionClass& TGIFCommentExtension::Class() const
{
    return GIFCommentExtensionClass;
}
const TGIFExtensionClass& TGIFApplicationExtension::Class() const
{
    return GIFApplicationExtensionClass;
}
const TGIFExtensionClass& TGIFUnknownAppExtension::Class() const
{
    return GIFUnknownAppExtensionClass;
}
const TGIFExtensionClass& TGIFAppExtNSLoop::Class() const
{
    return GIFAppExtNSLoopClass;
}

// The registry stores the bare pointer, so the class object must outlive every later lookup.
void RegisterLabel(uint8_t label, const TGIFExtensionClass* cls)
{
    Registries& r = TheRegistries();
    std::lock_guard guard(r.lock);
    r.labels.emplace_back(label, cls);
}

void RegisterIdent(const TGIFApplicationRec& ident, const TGIFExtensionClass* cls)
{
    Registries& r = TheRegistries();
    std::lock_guard guard(r.lock);
    r.idents.emplace_back(ident, cls);
}

const TGIFExtensionClass* FindAppExtensionClass(const TGIFApplicationRec& ident)
{
    Registries& r = TheRegistries();
    std::lock_guard guard(r.lock);
    // Searched from the newest entry back, so a later registration overrides an earlier one for
    // the same identifier, built-in ones included.
    for (auto it = r.idents.rbegin(); it != r.idents.rend(); ++it)
        if (it->first == ident)
            return it->second;
    return nullptr;
}

// Expects the stream on the label byte and leaves it there whatever the result. Returns null for
// an unregistered label or at the end of the stream.
const TGIFExtensionClass* FindExtensionClass(TStream& stream)
{
    int64_t position = stream.Position();
    uint8_t label = 0;
    const TGIFExtensionClass* cls = nullptr;
    if (TryReadByte(stream, label)) {
        {
            // The lock is held only for this search. Refining an application block calls
            // FindAppExtensionClass, which takes the same non-recursive mutex and would deadlock
            // if it were still held.
            Registries& r = TheRegistries();
            std::lock_guard guard(r.lock);
            for (auto it = r.labels.rbegin(); it != r.labels.rend(); ++it)
                if (it->first == label) {
                    cls = it->second;
                    break;
                }
        }
        // Refines until a class names itself: the application label first gives the generic class,
        // its identifier may lead to the loop class, and that one returns itself. A set of classes
        // that refine to each other in a circle would never finish.
        while (cls) {
            const TGIFExtensionClass* refined = cls->RefineClass(stream);
            if (refined == cls)
                break;
            cls = refined;
        }
    }
    stream.SetPosition(position);
    return cls;
}

// --------------------------------------------------------------- trailer

void TGIFTrailer::SaveToStream(TStream& stream)
{
    WriteByte(stream, bsTrailer);
}

// A missing or wrong trailer is reported as a warning and not raised as an error from here, since
// the frames before it have already been read.
void TGIFTrailer::LoadFromStream(TStream& stream)
{
    uint8_t value = 0;
    // A file cut between two blocks shows no other sign: the frames after
    // the last one read may be missing.
    if (!TryReadByte(stream, value))
        ReportWarning(1, std::string(gifmsg::PrematureEnd) + ": the file ends without a trailer");
    else if (value != bsTrailer)
        ReportWarning(1, gifmsg::InvalidTrailer);
}

} // namespace vxgif
