/*
 * Shows the game's database tables in grids, rebuilds them on request and offers a MOD editor in a
 * panel laid over the grids. A build runs through Button1Click, which installs its result in the
 * world's database; the grids were given the addresses of those same tables, so afterwards a
 * refresh is enough. The editor's two check lists are filled from the installed platform and genre
 * tables. Saving turns their ticks into exclusion lines, and loading turns such lines back into
 * ticks on the items then listed.
 */
#include "screens/db_form.h"

#include <QCoreApplication>
#include <QDir>

#include "engine/database/game_database_build.h"
#include "engine/new_game/mod_files.h"
#include "model/file_helpers.h"
#include "model/random.h"
#include "model/world.h"
#include "platform/services.h"
#include "platform/text_codec.h"
#include "screens/initform.h"

TDBForm* DBForm = nullptr;

namespace {

// What the MOD editor's description holds until the author writes one.
constexpr const char* ModDescriptionPrompt = "Here you Write a brief description of \nMODfication";

// The grid rows carry no member binding: BindGrids looks them up by name, so a grid renamed here
// must be renamed there too. Button1 and But_Rebuild have no click entry because their shared
// handler needs a sender name, which BindGrids supplies. Rows inside a panel come after the
// panel's own row.
constexpr TControlSpec kLayout[] = {
    // kind         name                   parent left top  w    h    caption         style
    {ckExtendedStringGrid, "List_games", "", 8, 8, 640, 300, "", {}},
    {ckExtendedStringGrid, "List_Company", "", 656, 8, 336, 300, "", {}},
    {ckExtendedStringGrid, "list_platforms", "", 8, 316, 320, 200, "", {}},
    {ckExtendedStringGrid, "list_genre", "", 336, 316, 320, 200, "", {}},
    {ckExtendedStringGrid, "List_LTDs", "", 664, 316, 328, 200, "", {}},
    {ckExtendedStringGrid, "List_cpus", "", 8, 524, 320, 130, "", {}},
    {ckExtendedStringGrid, "list_people", "", 336, 524, 320, 130, "", {}},
    {ckExtendedStringGrid, "List_platforms_release", "", 664, 524, 200, 130, "", {}},
    {ckLabel, "Label_years", "", 872, 524, 120, 14, "Year releases", kPlainStyle,
     Member<&TDBForm::Label_years>},
    {ckMemo, "Memo2", "", 872, 540, 120, 114, "", kPlainStyle, Member<&TDBForm::Memo2>},
    // The conversion log, saved as DB.txt; never shown.
    {ckMemo, "memo_debug", "", 0, 0, 10, 10, "", {.hidden = true}, Member<&TDBForm::memo_debug>},
    {ckButton, "Button1", "", 8, 662, 110, 25, "Convert Data", kPlainStyle,
     Member<&TDBForm::Button1>},
    {ckButton, "But_Rebuild", "", 126, 662, 110, 25, "Rebuild data", kPlainStyle,
     Member<&TDBForm::But_Rebuild>},
    {ckButton,
     "Button_test",
     "",
     244,
     662,
     80,
     25,
     "Test",
     {.disabled = true},
     Member<&TDBForm::Button_test>,
     Click<&TDBForm::Button_testClick>},
    // Panel 0 counts the games, panel 1 tells what the build does.
    {ckPanel, "StatusBar1", "", 0, 698, 1000, 22, "", kPlainStyle, Member<&TDBForm::StatusBar1>},
    {ckLabel, "StatusPanel0", "StatusBar1", 2, 2, 150, 18, "", kPlainStyle,
     Member<&TDBForm::StatusPanel0>},
    {ckLabel, "StatusPanel1", "StatusBar1", 154, 2, 844, 18, "", kPlainStyle,
     Member<&TDBForm::StatusPanel1>},

    // The MOD editor, over the grids while a MOD is made.
    {ckPanel, "dxContainer1", "", 100, 40, 800, 600, "", kHiddenStyle,
     Member<&TDBForm::dxContainer1>},
    {ckLabel, "LabelModPlatforms", "dxContainer1", 16, 12, 290, 16, "Platforms Active in MOD", {}},
    {ckCheckListBox, "CheckListBox1", "dxContainer1", 16, 30, 290, 554, "", kPlainStyle,
     Member<&TDBForm::CheckListBox1>},
    {ckLabel, "LabelModGenres", "dxContainer1", 318, 12, 270, 16, "Genre Active in MOD", {}},
    {ckCheckListBox, "CheckListBox2", "dxContainer1", 318, 30, 270, 250, "", kPlainStyle,
     Member<&TDBForm::CheckListBox2>},
    {ckLabel, "LabelModDescription", "dxContainer1", 600, 12, 184, 16, "MOD Description", {}},
    {ckMemo, "Memo4", "dxContainer1", 600, 30, 184, 250, ModDescriptionPrompt, kPlainStyle,
     Member<&TDBForm::Memo4>},
    {ckButton, "dxButton1", "dxContainer1", 600, 300, 184, 25, "Save MOD and close", kPlainStyle,
     Member<&TDBForm::dxButton1>, Click<&TDBForm::dxButton1Click>},
    {ckButton, "dxButton3", "dxContainer1", 600, 334, 184, 25, "Load Mod", kPlainStyle,
     Member<&TDBForm::dxButton3>, Click<&TDBForm::dxButton3Click>},
    {ckButton, "dxButton2", "dxContainer1", 600, 368, 184, 25, "Cancel", kCancelStyle,
     Member<&TDBForm::dxButton2>, Click<&TDBForm::dxButton2Click>},
    {ckSaveDialog, "SaveDialog1", "", 0, 0, 0, 0, "", kPlainStyle, Member<&TDBForm::SaveDialog1>},
    {ckOpenDialog, "OpenDialog1", "", 0, 0, 0, 0, "", kPlainStyle, Member<&TDBForm::OpenDialog1>},
};

} // namespace

