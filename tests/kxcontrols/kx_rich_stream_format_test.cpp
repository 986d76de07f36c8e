/*
 * Checks two lookups that feed rich text streaming: the flag word built from format, modes, plain
 * setting and direction, and the format picked from a file name's extension. The first runs from a
 * table of expected flags; the second from sample paths, where an unknown extension gives no
 * format.
 */
#include <gtest/gtest.h>

#include "kxcontrols/kx_rich_stream_format.h"

TEST(KxRichStreamFormat, FlagsFollowFormatModeAndDirection)
{
    using F = TRichStreamFormat;
    const auto In = TStreamDirection::In;
    const auto Out = TStreamDirection::Out;
    struct TCase {
        F format;
        TRichStreamModes modes;
        bool plain;
        TStreamDirection direction;
        uint32_t expected;
    };
    // An explicit format overrides the plain setting, which decides only for sfDefault. A mode
    // counts only where it applies: smNoObjects is dropped on In, smUnicode with rich text, and
    // smPlainRtf with plain text.
    const TCase cases[] = {
        {F::sfDefault, 0, false, In, SF_RTF},
        {F::sfDefault, 0, true, In, SF_TEXT},
        {F::sfRichText, 0, true, In, SF_RTF},
        {F::sfPlainText, 0, false, In, SF_TEXT},
        {F::sfRichText, smNoObjects, false, In, SF_RTF},
        {F::sfRichText, smNoObjects, false, Out, SF_RTFNOOBJS},
        {F::sfRichText, smNoObjects | smPlainRtf, false, Out, SF_RTFNOOBJS | SFF_PLAINRTF},
        {F::sfPlainText, smUnicode, false, Out, SF_TEXT | SF_UNICODE},
        {F::sfRichText, smUnicode, false, Out, SF_RTF},
        {F::sfPlainText, smPlainRtf | smSelection, false, In, SF_TEXT | SFF_SELECTION},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(RichStreamFlags(c.format, c.modes, c.plain, c.direction), c.expected);
    }
    // The modifier bit neither hides the base format nor carries over to the other one.
    EXPECT_EQ(OtherBaseFormat(SF_RTF | SFF_PLAINRTF), SF_TEXT);
    EXPECT_EQ(OtherBaseFormat(SF_TEXT), SF_RTF);
}

TEST(KxRichStreamFormat, ExtensionsPickPlainOrRichText)
{
    ASSERT_TRUE(ConversionFormatOf("notes.TXT"));
    EXPECT_TRUE(ConversionFormatOf("notes.TXT")->isPlainText);
    ASSERT_TRUE(ConversionFormatOf("dir.x/Story.Rtf"));
    EXPECT_FALSE(ConversionFormatOf("dir.x/Story.Rtf")->isPlainText);
    // Only the last path component's whole extension counts, so dir.txt/file has none.
    for (const char* other : {"gfx/dykt.his", "noext", "dir.txt/file", "a.txt2", "a.rt"})
        EXPECT_FALSE(ConversionFormatOf(other)) << other;
}
