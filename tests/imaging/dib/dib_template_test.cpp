// Control templates: the stream of images, links and properties.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "dib_test_helpers.h"
#include "imaging/dib/dib_compressor.h"
#include "imaging/dib/dib_errors.h"
#include "imaging/dib/dib_image_list.h"
#include "imaging/dib/dib_stream.h"
#include "imaging/dib/dib_template.h"
#include "imaging/dib/dib_template_component_stream.h"
#include "imaging/dib/dib_template_property.h"

namespace {

// A control with two image links and the image control's or the
// magnifier's published properties.
class FakeTemplateControl : public TDIBComponent, public TDIBTemplateHost {
public:
    // The magnifier publishes Opacity and AutoSize but leaves them out of names_. So it does not
    // list them for its own templates, yet can still receive them from an image control's
    // template. The links are not in names_ either; they are handed over by TemplateImageLinks.
    // The getters and setters hold this or field addresses, so the control must not be copied.
    explicit FakeTemplateControl(bool magnifier) : main(this), mask(this), magnifier_(magnifier)
    {
        Publish("Width", &width);
        Publish("Height", &height);
        Publish("Angle", &angle, "TAngle");
        Publish("Opacity", &opacity, "Byte");
        props_.Add(BooleanProperty(
            "AutoSize", [this] { return autoSize; }, [this](bool v) { autoSize = v; }));
        props_.Add(FloatProperty(
            "Scale", [this] { return scale; }, [this](long double v) { scale = v; }));
        props_.Add(ObjectProperty("IndexMain", "TDIBImageLink", [this] { return &main; }));
        if (magnifier) {
            Publish("MagnifyOpacity", &magnifyOpacity, "Byte");
            props_.Add(
                ObjectProperty("IndexMagnifyMask", "TDIBImageLink", [this] { return &mask; }));
            names_ = {"Width", "Height", "Angle", "MagnifyOpacity", "Scale"};
        } else {
            props_.Add(BooleanProperty(
                "Center", [this] { return center; }, [this](bool v) { center = v; }));
            props_.Add(BooleanProperty(
                "Stretch", [this] { return stretch; }, [this](bool v) { stretch = v; }));
            props_.Add(StringProperty(
                "Hint", [this] { return hint; }, [this](const std::string& v) { hint = v; }));
            names_ = {"Width",   "Height", "Angle",   "AutoSize", "Center",
                      "Opacity", "Scale",  "Stretch", "Hint"};
        }
    }
    // The host and both links must share one list, because a link's index has meaning only within
    // its list.
    void SetList(TCustomDIBImageList* list)
    {
        list_ = list;
        main.SetDIBImageList(list);
        mask.SetDIBImageList(list);
    }
    std::string TemplateClassName() const override
    {
        return magnifier_ ? "TDIBMagnifier" : "TDIBImage";
    }
    TDIBPublishedProperties& PublishedProperties() override { return props_; }
    std::vector<std::string> TemplatePropertyNames() const override { return names_; }
    // The interface asks for changeable links from a const method, hence the casts. Both links are
    // returned for either kind of control, although an image control does not publish mask.
    std::vector<TDIBImageLink*> TemplateImageLinks() const override
    {
        return {const_cast<TDIBImageLink*>(&main), const_cast<TDIBImageLink*>(&mask)};
    }
    TCustomDIBImageList* TemplateImageList() const override { return list_; }
    void TemplateLoaded() override { ++loaded; }