TDBForm::TDBForm(TWorld& world)
    : TForm("DBForm", "Database Operations"), ProgramDir(AppDir()), world_(world)
{
    resize(1000, 720);
    // This has to come first, as the three Bind functions use the member pointers that the layout
    // rows fill.
    BuildControls(*this, kLayout);
    BindGrids();
    BindStatusBar();
    BindEditor();
}

std::span<const TControlSpec> TDBForm::Layout() const
{
    // The span points into a constant array with static lifetime, so it stays valid after the form
    // is gone.
    return kLayout;
}

void TDBForm::BindGrids()
{
    TGameDatabase& db = world_.Database;
    struct TGridBinding {
        // A reference to the form's member pointer, so that Bind fills the member itself and not a
        // copy held in this table.
        TExtendedStringGrid*& grid;
        const char* name;
        StringTable& table;
        // Index of the one column given its own width: 0 for each table except list_genre, where
        // it is 2.
        int wideColumn;
        int wideWidth;
    };
    for (const TGridBinding& binding : {
             TGridBinding{List_games, "List_games", db.List_games, 0, 150},
             TGridBinding{List_Company, "List_Company", db.List_Company, 0, 140},
             TGridBinding{list_platforms, "list_platforms", db.list_platforms, 0, 120},
             TGridBinding{list_genre, "list_genre", db.list_genre, 2, 110},
             TGridBinding{List_LTDs, "List_LTDs", db.List_LTDs, 0, 160},
             TGridBinding{List_cpus, "List_cpus", db.List_cpus, 0, 110},
             TGridBinding{list_people, "list_people", db.list_people, 0, 140},
             TGridBinding{List_platforms_release, "List_platforms_release",
                          db.List_platforms_release, 0, 100},
         }) {
        // Has to run before the separator is chosen below, since that test compares the pointers
        // Bind has just set.
        Bind(binding.grid, *this, binding.name);
        // The game's own reader fills the tables (it keeps every field of a
        // line); the grids show them and keep the separator of their files.
        binding.grid->Seperator = binding.grid == List_games ? "#9" : ";";
        binding.grid->SetTable(&binding.table);
        binding.grid->SetDefaultRowHeight(18);
        binding.grid->SetColWidths(binding.wideColumn, binding.wideWidth);
    }

    Memo2->SetReadOnly(true);

    // Both buttons run the same build; the name tells the build which of them asked for it. A
    // third name, DX_NEWMOD, also opens the MOD editor afterwards.
    Button1->OnClick = [this] { Button1Click("Button1"); };
    But_Rebuild->OnClick = [this] { Button1Click("But_Rebuild"); };
}

