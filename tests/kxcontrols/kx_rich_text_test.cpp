/*
 * Exercises the rich text parser and writer through the document model they share: paragraphs with
 * an alignment, made of runs that each carry one character format. One test parses hand-written
 * markup, one feeds input that must be refused, and the last writes a document and parses it back.
 */
#include <gtest/gtest.h>

#include "kxcontrols/kx_rich_text.h"

TEST(KxRichText, ReadsTextFormatsAndParagraphs)
{
    // One space after a control word only ends it, so the second space after \b0 is text and
    // starts the third run. Colour 0 is the empty entry before the first semicolon, which makes
    // \cf2 the 120, 230, 120 entry, 0x78E678.
    const std::string rtf =
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fmodern Liberation Mono;}{\\f1 Arial;}}"
        "{\\colortbl;\\red0\\green0\\blue0;\\red120\\green230\\blue120;}"
        "{\\*\\generator x;}\\pard\\qc\\cf2\\f1\\fs18 Hello \\b bold\\b0  \\'e9\\par\r\n"
        "\\pard{\\i it}\\{x\\}\\line y\\tab z}";
    const TKxRichDocument doc = ParseRichText(rtf);
    ASSERT_EQ(doc.paragraphs.size(), 2u);
    const TKxRichParagraph& first = doc.paragraphs[0];
    EXPECT_EQ(first.alignment, TKxParaAlignment::Center);
    ASSERT_EQ(first.runs.size(), 3u);
    EXPECT_EQ(first.runs[0].text, "Hello ");
    EXPECT_EQ(first.runs[0].format.face, "Arial");
    EXPECT_EQ(first.runs[0].format.halfPoints, 18);
    EXPECT_FALSE(first.runs[0].format.autoColor);
    EXPECT_EQ(first.runs[0].format.color, 0x78E678u);
    EXPECT_TRUE(first.runs[1].format.bold);
    EXPECT_EQ(first.runs[1].text, "bold");
    EXPECT_EQ(first.runs[2].text, " \xE9");
    const TKxRichParagraph& second = doc.paragraphs[1];
    // \pard puts the alignment back to left, and the brace closing the italic group ends the
    // italics.
    EXPECT_EQ(second.alignment, TKxParaAlignment::Left);
    ASSERT_EQ(second.runs.size(), 2u);
    EXPECT_TRUE(second.runs[0].format.italic);
    EXPECT_EQ(second.runs[1].text, "{x}\vy\tz");
}

TEST(KxRichText, RefusesWhatIsNotRichText)
{
    // In turn: no header, a group left open, empty input, and a backslash with nothing after it.
    for (const char* bad : {"Did you know?", "{\\rtf1 open", "", "{\\rtf1 x\\"})
        EXPECT_THROW(ParseRichText(bad), EKxRichTextError) << bad;
}

TEST(KxRichText, WrittenRichTextReadsBackUnchanged)
{
    TKxRichDocument doc;
    TKxCharFormat red;
    red.autoColor = false;
    red.color = 0x0000FF;
    red.face = "Courier New";
    red.halfPoints = 20;
    red.underline = true;
    TKxCharFormat plain;
    TKxCharFormat boldItalic;
    boldItalic.bold = boldItalic.italic = boldItalic.strikeOut = true;
    // The plain run follows a formatted one, so the writer must cancel colour, face, size and
    // underline. The paragraph without runs must survive, and braces, backslash, tab and \v need
    // escaping.
    doc.paragraphs = {
        {TKxParaAlignment::Right, {{"Red {brace} \\ back", red}, {" plain", plain}}},
        {TKxParaAlignment::Left, {}},
        {TKxParaAlignment::Justify, {{"\xE9t\xE9\tx\vy", boldItalic}}},
    };
    const std::string rtf = WriteRichText(doc);
    EXPECT_EQ(rtf.rfind("{\\rtf1", 0), 0u);
    EXPECT_EQ(ParseRichText(rtf), doc);
}