    TDIBImageLink main, mask;
    int64_t width = 32, height = 32, angle = 0, opacity = 255, magnifyOpacity = 255;
    bool autoSize = false, center = false, stretch = false;
    long double scale = 100;
    std::string hint;
    int loaded = 0;

private:
    // Binds a property straight to a field by address. Getter and setter carry int64_t, so nothing
    // limits a value to the named type, such as Byte.
    void Publish(const char* name, int64_t* field, const char* type = "Integer")
    {
        props_.Add(OrdinalProperty(
            name, type, [field] { return *field; }, [field](int64_t v) { *field = v; }));
    }
    bool magnifier_;
    TCustomDIBImageList* list_ = nullptr;
    TDIBPublishedProperties props_;
    std::vector<std::string> names_;
};

// The seed shifts the pixel values so that images differ from one another. Opacity 200 is a
// setting of the image and not part of its pixels, so a test has to check it separately.
void AddImage(TCustomDIBImageList& list, const std::string& name, uint16_t w, uint16_t h,
              uint32_t seed)
{
    TDIBImagesItem& item = list.DIBImages().Add();
    TMemoryDIB dib(w, h);
    dibtest::FillPattern(dib, seed);
    dib.SetOpacity(200);
    item.SetDIB(dib);
    item.SetDisplayName(name);
}

// Returns the whole template as bytes, so a test can inspect, cut or damage it before giving it to
// Load. Saving the same control twice gives different bytes, as each save has its own GUID.
std::vector<uint8_t> Save(FakeTemplateControl& control)
{
    TDIBMemoryStream stream;
    SaveAsTemplate(control, stream);
    return stream.Bytes();
}

void Load(FakeTemplateControl& control, const std::vector<uint8_t>& bytes)
{
    TDIBMemoryStream stream(bytes);
    LoadFromTemplate(control, stream);
}

// Reads four bytes in the machine's own order; copying them avoids an unaligned access. The caller
// must keep offset + 4 within the vector. The tests use offset 16 for the image count and 20 for
// the link record count.
int32_t IntAt(const std::vector<uint8_t>& bytes, size_t offset)
{
    int32_t v = 0;
    std::memcpy(&v, bytes.data() + offset, 4);
    return v;
}

// Sizes are compared first, so memcmp runs only when both images have the same dimensions.
// Settings outside the pixel data, such as Opacity, are not compared.
bool SamePixels(TAbstractSuperDIB& a, TAbstractSuperDIB& b)
{
    return a.Width() == b.Width() && a.Height() == b.Height() &&
           std::memcmp(a.Bits(), b.Bits(), a.ByteCount()) == 0;
}

// The values given to source differ from a new control's defaults, so a property lost on the way
// shows up. Its main link points at index 1, which makes a source index distinguishable from an
// ordinal within the template. The lists are declared before the controls, so they outlive the
// links that refer to them.
class Templates : public testing::Test {
protected:
    Templates() : source(false), image(false), magnifier(true)
    {
        AddImage(sourceList, "chip", 3, 2, 1);
        AddImage(sourceList, "frame", 4, 4, 2);
        source.SetList(&sourceList);
        source.main.SetDIBIndex(1);
        source.width = 150;
        source.height = 75;
        source.angle = 90;
        source.opacity = 60;
        source.autoSize = true;
        source.center = true;
        source.stretch = true;
        // 110.25 has an exact binary form, so the tests can compare it with plain equality.
        source.scale = 110.25L;
        source.hint = "a chip";
        image.SetList(&targetList);
        magnifier.SetList(&targetList);
    }
    TDIBImageList sourceList, targetList;
    FakeTemplateControl source, image, magnifier;
};

TEST_F(Templates, RoundTripBringsTheImageAndTheProperties)
{
    Load(image, Save(source));
    ASSERT_EQ(targetList.DIBImages().Count(), 1);
    TDIBImagesItem& item = targetList.DIBImages().Items(0);
    EXPECT_EQ(item.DisplayName(), "frame");
    // The first 38 characters are the GUID text with its braces, and ":0" is the image's ordinal
    // in the template. The ordinal is 0 although the image was at index 1 in the source list,
    // because just the linked image is written.
    EXPECT_EQ(item.TemplateFilename.size(), 38u + 2);
    EXPECT_EQ(item.TemplateFilename.substr(38), ":0");
    EXPECT_TRUE(SamePixels(item.DIB(), sourceList.DIBImages().Items(1).DIB()));
    EXPECT_EQ(item.DIB().Opacity(), 200);
    EXPECT_EQ(image.main.DIBIndex(), 0);
    EXPECT_EQ(image.width, 150);
    EXPECT_EQ(image.height, 75);
    EXPECT_EQ(image.angle, 90);
    EXPECT_EQ(image.opacity, 60);
    EXPECT_TRUE(image.autoSize);
    EXPECT_TRUE(image.center);
    EXPECT_TRUE(image.stretch);
    EXPECT_EQ(image.scale, 110.25L);
    EXPECT_EQ(image.hint, "a chip");
    EXPECT_EQ(image.loaded, 1);
}

// The item named other takes index 0, so the loaded image lands at 1. The second load of the same
// bytes finds that item again and the count stays at 2.
TEST_F(Templates, LoadingTheSameTemplateTwiceReusesItsImages)
{
    std::vector<uint8_t> bytes = Save(source);
    AddImage(targetList, "other", 1, 1, 3);
    Load(image, bytes);
    Load(image, bytes);
    EXPECT_EQ(targetList.DIBImages().Count(), 2);
    EXPECT_EQ(image.main.DIBIndex(), 1);
    // A second save has a new GUID and so brings a new item.
    Load(image, Save(source));
    EXPECT_EQ(targetList.DIBImages().Count(), 3);
}

TEST_F(Templates, TwoLinksToOneImageWriteOneImageAndTwoRecordsOfOrdinalZero)
{
    FakeTemplateControl mag(true);
    mag.SetList(&sourceList);
    mag.main.SetDIBIndex(0);
    mag.mask.SetDIBIndex(0);
    std::vector<uint8_t> bytes = Save(mag);
    EXPECT_EQ(IntAt(bytes, 16), 1); // images
    EXPECT_EQ(IntAt(bytes, 20), 2); // link records
    // Moves both links away from the expected index 2, so the checks below cannot pass on leftover
    // values.
    mag.main.SetDIBIndex(-1);
    mag.mask.SetDIBIndex(0);
    Load(mag, bytes);
    // The list already holds chip at 0 and frame at 1. The loaded image is added at 2 even though
    // chip has the same name and pixels, so neither of those counts as a match.
    EXPECT_EQ(mag.main.DIBIndex(), 2);
    EXPECT_EQ(mag.mask.DIBIndex(), 2);
}

TEST_F(Templates, LinksWithoutAValidIndexAreLeftOut)
{
    // The list has two images, so 2 is the first index past the end. The unset mask link adds no
    // record either.
    for (int index : {-1, 2, 99}) {
        source.main.SetDIBIndex(index);
        std::vector<uint8_t> bytes = Save(source);
        EXPECT_EQ(IntAt(bytes, 16), 0) << index;
        EXPECT_EQ(IntAt(bytes, 20), 0) << index;
    }
}

// Center, Stretch and Hint are in the template but unknown to the magnifier, and must be passed
// over without losing the values that follow. MagnifyOpacity is not in the template and keeps its
// 255.
TEST_F(Templates, ImageTemplateLoadsIntoAMagnifierSkippingWhatItDoesNotPublish)
{
    Load(magnifier, Save(source));
    EXPECT_EQ(magnifier.main.DIBIndex(), 0);
    EXPECT_EQ(magnifier.width, 150);
    EXPECT_EQ(magnifier.angle, 90);
    EXPECT_EQ(magnifier.opacity, 60);
    EXPECT_TRUE(magnifier.autoSize);
    EXPECT_EQ(magnifier.scale, 110.25L);
    EXPECT_EQ(magnifier.magnifyOpacity, 255);
    EXPECT_EQ(magnifier.loaded, 1);
}

TEST_F(Templates, ImagesAreWrittenUncompressedAndTheCompressorIsRestored)
{
    // A compressor that would shrink anything to one byte.
    struct Squash : TDIBCompressor {
        void GetGUID(TDIBCompressorId& id) const override { id.fill(7); }
        // Refusing to decompress even its own id means an image squeezed by this compressor could
        // not be loaded back.
        bool CanDecompress(const TDIBCompressorId&) const override { return false; }
        int Compress(const TAbstractSuperDIB&, const uint8_t*, uint8_t*, int) override { return 1; }
        void Decompress(const TAbstractSuperDIB&, const TDIBCompressorId&, const uint8_t*, uint8_t*,
                        int, int) override
        {
        }
    } squash;
    // The default compressor is a global, so the save has to leave this pointer as it found it.
    // The test clears it afterwards because squash is a local and dies with the test.
    DefaultDIBCompressor = &squash;
    std::vector<uint8_t> bytes = Save(source);
    EXPECT_EQ(DefaultDIBCompressor, &squash);
    DefaultDIBCompressor = nullptr;
    // Built from iterators, the string keeps embedded zero bytes, so the search covers the whole
    // template.
    std::string text(bytes.begin(), bytes.end());
    EXPECT_EQ(text.find("DIBCMP"), std::string::npos);
    Load(image, bytes);
    EXPECT_TRUE(
        SamePixels(targetList.DIBImages().Items(0).DIB(), sourceList.DIBImages().Items(1).DIB()));
}

TEST_F(Templates, ImagesWithoutAnImageListAreRefused)
{
    image.SetList(nullptr);
    try {
        Load(image, Save(source));
        FAIL() << "no error";
    } catch (const EDIBControlError& e) {
        EXPECT_STREQ(e.what(), "No DIB image list has been assigned.");
    }
    // Still the default width: the error came before a single property was applied, as the
    // source's width is 150.
    EXPECT_EQ(image.width, 32);
}

// Every damage must leave the receiving list and control as they were.
class DamagedTemplates : public Templates {
protected:
    // Compares against the state of a freshly built fixture: an empty list, no link and default
    // properties. It may be called repeatedly, but not after a load that succeeded, and one
    // wrongly accepted template makes the later calls fail too.
    void ExpectRejectedWithoutChange(const std::vector<uint8_t>& bytes, const std::string& what)
    {
        EXPECT_ANY_THROW(Load(image, bytes)) << what;
        EXPECT_EQ(targetList.DIBImages().Count(), 0) << what;
        EXPECT_EQ(image.main.DIBIndex(), -1) << what;
        EXPECT_EQ(image.width, 32) << what;
        EXPECT_EQ(image.angle, 0) << what;
        EXPECT_EQ(image.loaded, 0) << what;
    }
};

// Runs from an empty stream up to one byte short. The full length is left out because it is valid.
// Even losing the last byte must be noticed before the list or the control is changed.
TEST_F(DamagedTemplates, EveryTruncationIsRejectedWithoutChange)
{
    std::vector<uint8_t> bytes = Save(source);
    for (size_t length = 0; length < bytes.size(); ++length) {
        std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<long>(length));
        ExpectRejectedWithoutChange(cut, "cut at " + std::to_string(length));
    }
}

