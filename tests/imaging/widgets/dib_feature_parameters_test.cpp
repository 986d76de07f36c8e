// The feature items' parameter stream: the bytes a form stores for a
// feature, read back into a feature of the right class with its values,
// and damaged streams refused without touching the item.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dib_control_fixtures.h"
#include "imaging/dib/dib_stream.h"
#include "imaging/widgets/dib_feature.h"
#include "imaging/widgets/dib_feature_highlight.h"
#include "imaging/widgets/dib_feature_moveable.h"
#include "imaging/widgets/dib_feature_shapeable.h"

using namespace dibtest;

namespace {

// The braces pick the iterator range constructor, so the copy goes by the string's length: zero
// bytes inside the constants come through, and \xFF arrives as 255.
std::vector<uint8_t> Bytes(const std::string& text)
{
    return {text.begin(), text.end()};
}

// A chip picture's moveable feature with its default properties.
const std::string kMoveable = std::string("\x06\x0CTMoveableDIB"
                                          "TPF0\x0CTMoveableDIB\x00"
                                          "\x0F"
                                          "AllowHorizontal\x09"
                                          "\x0D"
                                          "AllowVertical\x09"
                                          "\x0A"
                                          "BorderSize\x02\x00"
                                          "\x0CMouseButtons\x0B\x06mbLeft\x00"
                                          "\x08SnapSize\x02\x01"
                                          "\x00\x00",
                                          112);
// A desktop picture's highlight with HighlightOpacity 255.
const std::string kHighlight = std::string("\x06\x0DTHighlightDIB"
                                           "TPF0\x0DTHighlightDIB\x00"
                                           "\x10HighlightOpacity\x03\xFF\x00"
                                           "\x00\x00",
                                           56);

// Write and Read wrap an item's stream calls in a fresh stream per call, so no read position
// carries over from one step to the next. The container is declared before control, whose
// initialiser takes its address.
struct FeatureParametersFixture : ::testing::Test {
    TDIBContainer container{nullptr};
    TBlockDIBControl* control = new TBlockDIBControl(&container);

