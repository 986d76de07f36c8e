// The image object: settings, sizing, sharing, notification and the "Data"
// property.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "dib_test_helpers.h"
#include "imaging/dib/dib_compressor.h"
#include "imaging/dib/dib_errors.h"
#include "imaging/dib/dib_stream.h"
#include "imaging/dib/memory_dib.h"
#include "imaging/dib/win_dib.h"

using dibtest::FillPattern;
using dibtest::Pixel;
using dibtest::SetPixel;

namespace {

// Counts change notifications from one image. The callback holds the counter's address, so the
// counter must stay in place for as long as the image can notify. Attach sets the image's
// OnChange, so a handler that was there before is lost.
struct ChangeCounter {
    int count = 0;
    void Attach(TAbstractSuperDIB& dib)
    {
        dib.OnChange = [this](TAbstractSuperDIB*) { ++count; };
    }
};

// Returns what the image stores as its "Data" property. The form depends on the state at the time
// of the call: nothing when StoreData is off, a "DIBCMP" wrapper in the round trip that sets
// DefaultDIBCompressor, and otherwise a 4-byte size followed by the raw pixels. Tests that compare
// plain bytes therefore need DefaultDIBCompressor to be null.
std::vector<uint8_t> WriteData(const TAbstractSuperDIB& dib)
{
    TDIBMemoryStream stream;
    dib.WriteDIBData(stream);
    return stream.Bytes();
}

} // namespace

TEST(DibImage, DefaultsAfterCreation)
{
    TMemoryDIB dib;
    EXPECT_EQ(dib.Angle(), 0);
    EXPECT_FALSE(dib.AutoSize());
    EXPECT_FALSE(dib.Masked());
    EXPECT_EQ(dib.Opacity(), 255);
    EXPECT_EQ(dib.ScaleX(), 100);
    EXPECT_EQ(dib.ScaleY(), 100);
    EXPECT_FALSE(dib.Transparent());
    EXPECT_EQ(dib.TransparentColorField(), 0u);
    EXPECT_EQ(dib.TransparentMode(), TTransparentMode::tmAuto);
    EXPECT_EQ(dib.Width(), 0);
    EXPECT_EQ(dib.Height(), 0);
    EXPECT_EQ(dib.Bits(), nullptr);
    EXPECT_TRUE(dib.OwnsPixels());
    EXPECT_FALSE(dib.HasPixelData());
    EXPECT_TRUE(dib.StoreData);
    // A blend routine is a method paired with the object it runs on. Full opacity with no mask and
    // no transparency selects the plain copy, and a new image is bound to itself.
    EXPECT_EQ(dib.BlendRoutine().Method, &TAbstractSuperDIB::BlendCopy);
    EXPECT_EQ(dib.BlendRoutine().Object, &dib);
}

TEST(DibImage, CreateSizeClipsToTheImage)
{
    TMemoryDIB dib(19, 55);
    EXPECT_EQ(dib.Width(), 19);
    EXPECT_EQ(dib.Height(), 55);
    // Right and bottom are inclusive, so a 19 x 55 image clips to 18 and 54.
    EXPECT_EQ(dib.ClipRect(), (TDIBRect{0, 0, 18, 54}));
    // Both corners lie outside the image and are given in reverse order. The stored rectangle
    // still comes out ordered and inside the image, here covering the whole of it.
    dib.SetClipRect({30, 70, -4, -2});
    EXPECT_EQ(dib.ClipRect(), (TDIBRect{0, 0, 18, 54}));
    dib.SetClipRect({5, 6, 7, 8});
    EXPECT_EQ(dib.ClipRect(), (TDIBRect{5, 6, 7, 8}));
}

