/*
 * Checks lookups that write a name into a string owned by the caller. They treat bad input
 * differently: PlatformNameOf leaves the string alone for a number out of range, the company
 * lookups empty it, and GenreNamesOfList throws when a list entry is not a number.
 */
#include "model/rules/name_lookups.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "model/string_table.h"
#include "model/world.h"

namespace {

TEST(NameLookups, PlatformNameWithoutSurroundingBlanks)
{
    auto world = TWorld::Create();
    world->Platforms[3].Name = "  Vector One ";
    std::string text = "before";
    PlatformNameOf(*world, 3, text);
    EXPECT_EQ(text, "Vector One");
    // Platform 4 exists but has no name, so the old text is replaced by an empty one. Numbers 0
    // and MaxPlatforms + 1 are no platforms and leave the text as it was.
    PlatformNameOf(*world, 4, text);
    EXPECT_EQ(text, "");
    text = "before";
    PlatformNameOf(*world, 0, text);
    EXPECT_EQ(text, "before");
    PlatformNameOf(*world, MaxPlatforms + 1, text);
    EXPECT_EQ(text, "before");
}

TEST(NameLookups, CompanyNamesComeFromTheWorldsDatabase)
{
    // The company number is the row, and the name stands in column 0; row 0 holds the heading.
    StringTable companies(5, 3);
    companies.SetCell(0, 0, "company Name");
    companies.SetCell(0, 2, "Bright Games");
    StringTable ltds(2, 2);
    ltds.SetCell(0, 1, "Big Maker");

    auto world = TWorld::Create();
    auto other = TWorld::Create();
    std::string text = "before";
    CompanyName(*world, 2, text);
    EXPECT_EQ(text, "") << "an empty database reads as empty";

    world->Database.List_Company = companies;
    world->Database.List_LTDs = ltds;
    CompanyName(*world, 2, text);
    EXPECT_EQ(text, "Bright Games");
    CompanyName(*world, 7, text);
    EXPECT_EQ(text, "");
    LtdCompanyName(*world, 1, text);
    EXPECT_EQ(text, "Big Maker");
    // This overload reads whichever table it is given, here row 2 of the companies.
    LtdCompanyName(companies, 2, text);
    EXPECT_EQ(text, "Bright Games");
    CompanyName(ltds, -1, text);
    EXPECT_EQ(text, "");
    LtdCompanyName(*other, 1, text);
    EXPECT_EQ(text, "") << "another world reads its own database";
}

TEST(NameLookups, GenreNamesOfAList)
{
    // Blanks around a number are ignored. An unknown number adds no name: "0,1" keeps the comma
    // and gives ",Action", while "1,12" ends without one.
    const struct {
        const char* list;
        const char* names;
    } cases[] = {
        {"1,7", "Action,Sports"},
        {"3", "Educational"},
        {" 2 , 9", "Adventure,Puzzle/solving"},
        {"4,5,6,8", "Racing / Driving,Role-Playing (RPG),Simulation,Strategy"},
        {"0,1", ",Action"},
        {"1,12", "Action"},
        {"", ""},
    };
    for (const auto& c : cases) {
        std::string text = "before";
        GenreNamesOfList(c.list, text);
        EXPECT_EQ(text, c.names) << "'" << c.list << "'";
    }
}

TEST(NameLookups, GenreListWithANonNumberFailsAndChangesNothing)
{
    // An empty entry after a comma is an error, though a wholly empty list is not. In "1,x" the
    // first number is good, yet no partial result may reach the caller's text.
    for (const char* list : {"1,x", "1,", "abc", "1,99999999999"}) {
        std::string text = "before";
        EXPECT_THROW(GenreNamesOfList(list, text), std::invalid_argument) << list;
        EXPECT_EQ(text, "before");
    }
}

} // namespace