TEST_F(DamagedTemplates, CorruptedFieldsAreRejectedWithoutChange)
{
    std::vector<uint8_t> bytes = Save(source);
    // Locates the start of the component stream by its signature, since its offset depends on the
    // image and link data before it.
    size_t signature = std::string(bytes.begin(), bytes.end()).find("TPF0");
    ASSERT_NE(signature, std::string::npos);
    // Each case overwrites four bytes at offset in a fresh copy, so damage does not add up. The
    // large counts must be checked against the stream and not simply trusted for an allocation or
    // a loop.
    struct Damage {
        const char* what;
        size_t offset;
        int32_t value;
    };
    for (Damage d : {Damage{"image count beyond the stream", 16, 0x40000000},
                     Damage{"negative image count", 16, -1},
                     Damage{"link count beyond the stream", 20, 1000000},
                     Damage{"signature", signature, 0x30465058}}) {
        std::vector<uint8_t> damaged = bytes;
        std::memcpy(damaged.data() + d.offset, &d.value, 4);
        ExpectRejectedWithoutChange(damaged, d.what);
    }
}

TEST_F(DamagedTemplates, ALinkToAnImageTheTemplateDoesNotHoldIsRejected)
{
    std::vector<uint8_t> bytes = Save(source);
    // Link record: name length, "IndexMain", display-name length, "frame", ordinal.
    std::string text(bytes.begin(), bytes.end());
    size_t name = text.find("IndexMain");
    ASSERT_NE(name, std::string::npos);
    size_t ordinal = name + 9 + 4 + 5; // name, display-name length, "frame"
    // Confirms that the offset sum landed on the ordinal before it is overwritten. If the record
    // layout changes, the test stops here and does not damage some other field.
    ASSERT_EQ(IntAt(bytes, ordinal), 0);
    // The template holds one image, so 0 is the sole valid ordinal and 1 is the first one out of
    // range.
    int32_t bad = 1;
    std::memcpy(bytes.data() + ordinal, &bad, 4);
    ExpectRejectedWithoutChange(bytes, "ordinal 1 of 1 image");
}

