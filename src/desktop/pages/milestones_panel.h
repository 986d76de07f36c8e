#pragma once
// The company's and the industry's milestones, year by year.

#include <cstdint>
#include <span>

#include "platform/layout.h"

class TDesktopShell;
class TBMPButton;
class TBMPButtonbig;
class TdxButton;
class TdxContainer;
class TRichEdit;
struct TWorld;

class TMilestonesPanel {
public:
    static std::span<const TControlSpec> Layout();

    TMilestonesPanel(TWorld& world, TDesktopShell& shell);
    void Refresh(const TWorld& world);

    // Fills RichEdit1 with the list of the kind: 1 company, 2 world.
    void FillMilestones(uint8_t kind);

    // The milestones icon (also the end screen): the panel with the
    // company's list.
    void DIBImage13Click();
    void dxButton7Click();
    void dxButton8Click();
    void BMPButtonbig12Click();
    void BMPButtonbig13Click();
    void BMPButton98Click();

    TdxContainer* Con_milestone;
    TRichEdit* RichEdit1;
    TdxButton* dxButton7;
    TdxButton* dxButton8;
    TBMPButtonbig* BMPButtonbig12;
    TBMPButtonbig* BMPButtonbig13;
    TBMPButton* BMPButton98;

private:
    // The list is filled out of sight and shown after a short pause.
    void ShowList(uint8_t kind, int pauseMs);

    TDesktopShell& shell_;
    TWorld& world_;
};