    std::vector<uint8_t> Write(const TDIBFeatureItem& item)
    {
        TDIBMemoryStream stream;
        item.WriteFeatureParameters(stream);
        return stream.Bytes();
    }
    void Read(TDIBFeatureItem& item, const std::string& bytes)
    {
        TDIBMemoryStream stream(Bytes(bytes));
        item.ReadFeatureParameters(stream);
    }
};

// Pins the stored format byte for byte: property order, value tags and closing zeros. A change in
// a default value or in the writer's order shows up here as a difference from the constants.
TEST_F(FeatureParametersFixture, DefaultFeaturesWriteTheStoredBytes)
{
    const struct {
        const char* className;
        const std::string& expected;
    } cases[] = {{"TMoveableDIB", kMoveable}, {"THighlightDIB", kHighlight}};
    for (const auto& c : cases) {
        TDIBFeatureItem& item = control->DIBFeatures().Add();
        item.SetFeatureClassName(c.className);
        ASSERT_TRUE(item.FeatureParametersStored());
        EXPECT_EQ(Write(item), Bytes(c.expected)) << c.className;
    }
}

TEST_F(FeatureParametersFixture, AnItemWithoutFeatureStoresNothing)
{
    TDIBFeatureItem& item = control->DIBFeatures().Add();
    EXPECT_FALSE(item.FeatureParametersStored());
    EXPECT_TRUE(Write(item).empty());
}

TEST_F(FeatureParametersFixture, LoadingCreatesTheStoredFeatureWithItsValues)
{
    // The chip bytes with SnapSize 10, vertical moves off and both other
    // buttons instead of the left one.
    std::string bytes = kMoveable;
    // 13 is the length of AllowVertical, so this hits the value byte behind the name: \x09, read
    // as true, becomes \x08, read as false.
    bytes.replace(bytes.find("AllowVertical\x09") + 13, 1, "\x08");
    // The 7 bytes of \x06mbLeft give way to 8 + 9 bytes, both names with their own length in
    // front. The zero byte that ends the set stays, and the stream grows from 112 to 122 bytes.
    bytes.replace(bytes.find("\x06mbLeft"), 7, std::string("\x07mbRight\x08mbMiddle"));
    bytes.replace(bytes.find("SnapSize\x02\x01"), 10, "SnapSize\x02\x0A");
    TDIBFeatureItem& item = control->DIBFeatures().Add();
    Read(item, bytes);
    EXPECT_EQ(item.Feature(), nullptr); // reading only keeps the bytes
    control->Loaded();

    auto* moveable = dynamic_cast<TMoveableDIB*>(item.Feature());
    ASSERT_NE(moveable, nullptr);
    EXPECT_EQ(item.FeatureClassName(), "TMoveableDIB");
    EXPECT_EQ(moveable->FeatureControl(), control);
    EXPECT_TRUE(moveable->AllowHorizontal);
    EXPECT_FALSE(moveable->AllowVertical);
    EXPECT_EQ(moveable->MouseButtons, MouseButtonBit(mbRight) | MouseButtonBit(mbMiddle));
    EXPECT_EQ(moveable->SnapSize, 10);
    EXPECT_EQ(moveable->BorderSize, 0);
    // The exact comparison also fixes the order within the set: right is written before middle, as
    // in the edited bytes.
    EXPECT_EQ(Write(item), Bytes(bytes));
}

TEST_F(FeatureParametersFixture, EveryFeatureRoundTripsItsChangedValues)
{
    TDIBFeatures& features = control->DIBFeatures();
    auto& shape = static_cast<TShapeableDIB&>(features.Add("TShapeableDIB"));
    shape.TransparentColor = 0x00FF8000;
    shape.TransparentMode = TTransparentMode::tmFixed;
    shape.MaskLevel = 128;
    auto& highlight = static_cast<THighlightDIB&>(features.Add("THighlightDIB"));
    highlight.HighlightOpacity = 90;

    // The copies go to a second control, so the changed values found there must have come through
    // the streams.
    auto* other = new TBlockDIBControl(&container);
    for (int i = 0; i < features.Count(); ++i) {
        TDIBMemoryStream stream;
        features.Items(i).WriteFeatureParameters(stream);
        // Writing leaves the position at the end; without the rewind the read would find no bytes.
        stream.SetPosition(0);
        other->DIBFeatures().Add().ReadFeatureParameters(stream);
    }
    other->Loaded();
    auto* shapeCopy = dynamic_cast<TShapeableDIB*>(other->DIBFeatures().Items(0).Feature());
    auto* highlightCopy = dynamic_cast<THighlightDIB*>(other->DIBFeatures().Items(1).Feature());
    ASSERT_NE(shapeCopy, nullptr);
    ASSERT_NE(highlightCopy, nullptr);
    EXPECT_EQ(shapeCopy->TransparentColor, 0x00FF8000u);
    EXPECT_EQ(shapeCopy->TransparentMode, TTransparentMode::tmFixed);
    EXPECT_EQ(shapeCopy->MaskLevel, 128);
    EXPECT_EQ(highlightCopy->HighlightOpacity, 90);
    EXPECT_EQ(highlightCopy->FeatureControl(), other);
}

TEST_F(FeatureParametersFixture, DamagedStreamsAreRefusedAndChangeNothing)
{
    std::string wrongClass = kHighlight;
    // Skips the 4 signature bytes and the length byte. The new name has 13 characters like the old
    // one, so the length byte still fits and just the two class names disagree.
    wrongClass.replace(wrongClass.find("TPF0") + 5, 13, "TMoveableDIB_");
    std::string unknownProperty = kHighlight;
    unknownProperty.replace(unknownProperty.find("HighlightOpacity"), 16, "HighlightOpacitx");
    std::string wrongType = kHighlight;
    // The search text ends at its zero byte, so find looks for \x03\xFF; the 3 replaced bytes
    // include the zero. A one-character string then stands where the number was, with the stream
    // length unchanged.
    wrongType.replace(wrongType.find("\x03\xFF\x00"), 3, "\x06\x01x");
    std::string badSignature = kHighlight;
    badSignature.replace(badSignature.find("TPF0"), 4, "TPF1");
    std::string unknownTag = kHighlight;
    unknownTag.replace(unknownTag.find("\x03\xFF\x00"), 1, "\x7F");
    std::string lengthBeyondEnd = kHighlight;
    // The first string now claims 127 characters, while 54 bytes are left after its length byte.
    lengthBeyondEnd[1] = '\x7F';
    // In the cases below, substr(15) drops the leading tag, length and 13-character name (1 + 1 +
    // 13), so another opening can be put before the unchanged rest.
    const struct {
        const char* what;
        std::string bytes;
        const char* message;
    } cases[] = {
        {"empty", "", "The feature parameters are damaged."},
        {"unregistered class", std::string("\x06\x0ATNoSuchDIB", 12) + kHighlight.substr(15),
         "TNoSuchDIB has not been registered"},
        {"class names disagree", wrongClass, "The feature parameters are damaged."},
        {"unknown property", unknownProperty, "The feature parameters are damaged."},
        {"value of the wrong type", wrongType, "The feature parameters are damaged."},
        {"bad signature", badSignature, "The feature parameters are damaged."},
        {"unknown value tag", unknownTag, "The feature parameters are damaged."},
        {"string longer than the stream", lengthBeyondEnd, "The feature parameters are damaged."},
        {"name is no string", std::string("\x02\x05", 2) + kHighlight.substr(15),
         "The feature parameters are damaged."},
    };
    for (const auto& c : cases) {
        TDIBFeatureItem& item = control->DIBFeatures().Add();
        // A good read first gives the item something to lose: a damaged read that cleared or half
        // replaced the bytes would show in the comparison below.
        Read(item, kMoveable);
        try {
            Read(item, c.bytes);
            ADD_FAILURE() << c.what << " was accepted";
        } catch (const EFeatureError& error) {
            EXPECT_STREQ(error.what(), c.message) << c.what;
        }
        EXPECT_EQ(item.FeatureParameterBytes(), Bytes(kMoveable)) << c.what;
    }
    // Loading must still work after the refusals and build a moveable feature from the bytes each
    // item kept.
    control->Loaded();
    for (int i = 0; i < control->DIBFeatures().Count(); ++i)
        EXPECT_NE(dynamic_cast<TMoveableDIB*>(control->DIBFeatures().Items(i).Feature()), nullptr);
}

TEST_F(FeatureParametersFixture, EveryCutShortStreamIsRefused)
{
    TDIBFeatureItem& item = control->DIBFeatures().Add();
    // The lengths run from 0 to 111, the last one missing just the final zero byte. One item takes
    // the whole series, so the check after the loop shows that no prefix was kept.
    for (size_t length = 0; length < kMoveable.size(); ++length)
        EXPECT_THROW(Read(item, kMoveable.substr(0, length)), EFeatureError) << length;
    EXPECT_TRUE(item.FeatureParameterBytes().empty());
    EXPECT_NO_THROW(Read(item, kMoveable));
}

TEST_F(FeatureParametersFixture, AClassNamedWithoutParametersKeepsItsDefaults)
{
    TDIBFeatureItem& item = control->DIBFeatures().Add();
    item.SetFeatureClassName("THighlightDIB");
    // 7 differs from the default 255, so a load that rebuilt or reset the feature would show. No
    // parameter bytes were read into this item.
    static_cast<THighlightDIB*>(item.Feature())->HighlightOpacity = 7;
    control->Loaded();
    auto* highlight = dynamic_cast<THighlightDIB*>(item.Feature());
    ASSERT_NE(highlight, nullptr);
    EXPECT_EQ(highlight->HighlightOpacity, 7);
}

} // namespace
