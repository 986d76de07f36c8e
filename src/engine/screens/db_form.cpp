/*
 * Shows the game database in a window of grids, rebuilds it on request and edits which platforms
 * and genres a mod leaves out. The constructor makes the controls in three passes, and the grids
 * are then tied to the tables of the shared GameDatabase(). A build passes through Button1Click,
 * which installs the new data, redraws the grids and, for one sender name, opens the mod editor
 * laid over them. The editor's two tick lists are filled from the installed database, so a build
 * has to succeed before a mod can be loaded or saved with meaningful ticks.
 */
#include "engine/screens/db_form.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFrame>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <filesystem>

#include "engine/game_database_build.h"
#include "engine/mod_files.h"
#include "engine/screens/initform.h"
#include "model/file_helpers.h"
#include "model/random.h"
#include "model/world.h"
#include "platform/services.h"
#include "platform/text_codec.h"

TDBForm* DBForm = nullptr;

namespace {

QPlainTextEdit* MakeMemo(QWidget* parent, const std::string& name, int left, int top, int width,
                         int height)
{
    auto* memo = new QPlainTextEdit(parent);
    memo->setObjectName(ToQt(name));
    memo->setGeometry(left, top, width, height);
    return memo;
}

// The names are the keys by which BuildGrids binds these controls to the form's members, so a
// rename here needs the same change there. Button_test starts disabled and is enabled by the first
// successful build.
constexpr TControlSpec kLayout[] = {
    // kind         name                   parent left top  w    h    caption         style
    {ckStringGrid, "List_games", "", 8, 8, 640, 300, "", {}},
    {ckStringGrid, "List_Company", "", 656, 8, 336, 300, "", {}},
    {ckStringGrid, "list_platforms", "", 8, 316, 320, 200, "", {}},
    {ckStringGrid, "list_genre", "", 336, 316, 320, 200, "", {}},
    {ckStringGrid, "List_LTDs", "", 664, 316, 328, 200, "", {}},
    {ckStringGrid, "List_cpus", "", 8, 524, 320, 130, "", {}},
    {ckStringGrid, "list_people", "", 336, 524, 320, 130, "", {}},
    {ckStringGrid, "List_platforms_release", "", 664, 524, 200, 130, "", {}},
    {ckLabel, "Label_years", "", 872, 524, 120, 14, "Year releases", {}},
    {ckButton, "Button1", "", 8, 662, 110, 25, "Convert Data", {}},
    {ckButton, "But_Rebuild", "", 126, 662, 110, 25, "Rebuild data", {}},
    {ckButton, "Button_test", "", 244, 662, 80, 25, "Test", {.disabled = true}},
};

// Joins the lines with a newline between them and replaces the memo's whole text: "a", "", "b"
// becomes "a", an empty line and "b".
void SetLines(QPlainTextEdit* memo, const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += (text.empty() ? "" : "\n") + line;
    memo->setPlainText(ToQt(text));
}

} // namespace

// BuildControls must run before BuildGrids, which looks up by name the controls that kLayout
// describes.
TDBForm::TDBForm() : TForm("DBForm", "Database Operations"), ProgramDir(AppDir())
{
    resize(1000, 720);
    BuildControls(*this, kLayout);
    BuildGrids();
    BuildEditor();
}

std::span<const TControlSpec> TDBForm::Layout() const
{
    return kLayout;
}

void TDBForm::BuildGrids()
{
    TGameDatabase& db = GameDatabase();
    // Holds the grid member by reference to its pointer, so that Bind in the loop below sets the
    // form's own member and not a copy.
    struct TGridBinding {
        TStringGrid*& grid;
        const char* name;
        StringTable& table;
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
        Bind(binding.grid, *this, binding.name);
        // The grid gets the address of the database's own table, so after a build RefreshGrids
        // only has to redraw and never sets the table again.
        binding.grid->SetTable(&binding.table);
        binding.grid->SetDefaultRowHeight(18);
        binding.grid->SetColWidths(binding.wideColumn, binding.wideWidth);
    }

    Bind(Label_years, *this, "Label_years");
    Memo2 = MakeMemo(this, "Memo2", 872, 540, 120, 114);
    Memo2->setReadOnly(true);
    memo_debug = MakeMemo(this, "memo_debug", 0, 0, 10, 10);
    memo_debug->hide();

    Bind(Button1, *this, "Button1");
    Bind(But_Rebuild, *this, "But_Rebuild");
    Bind(Button_test, *this, "Button_test");
    // Both buttons share one handler; the name passed on becomes the request's SenderName, through
    // which the build can tell them apart.
    Button1->OnClick = [this] { Button1Click("Button1"); };
    But_Rebuild->OnClick = [this] { Button1Click("But_Rebuild"); };
    Button_test->OnClick = [this] { Button_testClick(); };

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName("StatusBar1");
    StatusBar1->setGeometry(0, 696, 1000, 24);
    StatusBar1->setSizeGripEnabled(false);
    StatusPanel0 = new TLabel(StatusBar1, "StatusPanel0");
    StatusPanel0->setMinimumWidth(140);
    StatusPanel1 = new TLabel(StatusBar1, "StatusPanel1");
    StatusBar1->addWidget(StatusPanel0);
    // The stretch factor 1 gives this panel the width left over beside the first one.
    StatusBar1->addWidget(StatusPanel1, 1);
}