TEST(DibImage, SetSizeZeroGivesOnePixelAndSameSizeKeepsPixels)
{
    TMemoryDIB dib;
    ChangeCounter counter;
    counter.Attach(dib);
    dib.SetSize(0, 0);
    EXPECT_EQ(dib.Width(), 0) << "same size as before: nothing happens";
    EXPECT_EQ(dib.Bits(), nullptr);
    // The image needs a real size first, because 0 x 0 differs from the current size only then.
    // From 7 x 2 the request goes through and is raised to 1 x 1, so the image ends up with a
    // pixel buffer.
    dib.SetSize(7, 2);
    dib.SetSize(0, 0);
    EXPECT_EQ(dib.Width(), 1);
    EXPECT_EQ(dib.Height(), 1);
    EXPECT_NE(dib.Bits(), nullptr);
    dib.SetSize(4, 3);
    FillPattern(dib);
    // A copy of the 48 bytes (4 x 3 pixels of 4 bytes) is kept, since comparing pointers would not
    // show whether the contents survived.
    std::vector<uint8_t> before(dib.Bits(), dib.Bits() + dib.ByteCount());
    dib.SetClipRect({1, 1, 2, 2});
    // Asking for the current size must leave both the pixels and a custom clip rectangle alone.
    // The change to 5 x 3 further down does reset the clip, to the full 0..4 by 0..2.
    dib.SetSize(4, 3);
    EXPECT_EQ(0, std::memcmp(before.data(), dib.Bits(), before.size()));
    EXPECT_EQ(dib.ClipRect(), (TDIBRect{1, 1, 2, 2}));
    dib.SetSize(5, 3);
    EXPECT_EQ(dib.ClipRect(), (TDIBRect{0, 0, 4, 2}));
    EXPECT_EQ(counter.count, 0) << "sizing sends no change notification";
}

TEST(DibImage, AngleIsNormalisedAndNotifiesOnlyOnChange)
{
    TMemoryDIB dib(2, 2);
    ChangeCounter counter;
    counter.Attach(dib);
    // Angles are stored in the range 0 to 359. For example, 370 - 360 gives 10, and -370 leaves a
    // remainder of -10, which becomes 350 after adding 360. The last case has to leave 350 behind,
    // because the check after the loop builds on it.
    const struct {
        int set;
        int stored;
    } cases[] = {{370, 10}, {359, 359}, {-10, 350}, {720, 0}, {-370, 350}};
    for (const auto& c : cases) {
        dib.SetAngle(c.set);
        EXPECT_EQ(dib.Angle(), c.stored) << c.set;
    }
    int before = counter.count;
    // 710 normalises to 350, which is already stored. The comparison must therefore use the
    // normalised angle and not the argument, or this call would notify.
    dib.SetAngle(350 + 360);
    EXPECT_EQ(counter.count, before);
}

TEST(DibImage, EachSettingStoresAndNotifiesOnceThenNotForTheSameValue)
{
    // Each value here differs from the default of a new image, for example opacity 128 against
    // 255; a default value would not notify even on the first call. The two scale entries also
    // check that the other axis stays at 100.
    const struct {
        const char* name;
        std::function<void(TMemoryDIB&)> set;
        std::function<bool(const TMemoryDIB&)> holds;
    } cases[] = {
        {"AutoSize", [](TMemoryDIB& d) { d.SetAutoSize(true); },
         [](const TMemoryDIB& d) { return d.AutoSize(); }},
        {"Masked", [](TMemoryDIB& d) { d.SetMasked(true); },
         [](const TMemoryDIB& d) { return d.Masked(); }},
        {"Opacity", [](TMemoryDIB& d) { d.SetOpacity(128); },
         [](const TMemoryDIB& d) { return d.Opacity() == 128; }},
        {"ScaleX", [](TMemoryDIB& d) { d.SetScaleX(50); },
         [](const TMemoryDIB& d) { return d.ScaleX() == 50 && d.ScaleY() == 100; }},
        {"ScaleY", [](TMemoryDIB& d) { d.SetScaleY(50); },
         [](const TMemoryDIB& d) { return d.ScaleY() == 50 && d.ScaleX() == 100; }},
        {"Transparent", [](TMemoryDIB& d) { d.SetTransparent(true); },
         [](const TMemoryDIB& d) { return d.Transparent(); }},
        {"TransparentMode", [](TMemoryDIB& d) { d.SetTransparentMode(TTransparentMode::tmFixed); },
         [](const TMemoryDIB& d) { return d.TransparentMode() == TTransparentMode::tmFixed; }},
        {"Angle", [](TMemoryDIB& d) { d.SetAngle(90); },
         [](const TMemoryDIB& d) { return d.Angle() == 90; }},
    };
    for (const auto& c : cases) {
        // A new image and counter per entry keep the expected count at exactly 1, whatever the
        // entries before it did.
        TMemoryDIB dib(2, 2);
        ChangeCounter counter;
        counter.Attach(dib);
        c.set(dib);
        EXPECT_TRUE(c.holds(dib)) << c.name;
        EXPECT_EQ(counter.count, 1) << c.name;
        c.set(dib);
        EXPECT_EQ(counter.count, 1) << c.name << ": the same value again";
    }
}

