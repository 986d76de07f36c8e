// Layout rows of every standard control kind: the builder makes the right
// class and the row's caption lands where that kind shows it.
#include <gtest/gtest.h>

#include "platform/std_controls.h"

namespace {

// Builds a form with ten kinds of control from one table and reads each back through its own
// class. Bind finds a control by name and demands the class of the pointer, so a Bind that
// succeeds also shows that the row made the right class. The caption text is then checked where
// each kind keeps it: as a title, as the edited text, or split at line breaks into lines or items.
constexpr TControlSpec kDialog[] = {
    {ckGroupBox, "GroupBox1", "", 8, 8, 200, 120, "Options", {}},
    {ckCheckBox, "CheckBox1", "GroupBox1", 10, 20, 150, 20, "Sound", {}},
    {ckRadioButton, "RadioButton1", "GroupBox1", 10, 44, 150, 20, "Fast", {}},
    {ckEdit, "Edit1", "", 8, 136, 120, 21, "Player", {}},
    {ckMemo, "Memo1", "", 8, 164, 200, 60, "first\nsecond", {}},
    {ckComboBox, "ComboBox1", "", 216, 8, 120, 21, "Easy\nHard", {}},
    {ckListBox, "ListBox1", "", 216, 36, 120, 60, "a\nb\nc", {}},
    {ckCheckListBox, "CheckListBox1", "", 216, 100, 120, 60, "x\ny", {}},
    {ckRadioGroup, "RadioGroup1", "", 344, 8, 120, 90, "Speed\nSlow\nNormal\nFast", {}},
    {ckPanel, "Panel1", "", 344, 104, 120, 40, "Ready", {}},
};

TEST(ControlsLayout, EveryKindIsBuiltWithItsCaption)
{
    QWidget form;
    form.setObjectName("Form_controls");
    BuildControls(form, kDialog);

    TGroupBox* group = nullptr;
    TCheckBox* check = nullptr;
    TRadioButton* radio = nullptr;
    TEdit* edit = nullptr;
    TMemo* memo = nullptr;
    TComboBox* combo = nullptr;
    TListBox* list = nullptr;
    TCheckListBox* checkList = nullptr;
    TRadioGroup* radioGroup = nullptr;
    TPanel* panel = nullptr;
    Bind(group, form, "GroupBox1");
    Bind(check, form, "CheckBox1");
    Bind(radio, form, "RadioButton1");
    Bind(edit, form, "Edit1");
    Bind(memo, form, "Memo1");
    Bind(combo, form, "ComboBox1");
    Bind(list, form, "ListBox1");
    Bind(checkList, form, "CheckListBox1");
    Bind(radioGroup, form, "RadioGroup1");
    Bind(panel, form, "Panel1");

    EXPECT_EQ(group->Caption(), "Options");
    // The row names GroupBox1 as parent, so the check box must be a child of the group and not of
    // the form.
    EXPECT_EQ(check->parentWidget(), group);
    EXPECT_EQ(check->Caption(), "Sound");
    EXPECT_EQ(radio->Caption(), "Fast");
    EXPECT_EQ(edit->Text(), "Player");
    EXPECT_EQ(memo->Lines().ToVector(), (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(combo->Items().ToVector(), (std::vector<std::string>{"Easy", "Hard"}));
    // Filling the items selects nothing, so the index stays at -1, here and for the two other
    // kinds checked below.
    EXPECT_EQ(combo->ItemIndex(), -1);
    EXPECT_EQ(list->Items().Count(), 3);
    EXPECT_EQ(list->ItemIndex(), -1);
    EXPECT_EQ(checkList->Items().ToVector(), (std::vector<std::string>{"x", "y"}));
    // A radio group uses the first line as its title and the rest as items:
    // "Speed\nSlow\nNormal\nFast" gives the title "Speed" and three items.
    EXPECT_EQ(radioGroup->Caption(), "Speed");
    EXPECT_EQ(radioGroup->Items().ToVector(), (std::vector<std::string>{"Slow", "Normal", "Fast"}));
    EXPECT_EQ(radioGroup->ItemIndex(), -1);
    EXPECT_EQ(panel->Caption(), "Ready");
    EXPECT_EQ(panel->geometry(), QRect(344, 104, 120, 40));
    // A list-like class is not mistaken for its base's kind.
    TCheckListBox* notACheckList = nullptr;
    // A control named ListBox1 does exist, so the exception comes from its class and not from its
    // name.
    EXPECT_THROW(Bind(notACheckList, form, "ListBox1"), TMissingControl);
}

} // namespace
