#pragma once
// The yearly computer and games show: the booth choice, then last year's
// awards category by category, and the summary of what the show brought.

#include <array>
#include <random>

#include "platform/form.h"

struct TWorld;
class TBMPButton;
class TdxCheckbox;
class TdxContainer;
class TImage;
class TKxLabel;
class TLabel;
class TPanel;

class TForm_E3 : public TForm {
    Q_OBJECT
public:
    explicit TForm_E3(TWorld& world);
    std::span<const TControlSpec> Layout() const override;

    // Opens the show on the booth panel with "NO" ticked; returns when the
    // form closes.
    void ShowTradeShow();
    // Shows the award step the show is at.
    void ShowAwardCategory();

    // The booth boxes: the clicked one is ticked, the others cleared.
    void ChooseBooth(int booth);
    // "NO" is ticked when no box is.
    void EnsureBoothChoice();
    // The box ticked: 0 "NO" .. 4 giant.
    int TickedBooth() const;

    void BMPButton1_e3Click(); // "Start show"
    void BMPButton2_e3Click(); // "Skip the show"
    void BMPButton3Click();    // "Next >>"
    void BMPButton4Click();    // "Close"

    TImage* Image1;
    TKxLabel* KxLabel2;
    std::array<TKxLabel*, 5> lbl_pos;
    TLabel* Label_players_items;
    TdxContainer* dxContainer1;
    TdxContainer* dxContainer2;
    std::array<TdxCheckbox*, 5> BoothBoxes; // chk_no, chk_yes1 .. chk_yes4
    TBMPButton* BMPButton1_e3;
    TBMPButton* BMPButton2_e3;
    TBMPButton* BMPButton3;
    TBMPButton* BMPButton4;
    TLabel* Label_report;
    TLabel* Label_booth_text;

protected:
    void FormShow() override;

private:
    void ShowPicture(const char* file);
    void ShowPlaces(bool visible);

    // Set while "Next >>" waits and the step runs, so a click meanwhile
    // does not start another step.
    bool stepping_ = false;
    // The screen's own draws for its picture, apart from the game's.
    std::minstd_rand pictureDraws_;
    TWorld& world_;
};

extern TForm_E3* Form_E3;
