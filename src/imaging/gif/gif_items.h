/*
 * Gives the items other than frames one load and save interface, and maps extension blocks to the
 * C++ classes that handle them. An extension class is described by a TGIFExtensionClass record:
 * look-ups by label or application identifier yield such a record, RefineClass can narrow it by
 * looking at the stream, and Create builds the object for a frame, which then loads its own block.
 * The packed records mirror the bytes of the fixed-size blocks, and the accessors work directly on
 * their bit fields, so there is no second copy of a setting to keep in step.
 */
#pragma once
// The items of a GIF file as a tree: header (logical screen and global
// colours), extensions, trailer. Every item reads and writes its own block.
// Frames are in gif_sub_image.h, the image that owns the tree in gif_image.h.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "imaging/gif/gif_color_map.h"
#include "imaging/gif/gif_stream.h"

namespace vxgif {

class TGIFImage;
class TGIFSubImage;

class TGIFItem {
public:
    explicit TGIFItem(TGIFImage* image) : image_(image) {}
    // Needed because extensions are handed out as std::unique_ptr<TGIFExtension> and so are
    // destroyed through a base pointer.
    virtual ~TGIFItem() = default;
    // An item is tied to one image, so it cannot be copied whole; the header offers Assign to take
    // over contents instead.
    TGIFItem(const TGIFItem&) = delete;
    TGIFItem& operator=(const TGIFItem&) = delete;

    TGIFImage* Image() const { return image_; }
    // GIF version the item needs: 1 = 87a, 2 = 89a.
    virtual int Version() const { return 1; }
    virtual void ReportWarning(uint8_t severity, const std::string& text);
    virtual void SaveToStream(TStream& stream) = 0;
    virtual void LoadFromStream(TStream& stream) = 0;
    // The whole file is written atomically; false when it cannot be written.
    bool WriteToFile(const std::string& fileName);
    void ReadFromFile(const std::string& fileName);

protected:
    // A plain pointer that this class never deletes, so the image must outlive its items.
    TGIFImage* image_;
};

// ------------------------------------------------------------------ header

#pragma pack(push, 1)
struct TLogicalScreenDescriptor {
    uint16_t ScreenWidth = 0;
    uint16_t ScreenHeight = 0;
    uint8_t PackedFields = 0;
    uint8_t BackgroundColorIndex = 0;
    uint8_t AspectRatio = 0;
};
#pragma pack(pop)
// Two 16-bit fields and three bytes make 7. Without the packing, alignment to 2 would pad the
// struct to 8 and it would no longer match the block in the file.
static_assert(sizeof(TLogicalScreenDescriptor) == 7);

class TGIFHeader : public TGIFItem {
public:
    explicit TGIFHeader(TGIFImage* image);
    int Version() const override;
    void SaveToStream(TStream& stream) override;
    void LoadFromStream(TStream& stream) override;
    void Clear();
    void Assign(const TGIFHeader& source);
    void AssignColors(const TGIFColorMap& source);
    // Recomputes the packed byte from the colour maps of the image.
    void Prepare();

    TLogicalScreenDescriptor Descriptor;
    // Public, so it can change without Descriptor.PackedFields following; call Prepare() after a
    // change to bring the two together.
    TGIFGlobalColorMap ColorMap;

