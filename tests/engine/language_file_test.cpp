// The language file's text: one block per exported control, CR LF line
// ends, a text line only for the classes that have one.

#include <gtest/gtest.h>

#include "engine/database/language_file.h"

namespace {

// Formats a short list of entries with FormatLanguageFile and compares the whole text byte for
// byte, so a changed separator, order or line end fails the test. Each block both opens and closes
// with this rule line, which puts two rule lines in a row between neighbouring blocks.
const std::string Dashes(67, '-');

TEST(LanguageFile, BlocksForEachKindOfTextLine)
{
    // The third field picks the text line: Text gives **TEXT=, Caption gives **Caption=, and None
    // leaves the line out, so Image1 goes straight from *OBJ to **HINT. Label3 has line breaks
    // inside its values, and these are written through unescaped.
    const std::vector<TLanguageEntry> entries = {
        {"Form_main", "Edit1", TLanguageTextLine::Text, "Acme", "Your company"},
        {"Form_lng", "dxButton2", TLanguageTextLine::Caption, "Cancel",
         "If you cancel VX2 will run with the default text in English"},
        {"Form_lng", "Image1", TLanguageTextLine::None, "", "Background"},
        {"Form_lng", "Label3", TLanguageTextLine::Caption, "Two\r\nlines", "Hint\r\ntoo"},
    };
    const std::string expected = Dashes +
                                 "\r\n"
                                 "*OBJ=Form_main.Edit1\r\n"
                                 "**TEXT=Acme\r\n"
                                 "**HINT=Your company\r\n" +
                                 Dashes + "\r\n" + Dashes +
                                 "\r\n"
                                 "*OBJ=Form_lng.dxButton2\r\n"
                                 "**Caption=Cancel\r\n"
                                 "**HINT=If you cancel VX2 will run with the default text in "
                                 "English\r\n" +
                                 Dashes + "\r\n" + Dashes +
                                 "\r\n"
                                 "*OBJ=Form_lng.Image1\r\n"
                                 "**HINT=Background\r\n" +
                                 Dashes + "\r\n" + Dashes +
                                 "\r\n"
                                 "*OBJ=Form_lng.Label3\r\n"
                                 "**Caption=Two\r\nlines\r\n"
                                 "**HINT=Hint\r\ntoo\r\n" +
                                 Dashes + "\r\n";
    EXPECT_EQ(FormatLanguageFile(entries), expected);
}

TEST(LanguageFile, NoEntriesGiveAnEmptyFile)
{
    // Without entries not even a rule line is written.
    EXPECT_EQ(FormatLanguageFile({}), "");
}

} // namespace
