// MOD files: their lines, the exclusion rule, the editor's items and ticks,
// the chooser's listing and choice, and malformed files.

#include "database_test_support.h"

#include <filesystem>

#include "engine/database/game_database.h"
#include "engine/new_game/mod_files.h"
#include "model/game_run.h"

namespace {

// Follows a mod from its text to the running game: list lines are built and matched, files are
// written, parsed and refused, and a listed entry is chosen into the program run. Choosing works
// by index into the entries listed before, where 0 is the built-in default and the files follow.
// Each test gets its own temporary program folder and a fresh run, so nothing chosen or written in
// one test reaches the next.
class ModFilesTest : public ::testing::Test {
protected:
    // Writes the text unchanged, so a test decides its line ends and its faults. The MODS folder
    // does not exist until the first call, and later calls find it there and add to it.
    void WriteMod(const std::string& name, const std::string& text)
    {
        std::filesystem::create_directories(program.path() + "MODS");
        vxtest::WriteTextFile(program.path() + "MODS/" + name, text);
    }

    vxtest::TempDir program;
    TProgramRun run; // where the choice goes
};

TEST_F(ModFilesTest, ExclusionRuleIgnoresCaseButNeedsTheWholeName)
{
    struct Case {
        std::string list, name;
        bool excluded;
    };
    // A name matches only as a whole item between semicolons: Amiga is not found in Amiga CD32,
    // nor the other way round. A lone semicolon and an empty list both exclude nothing.
    const Case cases[] = {
        {";Amiga;DOS;", "Amiga", true},
        {";Amiga;DOS;", "dos", true},
        {";amiga;", "AMIGA", true},
        {";Amiga CD32;", "Amiga", false},
        {";Amiga;", "Amiga CD32", false},
        {";", "Amiga", false},
        {"", "Amiga", false},
        {";Sports;Strategy;", "Strategy", true},
        {";Racing / Driving;", "racing / driving", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsExcludedByMod(c.list, c.name), c.excluded) << c.list << " / " << c.name;
}

TEST_F(ModFilesTest, EditorLinesListTheUntickedItemsByName)
{
    // The name written to the line is the item's text before its first parenthesis, so "Neo Geo
    // (MVS)(game releases:9)" becomes "Neo Geo " with its trailing space kept.
    const std::vector<std::string> items = {"Amiga(game releases:75)", "DOS(game releases:300)",
                                            "Neo Geo (MVS)(game releases:9)"};
    struct Case {
        std::vector<bool> ticked;
        std::string line;
    };
    // A tick means the platform stays in the game, so the line names the items that are false
    // here. With everything ticked the line is a single semicolon, not an empty string.
    const Case cases[] = {
        {{true, true, true}, ";"},
        {{false, true, true}, ";Amiga;"},
        {{false, true, false}, ";Amiga;Neo Geo ;"},
        {{false, false, false}, ";Amiga;DOS;Neo Geo ;"},
    };
    for (const Case& c : cases) {
        // Both directions use the same case, so a line that is saved and loaded again must give
        // back the same ticks.
        EXPECT_EQ(ExclusionLine(items, c.ticked), c.line);
        EXPECT_EQ(TicksFromLine(items, c.line), c.ticked) << c.line;
    }
    // Loading in the editor compares exactly: another letter case leaves the
    // platform ticked, while the world generator would exclude it.
    EXPECT_EQ(TicksFromLine(items, ";amiga;"), (std::vector<bool>{true, true, true}));
    EXPECT_TRUE(IsExcludedByMod(";amiga;", "Amiga"));
}

TEST_F(ModFilesTest, EditorItemsCarryTheGameCountsSortedWithoutRegardToCase)
{
    StringTable platforms(5, 5);
    // Row 0 holds the headings and must not become an item, and row 4, which is never filled, must
    // not either.
    platforms.SetRow(0, {"Name", "Release Numbers"});
    platforms.SetRow(1, {"Zeta", "12"});
    platforms.SetRow(2, {"amiga", "75"});
    platforms.SetRow(3, {"DOS", "300"});
    // Plain byte order would put DOS and Zeta before the lower-case amiga.
    EXPECT_EQ(ModEditorItems(platforms, 0, 1),
              (std::vector<std::string>{"amiga(game releases:75)", "DOS(game releases:300)",
                                        "Zeta(game releases:12)"}));
    StringTable genres(5, 3);
    genres.SetRow(1, {"7", "40", "Sports", "1980"});
    // The two numbers are the name column and the count column: 2 finds Sports and 1 finds 40.
    EXPECT_EQ(ModEditorItems(genres, 2, 1), (std::vector<std::string>{"Sports(game releases:40)"}));
}

TEST_F(ModFilesTest, FilesRoundTripAndShortFilesHaveEmptyLists)
{
    TModFile mod{";Amiga;DOS;", ";Sports;", {"No old computers", "and no sports"}};
    // The folder MODS/new is not there yet, so writing has to create it.
    std::string path = program.path() + "MODS/new/modern.vxm";
    ASSERT_TRUE(WriteModFile(path, mod));
    EXPECT_EQ(vxtest::ReadTextFile(path),
              ";Amiga;DOS;\r\n;Sports;\r\nNo old computers\r\nand no sports\r\n");
    TModFile back = ReadModFile(path);
    EXPECT_EQ(back.ExcludedPlatforms, mod.ExcludedPlatforms);
    EXPECT_EQ(back.ExcludedGenres, mod.ExcludedGenres);
    EXPECT_EQ(back.Description, mod.Description);

    // A bare LF ends a line as well as CR LF, and a missing second line reads as an empty genre
    // list instead of an error.
    TModFile shortOne = ParseModText(";Amiga;\n", "short.vxm");
    EXPECT_EQ(shortOne.ExcludedPlatforms, ";Amiga;");
    EXPECT_EQ(shortOne.ExcludedGenres, "");
    EXPECT_TRUE(shortOne.Description.empty());
    EXPECT_EQ(ParseModText("", "empty.vxm").ExcludedPlatforms, "");
}

TEST_F(ModFilesTest, MalformedFilesNameTheFileAndLine)
{
    struct Case {
        std::string text;
        int line;
        std::string message;
    };
    // The name limits differ: 25 characters for a platform and 30 for a genre. The last two cases
    // are one over, with 26 and 31. A list must also both start and end with a semicolon, which is
    // why ";Amiga;DOS" is refused.
    const Case cases[] = {
        {"Amiga;DOS;\r\n;\r\n", 1,
         "bad.vxm, line 1: the excluded platforms must be written as ;name;name;"},
        {";Amiga;DOS\r\n;\r\n", 1, "(found \";Amiga;DOS\")"},
        {";\r\nSports\r\n", 2, "bad.vxm, line 2: the excluded genres"},
        {";" + std::string(26, 'P') + ";\r\n;\r\n", 1, "is longer than 25 characters"},
        {";\r\n;" + std::string(31, 'G') + ";\r\n", 2, "is longer than 30 characters"},
    };
    for (const Case& c : cases) {
        try {
            ParseModText(c.text, "bad.vxm");
            // Reached only when parsing threw nothing, which would otherwise pass unnoticed.
            ADD_FAILURE() << c.message << ": no error";
        } catch (const DatabaseError& error) {
            EXPECT_EQ(error.Line(), c.line) << c.message;
            // Searches for a part of the message, so a case needs to give only the piece it is
            // about.
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos)
                << "\"" << c.message << "\" not in \"" << error.what() << "\"";
        }
    }
}

TEST_F(ModFilesTest, ChooserListsTheDefaultEntryThenTheModFiles)
{
    // No MODS folder exists at this point, and the listing still succeeds with the default alone.
    EXPECT_EQ(ListModEntries(program.path()), (std::vector<std::string>{"Default VX2"}));
    WriteMod("zz.vxm", ";\r\n;\r\n");
    // The extension counts in either letter case. This file is written after zz.vxm but listed
    // before it, so the order comes from sorting.
    WriteMod("Alpha.VXM", ";\r\n;\r\n");
    WriteMod("notes.txt", "not a mod");
    // A folder is left out even when its name ends like a mod file.
    std::filesystem::create_directories(program.path() + "MODS/folder.vxm");
    EXPECT_EQ(ListModEntries(program.path()),
              (std::vector<std::string>{"Default VX2", "Alpha.VXM", "zz.vxm"}));
}

TEST_F(ModFilesTest, ChoosingSetsTheListsAndTheDefaultClearsThem)
{
    WriteMod("retro.vxm", ";Amiga;\r\n;Sports;Puzzle/solving;\r\nOnly the old days\r\n");
    auto entries = ListModEntries(program.path());
    // Reading a description does not choose the mod; that takes ChooseMod below.
    EXPECT_EQ(ModEntryDescription(program.path(), entries, 1),
              (std::vector<std::string>{"Only the old days"}));
    EXPECT_EQ(ModEntryDescription(program.path(), entries, 0), DefaultModDescription());
    EXPECT_EQ(DefaultModDescription()[1], "Platforms : All (61)");

    EXPECT_EQ(ChooseMod(run, program.path(), entries, 1),
              (std::vector<std::string>{"Only the old days"}));
    EXPECT_EQ(run.ModExcludedPlatforms, ";Amiga;");
    EXPECT_EQ(run.ModExcludedGenres, ";Sports;Puzzle/solving;");
    EXPECT_EQ(run.ModChosen, 1);

    // Cancelling resets only the chosen index. The exclusion lists stay until another choice
    // replaces them.
    CancelModChoice(run);
    EXPECT_EQ(run.ModChosen, 0);
    EXPECT_EQ(run.ModExcludedPlatforms, ";Amiga;");

    // Entry 0 has no file behind it: choosing it empties both lists.
    EXPECT_EQ(ChooseMod(run, program.path(), entries, 0), DefaultModDescription());
    EXPECT_EQ(run.ModExcludedPlatforms, "");
    EXPECT_EQ(run.ModExcludedGenres, "");
    EXPECT_EQ(run.ModChosen, 0);
    ChooseMod(run, program.path(), entries, -1);
    EXPECT_EQ(run.ModChosen, 0);
}

TEST_F(ModFilesTest, AMalformedModIsNotChosenAndChangesNothing)
{
    WriteMod("good.vxm", ";Amiga;\r\n;\r\nGood\r\n");
    WriteMod("odd.vxm", "Amiga\r\n;\r\nOdd\r\n");
    // Sorted by name, good.vxm is entry 1 and odd.vxm is entry 2.
    auto entries = ListModEntries(program.path());
    ChooseMod(run, program.path(), entries, 1);
    // The file has to be parsed before the run is changed, so the lists and index of the good mod
    // survive the error.
    EXPECT_THROW(ChooseMod(run, program.path(), entries, 2), DatabaseError);
    EXPECT_EQ(run.ModExcludedPlatforms, ";Amiga;");
    EXPECT_EQ(run.ModChosen, 1);
    // Where choosing throws, the description returns the error text as its single line, so the
    // chooser has something to show.
    auto shown = ModEntryDescription(program.path(), entries, 2);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].find("odd.vxm, line 1"), std::string::npos) << shown[0];
    // The entries still name the removed file, so choosing must read the disk again and report the
    // failure.
    std::filesystem::remove(program.path() + "MODS/good.vxm");
    EXPECT_THROW(ChooseMod(run, program.path(), entries, 1), DatabaseError);
}

TEST_F(ModFilesTest, ProposedFileNameIsTheDescriptionsFirstEightCharacters)
{
    // The space counts as one of the eight characters, and no extension is added.
    EXPECT_EQ(ProposedModFileName("Here you Write a brief"), "Here you");
    EXPECT_EQ(ProposedModFileName("Short"), "Short");
    EXPECT_EQ(ProposedModFileName(""), "");
}

} // namespace