    uint16_t Width() const { return Descriptor.ScreenWidth; }
    uint16_t Height() const { return Descriptor.ScreenHeight; }
    uint8_t BackgroundColorIndex() const { return Descriptor.BackgroundColorIndex; }
    void SetBackgroundColorIndex(uint8_t index);
    TColor BackgroundColor() { return ColorMap.ColorAt(Descriptor.BackgroundColorIndex); }
    void SetBackgroundColor(TColor color);
};

// -------------------------------------------------------------- extensions

class TGIFExtension;

// The "class" of an extension: how to make one and how to look at the
// stream to find a more specific class.
struct TGIFExtensionClass {
    const char* Name;
    // The caller owns the result; the frame is only passed as a plain pointer.
    std::unique_ptr<TGIFExtension> (*Create)(TGIFSubImage* frame);
    const TGIFExtensionClass* (*RefineClass)(TStream& stream);
};

class TGIFExtension : public TGIFItem {
public:
    explicit TGIFExtension(TGIFSubImage* frame);
    TGIFSubImage* Frame() const { return frame_; }
    // Extension blocks came with 89a, so even one plain comment makes its item ask for 2, while
    // the trailer keeps the base value 1.
    int Version() const override { return 2; }
    virtual uint8_t ExtensionLabel() const = 0;
    virtual const TGIFExtensionClass& Class() const = 0;
    void SaveToStream(TStream& stream) override;
    void LoadFromStream(TStream& stream) override;

protected:
    TGIFSubImage* frame_;
};

constexpr uint8_t bsGraphicControl = 0xF9, bsPlainText = 0x01, bsComment = 0xFE,
                  bsApplication = 0xFF;
constexpr uint8_t bsExtensionIntroducer = 0x21, bsImageDescriptor = 0x2C, bsTrailer = 0x3B;

#pragma pack(push, 1)
struct TGraphicControlExtensionRec {
    // Counts the bytes between itself and Terminator: one packed byte, two of delay and one colour
    // index make 4.
    uint8_t BlockSize = 4;
    uint8_t PackedFields = 0;
    uint16_t DelayTime = 0;
    uint8_t TransparentColorIndex = 0;
    uint8_t Terminator = 0;
};
struct TPlainTextExtensionRec {
    // Four 16-bit fields and four single bytes make 12. Packing matters here: otherwise a pad byte
    // would follow BlockSize and move every later field.
    uint8_t BlockSize = 12;
    uint16_t Left = 0, Top = 0, Width = 0, Height = 0;
    uint8_t CellWidth = 0, CellHeight = 0, TextFGColorIndex = 0, TextBGColorIndex = 0;
};
#pragma pack(pop)
static_assert(sizeof(TGraphicControlExtensionRec) == 6);
static_assert(sizeof(TPlainTextExtensionRec) == 13);

class TGIFGraphicControlExtension : public TGIFExtension {
public:
    explicit TGIFGraphicControlExtension(TGIFSubImage* frame);
    ~TGIFGraphicControlExtension() override;
    uint8_t ExtensionLabel() const override { return bsGraphicControl; }
    const TGIFExtensionClass& Class() const override;
    void SaveToStream(TStream& stream) override;
    void LoadFromStream(TStream& stream) override;

    bool Transparent() const { return (Rec.PackedFields & 1) != 0; }
    void SetTransparent(bool value);
    // Has a meaning only while Transparent() is true. DecodeFrameLzw then fills the frame with
    // this index first, so pixels missing from a truncated stream stay transparent.
    uint8_t TransparentColorIndex() const { return Rec.TransparentColorIndex; }
    void SetTransparentColorIndex(int index);
    // In hundredths of a second, the unit of the format: 10 is a tenth of a second.
    uint16_t Delay() const { return Rec.DelayTime; }
    void SetDelay(uint16_t value) { Rec.DelayTime = value; }
    uint8_t Disposal() const { return (Rec.PackedFields >> 2) & 7; }
    void SetDisposal(uint8_t value)
    {
        // Disposal takes bits 2 to 4 (mask 0x1C); clearing them first keeps the old method from
        // mixing into the new one. With packed byte 0x05, which is transparent with disposal 1,
        // setting 2 gives 0x01 | 0x08 = 0x09, and the transparency bit survives. Values above 7
        // lose their high bits.
        Rec.PackedFields = static_cast<uint8_t>((Rec.PackedFields & ~0x1C) | ((value & 7) << 2));
    }
    bool UserInput() const { return (Rec.PackedFields & 2) != 0; }
    void SetUserInput(bool value)
    {
        Rec.PackedFields =
            static_cast<uint8_t>(value ? Rec.PackedFields | 2 : Rec.PackedFields & ~2);
    }

