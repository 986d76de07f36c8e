/*
 * Prepares and paints what a speed button shows: the glyph for its state, the caption and the
 * drop-down mark. PaintFace fits and places the parts through LayOut, then draws the image, the
 * text and the mark. PrepareImage stores each state's picture once in a list shared by images of
 * one size, and slots_ remembers where. A change to the strip arrives through the bitmap's
 * OnChange and drops those slots, so the next paint prepares them from the new pixels.
 */
#include "kxcontrols/widgets/kx_button_glyph.h"

#include <sstream>

#include "kxcontrols/kx_shorten_text.h"
#include "kxcontrols/widgets/kx_embossed_bitmap.h"

namespace {

constexpr size_t kMaxCaption = 255;
constexpr int kMaxGlyphs = 5;

// The caption without trailing blanks and line breaks.
std::string TrimTrailingBreaks(std::string text)
{
    while (!text.empty() && (text.back() == ' ' || text.back() == '\r' || text.back() == '\n'))
        text.pop_back();
    return text;
}

} // namespace

TKxButtonGlyph::TKxButtonGlyph()
{
    // -1 means not prepared. The slots need this value before OnChange is attached, because
    // BitmapChanged frees whatever they name.
    slots_.fill(-1);
    AcquireSharedGlyphLists();
    glyphBitmap_.OnChange = [this] { BitmapChanged(); };
}

TKxButtonGlyph::~TKxButtonGlyph()
{
    // The callback holds this, so it is detached before the teardown begins.
    glyphBitmap_.OnChange = nullptr;
    // The slots go back first, as the shared lists are released only if empty.
    DropImages();
    ReleaseSharedGlyphListsIfEmpty();
}

void TKxButtonGlyph::SetNumGlyphs(int count)
{
    count = std::min(count, kMaxGlyphs);
    if (count <= 0 || count == numGlyphs_)
        return;
    // Dropped before the count changes, because the stored images were cut to the old width: a
    // 64-pixel strip gives 16 pixels each for 4 images but 32 for 2.
    DropImages();
    numGlyphs_ = count;
}

void TKxButtonGlyph::BitmapChanged()
{
    DropImages();
    // An emptied bitmap keeps the previous mask colour and count.
    if (glyphBitmap_.Height() > 0) {
        // The bitmap's transparent colour is a plain RGB value already.
        maskColor_ = glyphBitmap_.TransparentColor() & 0x00FFFFFF;
        numGlyphs_ = GlyphCountFor(glyphBitmap_.Width(), glyphBitmap_.Height(), numGlyphs_);
    }
    if (OnGlyphChange)
        OnGlyphChange();
}

void TKxButtonGlyph::DropImages()
{
    for (int& slot : slots_) {
        if (slot != -1 && sizeList_)
            sizeList_->FreeSlot(slot);
        slot = -1;
    }
    // The list can be dropped only after its slots are freed, and it may be gone afterwards, so
    // the pointer is cleared and PrepareImage looks up a list for the current size.
    if (sizeList_ && SharedGlyphLists())
        SharedGlyphLists()->DropIfEmpty(sizeList_);
    sizeList_ = nullptr;
}

// The mask colour passes unchanged, so that StoreMaskedImage can still match the transparent
// pixels; the button face colour is kept too.
TColor TKxButtonGlyph::GreyOf(TColor color) const
{
    const TColor rgb = ColorToRGB(color);
    if (color == maskColor_ || rgb == ColorToRGB(clBtnFace))
        return color;
    return GreyOfRgb(rgb);
}

TSize TKxButtonGlyph::ImageSize() const
{
    if (glyphBitmap_.Empty())
        return TSize{};
    // The division drops a remainder: 50 pixels for 3 images give 16 each, and the last 2 are not
    // used.
    return TSize{glyphBitmap_.Width() / numGlyphs_, glyphBitmap_.Height()};
}

int TKxButtonGlyph::PrepareImage(TKxSpeedButtonState state)
{
    // Without a third image, down shares the up slot instead of storing the same picture twice.
    if (state == sbsDown && numGlyphs_ < 3)
        state = sbsUp;
    if (slots_[state] != -1)
        return slots_[state];
    const TSize size = ImageSize();
    // Also met when the strip is narrower than its image count. Nothing is stored, so the next
    // call tries again.
    if (size.cx <= 0 || size.cy <= 0)
        return -1;
    if (!sizeList_)
        sizeList_ = &AcquireSharedGlyphLists().ListForSize(size.cx, size.cy);

    TBitmap image(size.cx, size.cy, pf32bit);
    // The state's enum value doubles as its image index: sbsExclusive (3) uses the fourth image
    // when there are 4, and the up image when there are 3.
    const int source = state < numGlyphs_ ? state : 0;
    const auto copyImage = [&](int index) {
        const TRect part = Bounds(index * size.cx, 0, size.cx, size.cy);
        image.Canvas().CopyRect(Rect(0, 0, size.cx, size.cy), glyphBitmap_.Canvas(), part);
    };
    int slot = -1;
    switch (state) {
    case sbsUp:
    case sbsDown:
    case sbsExclusive:
        copyImage(source);
        slot = sizeList_->StoreMaskedImage(image, maskColor_);
        break;
    case sbsDisabled:
        if (numGlyphs_ < 2) {
            // With a single image the whole strip is that image. The engraved copy is masked by
            // the button face colour, not by the strip's mask colour.
            const auto embossed = MakeEmbossedBitmap(glyphBitmap_, clBlack);
            slot = sizeList_->StoreMaskedImage(*embossed, ColorToRGB(clBtnFace));
        } else {
            copyImage(1);
            slot = sizeList_->StoreMaskedImage(image, maskColor_);
        }
        break;
    case sbsInactive:
        if (numGlyphs_ < kMaxGlyphs) {
            // Reads from the left edge of the strip, so the grey copy comes from the up image.
            for (int y = 0; y < size.cy; ++y)
                for (int x = 0; x < size.cx; ++x)
                    image.SetPixelColor(x, y, GreyOf(glyphBitmap_.PixelColor(x, y)));
        } else {
            copyImage(4);
        }
        slot = sizeList_->StoreMaskedImage(image, maskColor_);
        break;
    }
    slots_[state] = slot;
    return slot;
}

