// Bringing the stored shade list up to date from the live controls.
#include <gtest/gtest.h>

#include "imaging/dib/texture_shade_list.h"

namespace {

TEST(TextureShadeList, KindsAControlClassKeeps)
{
    struct Case {
        const char* className;
        uint8_t stored, kept;
    };
    // In this table kind 1 survives for every class, 2 only for the label, and 3 only for the
    // panel and the shape. Other pairings fall back to 0, as does the value 7.
    const Case cases[] = {
        {"TEZTexturePanel", 1, 1}, {"TEZTexturePanel", 2, 0}, {"TEZTexturePanel", 3, 3},
        {"TShape", 2, 0},          {"TShape", 3, 3},          {"TShape", 1, 1},
        {"TLabel", 2, 2},          {"TLabel", 3, 0},          {"TLabel", 1, 1},
        {"TButton", 0, 0},         {"TButton", 1, 1},         {"TButton", 2, 0},
        {"TButton", 3, 0},         {"TButton", 7, 0},
    };
    // The unary plus prints the kind as a number; a uint8_t would be streamed as a character.
    for (const Case& c : cases)
        EXPECT_EQ(ShadeKindFor(c.className, c.stored), c.kept) << c.className << " " << +c.stored;
}

TShadeCandidate Live(const std::string& name, const std::string& className, int left,
                     bool blendPanel = false)
{
    // The kind is skNone because a live control doesn't know its shade; the merge has to fetch it
    // from the stored list.
    return {{name, skNone, 1, left, 10, 50, 20, "Window"}, className, blendPanel};
}

TEST(TextureShadeList, OnlyMovesOfShadedControlsCountAsChanges)
{
    const TShadeObjects stored{{"Plain", skNone, 1, 5, 10, 50, 20, "Window"},
                               {"Boxed", skRect, 1, 5, 10, 50, 20, "Window"}};
    struct Case {
        const char* what;
        int plainLeft, boxedLeft;
        bool changed;
    };
    // Plain moves by 35 and must not count, as its stored kind is skNone; Boxed moves by a single
    // pixel and must.
    const Case cases[] = {
        {"nothing moved", 5, 5, false},
        {"unshaded control moved", 40, 5, false},
        {"shaded control moved", 5, 6, true},
    };
    for (const Case& c : cases) {
        const TShadeListUpdate update = MergeShadeObjects(
            stored, {Live("Plain", "TButton", c.plainLeft), Live("Boxed", "TButton", c.boxedLeft)});
        EXPECT_EQ(update.Changed, c.changed) << c.what;
        // An ASSERT, because the lines below index the vector and would read past the end of a
        // shorter list.
        ASSERT_EQ(update.Objects.size(), 2u);
        EXPECT_EQ(update.Objects[0].Kind, skNone) << c.what;
        EXPECT_EQ(update.Objects[1].Kind, skRect) << c.what;
        // The kind comes from the stored entry but the position from the live control, so the
        // merged object mixes both sources.
        EXPECT_EQ(update.Objects[1].Left, c.boxedLeft) << c.what;
    }
}

TEST(TextureShadeList, KindsComeOnlyFromTheStoredList)
{
    // Both kinds are lost for different reasons. skShape doesn't suit a TLabel, while skRect would
    // suit a TEZTexturePanel, so there it is the blendPanel flag that clears it.
    const TShadeObjects stored{{"Caption", skShape, 1, 5, 10, 50, 20, "Label"},
                               {"Inner", skRect, 1, 5, 10, 50, 20, "EZTex"}};
    const TShadeListUpdate update = MergeShadeObjects(
        stored, {Live("Caption", "TLabel", 5), Live("Inner", "TEZTexturePanel", 5, true),
                 Live("Newcomer", "TShape", 5)});
    ASSERT_EQ(update.Objects.size(), 3u);
    EXPECT_EQ(update.Objects[0].Kind, skNone); // a label has no outline
    EXPECT_EQ(update.Objects[1].Kind, skNone); // see-through panels cast no shade
    EXPECT_EQ(update.Objects[2].Kind, skNone); // not in the stored list
    EXPECT_TRUE(update.Changed);               // the list grew
}

TEST(TextureShadeList, VanishedControlShrinksTheList)
{
    const TShadeObjects stored{{"Gone", skRect, 1, 0, 0, 1, 1, "Window"}};
    // With no live control of its name, the stored entry is dropped, and the loss alone counts as
    // a change.
    const TShadeListUpdate update = MergeShadeObjects(stored, {});
    EXPECT_TRUE(update.Changed);
    EXPECT_TRUE(update.Objects.empty());
}

} // namespace
