#pragma once
// The load dialog "Load a saved game": lists the saved games with their
// dates, shows the preview of the selected one and accepts it only when the
// file passes every check of a load (its check file, CRC-32 and size, and
// the ranges of its values). On return ChosenName and ChosenSave hold the
// accepted game as its checks read it, so the load reads nothing again; both
// are empty when none was accepted.

#include <QPixmap>
#include <functional>
#include <string>
#include <vector>

#include "engine/saves/saved_game.h"
#include "imaging/widgets/texture_panel.h"
#include "platform/form.h"
#include "platform/std_controls.h"
#include "platform/timer.h"

struct TWorld;

class TForm_load_game : public TForm {
    Q_OBJECT
public:
    explicit TForm_load_game(TWorld& world);
    std::span<const TControlSpec> Layout() const override;

    void BMPButton7Click(); // "Load "
    void BMPButton1Click(); // "Cancel"
    void dxButton1Click();  // "Load Game": the checks
    void ListBox1Click();
    void ListBox1DblClick();
    void Timer1Timer();

    // The background picture, stretched over the dialog.
    void SetBackground(const QPixmap& picture);

    // Lists the saved games and previews the first (done when the form shows).
    void ListSavedGames();
    std::vector<std::string> Entries() const;
    void Select(int index);

    // The folder of the saved games (the program's "savegame/" folder).
    std::string SaveFolder;
    // The accepted saved game's file name and the save its checks read.
    std::string ChosenName;
    TSaveToLoad ChosenSave;
    // Runs after a saved game passed the checks of "Load ", before the
    // dialog closes: the start screen shows its "Game in progress" container
    // and closes.
    std::function<void()> OnGameChosen;

    TListBox* ListBox1;
    TButton* BMPButton7;
    TButton* BMPButton1;
    TEZTexturePanel* EZTexturePanel1;
    TLabel* Label1; // company
    TLabel* Label2; // player
    TLabel* Label3; // "Money : " + money
    TLabel* Label4; // year
    TLabel* Label5; // " - week " + week
    TButton* dxButton1;
    TTimer* Timer1;
    TImage* Background; // stretched over the dialog

protected:
    void FormShow() override;

private:
    std::string SelectedName() const;
    void ForgetChoice();
    void ShowPreview(const std::string& name);
    int datedEntries_ = 0;
    std::vector<std::string> listedNames_; // the file of each list entry
    TWorld& world_;
};

extern TForm_load_game* Form_load_game;