TSize TKxButtonGlyph::PaintImage(TCanvas& canvas, int x, int y, TKxSpeedButtonState state)
{
    const int slot = PrepareImage(state);
    if (slot == -1)
        return TSize{};
    sizeList_->Draw(canvas, slot, x, y);
    return TSize{sizeList_->Width(), sizeList_->Height()};
}

std::string TKxButtonGlyph::FitCaption(TCanvas& canvas, const std::string& caption,
                                       int maxWidth) const
{
    std::string text = caption.substr(0, kMaxCaption);
    if (WordWrap)
        return text;
    const auto widthOf = [&canvas](const std::string& line) { return canvas.TextWidth(line); };
    std::istringstream lines(text);
    std::string line, joined;
    while (std::getline(lines, line)) {
        // getline splits at the line feed only, so the carriage return is removed here before the
        // line is measured.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        joined += ShortenText(line, maxWidth, widthOf) + "\r\n";
    }
    // Shortened lines are joined with two-character breaks, which can push the text past the limit
    // again, hence the second cut.
    return TrimTrailingBreaks(joined).substr(0, kMaxCaption);
}

TGlyphPlacement TKxButtonGlyph::LayOut(TCanvas& canvas, const TRect& client, std::string& caption,
                                       const TGlyphLayoutRequest& request, unsigned flags) const
{
    TGlyphLayoutRequest placed = request;
    placed.client = client;
    // Replaces whatever glyph size the request carried; PaintFace leaves it empty.
    placed.glyph = ImageSize();
    const TSize space = CaptionSpace(placed);
    caption = FitCaption(canvas, caption, space.cx);
    TSize measured;
    if (!caption.empty()) {
        // DT_CALCRECT draws nothing and sizes bounds to the text, starting from the full width
        // available for the caption.
        TRect bounds = Rect(0, 0, space.cx, 0);
        canvas.DrawText(caption, bounds,
                        DT_CALCRECT | DT_CENTER | DT_VCENTER | (WordWrap ? DT_WORDBREAK : 0) |
                            (flags & 0xFFFF));
        measured = TSize{bounds.Width(), bounds.Height()};
    }
    return PlaceGlyphAndText(placed, measured);
}

TRect TKxButtonGlyph::PaintFace(TCanvas& canvas, const TRect& client, const std::string& caption,
                                TButtonLayout layout, int margin, int spacing, bool drawMark,
                                TKxSpeedButtonState state, unsigned flags)
{
    const TGlyphLayoutRequest request{client, {}, layout, margin, spacing, drawMark};
    // LayOut overwrites its caption argument with the fitted text, so it works on a copy.
    std::string shown = caption;
    const TGlyphPlacement placement = LayOut(canvas, client, shown, request, flags);
    // The size drawn, (0, 0) without a glyph, helps to place the mark below.
    const TSize drawn = PaintImage(canvas, placement.glyphPos.X, placement.glyphPos.Y, state);
    PaintCaption(canvas, shown, placement.textBounds, state, flags);
    if (drawMark) {
        const TPoint mark = DropMarkPosition(request, placement, drawn, shown.empty());
        PaintDropMark(canvas, mark.X, mark.Y, state);
    }
    return placement.textBounds;
}

void TKxButtonGlyph::PaintCaption(TCanvas& canvas, const std::string& caption, TRect textBounds,
                                  TKxSpeedButtonState state, unsigned flags) const
{
    // A clear brush keeps the text from filling its background over the face.
    canvas.Brush.Style = bsClear;
    const unsigned textFlags = DT_VCENTER | (WordWrap ? DT_WORDBREAK : 0) | (flags & 0xFFFF);
    if (state == sbsDisabled) {
        // Disabled text looks engraved: a highlight copy one pixel right and down goes first, so
        // that the shadow-coloured text lies on top.
        TRect raised = textBounds;
        raised.Left += 1;
        raised.Top += 1;
        raised.Right += 1;
        raised.Bottom += 1;
        canvas.Font.Color = clBtnHighlight;
        canvas.DrawText(caption, raised, textFlags);
        canvas.Font.Color = clBtnShadow;
    }
    canvas.DrawText(caption, textBounds, textFlags);
}

void TKxButtonGlyph::PaintDropMark(TCanvas& canvas, int x, int y, TKxSpeedButtonState state)
{
    const auto triangle = [&canvas](int left, int top, TColor color) {
        const TColor rgb = ColorToRGB(color);
        for (int row = 0; row < 4; ++row)
            for (int column = row; column <= 6 - row; ++column)
                canvas.SetPixel(left + column, top - 1 + row, rgb);
    };
    if (state == sbsDisabled) {
        triangle(x + 1, y + 1, clBtnHighlight);
        triangle(x, y, clBtnShadow);
    } else {
        triangle(x, y, clBtnText);
    }
}