TEST(DibImage, ScaleSetsBothAxes)
{
    TMemoryDIB dib(2, 2);
    ChangeCounter counter;
    counter.Attach(dib);
    dib.SetScaleY(50);
    EXPECT_EQ(counter.count, 1);
    // Only the Y axis changes here, from 50 to 100, as X is already 100. One changed axis is
    // enough for a notification, and the call sends a single one for both axes together.
    dib.SetScale(100);
    EXPECT_EQ(dib.ScaleX(), 100);
    EXPECT_EQ(dib.ScaleY(), 100);
    EXPECT_EQ(counter.count, 2);
    dib.SetScale(100);
    EXPECT_EQ(counter.count, 2);
}

TEST(DibImage, TransparentColorUnderAutoReportsBottomLeftPixel)
{
    TMemoryDIB dib(3, 2);
    FillPattern(dib);
    SetPixel(dib, 0, 1, Pixel(0x30, 0x20, 0x10, 0x99)); // bottom-left: first in memory
    // The pixel is reported as a colour value with red in the low byte: blue 0x30, green 0x20 and
    // red 0x10 give 0x302010. The fourth component, 0x99, is dropped.
    EXPECT_EQ(dib.GetTransparentColor(), 0x302010u);
    dib.SetTransparentColor(0x0000FF); // red
    // The field keeps the colour in pixel order, with red in bits 16 to 23, so 0x0000FF is stored
    // as 0x00FF0000. GetTransparentColor swaps it back in tmFixed mode.
    EXPECT_EQ(dib.TransparentColorField(), 0x00FF0000u);
    EXPECT_EQ(dib.GetTransparentColor(), 0x302010u) << "tmAuto still reports the pixel";
    dib.SetTransparentMode(TTransparentMode::tmFixed);
    EXPECT_EQ(dib.GetTransparentColor(), 0x0000FFu);
}

TEST(DibImage, BlendRoutineFollowsTheSettings)
{
    using M = TDIBBlendMethod;
    // A mask takes precedence over transparency, which is why the masked rows also set
    // transparent. An opacity below 255 then selects the opacity variant of the same routine.
    const struct {
        uint8_t opacity;
        bool masked;
        bool transparent;
        M expected;
    } cases[] = {
        {255, true, true, &TAbstractSuperDIB::BlendAlpha},
        {255, false, true, &TAbstractSuperDIB::BlendTransparent},
        {255, false, false, &TAbstractSuperDIB::BlendCopy},
        {128, true, true, &TAbstractSuperDIB::BlendAlphaOpacity},
        {128, false, true, &TAbstractSuperDIB::BlendTransparentOpacity},
        {128, false, false, &TAbstractSuperDIB::BlendOpacity},
    };
    for (const auto& c : cases) {
        TMemoryDIB dib(1, 1);
        dib.SetOpacity(c.opacity);
        dib.SetMasked(c.masked);
        dib.SetTransparent(c.transparent);
        // Setters do not notify when the value stays the same, so the row with default settings
        // would run no selection at all. The explicit notification makes the choice happen for
        // each row.
        dib.NotifyChanged();
        EXPECT_TRUE(dib.BlendRoutine().Method == c.expected)
            << int(c.opacity) << c.masked << c.transparent;
    }
}