    TGraphicControlExtensionRec Rec;
};

class TGIFTextExtension : public TGIFExtension {
public:
    explicit TGIFTextExtension(TGIFSubImage* frame) : TGIFExtension(frame) {}
    uint8_t ExtensionLabel() const override { return bsPlainText; }
    const TGIFExtensionClass& Class() const override;
    void SaveToStream(TStream& stream) override;
    void LoadFromStream(TStream& stream) override;

    std::vector<std::string> Text;
    TPlainTextExtensionRec Rec;
};

class TGIFCommentExtension : public TGIFExtension {
public:
    explicit TGIFCommentExtension(TGIFSubImage* frame) : TGIFExtension(frame) {}
    uint8_t ExtensionLabel() const override { return bsComment; }
    const TGIFExtensionClass& Class() const override;
    void SaveToStream(TStream& stream) override;
    void LoadFromStream(TStream& stream) override;

    std::vector<std::string> Text;
};

using TGIFApplicationRec = std::array<uint8_t, 11>; // identifier (8) + authentication (3)

class TGIFApplicationExtension : public TGIFExtension {
public:
    explicit TGIFApplicationExtension(TGIFSubImage* frame);
    uint8_t ExtensionLabel() const override { return bsApplication; }
    const TGIFExtensionClass& Class() const override;
    void SaveToStream(TStream& stream) override;
    void LoadFromStream(TStream& stream) override;
    // The hooks for what follows the 11-byte identifier. The subclasses below override only these
    // two, not SaveToStream and LoadFromStream, so handling of the common part stays in this
    // class.
    virtual void SaveAppData(TStream& stream);
    virtual void LoadAppData(TStream& stream);

    TGIFApplicationRec Identifier{};
};

struct TGIFBlock {
    // Each block has its own vector, so the division of unknown data into blocks is kept and not
    // only the joined bytes.
    std::vector<uint8_t> Data;
};

class TGIFUnknownAppExtension : public TGIFApplicationExtension {
public:
    using TGIFApplicationExtension::TGIFApplicationExtension;
    const TGIFExtensionClass& Class() const override;
    void SaveAppData(TStream& stream) override;
    void LoadAppData(TStream& stream) override;

    std::vector<TGIFBlock> Blocks;
};

class TGIFAppExtNSLoop : public TGIFApplicationExtension {
public:
    explicit TGIFAppExtNSLoop(TGIFSubImage* frame);
    const TGIFExtensionClass& Class() const override;
    void SaveAppData(TStream& stream) override;
    void LoadAppData(TStream& stream) override;

    // By the common convention of this extension 0, the default here, means looping without end.
    uint16_t Loops = 0;
    uint32_t BufferSize = 0;
};

extern const TGIFExtensionClass GIFGraphicControlExtensionClass;
extern const TGIFExtensionClass GIFTextExtensionClass;
extern const TGIFExtensionClass GIFCommentExtensionClass;
extern const TGIFExtensionClass GIFApplicationExtensionClass;
extern const TGIFExtensionClass GIFUnknownAppExtensionClass;
extern const TGIFExtensionClass GIFAppExtNSLoopClass;

// Registries of extension classes by label and of application extension
// classes by 11-byte identifier; look-ups run from the last registration.
void RegisterLabel(uint8_t label, const TGIFExtensionClass* cls);
// As look-ups start from the last registration, a class registered later for the same identifier
// takes precedence over the earlier one.
void RegisterIdent(const TGIFApplicationRec& ident, const TGIFExtensionClass* cls);
const TGIFExtensionClass* FindExtensionClass(TStream& stream);
const TGIFExtensionClass* FindAppExtensionClass(const TGIFApplicationRec& ident);

// Loop count and buffer size selectors inside the loop extension.
constexpr uint8_t idLoopCount = 1, idBufferSize = 2;

// ----------------------------------------------------------------- trailer

class TGIFTrailer : public TGIFItem {
public:
    using TGIFItem::TGIFItem;
    void SaveToStream(TStream& stream) override;
    void LoadFromStream(TStream& stream) override;
};

} // namespace vxgif
