/*
 * Keeps 235 colours in three linked forms: the entries, a GDI palette made from them by the owning
 * form, and an optional table that turns a colour, cut to 6 bits per channel, into the index of
 * its nearest entry. Outside design time the form's window procedure is hooked, so that palette
 * messages realise the GDI palette again. Changing an entry updates neither the GDI palette nor
 * the table: RecreatePalette and BuildTable do that. The form pointer is used up to the
 * destructor, so the form must outlive this object.
 */
#include "imaging/dib/dib_palette.h"

#include <cstring>
#include <stdexcept>

#include "imaging/dib/dib_errors.h"
#include "imaging/dib/dib_stream.h"

TDIBPalette::TDIBPalette(TDIBComponent* owner)
{
    form_ = dynamic_cast<TDIBPaletteForm*>(owner);
    // A null owner also ends here, before owner is dereferenced below.
    if (form_ == nullptr)
        throw EDIBPaletteError("Palette owner must be a TCustomForm.");
    if (owner->IsDesigning())
        SetDesigning(true);
    // A grey ramp from 255 down to 21.
    for (int i = 0; i < kDIBPaletteColors; ++i) {
        auto level = static_cast<uint8_t>(255 - i);
        entries_[i] = {level, level, level, 0};
    }
    RecreatePalette();
    if (!IsDesigning()) {
        form_->HookWindowProc([this](TDIBWindowMessage& message) { PaletteWndProc(message); });
        hooked_ = true;
    }
}

TDIBPalette::~TDIBPalette()
{
    Destroying();
    if (palette_ != 0)
        form_->DeleteGdiPalette(palette_);
    // The installed handler captures this, so it must be gone from the form before the object is.
    if (hooked_)
        form_->UnhookWindowProc();
}

void TDIBPalette::Loaded()
{
    TDIBComponent::Loaded();
    RecreatePalette();
}

void TDIBPalette::Assign(const TDIBComponent& source)
{
    const auto* other = dynamic_cast<const TDIBPalette*>(&source);
    if (other == nullptr)
        throw std::runtime_error("Not a TDIBPalette Component");
    if (other->table_) {
        if (!table_)
            table_ = std::make_unique<uint8_t[]>(kDIBPaletteTableSize);
        std::memcpy(table_.get(), other->table_.get(), kDIBPaletteTableSize);
    } else {
        table_.reset();
    }
    version_ = other->version_;
    entries_ = other->entries_;
    RecreatePalette();
}

void TDIBPalette::SetUseTable(bool value)
{
    useTable_ = value;
    if (!value) {
        table_.reset();
        return;
    }
    if (!table_)
        table_ = std::make_unique<uint8_t[]>(kDIBPaletteTableSize);
    // While a component is loading, the table is only allocated here, zero-filled, and its
    // contents are left to ReadTable.
    if (!IsLoading())
        BuildTable();
}

void TDIBPalette::RecreatePalette()
{
    // Zero means no palette yet, as on the call from the constructor.
    if (palette_ != 0)
        form_->DeleteGdiPalette(palette_);
    palette_ = form_->CreateGdiPalette(entries_);
}

// Runs NearestIndex for 262,144 colours, each compared with up to 235 entries, which is why
// progress is shown at design time.
void TDIBPalette::BuildTable()
{
    if (!table_)
        table_ = std::make_unique<uint8_t[]>(kDIBPaletteTableSize);
    const bool designing = IsDesigning();
    std::string savedCaption = designing ? form_->MainFormCaption() : std::string();
    for (int i = 0; i < 64; ++i) {
        if (designing)
            form_->SetMainFormCaption("Processing " + std::to_string(i * 100 / 63) + "%");
        for (int j = 0; j < 64; ++j)
            for (int k = 0; k < 64; ++k) {
                TDIBColor color = (i * 4) | ((j * 4) << 8) | ((k * 4) << 16);
                // Red is the high part of the index, and Render8Bit must compute the same one. For
                // i = 1, j = 2, k = 3 the colour is red 4, green 8, blue 12 and the slot is 4096 +
                // 128 + 3 = 4227. Indices end at 234, so a byte holds them.
                table_[i * 4096 + j * 64 + k] = static_cast<uint8_t>(NearestIndex(color));
            }
    }
    if (designing)
        form_->SetMainFormCaption(savedCaption);
}

int TDIBPalette::ColorDistance(TDIBColor a, TDIBColor b)
{
    int dr = static_cast<int>(a & 0xFF) - static_cast<int>(b & 0xFF);
    int dg = static_cast<int>((a >> 8) & 0xFF) - static_cast<int>((b >> 8) & 0xFF);
    int db = static_cast<int>((a >> 16) & 0xFF) - static_cast<int>((b >> 16) & 0xFF);
    return dr * dr + dg * dg + db * db;
}

// On equal distances the lowest index wins. With the initial grey ramp, level 252 matches entry 3
// exactly, while black gets entry 234, the darkest at level 21.
int TDIBPalette::NearestIndex(TDIBColor color) const
{
    auto entryColor = [this](int i) {
        return static_cast<TDIBColor>(entries_[i].Red | (entries_[i].Green << 8) |
                                      (entries_[i].Blue << 16));
    };
    int best = 0;
    int bestDistance = ColorDistance(color, entryColor(0));
    for (int i = 1; i < kDIBPaletteColors; ++i) {
        int distance = ColorDistance(color, entryColor(i));
        if (distance == 0)
            return i;
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

void TDIBPalette::PaletteWndProc(TDIBWindowMessage& message)
{
    if (message.Msg == WM_DIB_QUERYNEWPALETTE) {
        message.Result = 0;
        int mapped = form_->RealizeOnForm(palette_, true);
        message.Result = mapped;
        if (mapped > 0)
            form_->Invalidate();
        form_->PaletteChanged(false);
        return;
    }
    if (message.Msg == WM_DIB_PALETTECHANGED) {
        // Realising the palette sends this message too; answering the form's own would set off
        // another round.
        if (message.WParam == form_->WindowHandle())
            return;
        if (form_->RealizeOnForm(palette_, false) != 0)
            form_->Invalidate();
        return;
    }
    form_->CallSavedWindowProc(message);
}

void TDIBPalette::ReadColors(TDIBStream& stream)
{
    const uint64_t size = stream.Remaining();
    if (size == 0)
        return;
    if (size != kDIBPaletteColors * 4)
        throw EDIBPaletteError("Invalid palette stream.");
    // Reading into a local array keeps the current colours if ReadBuffer throws part way.
    TDIBPaletteEntries entries;
    for (auto& entry : entries) {
        uint8_t bytes[4];
        stream.ReadBuffer(bytes, 4);
        entry = {bytes[0], bytes[1], bytes[2], bytes[3]};
    }
    entries_ = entries;
    RecreatePalette();
}

void TDIBPalette::WriteColors(TDIBStream& stream) const
{
    for (const auto& entry : entries_) {
        uint8_t bytes[4] = {entry.Red, entry.Green, entry.Blue, entry.Flags};
        stream.Write(bytes, 4);
    }
}

void TDIBPalette::ReadTable(TDIBStream& stream)
{
    // The whole table must be there before the old one is touched.
    if (stream.Remaining() < kDIBPaletteTableSize)
        throw EDIBReadError();
    if (!table_)
        table_ = std::make_unique<uint8_t[]>(kDIBPaletteTableSize);
    stream.ReadBuffer(table_.get(), kDIBPaletteTableSize);
}

void TDIBPalette::WriteTable(TDIBStream& stream) const
{
    if (table_)
        stream.Write(table_.get(), kDIBPaletteTableSize);
}
