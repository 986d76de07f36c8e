#pragma once
// The product development status screen: one task of the player with how
// far its development has come, and for a complete new product the choice
// to improve it for 8 more weeks or to finish it. Finishing a new platform
// design puts the platform on the market and opens the assembly lines.

#include <cstdint>
#include <span>

#include "platform/form.h"

class TBMPButton;
class TBMPButtonbig;
class TButton;
class TdxContainer;
class TLabel;
struct TWorld;

class TForm_project_finished : public TForm {
    Q_OBJECT
public:
    explicit TForm_project_finished(TWorld& world);
    std::span<const TControlSpec> Layout() const override;

    // Copies the view of the shown task into the controls.
    void RefreshProjectFinished();

    void but_improve_oldClick();
    void but_release_oldClick();
    void BMPButton1Click();

    // The task shown (a Projects slot); all handlers act on it.
    int32_t FinishedProject = 0;

    TdxContainer* dxContainer1;
    TLabel* Label1;
    TLabel* Label2;
    TLabel* Label3;
    TLabel* Label4;
    TLabel* Label5;
    TLabel* Label6;
    TLabel* Label7;
    TLabel* LBL_Name;
    TLabel* LBL_proj_name;
    TLabel* LBL_Type;
    TLabel* LBL_subtype;
    TLabel* lbl_quality;
    TLabel* LBL_stock;
    TLabel* LBL_storage;
    TLabel* Label8;
    TLabel* LBL_status;
    TBMPButtonbig* BMPButtonbig1;
    TBMPButtonbig* BMPButtonbig2;
    TBMPButton* BMPButton1;
    TButton* but_improve_old;
    TButton* but_release_old;

private:
    TWorld& world_;
    void BindControls();
};

extern TForm_project_finished* Form_project_finished;

// Shows the screen modally for the task in the Projects slot and returns
// when it closes.
void ShowProjectFinished(int32_t slot);
