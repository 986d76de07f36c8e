/*
 * Lets the player pick a MOD from the entries found under ProgramDir and read its description in
 * Memo1. FormShow rebuilds the list and selects the first row, and each selection made by click or
 * through Select refreshes the text. Choose applies the MOD through ChooseMod and closes only if
 * that succeeds, while Cancel calls CancelModChoice before closing.
 */
#include "engine/screens/form_mod_load.h"

#include <QListWidget>
#include <QPlainTextEdit>

#include "engine/game_database.h"
#include "engine/mod_files.h"
#include "model/file_helpers.h"
#include "model/game_ui.h"
#include "platform/services.h"
#include "platform/text_codec.h"

TForm_mod_load* Form_mod_load = nullptr;

namespace {

// Where the "Download additional MODs" link leads.
constexpr const char* ModDownloadAddress = "https://www.vexmora.example/mods";

constexpr TControlSpec kLayout[] = {
    // kind    name          parent left top  w    h   caption    style
    {ckButton, "dxButton1", "", 216, 290, 110, 25, "Choose", {}},
    {ckButton, "dxButton2", "", 342, 290, 110, 25, "Cancel", {}},
    {ckLabel,
     "URLtransparantLabel6",
     "",
     8,
     294,
     200,
     16,
     "Download additional MODs",
     {.fontColor = 0x00FF0000, .hint = ModDownloadAddress}},
};

} // namespace

TForm_mod_load::TForm_mod_load() : TForm("Form_mod_load", "Choose a MOD"), ProgramDir(AppDir())
{
    resize(460, 330);
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName("ListBox1");
    ListBox1->setGeometry(8, 8, 200, 270);
    connect(ListBox1, &QListWidget::itemClicked, this, [this] { CheckListBox1Click(); });
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName("Memo1");
    Memo1->setReadOnly(true);
    Memo1->setGeometry(216, 8, 236, 270);

    BuildControls(*this, kLayout);
    Bind(dxButton1, *this, "dxButton1");
    Bind(dxButton2, *this, "dxButton2");
    Bind(URLtransparantLabel6, *this, "URLtransparantLabel6");
    URLtransparantLabel6->setCursor(Qt::PointingHandCursor);
    dxButton1->OnClick = [this] { dxButton1Click(); };
    dxButton2->OnClick = [this] { dxButton2Click(); };
    URLtransparantLabel6->OnClick = [this] { URLtransparantLabel6Click(); };
}

std::span<const TControlSpec> TForm_mod_load::Layout() const
{
    return kLayout;
}

void TForm_mod_load::FormShow()
{
    ListMods();
}

// Selecting row 0 also fills the description. If there are no entries the current row stays at -1,
// and that index is what ModEntryDescription receives.
void TForm_mod_load::ListMods()
{
    ListBox1->clear();
    for (const std::string& entry : ListModEntries(ProgramDir))
        ListBox1->addItem(ToQt(entry));
    Select(0);
}

std::vector<std::string> TForm_mod_load::Entries() const
{
    std::vector<std::string> entries;
    for (int i = 0; i < ListBox1->count(); ++i)
        entries.push_back(FromQt(ListBox1->item(i)->text()));
    return entries;
}

int TForm_mod_load::SelectedIndex() const
{
    return ListBox1->currentRow();
}

// setCurrentRow does not emit itemClicked, so the description is refreshed by hand.
void TForm_mod_load::Select(int index)
{
    ListBox1->setCurrentRow(index);
    CheckListBox1Click();
}

std::string TForm_mod_load::Description() const
{
    return FromQt(Memo1->toPlainText());
}

// Puts line breaks between lines only, so {"A", "B"} becomes "A\nB"; an empty vector empties the
// memo.
void TForm_mod_load::ShowLines(const std::vector<std::string>& lines)
{
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i)
        text += (i ? "\n" : "") + lines[i];
    Memo1->setPlainText(ToQt(text));
}

void TForm_mod_load::CheckListBox1Click()
{
    ShowLines(ModEntryDescription(ProgramDir, Entries(), SelectedIndex()));
}

void TForm_mod_load::dxButton1Click()
{
    // A DatabaseError from ChooseMod is shown to the player and leaves the form open, with the
    // memo unchanged, for another choice.
    try {
        ShowLines(ChooseMod(ProgramDir, Entries(), SelectedIndex()));
    } catch (const DatabaseError& error) {
        MessageBox("MOD", error.what(), false);
        return;
    }
    // Description reads the memo back, so this has to follow ShowLines: the label receives the
    // lines ChooseMod returned, not the earlier preview.
    if (OnModLabel)
        OnModLabel(Description());
    Close();
}

void TForm_mod_load::dxButton2Click()
{
    CancelModChoice();
    Close();
}

void TForm_mod_load::URLtransparantLabel6Click()
{
    // The address comes from the label's hint in kLayout, so changing that hint changes where the
    // link leads.
    OpenWebPage(FromQt(URLtransparantLabel6->toolTip()), true);
}
