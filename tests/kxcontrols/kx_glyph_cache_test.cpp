// The glyph cache and a button's glyph: slots are reused, lists of one size
// are shared by all buttons and freed with their last image, and each state
// prepares the right image once.
#include <gtest/gtest.h>

#include <QImage>

#include "kx_test_support.h"
#include "kxcontrols/widgets/kx_button_glyph.h"
#include "kxcontrols/widgets/kx_glyph_cache.h"
#include "kxcontrols/widgets/kx_speed_button.h"

namespace {

// TColor has red in the low byte, so 0x0000FF is red.
constexpr TColor kFuchsia = 0xFF00FF;
constexpr TColor kRed = 0x0000FF;
constexpr TColor kGreen = 0x00FF00;

TEST(KxGlyphList, FreedSlotsAreReusedAndTheListNeverShrinks)
{
    TGlyphList list(16, 16);
    EXPECT_EQ(list.TakeFreeSlot(), 0);
    EXPECT_EQ(list.TakeFreeSlot(), 1);
    EXPECT_EQ(list.TakeFreeSlot(), 2);
    // Freeing the middle slot leaves a gap, and the next request must fill it instead of extending
    // the list.
    list.FreeSlot(1);
    EXPECT_FALSE(list.IsOccupied(1));
    EXPECT_EQ(list.TakeFreeSlot(), 1);
    EXPECT_EQ(list.Count(), 3);
    // Even the last slot stays counted when freed, so the count is the highest number of slots
    // reached, not the number in use.
    list.FreeSlot(2);
    EXPECT_EQ(list.Count(), 3);
}

TEST(KxGlyphList, OccupiedCountsStoredImagesAndIgnoresDoubleFrees)
{
    TGlyphList list(16, 16);
    const auto glyph = kxtest::TestGlyph();
    const int a = list.StoreMaskedImage(*glyph, kFuchsia);
    const int b = list.StoreMaskedImage(*glyph, kFuchsia);
    EXPECT_NE(a, b);
    EXPECT_EQ(list.Occupied(), 2);
    // One real release, then a repeated one, a slot that was never handed out, and -1, the value
    // that stands for no image. If each call lowered the counter, it would end at -2 instead of 1.
    list.FreeSlot(a);
    list.FreeSlot(a);
    list.FreeSlot(7);
    list.FreeSlot(-1);
    EXPECT_EQ(list.Occupied(), 1);
}

TEST(KxGlyphList, MaskColourAndMaskBitmapLeaveTheCanvasShowing)
{
    TGlyphList list(16, 16);
    const auto glyph = kxtest::TestGlyph();
    // Two ways to say what is transparent: a key colour in the picture, or a separate mask that
    // ignores the picture's colours.
    const int keyed = list.StoreMaskedImage(*glyph, kFuchsia);
    // A mask bitmap: white where transparent, here the left half.
    TBitmap mask(16, 16, pf32bit);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            mask.SetPixelColor(x, y, x < 8 ? 0xFFFFFF : 0x000000);
    const int masked = list.StoreImage(*glyph, mask);

    QImage surface(32, 16, QImage::Format_ARGB32);
    // The background is a colour the test reads back, so a green pixel means that nothing was
    // drawn there. The keyed image covers x 0 to 15 and the masked one 16 to 31.
    surface.fill(ToQColor(kGreen));
    TCanvas canvas(surface);
    list.Draw(canvas, keyed, 0, 0);
    list.Draw(canvas, masked, 16, 0);
    EXPECT_EQ(ColorFromQRgb(surface.pixel(0, 0)), kGreen); // fuchsia keyed out
    EXPECT_EQ(ColorFromQRgb(surface.pixel(6, 6)), kRed);
    // This pixel is red in the glyph, as the keyed copy shows, but lies in the half that the mask
    // hides.
    EXPECT_EQ(ColorFromQRgb(surface.pixel(16 + 6, 6)), kGreen); // masked half
    EXPECT_EQ(ColorFromQRgb(surface.pixel(16 + 9, 6)), kRed);
    // Fuchsia is no key colour for an image stored with a mask, so it is drawn like any other.
    EXPECT_EQ(ColorFromQRgb(surface.pixel(16 + 14, 1)), kFuchsia); // mask kept it
}

TEST(KxGlyphCache, ListsAreFoundBySizeAndDroppedWhenEmpty)
{
    TGlyphCache cache;
    // The reference is used again after a second list has been added, so lists must keep their
    // addresses while the cache grows.
    TGlyphList& small = cache.ListForSize(16, 16);
    EXPECT_EQ(&cache.ListForSize(16, 16), &small);
    TGlyphList& large = cache.ListForSize(39, 52);
    EXPECT_NE(&large, &small);
    EXPECT_EQ(cache.ListCount(), 2);
    large.StoreMaskedImage(*kxtest::TestGlyph(), kFuchsia);
    cache.DropIfEmpty(&large); // one image in it
    EXPECT_EQ(cache.ListCount(), 2);
    // The list is destroyed here, and the reference must not be used afterwards.
    cache.DropIfEmpty(&small);
    EXPECT_EQ(cache.ListCount(), 1);
    EXPECT_FALSE(cache.IsEmpty());
}

TEST(KxButtonGlyph, ButtonsShareOneListPerSizeAndFreeItWithTheLastImage)
{
    // The shared lists belong to the whole process and exist while some button glyph does. One
    // left alive elsewhere would upset the counts below and the final null check.
    ASSERT_EQ(SharedGlyphLists(), nullptr) << "a glyph of another test is still alive";
    const auto glyph16 = kxtest::TestGlyph();
    TBitmap glyph32(32, 32, pf32bit);
    {
        // The inner scope destroys the three glyphs before the last check, which expects the
        // shared cache to be gone with them.
        TKxButtonGlyph first, second, third;
        ASSERT_NE(SharedGlyphLists(), nullptr);
        first.SetGlyph(*glyph16);
        second.SetGlyph(*glyph16);
        third.SetGlyph(glyph32);
        first.PrepareImage(sbsUp);
        second.PrepareImage(sbsUp);
        second.PrepareImage(sbsInactive);
        third.PrepareImage(sbsUp);
        EXPECT_EQ(first.SizeList(), second.SizeList());
        EXPECT_NE(first.SizeList(), third.SizeList());
        EXPECT_EQ(SharedGlyphLists()->ListCount(), 2);
        // Two images for the up state and one for the inactive state. The first two look the same
        // but have a slot each: buttons share the list, not the images, so one button can free its
        // own without harm to another.
        EXPECT_EQ(first.SizeList()->Occupied(), 3);

        // The third glyph held the only image of its size, so that list goes too, and the glyph
        // forgets its pointer to it.
        third.DropImages();
        EXPECT_EQ(third.SizeList(), nullptr);
        EXPECT_EQ(SharedGlyphLists()->ListCount(), 1);
        second.SetNumGlyphs(1); // unchanged: its images stay
        EXPECT_EQ(first.SizeList()->Occupied(), 3);
    }
    EXPECT_EQ(SharedGlyphLists(), nullptr);
}

TEST(KxButtonGlyph, EachStatePreparesOnceAndDownNeedsThreeImages)
{
    TKxButtonGlyph glyph;
    glyph.SetGlyph(*kxtest::TestGlyph(2));
    EXPECT_EQ(glyph.NumGlyphs(), 2);
    const int up = glyph.PrepareImage(sbsUp);
    // The second call returns the stored slot instead of preparing the image again.
    EXPECT_EQ(glyph.PrepareImage(sbsUp), up);
    EXPECT_EQ(glyph.PrepareImage(sbsDown), up); // fewer than 3 images
    const int disabled = glyph.PrepareImage(sbsDisabled);
    EXPECT_NE(disabled, up);
    // The disabled state takes image 1, the green one.
    EXPECT_EQ(glyph.SizeList()->Image(disabled).PixelColor(6, 6), kGreen);
    // Exclusive has no image of its own and takes image 0.
    const int exclusive = glyph.PrepareImage(sbsExclusive);
    EXPECT_EQ(glyph.SizeList()->Image(exclusive).PixelColor(6, 6), kRed);
    // Up, disabled and exclusive have a slot each. Down borrowed the slot of up, and exclusive has
    // its own although its picture is the same as that of up.
    EXPECT_EQ(glyph.SizeList()->Occupied(), 3);
}

TEST(KxButtonGlyph, StripOfFiveGivesEveryStateItsOwnImage)
{
    TKxButtonGlyph glyph;
    glyph.SetGlyph(*kxtest::TestGlyph(5));
    ASSERT_EQ(glyph.NumGlyphs(), 5);
    // Each image has a square of a different colour at (6, 6), so a state that fell back to
    // another one's image would show the wrong colour.
    const std::pair<TKxSpeedButtonState, TColor> cases[] = {
        {sbsUp, kRed},           {sbsDisabled, kGreen},
        {sbsDown, 0xFF0000},     {sbsExclusive, 0x00FFFF},
        {sbsInactive, 0xFFFF00},
    };
    for (auto [state, square] : cases) {
        const int slot = glyph.PrepareImage(state);
        EXPECT_EQ(glyph.SizeList()->Image(slot).PixelColor(6, 6), square) << state;
    }
}

TEST(KxButtonGlyph, GreyKeepsMaskAndFaceColours)
{
    TKxButtonGlyph glyph;
    glyph.SetGlyph(*kxtest::TestGlyph());
    EXPECT_EQ(glyph.MaskColor(), kFuchsia); // the bottom-left pixel
    // The mask colour must pass through unchanged, or the transparent pixels would turn grey and
    // no longer match the key.
    EXPECT_EQ(glyph.GreyOf(kFuchsia), kFuchsia);
    EXPECT_EQ(glyph.GreyOf(clBtnFace), clBtnFace);
    // Converted like other colours, the face colour would become 0xD0D0D0 and stand out against
    // the button, so it is left alone both by name and by value.
    EXPECT_EQ(glyph.GreyOf(0xC8D0D4), 0xC8D0D4u); // the face colour as RGB
    EXPECT_EQ(glyph.GreyOf(kRed), 0x4C4C4Cu);
    // Red 153, green 102 and blue 51, weighted 77, 150 and 29, add up to 28560; shifted by 8 that
    // is 111, or 0x6F.
    EXPECT_EQ(glyph.GreyOf(0x336699), 0x6F6F6Fu);
}

TEST(KxButtonGlyph, EmptyGlyphDrawsNothing)
{
    TKxButtonGlyph glyph;
    // -1 means that no image could be prepared. It applies both before a strip is set and to a
    // strip without width, and painting then reports a size of 0 x 0.
    EXPECT_EQ(glyph.PrepareImage(sbsUp), -1);
    glyph.SetGlyph(TBitmap(0, 16));
    EXPECT_EQ(glyph.PrepareImage(sbsUp), -1);
    QImage surface(8, 8, QImage::Format_ARGB32);
    TCanvas canvas(surface);
    EXPECT_EQ(glyph.PaintImage(canvas, 0, 0, sbsUp), (TSize{0, 0}));
}

TEST(KxButtonGlyph, NewStripSetsTheImageCountFromItsShape)
{
    // The count is width divided by height when that is whole and at most 5: 80 by 16 gives 5. 96
    // by 16 would give 6 and becomes 1. 78 is no multiple of 52, so the count set before stays.
    struct Case {
        int width, height, setBefore, expected;
    };
    const Case cases[] = {
        {78, 52, 2, 2}, // the game's test button keeps its two images
        {96, 16, 3, 1},
        {80, 16, 1, 5},
        {48, 16, 1, 3},
    };
    for (const Case& c : cases) {
        TKxSpeedButton button(nullptr);
        button.SetNumGlyphs(c.setBefore);
        button.SetGlyph(TBitmap(c.width, c.height, pf32bit));
        EXPECT_EQ(button.NumGlyphs(), c.expected) << c.width << " x " << c.height;
    }
}

TEST(KxButtonGlyph, NumGlyphsAboveFiveBecomesFiveAndDropsTheImages)
{
    TKxButtonGlyph glyph;
    glyph.SetGlyph(*kxtest::TestGlyph(2));
    glyph.PrepareImage(sbsUp);
    ASSERT_NE(glyph.Slot(sbsUp), -1);
    glyph.SetNumGlyphs(9);
    EXPECT_EQ(glyph.NumGlyphs(), 5);
    // A new count changes how the strip is divided, so images cut with the old one can't be kept.
    EXPECT_EQ(glyph.Slot(sbsUp), -1);
    // A count of 0 leaves it at 5.
    glyph.SetNumGlyphs(0);
    EXPECT_EQ(glyph.NumGlyphs(), 5);
}

TEST(KxButtonGlyph, DrawingOnTheStripDropsThePreparedImages)
{
    TKxButtonGlyph glyph;
    glyph.SetGlyph(*kxtest::TestGlyph());
    int changes = 0;
    glyph.OnGlyphChange = [&] { ++changes; };
    glyph.PrepareImage(sbsUp);
    // Drawing goes straight to the strip's canvas without a setter of the glyph, so the glyph has
    // to notice the change by itself. Otherwise the button would go on showing the old image.
    glyph.GlyphForEditing().Canvas().SetPixel(6, 6, kGreen);
    EXPECT_EQ(glyph.Slot(sbsUp), -1);
    // At least one, since a single edit may be reported more than once.
    EXPECT_GE(changes, 1);
    const int slot = glyph.PrepareImage(sbsUp);
    // The slot number may be the same as before, so the test looks at the image: the red pixel is
    // now green.
    EXPECT_EQ(glyph.SizeList()->Image(slot).PixelColor(6, 6), kGreen);
}

} // namespace
