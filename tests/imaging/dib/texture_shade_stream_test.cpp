// The shade-object stream and the stored property around it.
#include <gtest/gtest.h>

#include "imaging/dib/texture_shade_stream.h"

namespace {

using namespace std::string_literals;

// What every panel of the game stores: length 10, header, count 0.
const std::string kGameTheData = "\x0a\0\0\0EZT14\0\0\0\0\0"s;

// Lowest byte first. The cast to uint32_t makes a negative value shift as its two's complement
// bits: -20 gives EC FF FF FF.
std::string Int32(int32_t value)
{
    std::string out;
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>((static_cast<uint32_t>(value) >> (8 * i)) & 0xFF));
    return out;
}

// The bounds -12 and 2000000 would not survive a round trip that lost the sign or kept only 16
// bits.
TShadeObjects TwoObjects()
{
    return {{"Label1", skLabel, 1, -12, 30, 80, 13, "Label"},
            {"EZTexturePanel7", skShape, 0, 0, 0, 300, 2000000, "EZTex"}};
}

TEST(TextureShadeStream, GamePropertyHoldsAnEmptyList)
{
    const std::optional<std::string> stream = ReadTheData(kGameTheData);
    ASSERT_TRUE(stream.has_value());
    EXPECT_EQ(*stream, "EZT14\0\0\0\0\0"s);
    // Starts filled, so the test fails if reading an empty list leaves the old objects in place.
    TShadeObjects objects = TwoObjects();
    ReadShadeStream(objects, *stream);
    EXPECT_TRUE(objects.empty());
    EXPECT_EQ(WriteTheData(WriteShadeStream({})), kGameTheData);
}

TEST(TextureShadeStream, ObjectsSurviveARoundTrip)
{
    const std::string stream = WriteShadeStream(TwoObjects());
    // header, count, then "Label1": length byte 6
    EXPECT_EQ(stream.substr(0, 11), "EZT14\0\2\0\0\0\6"s);
    TShadeObjects read;
    ReadShadeStream(read, stream);
    EXPECT_EQ(read, TwoObjects());
    const std::optional<std::string> back = ReadTheData(WriteTheData(stream));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, stream);
}

TEST(TextureShadeStream, LongNamesAreCutTo255Characters)
{
    // A length byte holds at most 255; uncut, 300 would wrap to 44 and 256 to 0. Height lies
    // between the two names in the stream, so reading 4 back shows that the cut name did not shift
    // what follows.
    TShadeObjects objects{{std::string(300, 'n'), skRect, 1, 1, 2, 3, 4, std::string(256, 'k')}};
    TShadeObjects read;
    ReadShadeStream(read, WriteShadeStream(objects));
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].Name, std::string(255, 'n'));
    EXPECT_EQ(read[0].KindName, std::string(255, 'k'));
    EXPECT_EQ(read[0].Height, 4);
}

TEST(TextureShadeStream, EarlierLayoutHasNoHeaderAndNoKindNames)
{
    // The count comes first, then for each object the name with its length byte, the kind, a flag
    // byte and four 32-bit bounds.
    const std::string earlier =
        Int32(1) + "\x05Shape"s + "\x03\x01" + Int32(10) + Int32(-20) + Int32(30) + Int32(40);
    TShadeObjects read;
    ReadShadeStream(read, earlier);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0], (TShadeObject{"Shape", skShape, 1, 10, -20, 30, 40, ""}));
    // Writing always uses the layout with the header, even for objects read from the earlier one.
    EXPECT_EQ(WriteShadeStream(read).substr(0, 6), kShadeStreamHeader);

    TShadeObjects fresh{{"x", 0, 0, 0, 0, 0, 0, ""}};
    ReadShadeStream(fresh, kEmptyShadeStream);
    EXPECT_TRUE(fresh.empty());
}

TEST(TextureShadeStream, DamagedStreamIsRejectedWithoutChange)
{
    const std::string good = WriteShadeStream(TwoObjects());
    struct Case {
        const char* what;
        std::string bytes;
    };
    // In the good stream the first name's letters start at byte 11 and the bounds at 19, so 13
    // bytes leave two letters of "Label1" and 24 leave five of the 16 bounds bytes. The last case
    // splits its literal because "\x02ab" would be read as one hex escape.
    const Case cases[] = {
        {"empty", ""},
        {"header only", "EZT14\0"s},
        {"cut in the count", "EZT14\0\1\0"s},
        {"negative count", "EZT14\0"s + Int32(-1)},
        {"count beyond the bytes", "EZT14\0"s + Int32(1000000000) + std::string(40, 'a')},
        {"cut in a name", good.substr(0, 13)},
        {"cut in the bounds", good.substr(0, 24)},
        {"cut in the kind name", good.substr(0, good.size() - 1)},
        {"earlier layout cut short", Int32(1) + "\x02"s + "ab\x01"},
    };
    for (const Case& c : cases) {
        TShadeObjects objects = TwoObjects();
        EXPECT_THROW(ReadShadeStream(objects, c.bytes), EShadeStreamError) << c.what;
        // In the kind name case the first object has already been read whole when the error comes,
        // so the caller's list may only be replaced once everything has parsed.
        EXPECT_EQ(objects, TwoObjects()) << c.what;
    }
}

TEST(TextureShadeStream, PropertyLengthIsChecked)
{
    // A length of zero or less means no stream is stored: the result is empty, nothing is thrown,
    // and bytes behind it are ignored.
    EXPECT_FALSE(ReadTheData(Int32(0)).has_value());
    EXPECT_FALSE(ReadTheData(Int32(-5) + "junk").has_value());
    EXPECT_THROW(ReadTheData("\x0a\0"s), EShadeStreamError);
    EXPECT_THROW(ReadTheData(Int32(20) + "EZT14\0\0\0\0\0"s), EShadeStreamError);
    // The length 6 matches the bytes that follow, but a header without its count is still refused.
    EXPECT_THROW(ReadTheData(Int32(6) + "EZT14\0"s), EShadeStreamError);
}

} // namespace
