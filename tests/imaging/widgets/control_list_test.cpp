// The controls that move along with a DIB control.
#include <gtest/gtest.h>

#include <QWidget>

#include "imaging/widgets/control_list.h"
#include "imaging/widgets/dib_feature.h"

namespace {

// A refused SetControl leaves the item it was called on in the list, without a control. The later
// lines rely on this: item 1 is the one that refused nil, and it then accepts b.
TEST(ControlList, RejectsNilAndDuplicates)
{
    QWidget a, b;
    TControlList list;
    TControlItem& first = list.Add(&a);
    try {
        list.Add().SetControl(nullptr);
        // Reached only when nothing was thrown.
        FAIL() << "no error";
    } catch (const EFeatureError& error) {
        EXPECT_STREQ(error.what(), "You cannot set Control to nil");
    }
    try {
        list.Add().SetControl(&a);
        FAIL() << "no error";
    } catch (const EFeatureError& error) {
        EXPECT_STREQ(error.what(), "Control already exists in list.");
    }
    first.SetControl(&a); // the same item may set its own control again
    list.Items(1).SetControl(&b);
    EXPECT_EQ(list.IndexOf(&b), 1);
}

TEST(ControlList, DestroyedControlLeavesTheList)
{
    TControlList list;
    QWidget kept;
    auto* gone = new QWidget;
    list.Add(gone);
    list.Add(&kept);
    // Nobody tells the list about the deletion; it has to notice by itself, and the kept control
    // moves up from index 1 to 0.
    delete gone;
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Items(0).Control(), &kept);
}

// A widget without an object name falls back to its class name.
TEST(ControlList, DisplayNameIsTheNameElseTheClass)
{
    TControlList list;
    QWidget named, unnamed;
    named.setObjectName("Chip1");
    EXPECT_EQ(list.Add(&named).GetDisplayName(), "Chip1");
    EXPECT_EQ(list.Add(&unnamed).GetDisplayName(), "QWidget");
}

} // namespace