TEST(DibImage, EndUpdateWithoutBeginRaisesAndNestedPairsNotifyOnce)
{
    TMemoryDIB dib(1, 1);
    ChangeCounter counter;
    counter.Attach(dib);
    // The failed call must not disturb the nesting count. If it left the count one too low, the
    // first EndUpdate of the nested pair below would already notify.
    try {
        dib.EndUpdate();
        FAIL() << "expected EDIBError";
    } catch (const EDIBError& e) {
        EXPECT_STREQ(e.what(), "EndUpdate without BeginUpdate");
    }
    dib.BeginUpdate();
    dib.BeginUpdate();
    dib.SetOpacity(10);
    dib.SetMasked(true);
    EXPECT_EQ(dib.BlendRoutine().Method, &TAbstractSuperDIB::BlendAlphaOpacity)
        << "the routine is chosen even while notifications wait";
    // This closes the inner level only, so the notification stays pending. The outer EndUpdate
    // then sends one for the two settings changed in between.
    dib.EndUpdate();
    EXPECT_EQ(counter.count, 0);
    dib.EndUpdate();
    EXPECT_EQ(counter.count, 1);
}

TEST(DibImage, AssignCopiesPixelsSettingsAndFileNames)
{
    TMemoryDIB source(4, 3);
    FillPattern(source);
    source.SetAngle(30);
    source.SetOpacity(77);
    source.SetTransparentColor(0x123456);
    source.ImageFilename = "a.bmp";
    source.MaskFilename = "m.bmp";
    TMemoryDIB dest(1, 1);
    dest.Assign(source);
    ASSERT_EQ(dest.Width(), 4);
    ASSERT_EQ(dest.Height(), 3);
    // Assign makes a deep copy: equal contents in separate memory, unlike CreateCopy and
    // AssignFromDIB, which share the source's pixels.
    EXPECT_NE(dest.Bits(), source.Bits());
    EXPECT_EQ(0, std::memcmp(dest.Bits(), source.Bits(), source.ByteCount()));
    EXPECT_EQ(dest.Angle(), 30);
    EXPECT_EQ(dest.Opacity(), 77);
    EXPECT_EQ(dest.TransparentColorField(), source.TransparentColorField());
    EXPECT_EQ(dest.ImageFilename, "a.bmp");
    EXPECT_EQ(dest.MaskFilename, "m.bmp");
    EXPECT_EQ(dest.BlendRoutine().Object, &dest) << "the notification re-binds the routine";
}

// A persistent object that is no image. It supplies just a class name, which the assignment error
// quotes for the target.
class NotADib : public TDIBPersistent {
public:
    std::string ClassName() const override { return "TNotADib"; }
};

TEST(DibImage, AssignToAnotherClassRaises)
{
    TMemoryDIB dib(1, 1);
    NotADib other;
    try {
        dib.AssignDIBTo(other);
        FAIL();
    } catch (const EDIBError& e) {
        EXPECT_STREQ(e.what(), "Cannot assign a TAbstractDIB to a TNotADib");
    }
    // The opposite direction is refused as well: an object that does not know images cannot take
    // one over.
    EXPECT_THROW(other.Assign(dib), EDIBAssignError);
}