void TDBForm::BindStatusBar()
{
    StatusBar1->SetBevelOuter(bvNone);
    for (TLabel* panel : {StatusPanel0, StatusPanel1}) {
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setIndent(4);
    }
}

void TDBForm::BindEditor()
{
    // A raised edge of two pixels sets the editor apart from the grids it covers.
    dxContainer1->SetBevelWidth(2);
    SaveDialog1->Filter = "VX MOD files (*.VXM)|*.VXM";
    SaveDialog1->DefaultExt = "VXM";
}

void TDBForm::ShowBuildStatus(int panel, const std::string& text)
{
    (panel == 0 ? StatusPanel0 : StatusPanel1)->SetCaption(text);
    // The build reports from this thread without returning to the event loop, so the new caption
    // would not be painted until the end. This call handles the waiting events, painting among
    // them.
    QCoreApplication::processEvents();
}

// Returns true once the new database is installed and shown, and false after a DatabaseError has
// been reported to the user. Any other exception passes on to the caller.
bool TDBForm::Button1Click(const std::string& senderName)
{
    TDatabaseBuildRequest request;
    request.ProgramDir = ProgramDir;
    request.SenderName = senderName;
    request.ForceRebuild = &ForceRebuild;
    request.Status = [this](int panel, const std::string& text) { ShowBuildStatus(panel, text); };
    try {
        // The build is an argument here, so it finishes before InstallGameDatabase is entered. A
        // DatabaseError thrown while building therefore leaves the world's tables as they were.
        InstallGameDatabase(BuildGameDatabase(request, world_.Random), world_.Database,
                            world_.DatabaseGamesPerYear);
    } catch (const DatabaseError& error) {
        ShowBuildFailure(error.what());
        return false;
    }
    // The editor reads its items from the world's database, so it can be prepared only after the
    // install above.
    if (senderName == "DX_NEWMOD")
        PrepareModEditor();
    ShowBuilt();
    return true;
}

void TDBForm::ShowBuilt()
{
    // An empty LastError marks the last build as successful; ShowBuildFailure stores the message
    // there.
    LastError.clear();
    RefreshGrids();
    // The layout creates this button disabled, so it becomes usable with the first successful
    // build and stays enabled if a later one fails.
    Button_test->setEnabled(true);
    ShowBuildStatus(1, "Finished !");
}

void TDBForm::ShowBuildFailure(const std::string& message)
{
    LastError = message;
    RefreshGrids();
    ShowBuildStatus(1, "Failed: the database was not changed.");
    MessageBox("Game database", LastError, false);
}

void TDBForm::RefreshGrids()
{
    TGameDatabase& db = world_.Database;
    for (TExtendedStringGrid* grid :
         {List_games, List_Company, List_LTDs, list_genre, list_platforms, List_platforms_release,
          List_cpus, list_people})
        grid->Refresh();
    // Unlike the grids, which read the tables directly, the two memos hold text of their own and
    // must be filled again after each build.
    Memo2->Lines().Assign(db.YearReleases);
    memo_debug->Lines().Assign(db.DebugLog);
}

void TDBForm::Button_testClick()
{
    world_.Random.Randomize();
    // Initform is a global pointer that can be null, in which case the click opens nothing.
    if (Initform)
        Initform->Show();
}

// Number 0 stands for the platform list and any other number for the genre list. ModItems,
// ModTicks, SetModTick and LoadModFrom rely on the same numbering.
TCheckListBox* TDBForm::ModList(int list) const
{
    return list == 0 ? CheckListBox1 : CheckListBox2;
}

