#include "desktop/pages/milestones_panel.h"

#include "controls/widgets/bmp_button.h"
#include "controls/widgets/bmp_button_big.h"
#include "controls/widgets/dx_button.h"
#include "controls/widgets/dx_container.h"
#include "desktop/form_main.h"
#include "engine/views/milestones_view.h"
#include "model/game_globals.h"
#include "model/game_ui.h"
#include "model/world.h"
#include "platform/controls/rich_edit.h"

namespace {

constexpr uint8_t CompanyList = 1;
constexpr uint8_t WorldList = 2;

constexpr TColor PanelColour = 0x00281408;
constexpr TControlStyle kMilestonesList{"Arial", 9, fsNone, clWhite, clBlack};

constexpr TControlSpec kMilestonesLayout[] = {
    // kind            name             parent          left top  w    h   caption style
    {ckdxContainer,
     "Con_milestone",
     "",
     0,
     80,
     600,
     480,
     "",
     {.color = PanelColour, .hidden = true}},
    {ckdxButton, "dxButton7", "Con_milestone", 12, 10, 160, 26, "Company Milestones", {}},
    {ckdxButton, "dxButton8", "Con_milestone", 184, 10, 160, 26, "World Milestones", {}},
    {ckRichEdit, "RichEdit1", "Con_milestone", 12, 46, 480, 422, "", kMilestonesList},
    {ckBMPButtonbig, "BMPButtonbig12", "Con_milestone", 506, 46, 78, 50, "Company", {}},
    {ckBMPButtonbig, "BMPButtonbig13", "Con_milestone", 506, 106, 78, 50, "World", {}},
    {ckBMPButton, "BMPButton98", "Con_milestone", 507, 443, 78, 25, "Close", {}},
};

constexpr int OpeningPauseMs = 500;
constexpr int CompanyPauseMs = 250;
constexpr int WorldPauseMs = 500;

} // namespace

std::span<const TControlSpec> TMilestonesPanel::Layout()
{
    return kMilestonesLayout;
}

TMilestonesPanel::TMilestonesPanel(TForm_main& desktop) : desktop_(desktop)
{
    Bind(Con_milestone, desktop, "Con_milestone");
    Bind(RichEdit1, desktop, "RichEdit1");
    Bind(dxButton7, desktop, "dxButton7");
    Bind(dxButton8, desktop, "dxButton8");
    Bind(BMPButtonbig12, desktop, "BMPButtonbig12");
    Bind(BMPButtonbig13, desktop, "BMPButtonbig13");
    Bind(BMPButton98, desktop, "BMPButton98");
    RichEdit1->setReadOnly(true);
    RichEdit1->SetColors(clBlack, clWhite);
    dxButton7->OnClick = [this] { dxButton7Click(); };
    dxButton8->OnClick = [this] { dxButton8Click(); };
    BMPButtonbig12->OnClick = [this] { BMPButtonbig12Click(); };
    BMPButtonbig13->OnClick = [this] { BMPButtonbig13Click(); };
    BMPButton98->OnClick = [this] { BMPButton98Click(); };
}

void TMilestonesPanel::Refresh(const TWorld& /*world*/) {}

void TMilestonesPanel::FillMilestones(uint8_t kind)
{
    std::string text;
    for (const std::string& line :
         MilestoneLines(World().GameState, static_cast<TMilestoneKind>(kind), CurrentYear))
        text += (text.empty() ? "" : "\n") + line;
    RichEdit1->SetText(text);
}

void TMilestonesPanel::DIBImage13Click()
{
    Con_milestone->move(0, 80);
    Con_milestone->show();
    Con_milestone->raise();
    ShowList(CompanyList, OpeningPauseMs);
}

void TMilestonesPanel::dxButton7Click()
{
    ShowList(CompanyList, CompanyPauseMs);
}

void TMilestonesPanel::dxButton8Click()
{
    ShowList(WorldList, WorldPauseMs);
}

void TMilestonesPanel::BMPButtonbig12Click()
{
    dxButton7Click();
}

void TMilestonesPanel::BMPButtonbig13Click()
{
    dxButton8Click();
}

void TMilestonesPanel::BMPButton98Click()
{
    Con_milestone->hide();
}

void TMilestonesPanel::ShowList(uint8_t kind, int pauseMs)
{
    RichEdit1->hide();
    FillMilestones(kind);
    WaitMs(pauseMs);
    RichEdit1->show();
}