TEST(DibImage, LightCopySharesPixelsWithItsOwnSettings)
{
    TMemoryDIB source(5, 2);
    FillPattern(source);
    source.SetOpacity(40);
    auto copy = TMemoryDIB::CreateCopy(source);
    // The copy borrows the pixel memory, so the source has to outlive any use of the copy's
    // pixels. Settings are separate values, as the opacities 41 and 40 show further down.
    EXPECT_FALSE(copy->OwnsPixels());
    EXPECT_EQ(copy->Bits(), source.Bits());
    EXPECT_EQ(copy->Width(), 5);
    EXPECT_EQ(copy->Opacity(), 40);
    EXPECT_EQ(copy->BlendRoutine().Object, &source) << "until a setter runs";
    copy->SetOpacity(41);
    EXPECT_EQ(copy->BlendRoutine().Object, copy.get());
    EXPECT_EQ(source.Opacity(), 40);
    const uint32_t before = source.PixelAt(1, 1);
    copy.reset();
    EXPECT_NE(source.Bits(), nullptr) << "freeing a sharer leaves the owner's memory";
    EXPECT_EQ(source.PixelAt(1, 1), before);
}

TEST(DibImage, SharingImageHasPixelDataEvenWithoutBits)
{
    TMemoryDIB empty;
    TMemoryDIB sharer;
    sharer.AssignFromDIB(empty);
    EXPECT_EQ(sharer.Bits(), nullptr);
    // HasPixelData is true for an image that shares, even when what it shares is null. Code that
    // is about to touch pixels must therefore test Bits as well.
    EXPECT_TRUE(sharer.HasPixelData());
}

TEST(DibImage, GrowingASharingImageDropsTheShareInsteadOfOverrunning)
{
    TMemoryDIB source(2, 2);
    TMemoryDIB sharer;
    sharer.AssignFromDIB(source);
    // The borrowed buffer holds 2 x 2 x 4 = 16 bytes, while 100 x 100 pixels need 40000. The
    // sharer gives up the buffer and is left with a size but no pixels, so drawing into it and
    // filling it have to cope with null Bits.
    sharer.SetSize(100, 100);
    EXPECT_EQ(sharer.Bits(), nullptr);
    TMemoryDIB big(100, 100);
    FillPattern(big);
    big.DrawDIB(0, 0, 100, 100, sharer, 0, 0); // must not write into source's 16 bytes
    sharer.Fill(0xFFFFFF);
    // The source has been zero since its creation. Any other value would mean that the draw or the
    // fill had reached its memory.
    EXPECT_EQ(source.PixelAt(1, 1), 0u);
}

TEST(DibImage, PixelAtCountsRowsFromTheTop)
{
    TMemoryDIB dib(2, 3);
    uint32_t first = Pixel(1, 2, 3, 4);
    std::memcpy(dib.Bits(), &first, 4); // memory row 0 = bottom line
    EXPECT_EQ(dib.PixelAt(0, 2), first);
    EXPECT_EQ(dib.ScanLine(0), dib.Bits() + 2 * 2 * 4);
}

TEST(DibImage, DataStreamLayoutAndRoundTrip)
{
    TMemoryDIB dib(19, 55);
    FillPattern(dib, 7);
    std::vector<uint8_t> bytes = WriteData(dib);
    // The 4-byte size plus 19 x 55 x 4 = 4180 pixel bytes. Width and height are 16-bit values with
    // the low byte first: 0x13 is 19 and 0x37 is 55.
    ASSERT_EQ(bytes.size(), 4184u);
    EXPECT_EQ(bytes[0], 0x13);
    EXPECT_EQ(bytes[1], 0x00);
    EXPECT_EQ(bytes[2], 0x37);
    EXPECT_EQ(bytes[3], 0x00);
    EXPECT_EQ(0, std::memcmp(bytes.data() + 4, dib.Bits(), dib.ByteCount()));

    TMemoryDIB back;
    ChangeCounter counter;
    counter.Attach(back);
    TDIBMemoryStream in(bytes);
    back.ReadDIBData(in);
    EXPECT_EQ(back.Width(), 19);
    EXPECT_EQ(back.Height(), 55);
    EXPECT_EQ(0, std::memcmp(back.Bits(), dib.Bits(), dib.ByteCount()));
    // Reading changes the size and the pixels but reports them as one change.
    EXPECT_EQ(counter.count, 1);
    EXPECT_EQ(WriteData(back), bytes);
}

