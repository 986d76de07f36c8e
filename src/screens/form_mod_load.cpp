/*
 * Lets the player read about the MODs under ProgramDir and pick one. The rows of ListBox1 together
 * with the selected index are what every step works from: the description in Memo1 and the final
 * choice are both derived from that pair. "Choose" and "Cancel" pass their outcome on to
 * world_.Program through ChooseMod and CancelModChoice.
 */
#include "screens/form_mod_load.h"

#include "engine/database/game_database.h"
#include "engine/new_game/mod_files.h"
#include "model/file_helpers.h"
#include "model/game_ui.h"
#include "model/world.h"
#include "platform/services.h"
#include "platform/text_codec.h"

TForm_mod_load* Form_mod_load = nullptr;

namespace {

// Where the "Download additional MODs" link leads.
constexpr const char* ModDownloadAddress = "https://www.vexmora.example/mods";

// The link's address travels as the label's hint; the click handler reads it back from the
// tooltip, so the hint must stay a plain address.
constexpr TControlSpec kModLoadLayout[] = {
    // kind    name          parent left top  w    h   caption    style
    {ckListBox, "ListBox1", "", 8, 8, 200, 270, "", kPlainStyle, Member<&TForm_mod_load::ListBox1>,
     Click<&TForm_mod_load::CheckListBox1Click>},
    {ckMemo, "Memo1", "", 216, 8, 236, 270, "", kPlainStyle, Member<&TForm_mod_load::Memo1>},
    {ckButton, "dxButton1", "", 216, 290, 110, 25, "Choose", kPlainStyle,
     Member<&TForm_mod_load::dxButton1>, Click<&TForm_mod_load::dxButton1Click>},
    {ckButton, "dxButton2", "", 342, 290, 110, 25, "Cancel", kCancelStyle,
     Member<&TForm_mod_load::dxButton2>, Click<&TForm_mod_load::dxButton2Click>},
    {ckLabel,
     "URLtransparantLabel6",
     "",
     8,
     294,
     200,
     16,
     "Download additional MODs",
     {.fontColor = 0x00FF0000, .hint = ModDownloadAddress},
     Member<&TForm_mod_load::URLtransparantLabel6>,
     Click<&TForm_mod_load::URLtransparantLabel6Click>},
};

} // namespace

TForm_mod_load::TForm_mod_load(TWorld& world)
    : TForm("Form_mod_load", "Choose a MOD"), ProgramDir(AppDir()), world_(world)
{
    resize(460, 330);
    BuildControls(*this, kModLoadLayout);
    Memo1->SetReadOnly(true);
    URLtransparantLabel6->setCursor(Qt::PointingHandCursor);
}

std::span<const TControlSpec> TForm_mod_load::Layout() const
{
    return kModLoadLayout;
}

void TForm_mod_load::FormShow()
{
    ListMods();
}

// Replaces the rows on each show, then selects the first, which also replaces the description left
// from the previous list.
void TForm_mod_load::ListMods()
{
    ListBox1->Items().Assign(ListModEntries(ProgramDir));
    Select(0);
}

std::vector<std::string> TForm_mod_load::Entries() const
{
    return ListBox1->Items().ToVector();
}

int TForm_mod_load::SelectedIndex() const
{
    return ListBox1->ItemIndex();
}

// Calls the click handler itself, so that a selection made from code refreshes the description
// too.
void TForm_mod_load::Select(int index)
{
    ListBox1->SetItemIndex(index);
    CheckListBox1Click();
}

std::string TForm_mod_load::Description() const
{
    return Memo1->Text();
}

void TForm_mod_load::ShowLines(const std::vector<std::string>& lines)
{
    Memo1->Lines().Assign(lines);
}

// Handles the clicks of ListBox1, despite its name.
void TForm_mod_load::CheckListBox1Click()
{
    ShowLines(ModEntryDescription(ProgramDir, Entries(), SelectedIndex()));
}

// A DatabaseError from ChooseMod is shown and the form stays open for another choice; the MOD
// label is then left untouched.
void TForm_mod_load::dxButton1Click()
{
    try {
        ShowLines(ChooseMod(world_.Program, ProgramDir, Entries(), SelectedIndex()));
    } catch (const DatabaseError& error) {
        MessageBox("MOD", error.what(), false);
        return;
    }
    // Description() reads the text back from Memo1, so ShowLines must have put the chosen MOD's
    // lines there first.
    if (OnModLabel)
        OnModLabel(Description());
    Close();
}

void TForm_mod_load::dxButton2Click()
{
    CancelModChoice(world_.Program);
    Close();
}

void TForm_mod_load::URLtransparantLabel6Click()
{
    OpenWebPage(FromQt(URLtransparantLabel6->toolTip()), true);
}
