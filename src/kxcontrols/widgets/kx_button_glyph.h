#pragma once
// TKxButtonGlyph: one speed button's glyph strip and everything the face
// draws from it. The strip holds up to five images side by side, one per
// state; a state without its own image is derived (the up image, an
// engraved copy when disabled, a grey copy when inactive). Each image is
// prepared once into the shared glyph cache and drawn from there.

#include <array>
#include <functional>
#include <string>

#include "kxcontrols/kx_glyph_layout.h"
#include "kxcontrols/widgets/kx_glyph_cache.h"
#include "platform/alignment.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"

enum TKxSpeedButtonState { sbsUp, sbsDisabled, sbsDown, sbsExclusive, sbsInactive };
inline constexpr int kSpeedButtonStates = 5;

class TKxButtonGlyph {
public:
    TKxButtonGlyph();
    ~TKxButtonGlyph();
    TKxButtonGlyph(const TKxButtonGlyph&) = delete;
    TKxButtonGlyph& operator=(const TKxButtonGlyph&) = delete;

    const TBitmap& Glyph() const { return glyphBitmap_; }
    // Takes a copy of the strip; drawing on Glyph's canvas counts as a
    // change too.
    void SetGlyph(const TBitmap& bitmap) { glyphBitmap_.Assign(bitmap); }
    TBitmap& GlyphForEditing() { return glyphBitmap_; }

    int NumGlyphs() const { return numGlyphs_; }
    // 1 to 5: larger values become 5, 0 and below are ignored.
    void SetNumGlyphs(int count);
    TColor MaskColor() const { return maskColor_; }

    bool WordWrap = false;
    TAlignment Alignment = taCenter;
    std::function<void()> OnGlyphChange;

    // The slot of the state's image in SizeList(), prepared on first use;
    // -1 without a glyph.
    int PrepareImage(TKxSpeedButtonState state);
    TGlyphList* SizeList() const { return sizeList_; }
    int Slot(TKxSpeedButtonState state) const { return slots_[state]; }
    // Frees every prepared image; the next paint prepares them again.
    void DropImages();
    TColor GreyOf(TColor color) const;

    // Draws the state's image at (x, y); returns its size, (0, 0) when none.
    TSize PaintImage(TCanvas& canvas, int x, int y, TKxSpeedButtonState state);
    // The caption as it will show: at most 255 characters, each line
    // shortened with "..." to maxWidth unless it wraps.
    std::string FitCaption(TCanvas& canvas, const std::string& caption, int maxWidth) const;
    // Fits the caption and places glyph and caption inside client.
    TGlyphPlacement LayOut(TCanvas& canvas, const TRect& client, std::string& caption,
                           const TGlyphLayoutRequest& request, unsigned flags) const;
    // Lays out and draws glyph, caption and (with drawMark) the drop-down
    // mark; returns the caption's rectangle.
    TRect PaintFace(TCanvas& canvas, const TRect& client, const std::string& caption,
                    TButtonLayout layout, int margin, int spacing, bool drawMark,
                    TKxSpeedButtonState state, unsigned flags);
    void PaintCaption(TCanvas& canvas, const std::string& caption, TRect textBounds,
                      TKxSpeedButtonState state, unsigned flags) const;
    // A 7-pixel triangle pointing down whose top row is y - 1.
    static void PaintDropMark(TCanvas& canvas, int x, int y, TKxSpeedButtonState state);

private:
    void BitmapChanged();
    TSize ImageSize() const;

    TBitmap glyphBitmap_;
    TGlyphList* sizeList_ = nullptr;
    std::array<int, kSpeedButtonStates> slots_;
    TColor maskColor_ = clFuchsia;
    int numGlyphs_ = 1;
};