void TDBForm::FillModList(TCheckListBox* list, const std::vector<std::string>& items)
{
    list->Items().Assign(items);
    // A tick means the item is active in the MOD, so a freshly filled list leaves nothing out.
    // Refilling discards the ticks set before.
    for (int i = 0; i < list->Items().Count(); ++i)
        list->SetChecked(i, true);
}

void TDBForm::PrepareModEditor()
{
    TGameDatabase& db = world_.Database;
    FillModList(CheckListBox1, ModEditorItems(db.list_platforms, 0, 1));
    FillModList(CheckListBox2, ModEditorItems(db.list_genre, 2, 1));
    dxContainer1->show();
    // The panel shares its parent with the grids and overlaps them: it spans x from 100 to 899,
    // while List_games reaches from 8 to 647. Raising it keeps the grids from covering it.
    dxContainer1->raise();
}

std::vector<std::string> TDBForm::ModItems(int list) const
{
    return ModList(list)->Items().ToVector();
}

// Entry i belongs to entry i of ModItems for the same list; SaveModTo passes the two together, so
// both must keep the order of the check list.
std::vector<bool> TDBForm::ModTicks(int list) const
{
    std::vector<bool> ticks;
    const TCheckListBox* box = ModList(list);
    for (int i = 0; i < box->Items().Count(); ++i)
        ticks.push_back(box->Checked(i));
    return ticks;
}

void TDBForm::SetModTick(int list, int item, bool ticked)
{
    ModList(list)->SetChecked(item, ticked);
}

// Gathers the editor's state into one TModFile and writes it. A failed write is reported in a
// message box and returned as false; the editor keeps its contents, so the user can try another
// path.
bool TDBForm::SaveModTo(const std::string& path)
{
    TModFile mod;
    mod.ExcludedPlatforms = ExclusionLine(ModItems(0), ModTicks(0));
    mod.ExcludedGenres = ExclusionLine(ModItems(1), ModTicks(1));
    mod.Description = Memo4->Lines().ToVector();
    if (WriteModFile(path, mod))
        return true;
    MessageBox("MOD", "The MOD could not be written to " + path + ".", false);
    return false;
}

bool TDBForm::LoadModFrom(const std::string& path)
{
    TModFile mod;
    try {
        // The file is read into a local first, so one that raises a DatabaseError leaves the ticks
        // and the description in the editor untouched.
        mod = ReadModFile(path);
    } catch (const DatabaseError& error) {
        MessageBox("MOD", error.what(), false);
        return false;
    }
    for (int list = 0; list < 2; ++list) {
        // The ticks are worked out against the items now in the list, so PrepareModEditor must
        // have filled the lists before a MOD is loaded. Pass 0 takes the platform line, pass 1 the
        // genre line.
        std::vector<bool> ticks =
            TicksFromLine(ModItems(list), list == 0 ? mod.ExcludedPlatforms : mod.ExcludedGenres);
        for (size_t i = 0; i < ticks.size(); ++i)
            SetModTick(list, static_cast<int>(i), ticks[i]);
    }
    Memo4->Lines().Assign(mod.Description);
    return true;
}

void TDBForm::dxButton1Click()
{
    const std::string folder = ModFolder(ProgramDir);
    // Creates the folder with any missing parents, so that the dialog has a place to open in; an
    // existing folder is left alone.
    QDir().mkpath(ToQt(folder));
    SaveDialog1->InitialDir = folder;
    // Only a proposal, made from the description text; when Execute returns true, FileName is read
    // again for the path to write.
    SaveDialog1->FileName = ProposedModFileName(Memo4->Text());
    if (SaveDialog1->Execute())
        SaveModTo(SaveDialog1->FileName);
}

void TDBForm::dxButton3Click()
{
    OpenDialog1->InitialDir = ModFolder(ProgramDir);
    if (OpenDialog1->Execute())
        LoadModFrom(OpenDialog1->FileName);
}

void TDBForm::dxButton2Click()
{
    // Closes the whole form and not just the editor panel, without writing the ticks or the
    // description to a file.
    Close();
}