// Everything here is a child of dxContainer1, so hiding or showing that frame hides or shows the
// whole editor. It stays hidden until PrepareModEditor.
void TDBForm::BuildEditor()
{
    dxContainer1 = new QFrame(this);
    dxContainer1->setObjectName("dxContainer1");
    dxContainer1->setFrameShape(QFrame::Box);
    dxContainer1->setAutoFillBackground(true);
    dxContainer1->setGeometry(100, 40, 800, 600);
    auto caption = [this](const std::string& text, int left, int top) {
        auto* label = new TLabel(dxContainer1);
        label->SetCaption(text);
        label->SetBounds(left, top, 300, 16);
    };
    caption("Platforms Active in MOD", 16, 12);
    CheckListBox1 = new QListWidget(dxContainer1);
    CheckListBox1->setObjectName("CheckListBox1");
    CheckListBox1->setGeometry(16, 30, 300, 520);
    caption("Genre Active in MOD", 332, 12);
    CheckListBox2 = new QListWidget(dxContainer1);
    CheckListBox2->setObjectName("CheckListBox2");
    CheckListBox2->setGeometry(332, 30, 220, 250);
    caption("MOD Description", 568, 12);
    Memo4 = MakeMemo(dxContainer1, "Memo4", 568, 30, 216, 250);
    Memo4->setPlainText("Here you Write a brief description of \nMODfication");
    auto button = [this](const char* name, const char* text, int top) {
        auto* made = new TButton(dxContainer1, name);
        made->SetCaption(text);
        made->SetBounds(568, top, 216, 25);
        return made;
    };
    dxButton1 = button("dxButton1", "Save MOD and close", 300);
    dxButton1->OnClick = [this] { dxButton1Click(); };
    dxButton3 = button("dxButton3", "Load Mod", 334);
    dxButton3->OnClick = [this] { dxButton3Click(); };
    dxButton2 = button("dxButton2", "Cancel", 368);
    dxButton2->OnClick = [this] { dxButton2Click(); };
    dxContainer1->hide();
}

void TDBForm::SetStatus(int panel, const std::string& text)
{
    (panel == 0 ? StatusPanel0 : StatusPanel1)->SetCaption(text);
    // A build runs inside a click handler, so without this the new caption would not be painted
    // until the build had ended. It also delivers other waiting events, so handlers may run before
    // SetStatus returns.
    QCoreApplication::processEvents();
}

// Returns true once the new database is installed. On a DatabaseError it keeps the message in
// LastError, shows it and returns false; other exceptions pass to the caller.
bool TDBForm::Button1Click(const std::string& senderName)
{
    LastError.clear();
    TDatabaseBuildRequest request;
    request.ProgramDir = ProgramDir;
    request.SenderName = senderName;
    request.Status = [this](int panel, const std::string& text) { SetStatus(panel, text); };
    try {
        // The build is an argument, so it finishes before InstallGameDatabase is entered; if it
        // throws, nothing is installed.
        InstallGameDatabase(BuildGameDatabase(request), GameDatabase(), DatabaseGamesPerYear);
    } catch (const DatabaseError& error) {
        LastError = error.what();
        RefreshGrids();
        SetStatus(1, "Failed: the database was not changed.");
        MessageBox("Game database", LastError, false);
        return false;
    }
    RefreshGrids();
    Button_test->setEnabled(true);
    // The form's own two buttons pass other names, so the editor opens only for a caller that
    // passes this one.
    if (senderName == "DX_NEWMOD")
        PrepareModEditor();
    SetStatus(1, "Finished !");
    return true;
}

// The memos hold copies of their text and must be refilled, while the grids only need redrawing.
void TDBForm::RefreshGrids()
{
    TGameDatabase& db = GameDatabase();
    for (TStringGrid* grid : {List_games, List_Company, List_LTDs, list_genre, list_platforms,
                              List_platforms_release, List_cpus, list_people})
        grid->Refresh();
    SetLines(Memo2, db.YearReleases);
    SetLines(memo_debug, db.DebugLog);
}

void TDBForm::Button_testClick()
{
    Randomize();
    if (Initform)
        Initform->Show();
}