TEST(TemplateProperties, RegistrationChecksNameAndKind)
{
    TDIBPublishedProperties props;
    props.Add(OrdinalProperty(
        "Angle", "TAngle", [] { return 0; }, [](int64_t) {}));
    TDIBPublishedProperty data = StringProperty(
        "Data", [] { return ""; }, [](auto&) {});
    // Built as a string property and then relabelled, because the check looks at Kind and not at
    // what the getter returns.
    data.Kind = TDIBPropertyKind::pkBinary;
    props.Add(std::move(data));
    TDIBPublishedProperty owner = ObjectProperty("Owner", "TComponent", [] { return nullptr; });
    // This flag marks an object property as a reference to another component, which cannot be
    // templated. The null getter plays no part in the refusal.
    owner.ObjectIsComponent = true;
    props.Add(std::move(owner));
    // Registered as Angle, so this passes only if the lookup ignores case.
    EXPECT_NO_THROW(CheckTemplateProperty(props, "TDIBImage", "angle"));
    struct Case {
        const char* name;
        const char* message;
    };
    for (Case c : {Case{"Colour", "Class TDIBImage is trying to register Colour as a template "
                                  "property, and that property does not exist."},
                   Case{"Data", "Attempting to template an invalid property type."},
                   Case{"Owner", "Attempting to template an invalid property type."}}) {
        try {
            CheckTemplateProperty(props, "TDIBImage", c.name);
            ADD_FAILURE() << c.name;
        } catch (const EDIBControlError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

// Bytes are 00, 11, 22 up to FF, so the text shows where each one went. The first three groups
// come out with their bytes reversed, 33221100, 5544 and 7766, and the last two keep memory order.
TEST(TemplateGuid, TextFormFollowsThePlatformLayout)
{
    TDIBGuid g{};
    for (size_t i = 0; i < g.size(); ++i)
        g[i] = static_cast<uint8_t>(i * 17);
    EXPECT_EQ(GuidToString(g), "{33221100-5544-7766-8899-AABBCCDDEEFF}");
    EXPECT_NE(NewTemplateGuid(), NewTemplateGuid());
}

// Equality is exact, not approximate, so a single lost mantissa bit fails. The values include
// zero, a negative number, a very small one and one with a long fraction.
TEST(ComponentStream, ExtendedValuesSurviveTheTenByteForm)
{
    for (long double v : {0.0L, 1.0L, -2.5L, 110.0L, 1.0e-300L, 123456789.123456789L}) {
        auto bytes = ExtendedToBytes(v);
        EXPECT_EQ(ExtendedFromBytes(bytes), v) << static_cast<double>(v);
    }
    // 1.0: mantissa with only its integer bit, exponent 16383.
    auto one = ExtendedToBytes(1.0L);
    // Bytes run from low to high: 7 is the top of the mantissa, and FF then 3F read as 0x3FFF,
    // which is 16383.
    EXPECT_EQ(one[7], 0x80);
    EXPECT_EQ(one[8], 0xFF);
    EXPECT_EQ(one[9], 0x3F);
}

} // namespace
