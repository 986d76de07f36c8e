// The options screen's view: the language list from the folder "lng/" and
// what each click on a display check box does to the program's windows.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/views/options_view.h"
#include "test_support.h"

namespace {

using enum TWindowBorder;

TEST(LanguageChoices, EnglishDefaultFirstThenTheLanguageFilesCutAtTheFirstDot)
{
    vxtest::TempDir dir;
    std::filesystem::create_directory(dir.file("lng"));
    vxtest::WriteTextFile(dir.file("lng/Deutsch.lng"), "x");
    vxtest::WriteTextFile(dir.file("lng/Espanol.v2.LNG"), "x");    // mask ignores case
    vxtest::WriteTextFile(dir.file("lng/notes.txt"), "x");         // other extension
    std::filesystem::create_directory(dir.file("lng/Folder.lng")); // not a plain file

    std::vector<std::string> choices = LanguageChoices("English", dir.path());
    ASSERT_EQ(choices.size(), 3u);
    EXPECT_EQ(choices[0], "English Default");
    // The files come in the order the system lists them.
    std::sort(choices.begin() + 1, choices.end());
    EXPECT_EQ(choices[1], "Deutsch");
    EXPECT_EQ(choices[2], "Espanol");
}

TEST(LanguageChoices, MissingOrEmptyFolderAndOtherLanguages)
{
    struct Case {
        const char* language;
        bool makeFolder;
        size_t entries;
    };
    const Case cases[] = {
        {"English", false, 1}, // no "lng/": only the default
        {"English", true, 1},  // an empty "lng/": only the default
        {"", false, 0},        // after "Cancel" the list stays empty
        {"Deutsch", true, 0},  // another language chosen: nothing listed
        {"english", true, 0},  // the comparison is exact
    };
    for (const Case& c : cases) {
        vxtest::TempDir dir;
        if (c.makeFolder)
            std::filesystem::create_directory(dir.file("lng"));
        const std::vector<std::string> choices = LanguageChoices(c.language, dir.path());
        ASSERT_EQ(choices.size(), c.entries) << c.language;
        if (c.entries == 1) {
            EXPECT_EQ(choices[0], "English Default");
        }
    }
}

TEST(DisplayModeChange, EachBoxTickedAndUnticked)
{
    struct Case {
        TDisplayBox box;
        bool ticked;
        TDisplayModeChange expected;
    };
    const Case cases[] = {
        // untick other, desktop box, desktop, calendar, overview, hardware, backdrop
        {TDisplayBox::Windowed, true, {true, true, Sizeable, Sizeable, Sizeable, Sizeable, false}},
        {TDisplayBox::Windowed, false, {false, false, None, None, Single, None, true}},
        {TDisplayBox::NoBackground,
         true,
         {true, true, Sizeable, Sizeable, Sizeable, Unchanged, false}},
        {TDisplayBox::NoBackground, false, {false, false, None, None, Single, None, true}},
    };
    for (const Case& c : cases) {
        const TDisplayModeChange got = DisplayModeChange(c.box, c.ticked);
        const std::string label =
            std::string(c.box == TDisplayBox::Windowed ? "windowed " : "no background ") +
            (c.ticked ? "ticked" : "unticked");
        EXPECT_EQ(got.UntickOther, c.expected.UntickOther) << label;
        EXPECT_EQ(got.DesktopBackgroundTicked, c.expected.DesktopBackgroundTicked) << label;
        EXPECT_EQ(got.DesktopBorder, c.expected.DesktopBorder) << label;
        EXPECT_EQ(got.CalendarBorder, c.expected.CalendarBorder) << label;
        EXPECT_EQ(got.CompanyOverviewBorder, c.expected.CompanyOverviewBorder) << label;
        EXPECT_EQ(got.HardwareDesignBorder, c.expected.HardwareDesignBorder) << label;
        EXPECT_EQ(got.BackdropShown, c.expected.BackdropShown) << label;
    }
}

TEST(BackdropShownAtStartup, OnlyWhenNeitherBoxIsTicked)
{
    EXPECT_TRUE(BackdropShownAtStartup(false, false));
    EXPECT_FALSE(BackdropShownAtStartup(true, false));
    EXPECT_FALSE(BackdropShownAtStartup(false, true));
    EXPECT_FALSE(BackdropShownAtStartup(true, true));
}

} // namespace