// List 0 is the platforms; any other number gives the genres.
QListWidget* TDBForm::ModList(int list) const
{
    return list == 0 ? CheckListBox1 : CheckListBox2;
}

// Drops the previous items with their ticks and starts each new one ticked. The list owns the
// items, which add themselves to it on construction.
void TDBForm::FillModList(QListWidget* list, const std::vector<std::string>& items)
{
    list->clear();
    for (const std::string& text : items) {
        auto* item = new QListWidgetItem(ToQt(text), list);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
    }
}

void TDBForm::PrepareModEditor()
{
    TGameDatabase& db = GameDatabase();
    FillModList(CheckListBox1, ModEditorItems(db.list_platforms, 0, 1));
    FillModList(CheckListBox2, ModEditorItems(db.list_genre, 2, 1));
    dxContainer1->show();
    // The frame overlaps the grids, so it is brought to the front.
    dxContainer1->raise();
}

std::vector<std::string> TDBForm::ModItems(int list) const
{
    std::vector<std::string> items;
    QListWidget* box = ModList(list);
    for (int i = 0; i < box->count(); ++i)
        items.push_back(FromQt(box->item(i)->text()));
    return items;
}

// Runs in the same order as ModItems, so that tick i belongs to item i when SaveModTo pairs the
// two.
std::vector<bool> TDBForm::ModTicks(int list) const
{
    std::vector<bool> ticks;
    QListWidget* box = ModList(list);
    for (int i = 0; i < box->count(); ++i)
        ticks.push_back(box->item(i)->checkState() == Qt::Checked);
    return ticks;
}

// An item number outside the list is ignored.
void TDBForm::SetModTick(int list, int item, bool ticked)
{
    QListWidget* box = ModList(list);
    if (item >= 0 && item < box->count())
        box->item(item)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

bool TDBForm::SaveModTo(const std::string& path)
{
    TModFile mod;
    mod.ExcludedPlatforms = ExclusionLine(ModItems(0), ModTicks(0));
    mod.ExcludedGenres = ExclusionLine(ModItems(1), ModTicks(1));
    std::string description = FromQt(Memo4->toPlainText());
    size_t start = 0;
    // The test is <= so that the text after the last newline is kept even when empty. "ab\ncd" (5
    // characters) gives "ab" from 0 and "cd" from 3, then start is 6 and the loop ends; an empty
    // text gives one empty line.
    while (start <= description.size()) {
        size_t end = description.find('\n', start);
        if (end == std::string::npos)
            end = description.size();
        mod.Description.push_back(description.substr(start, end - start));
        start = end + 1;
    }
    if (WriteModFile(path, mod))
        return true;
    MessageBox("MOD", "The MOD could not be written to " + path + ".", false);
    return false;
}

// Reads the whole file before touching a control, so a DatabaseError leaves the ticks and the
// description as they were.
bool TDBForm::LoadModFrom(const std::string& path)
{
    TModFile mod;
    try {
        mod = ReadModFile(path);
    } catch (const DatabaseError& error) {
        MessageBox("MOD", error.what(), false);
        return false;
    }
    for (int list = 0; list < 2; ++list) {
        // The ticks are worked out against the items now in the list, so index i fits both.
        std::vector<bool> ticks =
            TicksFromLine(ModItems(list), list == 0 ? mod.ExcludedPlatforms : mod.ExcludedGenres);
        for (size_t i = 0; i < ticks.size(); ++i)
            SetModTick(list, static_cast<int>(i), ticks[i]);
    }
    SetLines(Memo4, mod.Description);
    return true;
}

void TDBForm::dxButton1Click()
{
    std::string folder = ModFolder(ProgramDir);
    // Creates the folder first, so that the dialog has an existing place to open in.
    QDir().mkpath(ToQt(folder));
    std::string proposed = ProposedModFileName(FromQt(Memo4->toPlainText()));
    QString chosen =
        QFileDialog::getSaveFileName(this, {}, ToQt(folder + proposed), "VX MOD files (*.VXM)");
    if (chosen.isEmpty())
        return;
    std::string path = FromQt(chosen);
    // Looks at the file name only, so a dot in a folder name does not count: "my.mods/space"
    // becomes "my.mods/space.VXM", while "space.txt" stays as typed.
    if (std::filesystem::path(path).extension().empty())
        path += ".VXM";
    SaveModTo(path);
}

void TDBForm::dxButton3Click()
{
    QString chosen = QFileDialog::getOpenFileName(this, {}, ToQt(ModFolder(ProgramDir)));
    // The chosen path is empty when the dialog is cancelled, and the editor then stays unchanged.
    if (!chosen.isEmpty())
        LoadModFrom(FromQt(chosen));
}

void TDBForm::dxButton2Click()
{
    Close();
}