TEST(DibImage, EmptyDataChangesNothingAndStoreDataOffWritesNothing)
{
    TMemoryDIB dib(3, 3);
    FillPattern(dib);
    std::vector<uint8_t> before = WriteData(dib);
    // A stream without any bytes is accepted as "no data" and is not an error, unlike a stream of
    // one byte, which is too short for the size.
    TDIBMemoryStream empty;
    dib.ReadDIBData(empty);
    EXPECT_EQ(WriteData(dib), before);
    dib.StoreData = false;
    EXPECT_TRUE(WriteData(dib).empty());
}

TEST(DibImage, DamagedDataRaisesAndLeavesTheImage)
{
    TMemoryDIB dib(3, 3);
    FillPattern(dib);
    std::vector<uint8_t> before(dib.Bits(), dib.Bits() + dib.ByteCount());
    // The declared size is checked against the bytes present before the image is touched. The
    // second entry would otherwise ask for about 17 GB, and the third has 5 pixel bytes where 16
    // are due.
    const std::vector<std::vector<uint8_t>> damaged = {
        {0x05},                                  // no room for the size
        {0xFF, 0xFF, 0xFF, 0xFF, 1, 2, 3, 4},    // 65535 x 65535 declared, 4 bytes present
        {0x02, 0x00, 0x02, 0x00, 1, 2, 3, 4, 5}, // 2 x 2 needs 16 bytes
    };
    for (const auto& bytes : damaged) {
        TDIBMemoryStream in(bytes);
        EXPECT_THROW(dib.ReadDIBData(in), EDIBError);
        EXPECT_EQ(dib.Width(), 3);
        EXPECT_EQ(0, std::memcmp(dib.Bits(), before.data(), before.size()));
    }
}

TEST(DibImage, CompressedDataWithoutDecompressorRaises)
{
    std::vector<uint8_t> bytes = {'D', 'I', 'B', 'C', 'M', 'P'};
    // 40 bytes are more than the 26 bytes of a compressed header, so the marker is recognised and
    // a decompressor is looked up. The expected error depends on no registered compressor
    // accepting the id.
    bytes.resize(40, 0);
    TMemoryDIB dib(2, 2);
    TDIBMemoryStream in(bytes);
    try {
        dib.ReadDIBData(in);
        FAIL();
    } catch (const EDIBCompressError& e) {
        EXPECT_STREQ(e.what(), "Could not find a suitable decompressor.");
    }
}

TEST(DibImage, ShortPayloadIsNeverTakenForCompressed)
{
    // 25 bytes starting with "DIBCMP" read as a plain payload: 'D','I' x 'B','C'
    // declares far more pixels than present, so it is rejected as damaged, not
    // as compressed.
    std::vector<uint8_t> bytes = {'D', 'I', 'B', 'C', 'M', 'P'};
    // One byte less than the 26-byte compressed header. Read as a plain size, the letters give a
    // width of 0x4944 = 18756 and a height of 0x4342 = 17218.
    bytes.resize(25, 0);
    TMemoryDIB dib(1, 1);
    TDIBMemoryStream in(bytes);
    EXPECT_THROW(dib.ReadDIBData(in), EDIBError);
}

