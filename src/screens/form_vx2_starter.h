#pragma once
// The start screen "Vexmora 3", shown once over the desktop when the
// program starts. The player sets up a new game on its new-game panel
// (names, game level, start year, location, start buildings, with the
// start-up level, cash and loan they give), loads a saved game, opens the
// options, checks for updates or leaves the program. It remembers the last
// names in "Namstart.txt" and shows the best score of "hs.tmp". The window
// system's close command is ignored: the way out is Start, Load or Exit.
//
// The new-game and load sequences and what the start screen does to the
// desktop behind it belong to the program, which fills the hooks below; a
// hook left empty does nothing, so the screen runs on its own in tests.

#include <array>
#include <cstdint>
#include <functional>

#include "engine/new_game/new_game_sequence.h"
#include "platform/form.h"
#include "platform/std_controls.h"

struct TWorld;
class TBMPButton;
class TBMPButtonbig;
class TBuildLabel;
class TDIBImage;
class TDIBImageAnimContainer;
class TDIBImageListComponent;
class TDIBMagnifier;
class TEZTexturePanel;
class TKxSpinEdit;
class TTimer;
class TTrackBar;
class TTrCheckBox;
class TURLtransparantLabel;
class TdxButton;
class TdxCheckbox;
class TdxContainer;

class TUpdateCheckPanel;

class TForm_VX2Starter : public TForm {
    Q_OBJECT
public:
    explicit TForm_VX2Starter(TWorld& world);
    std::span<const TControlSpec> Layout() const override;

    // The new game of the panel's choices; true once it is running.
    std::function<bool(const TNewGameSettings&, bool tutor)> OnStartNewGame;
    // The load dialog and the load of the chosen game; true once it runs.
    std::function<bool(bool tutor)> OnLoadGame;
    // While the screen shows: the desktop's cover fills the desktop and its
    // end-year line is written.
    std::function<void()> OnPrepareDesktop;
    // After Exit closed the screen: the desktop stops its timers, shows and
    // closes, which ends the program.
    std::function<void()> OnLeaveProgram;

    // The desktop is closing and the program ends: the screen closes too, so
    // it does not refuse the application's closing of its windows.
    void CloseAtProgramEnd();

    // The panel's choices as the new-game sequence takes them.
    TNewGameSettings Choices() const;

    void LoadStartNames();
    void SaveStartNames();
    void UpdateStartupLevel();
    void FillStartLocations();

    void TrackBar1Change();
    void TrackBar2Change();
    void KxSpinEdit1Change();
    void Label21Click(); // 1980
    void Label22Click(); // 1985
    void Label23Click(); // 1990
    void Label24Click(); // 1995
    void Chkbox_settings5Click();
    void Dxchk_ingame_musicClick();
    void Timer1Timer();
    void BMPButton1Click(); // "Exit"
    void BMPButton2Click(); // "Load"
    void BMPButton3Click(); // "Start": opens the new-game panel
    void BMPButton4Click(); // "Cancel"
    void BMPButton5Click(); // "Start" on the panel
    bool dxButton1Click();  // the new game itself; true once it runs
    void BMPButton6Click(); // "Options"
    void BMPButton7Click(); // "VX World"
    void BMPButton8Click(); // "Online"
    void URLtransparantLabel1Click(const TLabel& link);

    // Start-up points of the current choices; 10 until first computed.
    int32_t StartupPoints = 10;
    // The credits animation's counter.
    int32_t CreditsTick = 0;

    TDIBImageAnimContainer* DIBImageAnimContainer1;
    TDIBImageListComponent* DIBImageList1;
    TImage* Image1;
    TDIBImage* DIBImage2;         // the logo; a click asks for the database code
    TDIBMagnifier* DIBMagnifier1; // the lens over the top of the screen
    TBuildLabel* BuildLabel1;
    TEdit* Edit2;
    TEdit* Edit1;
    TTrackBar* TrackBar2;
    TTrackBar* TrackBar1;
    TKxSpinEdit* KxSpinEdit1;
    std::array<TLabel*, 4> YearLabels; // Label21 .. Label24
    TComboBox* ComboBox1;
    TTrCheckBox* Chkbox_settings2;
    TTrCheckBox* Chkbox_settings3;
    TTrCheckBox* Chkbox_settings4;
    TTrCheckBox* Chkbox_settings6;
    TTrCheckBox* chkbox_settings7;
    TTrCheckBox* Chkbox_settings5;
    TTrCheckBox* DXchk_tutor;
    TdxCheckbox* Dxchk_ingame_music;
    TLabel* LBL_level;
    TLabel* Label8;
    TLabel* Label10;
    TLabel* lbl_money;
    TLabel* Label25;
    TLabel* Label12;
    std::array<TLabel*, 5> CreditLabels; // Label13, Label14, Label15, Label17, Label18
    TEZTexturePanel* EZTexturePanel1;
    TdxContainer* dxContainer4;
    TUpdateCheckPanel* dxContainer1; // the update check
    TdxContainer* dxContainer2;
    TMemo* Memo1;
    TTimer* Timer1;
    TBMPButton* BMPButton1;
    TBMPButton* BMPButton2;
    TBMPButton* BMPButton3;
    TBMPButton* BMPButton4;
    TBMPButton* BMPButton5;
    TBMPButton* BMPButton6;
    TBMPButton* BMPButton7;
    TBMPButton* BMPButton8;
    TBMPButtonbig* BMPButtonbig1;
    TdxButton* dxButton1;

protected:
    void FormShow() override;
    // The window system's close command (the title bar's close box) is
    // ignored until the program ends.
    void closeEvent(QCloseEvent* event) override;

private:
    void SetUpControls();
    void StoreSnapShots();
    void ConnectHandlers();
    void LoadPictures();
    void ShowBestScore();
    // Sets the start year of year label 0..3 and marks that label.
    void ChooseStartYear(size_t label);
    void HideNewGamePanel();
    // The screen's own part once a game runs: credits stop, "Game in
    // progress" shows for any later showing, the screen closes.
    void LeaveForGame();

    bool programEnding_ = false;
    TWorld& world_;
};

extern TForm_VX2Starter* Form_VX2Starter;
