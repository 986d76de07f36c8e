/*
 * Shows a panel with one text box that holds either the company's or the world's milestones. Every
 * way in, whether the icon or one of the four list buttons, ends in ShowList, which hides the box,
 * fills it from the world's present state, waits and shows it again. Nothing is kept between
 * openings except the text in the box.
 */
#include "desktop/pages/milestones_panel.h"

#include "controls/widgets/bmp_button.h"
#include "controls/widgets/bmp_button_big.h"
#include "controls/widgets/dx_button.h"
#include "controls/widgets/dx_container.h"
#include "desktop/desktop_shell.h"
#include "engine/views/milestones_view.h"
#include "model/world.h"
#include "platform/controls/rich_edit.h"
#include "platform/form.h"
#include "platform/screen_host.h"
#include "platform/std_controls.h"

namespace {

// These values are cast straight to TMilestoneKind, so they must stay equal to its enumerators.
constexpr uint8_t CompanyList = 1;
constexpr uint8_t WorldList = 2;

constexpr TColor PanelColour = 0x00281408;
constexpr TControlStyle kMilestonesList{"Arial", 9, fsNone, clWhite, clBlack};

// The container starts hidden; DIBImage13Click brings it up and BMPButton98Click puts it away.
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
     {.color = PanelColour, .hidden = true},
     Member<&TMilestonesPanel::Con_milestone>},
    {ckdxButton, "dxButton7", "Con_milestone", 12, 10, 160, 26, "Company Milestones", kPlainStyle,
     Member<&TMilestonesPanel::dxButton7>, Click<&TMilestonesPanel::dxButton7Click>},
    {ckdxButton, "dxButton8", "Con_milestone", 184, 10, 160, 26, "World Milestones", kPlainStyle,
     Member<&TMilestonesPanel::dxButton8>, Click<&TMilestonesPanel::dxButton8Click>},
    {ckRichEdit, "RichEdit1", "Con_milestone", 12, 46, 480, 422, "", kMilestonesList,
     Member<&TMilestonesPanel::RichEdit1>},
    {ckBMPButtonbig, "BMPButtonbig12", "Con_milestone", 506, 46, 78, 50, "Company", kPlainStyle,
     Member<&TMilestonesPanel::BMPButtonbig12>, Click<&TMilestonesPanel::BMPButtonbig12Click>},
    {ckBMPButtonbig, "BMPButtonbig13", "Con_milestone", 506, 106, 78, 50, "World", kPlainStyle,
     Member<&TMilestonesPanel::BMPButtonbig13>, Click<&TMilestonesPanel::BMPButtonbig13Click>},
    {ckBMPButton, "BMPButton98", "Con_milestone", 507, 443, 78, 25, "Close", kCancelStyle,
     Member<&TMilestonesPanel::BMPButton98>, Click<&TMilestonesPanel::BMPButton98Click>},
};

constexpr int OpeningPauseMs = 500;
constexpr int CompanyPauseMs = 250;
constexpr int WorldPauseMs = 500;

} // namespace

std::span<const TControlSpec> TMilestonesPanel::Layout()
{
    return kMilestonesLayout;
}

TMilestonesPanel::TMilestonesPanel(TWorld& world, TDesktopShell& shell)
    : shell_(shell), world_(world)
{
    BindRows(*this, shell.Form(), Layout());
    RichEdit1->setReadOnly(true);
    RichEdit1->SetColors(clBlack, clWhite);
}

// Left empty because the list is read from the world whenever it is chosen. A list already on
// screen keeps its text until a button is pressed.
void TMilestonesPanel::Refresh(const TWorld& /*world*/) {}

// Puts the line break before each line once there is text, so "a" and "b" give "a\nb" with no
// break at the end. With no milestones the box is emptied.
void TMilestonesPanel::FillMilestones(uint8_t kind)
{
    std::string text;
    for (const std::string& line : MilestoneLines(
             world_.GameState, static_cast<TMilestoneKind>(kind), world_.Run.CurrentYear))
        text += (text.empty() ? "" : "\n") + line;
    RichEdit1->SetText(text);
}

// Puts the panel back at its layout position and above its siblings before the list is filled, so
// the panel is already up during the pause.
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

// The box must be hidden before it is filled, or the old list would be seen changing. The wait
// comes after the filling, so it adds to the time that takes.
void TMilestonesPanel::ShowList(uint8_t kind, int pauseMs)
{
    RichEdit1->hide();
    FillMilestones(kind);
    WaitMs(pauseMs);
    RichEdit1->show();
}
