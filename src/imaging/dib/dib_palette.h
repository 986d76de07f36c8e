#pragma once
// A form-level 8-bit palette of 235 colours with a 64 x 64 x 64 nearest-colour
// lookup table, for drawing DIB images on 8-bit displays. The window system
// (device contexts, palette realisation, the form's window procedure) is
// reached through TDIBPaletteForm, which the form implements; the colour
// logic and the stored streams live here.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "imaging/dib/dib_component.h"
#include "imaging/dib/dib_types.h"

class TDIBStream;

struct TDIBPaletteEntry {
    uint8_t Red = 0;
    uint8_t Green = 0;
    uint8_t Blue = 0;
    uint8_t Flags = 0;
};

constexpr int kDIBPaletteColors = 235;
constexpr size_t kDIBPaletteTableSize = 64 * 64 * 64;

using TDIBPaletteEntries = std::array<TDIBPaletteEntry, kDIBPaletteColors>;

// A message of the form's window procedure.
struct TDIBWindowMessage {
    uint32_t Msg = 0;
    uintptr_t WParam = 0;
    intptr_t LParam = 0;
    intptr_t Result = 0;
};

constexpr uint32_t WM_DIB_QUERYNEWPALETTE = 0x030F;
constexpr uint32_t WM_DIB_PALETTECHANGED = 0x0311;

// What a form offers a palette component.
class TDIBPaletteForm {
public:
    virtual ~TDIBPaletteForm() = default;
    virtual uintptr_t CreateGdiPalette(const TDIBPaletteEntries& entries) = 0;
    virtual void DeleteGdiPalette(uintptr_t palette) = 0;
    // On the form's device context: select the palette (as a foreground or
    // background palette), realise it, select the previous one back as a
    // background palette, realise that, release the context. Returns what
    // the first realisation returned (the number of entries mapped).
    virtual int RealizeOnForm(uintptr_t palette, bool foreground) = 0;
    virtual void Invalidate() = 0;
    virtual void PaletteChanged(bool foreground) = 0;
    virtual uintptr_t WindowHandle() const = 0;
    // Puts a handler in place of the window procedure / puts the old one back.
    virtual void HookWindowProc(std::function<void(TDIBWindowMessage&)> handler) = 0;
    virtual void UnhookWindowProc() = 0;
    virtual void CallSavedWindowProc(TDIBWindowMessage& message) = 0;
    // The application's main form caption (shown while a table is built at
    // design time).
    virtual std::string MainFormCaption() const = 0;
    virtual void SetMainFormCaption(const std::string& caption) = 0;
};

// A device context that DIB images can be copied to as 8-bit pixels.
class TDIB8BitDevice {
public:
    virtual ~TDIB8BitDevice() = default;
    virtual int BitsPerPixel() const = 0;
    // Copies an 8-bit device-independent bitmap of W x H (rows bottom-up,
    // each stride bytes) with the given colour table to (X, Y).
    virtual void SetDIBitsToDevice(int x, int y, int width, int height, const uint8_t* bits,
                                   int stride, const TDIBPaletteEntries& colours) = 0;
};

class TDIBPalette : public TDIBComponent {
public:
    // Owner must be a form (a component that is also a TDIBPaletteForm).
    explicit TDIBPalette(TDIBComponent* owner);
    ~TDIBPalette() override;

    void Loaded() override;
    void Assign(const TDIBComponent& source);

    bool UseTable() const { return useTable_; }
    void SetUseTable(bool value);
    const uint8_t* LookupTable() const { return table_.get(); }
    const TDIBPaletteEntries& Entries() const { return entries_; }
    void SetEntry(int index, const TDIBPaletteEntry& entry) { entries_.at(index) = entry; }
    uintptr_t Handle() const { return palette_; }

    void RecreatePalette();
    void BuildTable();
    int NearestIndex(TDIBColor color) const;
    static int ColorDistance(TDIBColor a, TDIBColor b);
    void PaletteWndProc(TDIBWindowMessage& message);

    // "DIBPaletteColors" (940 bytes, always written) and "DIBPaletteTable"
    // (262,144 bytes, written when UseTable is True).
    void ReadColors(TDIBStream& stream);
    void WriteColors(TDIBStream& stream) const;
    void ReadTable(TDIBStream& stream);
    void WriteTable(TDIBStream& stream) const;
    bool TableIsStored() const { return useTable_; }

private:
    TDIBPaletteForm* form_ = nullptr;
    bool useTable_ = false;
    std::unique_ptr<uint8_t[]> table_;
    uint16_t version_ = 0x300;
    TDIBPaletteEntries entries_{};
    uintptr_t palette_ = 0;
    bool hooked_ = false;
};
