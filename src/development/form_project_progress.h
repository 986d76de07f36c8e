#pragma once
// The project view: one running task of the player with its progress, hype
// and overview; for a game its work left, quality, focus pair and preview;
// for a new platform its publisher deals and advertising.

#include <cstdint>
#include <span>

#include "engine/commands/project_commands.h"
#include "platform/form.h"

class TBMPButton;
class TDDLedBar;
class TdxButton;
class TdxContainer;
class TLabel;
class TQProgressBar;
class TRichEdit;
class TTimer;
class TTrackBar;
struct TProjectView;
struct TWorld;

class TForm_Project_progress : public TForm {
    Q_OBJECT
public:
    explicit TForm_Project_progress(TWorld& world);
    std::span<const TControlSpec> Layout() const override;

    // Copies the view of the viewed task into the controls.
    void Refresh();
    // Shows the view for the task in the Projects slot.
    void ShowProject(int32_t slot);

    void Timer1Timer();
    void TrackBar4Change();
    void TrackBar5Change();
    void dxButton6Click();
    void dxButton3Click();
    void dxButton4Click();
    void BMPButton1Click();
    void BMPButton2Click();

    TLabel* Label1;
    TLabel* Label_projectName;
    TLabel* Label_project_subname;
    TQProgressBar* QProgressBar1;
    TRichEdit* RichEdit1;
    TRichEdit* RichEdit2;
    TLabel* Label12;
    TQProgressBar* QProgressBar2_hypemeter;
    TLabel* LBL_text;
    TLabel* LBL_value;
    TdxContainer* Con_game_stats;
    TDDLedBar* DDLedBar1;
    TDDLedBar* DDLedBar2;
    TDDLedBar* DDLedBar3;
    TDDLedBar* DDLedBar4;
    TDDLedBar* DDLedBar5;
    TLabel* LBL_Weeks_prog;
    TLabel* LBL_Weeks_design;
    TLabel* LBL_Weeks_gfx;
    TLabel* Label10;
    TLabel* Label8;
    TTrackBar* TrackBar4;
    TTrackBar* TrackBar5;
    TLabel* LBL_TrackBar4;
    TLabel* LBL_TrackBar5;
    TLabel* Label11;
    TdxButton* dxButton6;
    TBMPButton* BMPButton1;
    TBMPButton* BMPButton2;
    TdxButton* dxbutton3;
    TdxButton* dxbutton4;
    TTimer* Timer1;

protected:
    void FormShow() override;
    void FormClose() override;

private:
    TWorld& world_;
    void FocusMoved(TFocusSlider slider, int value);
    void CopyGameStats(const TProjectView& view);
    void CopyOverview(const TProjectView& view);

    // Set while Refresh moves the focus sliders, so their change handlers
    // only answer the player.
    bool copying_ = false;
};

extern TForm_Project_progress* Form_Project_progress;

// Shows the project view for the task in the Projects slot.
void ShowProjectView(int32_t slot);
