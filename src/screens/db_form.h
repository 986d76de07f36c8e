#pragma once
// The database screen "Database Operations": the grids of the game
// database, the buttons that build it, and the MOD editor panel.

#include <string>
#include <vector>

#include "controls/widgets/extended_string_grid.h"
#include "platform/controls/file_dialog.h"
#include "platform/form.h"
#include "platform/std_controls.h"
#include "platform/string_grid.h"

struct TModFile;
struct TWorld;

class TDBForm : public TForm {
    Q_OBJECT
public:
    explicit TDBForm(TWorld& world);
    std::span<const TControlSpec> Layout() const override;

    // Builds the database for the control named senderName ("Button1",
    // "But_Rebuild", "But_rebuilddb" or "DX_NEWMOD", which also prepares
    // the MOD editor). A failure shows its message, keeps the database that
    // was in use and returns false, so no game starts on half a database.
    bool Button1Click(const std::string& senderName);
    // A build as this screen shows it, whoever runs it: its status bar, then
    // the new database in the grids and "Finished !", or the failure's
    // message, with the database that was in use.
    void ShowBuildStatus(int panel, const std::string& text);
    void ShowBuilt();
    void ShowBuildFailure(const std::string& message);
    void Button_testClick();
    void dxButton1Click(); // "Save MOD and close"
    void dxButton2Click(); // "Cancel"
    void dxButton3Click(); // "Load Mod"

    // The editor's saving and loading once a file is chosen (the dialogs
    // ask only for the file).
    bool SaveModTo(const std::string& path);
    bool LoadModFrom(const std::string& path);

    // Shows the database's current contents in the grids.
    void RefreshGrids();
    // Fills the editor's check lists from the database and shows the panel.
    void PrepareModEditor();

    // The editor's items and ticks (0 platforms, 1 genres).
    std::vector<std::string> ModItems(int list) const;
    std::vector<bool> ModTicks(int list) const;
    void SetModTick(int list, int item, bool ticked);

    // The folder of data.zip, DB.txt and MODS (the program folder).
    std::string ProgramDir;
    // Set by a rebuild request; from then on every build of the run, the new
    // games' included, converts the raw games list.
    bool ForceRebuild = false;
    // The last build's failure, empty after a sound build.
    std::string LastError;

    TExtendedStringGrid* List_games;
    TExtendedStringGrid* List_Company;
    TExtendedStringGrid* List_LTDs;
    TExtendedStringGrid* list_genre;
    TExtendedStringGrid* list_platforms;
    TExtendedStringGrid* List_platforms_release;
    TExtendedStringGrid* List_cpus;
    TExtendedStringGrid* list_people;
    TButton* Button1;
    TButton* But_Rebuild;
    TButton* Button_test;
    TLabel* Label_years;
    TMemo* Memo2;
    TMemo* memo_debug;
    TPanel* StatusBar1;
    TLabel* StatusPanel0;
    TLabel* StatusPanel1;

    TPanel* dxContainer1;
    TCheckListBox* CheckListBox1;
    TCheckListBox* CheckListBox2;
    TMemo* Memo4;
    TButton* dxButton1;
    TButton* dxButton3;
    TButton* dxButton2;
    TSaveDialog* SaveDialog1; // where "Save MOD and close" writes
    TOpenDialog* OpenDialog1; // what "Load Mod" reads

private:
    void BindGrids();
    void BindStatusBar();
    void BindEditor();
    TCheckListBox* ModList(int list) const;
    void FillModList(TCheckListBox* list, const std::vector<std::string>& items);
    TWorld& world_;
};

extern TDBForm* DBForm;