namespace {

// Stores every byte that differs from its predecessor as (count, byte) runs;
// enough to show the wrapper's bookkeeping.
class RunLengthCompressor : public TDIBCompressor {
public:
    void GetGUID(TDIBCompressorId& id) const override { id.fill(0xAB); }
    bool CanDecompress(const TDIBCompressorId& id) const override
    {
        TDIBCompressorId mine;
        GetGUID(mine);
        return id == mine;
    }
    int Compress(const TAbstractSuperDIB&, const uint8_t* src, uint8_t* dest, int srcLen) override
    {
        int out = 0;
        for (int i = 0; i < srcLen;) {
            // A run stops at 255 because its count has to fit in one byte. A stretch of 4800 equal
            // bytes becomes 19 pairs, or 38 bytes.
            int run = 1;
            while (i + run < srcLen && run < 255 && src[i + run] == src[i])
                ++run;
            // Each run takes two bytes, so data without repeats would double in size. Returning 0
            // before the output exceeds srcLen also bounds what is written to dest.
            if (out + 2 > srcLen)
                return 0;
            dest[out++] = static_cast<uint8_t>(run);
            dest[out++] = src[i];
            i += run;
        }
        return out;
    }
    void Decompress(const TAbstractSuperDIB&, const TDIBCompressorId&, const uint8_t* src,
                    uint8_t* dest, int srcLen, int destLen) override
    {
        int out = 0;
        // Input is taken in whole pairs, so a stray last byte is ignored. The inner loop stops at
        // destLen, so an overlong count cannot write past the destination.
        for (int i = 0; i + 1 < srcLen; i += 2)
            for (int k = 0; k < src[i] && out < destLen; ++k)
                dest[out++] = src[i + 1];
    }
};

} // namespace

TEST(DibImage, CompressedDataRoundTripThroughARegisteredCompressor)
{
    RegisterDIBCompressor(std::make_unique<RunLengthCompressor>());
    // The registry owns the compressor and this is a plain pointer to it. It must be null again
    // before the registry is cleared at the end, or it would dangle.
    DefaultDIBCompressor = DIBCompressors().back().get();
    TMemoryDIB dib(40, 30);
    dibtest::FillPixels(dib, Pixel(9, 9, 9, 9));
    std::vector<uint8_t> bytes = WriteData(dib);
    // Reading does not need the default compressor: the stream carries an id, and the registry is
    // searched for a compressor that accepts it.
    DefaultDIBCompressor = nullptr;
    ASSERT_GE(bytes.size(), 26u);
    EXPECT_EQ(0, std::memcmp(bytes.data(), "DIBCMP", 6));
    // The header is the 6-byte marker, a 16-byte id and, at offset 22, the plain length, which
    // includes the 4-byte size. Copying the bytes avoids a misaligned 32-bit read.
    uint32_t plainLength;
    std::memcpy(&plainLength, bytes.data() + 22, 4);
    EXPECT_EQ(plainLength, 4u + 40 * 30 * 4);
    EXPECT_LT(bytes.size(), plainLength);

    TMemoryDIB back;
    TDIBMemoryStream in(bytes);
    back.ReadDIBData(in);
    EXPECT_EQ(back.Width(), 40);
    EXPECT_EQ(back.PixelAt(39, 29), Pixel(9, 9, 9, 9));
    // The registry is shared by the whole program, so tests that expect no decompressor rely on it
    // being emptied here.
    DIBCompressors().clear();
}

TEST(DibImage, WindowsDibStartsZeroFilled)
{
    // The test programs install the window-system layer; this image is made
    // without it.
    const TDIBCanvasFactory installed = DIBCanvasFactory();
    SetDIBCanvasFactory(nullptr);
    TWinDIB dib(3, 2);
    // The factory is restored before the checks, because a failing ASSERT leaves the test at once
    // and later tests would then run without it.
    SetDIBCanvasFactory(installed);
    for (size_t i = 0; i < dib.ByteCount(); ++i)
        ASSERT_EQ(dib.Bits()[i], 0);
    EXPECT_EQ(dib.Canvas(), nullptr) << "no canvas until the window-system layer binds one";
}
