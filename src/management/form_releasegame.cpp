/*
 * Lets the player choose sales regions for one game, keeps the quoted cost and share in step with
 * the ticks, and carries out the release. ShowDistribution calls Prepare, which stores the project
 * and fills the market panel, and then shows the form. Each tick, link or showing of the form runs
 * UpdateDistributionCost, which turns the boxes into a flag set, asks the core for a view and a
 * cost, and writes both back to the controls and the public Distribution fields. OK recomputes
 * once more, issues the command and closes the form unless the player still has a region to pick.
 */
#include "management/form_releasegame.h"

#include "controls/widgets/bmp_button.h"
#include "controls/widgets/dx_check_box.h"
#include "controls/widgets/url_transparant_label.h"
#include "engine/commands/distribution_commands.h"
#include "engine/rules/distribution_costs.h"
#include "imaging/widgets/texture_panel.h"
#include "imaging/widgets/texture_panel_stored.h"
#include "model/game_ui.h"
#include "model/rules/calendar_rules.h"
#include "model/world.h"
#include "platform/controls/label.h"

Tform_releasegame* form_releasegame = nullptr;

namespace {

constexpr int ReleaseGameFormWidth = 610;
constexpr int ReleaseGameFormHeight = 400;
// Out of 255, so the form is about 96% opaque and the main window shows through faintly.
constexpr int ReleaseGameAlphaValue = 245;
constexpr int ReleaseGameNoticeMs = 2000;

constexpr TControlStyle kReleaseGameHeading{"Arial", 12, fsBold};
// With the bytes in blue, green, red order this is a navy blue: red 0, green 0, blue 128.
constexpr TControlStyle kReleaseGameTitle{"Arial", 10, fsBold, 0x00800000};
constexpr TControlStyle kReleaseGameText{"Arial", 8};
constexpr TControlStyle kReleaseGameBold{"Arial", 9, fsBold};
constexpr TControlStyle kReleaseGameFigure{"Arial", 10, fsBold};
constexpr TControlStyle kMarket{"Arial", 8, fsNone, 0x00FFFFFF};
// The market panel lets the form show through, darkened so that its white
// text reads.
constexpr TStoredTexturePanel kReleaseGameTextures[] = {
    {"EZTexturePanel1", {.Type = ttBlend, .BlendColor = clBlack, .Blend = 150}},
};
// Pale yellow, red 255, green 255, blue 128, which sets the headings apart from the white figures
// on the dark panel.
constexpr TControlStyle kMarketBold{"Arial", 8, fsBold, 0x0080FFFF};

// The Element index ties a region's parts together: box, state label and prognosis label with the
// same index must mean the same region, because the code walks the arrays in parallel. Index 5 is
// the U.K. in all three, for example. The two eastern regions must stay last, at 7 and 8, since
// UpdateDistributionCost hides by those positions. Boxes are spaced 22 apart from 90, panel rows
// 24 apart from 28.
constexpr TControlSpec kReleaseGameLayout[] = {
    // kind       name          parent          left top  w    h   caption  style
    {ckLabel, "Label3", "", 12, 10, 300, 22, "Distribution", kReleaseGameHeading},
    {ckLabel, "Label1", "", 12, 38, 50, 18, "Game :", kReleaseGameBold},
    {ckLabel, "Label2", "", 64, 38, 260, 18, "", kReleaseGameTitle,
     Member<&Tform_releasegame::Label2>},
    {ckLabel, "Label4", "", 12, 66, 220, 16, "Sell the game in these regions :", kReleaseGameBold},
    {ckdxCheckbox, "dxCheckbox1", "", 24, 90, 120, 18, "USA", kReleaseGameText,
     Element<&Tform_releasegame::RegionBoxes, 0>, Click<&Tform_releasegame::dxCheckbox1Click>},
    {ckdxCheckbox, "dxCheckbox2", "", 24, 112, 120, 18, "Asia", kReleaseGameText,
     Element<&Tform_releasegame::RegionBoxes, 1>, Click<&Tform_releasegame::dxCheckbox2Click>},
    {ckdxCheckbox, "dxCheckbox3", "", 24, 134, 120, 18, "Scandinavia", kReleaseGameText,
     Element<&Tform_releasegame::RegionBoxes, 2>, Click<&Tform_releasegame::dxCheckbox3Click>},
    {ckdxCheckbox, "dxCheckbox4", "", 24, 156, 120, 18, "Germany", kReleaseGameText,
     Element<&Tform_releasegame::RegionBoxes, 3>, Click<&Tform_releasegame::dxCheckbox3Click>},
    {ckdxCheckbox, "dxCheckbox5", "", 24, 178, 120, 18, "France", kReleaseGameText,
     Element<&Tform_releasegame::RegionBoxes, 4>, Click<&Tform_releasegame::dxCheckbox3Click>},
    {ckdxCheckbox, "dxCheckbox6", "", 24, 200, 120, 18, "U.K.", kReleaseGameText,
     Element<&Tform_releasegame::RegionBoxes, 5>, Click<&Tform_releasegame::dxCheckbox3Click>},
    {ckdxCheckbox, "dxCheckbox7", "", 24, 222, 120, 18, "S. Europe", kReleaseGameText,
     Element<&Tform_releasegame::RegionBoxes, 6>, Click<&Tform_releasegame::dxCheckbox3Click>},
    {ckdxCheckbox, "dxCheckbox8", "", 24, 244, 120, 18, "E. Europe", kReleaseGameText,
     Element<&Tform_releasegame::RegionBoxes, 7>, Click<&Tform_releasegame::dxCheckbox3Click>},
    {ckdxCheckbox, "dxCheckbox9", "", 24, 266, 120, 18, "Russia", kReleaseGameText,
     Element<&Tform_releasegame::RegionBoxes, 8>, Click<&Tform_releasegame::dxCheckbox3Click>},
    {ckURLtransparantLabel, "URLtransparantLabel1", "", 24, 294, 70, 16, "Select all",
     kReleaseGameText, Member<&Tform_releasegame::URLtransparantLabel1>,
     Click<&Tform_releasegame::URLtransparantLabel1Click>},
    {ckURLtransparantLabel, "URLtransparantLabel2", "", 110, 294, 70, 16, "Clear all",
     kReleaseGameText, Member<&Tform_releasegame::URLtransparantLabel2>,
     Click<&Tform_releasegame::URLtransparantLabel2Click>},
    {ckLabel, "Label8", "", 12, 322, 150, 18, "Cost of release :", kReleaseGameBold},
    {ckLabel, "Label5", "", 164, 322, 12, 18, "$", kReleaseGameFigure},
    {ckLabel, "Label6", "", 178, 322, 100, 18, "", kReleaseGameFigure,
     Member<&Tform_releasegame::Label6>},
    {ckLabel, "Label9", "", 12, 344, 150, 18, "Publisher gets of sales :", kReleaseGameBold},
    {ckLabel, "LBL_Procent", "", 164, 344, 40, 18, "", kReleaseGameFigure,
     Member<&Tform_releasegame::LBL_Procent>},
    {ckLabel, "Label7", "", 206, 344, 20, 18, "%", kReleaseGameFigure},
    {ckLabel, "lbl_share_note", "", 12, 366, 490, 16, "", kReleaseGameText,
     Member<&Tform_releasegame::lbl_share_note>},
    {ckEZTexturePanel, "EZTexturePanel1", "", 290, 66, 308, 262, "", kMarket},
    {ckLabel, "Label10", "EZTexturePanel1", 8, 6, 90, 16, "Region", kMarketBold},
    {ckLabel, "Label11", "EZTexturePanel1", 104, 6, 80, 16, "Sales", kMarketBold},
    {ckLabel, "Label12", "EZTexturePanel1", 190, 6, 112, 16, "Future prognosis", kMarketBold},
    {ckLabel, "Label13", "EZTexturePanel1", 8, 28, 90, 16, "USA", kMarket},
    {ckLabel, "LBL_world_state_USA", "EZTexturePanel1", 104, 28, 80, 16, "", kMarket,
     Element<&Tform_releasegame::StateLabels, 0>},
    {ckLabel, "Label269", "EZTexturePanel1", 190, 28, 112, 16, "", kMarket,
     Element<&Tform_releasegame::PrognosisLabels, 0>},
    {ckLabel, "Label14", "EZTexturePanel1", 8, 52, 90, 16, "Asia", kMarket},
    {ckLabel, "LBL_world_state_Jap", "EZTexturePanel1", 104, 52, 80, 16, "", kMarket,
     Element<&Tform_releasegame::StateLabels, 1>},
    {ckLabel, "Label270", "EZTexturePanel1", 190, 52, 112, 16, "", kMarket,
     Element<&Tform_releasegame::PrognosisLabels, 1>},
    {ckLabel, "Label15", "EZTexturePanel1", 8, 76, 90, 16, "Scandinavia", kMarket},
    {ckLabel, "LBL_world_state_EU", "EZTexturePanel1", 104, 76, 80, 16, "", kMarket,
     Element<&Tform_releasegame::StateLabels, 2>},
    {ckLabel, "Label271", "EZTexturePanel1", 190, 76, 112, 16, "", kMarket,
     Element<&Tform_releasegame::PrognosisLabels, 2>},
    {ckLabel, "Label16", "EZTexturePanel1", 8, 100, 90, 16, "Germany", kMarket},
    {ckLabel, "Label36", "EZTexturePanel1", 104, 100, 80, 16, "", kMarket,
     Element<&Tform_releasegame::StateLabels, 3>},
    {ckLabel, "Label281", "EZTexturePanel1", 190, 100, 112, 16, "", kMarket,
     Element<&Tform_releasegame::PrognosisLabels, 3>},
    {ckLabel, "Label17", "EZTexturePanel1", 8, 124, 90, 16, "France", kMarket},
    {ckLabel, "Label144", "EZTexturePanel1", 104, 124, 80, 16, "", kMarket,
     Element<&Tform_releasegame::StateLabels, 4>},
    {ckLabel, "Label282", "EZTexturePanel1", 190, 124, 112, 16, "", kMarket,
     Element<&Tform_releasegame::PrognosisLabels, 4>},
    {ckLabel, "Label18", "EZTexturePanel1", 8, 148, 90, 16, "U.K.", kMarket},
    {ckLabel, "Label145", "EZTexturePanel1", 104, 148, 80, 16, "", kMarket,
     Element<&Tform_releasegame::StateLabels, 5>},
    {ckLabel, "Label283", "EZTexturePanel1", 190, 148, 112, 16, "", kMarket,
     Element<&Tform_releasegame::PrognosisLabels, 5>},
    {ckLabel, "Label19", "EZTexturePanel1", 8, 172, 90, 16, "S. Europe", kMarket},
    {ckLabel, "Label149", "EZTexturePanel1", 104, 172, 80, 16, "", kMarket,
     Element<&Tform_releasegame::StateLabels, 6>},
    {ckLabel, "Label284", "EZTexturePanel1", 190, 172, 112, 16, "", kMarket,
     Element<&Tform_releasegame::PrognosisLabels, 6>},
    {ckLabel, "Label20", "EZTexturePanel1", 8, 196, 90, 16, "E. Europe", kMarket,
     Element<&Tform_releasegame::EasternRegionNames, 0>},
    {ckLabel, "Label150", "EZTexturePanel1", 104, 196, 80, 16, "", kMarket,
     Element<&Tform_releasegame::StateLabels, 7>},
    {ckLabel, "Label287", "EZTexturePanel1", 190, 196, 112, 16, "", kMarket,
     Element<&Tform_releasegame::PrognosisLabels, 7>},
    {ckLabel, "Label21", "EZTexturePanel1", 8, 220, 90, 16, "Russia", kMarket,
     Element<&Tform_releasegame::EasternRegionNames, 1>},
    {ckLabel, "Label151", "EZTexturePanel1", 104, 220, 80, 16, "", kMarket,
     Element<&Tform_releasegame::StateLabels, 8>},
    {ckLabel, "Label288", "EZTexturePanel1", 190, 220, 112, 16, "", kMarket,
     Element<&Tform_releasegame::PrognosisLabels, 8>},
    {ckBMPButton, "BMPButton1", "", 520, 360, 78, 25, "OK", kPlainStyle,
     Member<&Tform_releasegame::BMPButton1>, Click<&Tform_releasegame::BMPButton1Click>},
};

} // namespace

Tform_releasegame::Tform_releasegame(TWorld& world)
    : TForm("form_releasegame", "Distribution"), world_(world)
{
    SetBorderStyle(TBorderStyle::bsNone);
    SetAlphaBlend(true);
    SetAlphaBlendValue(ReleaseGameAlphaValue);
    SetPosition(TPosition::poMainFormCenter);
    resize(ReleaseGameFormWidth, ReleaseGameFormHeight);
    // Fills the control arrays, so it has to come before the textures are applied by panel name
    // and before the loop that ticks RegionBoxes.
    BuildControls(*this, kReleaseGameLayout);
    ApplyStoredTextures(*this, kReleaseGameTextures);

    // The stored default: every region ticked.
    for (TdxCheckbox* box : RegionBoxes)
        box->SetChecked(true);
}

std::span<const TControlSpec> Tform_releasegame::Layout() const
{
    return kReleaseGameLayout;
}

// Packs the boxes into the flag set the core works with. Regions are numbered from 1 there while
// the array starts at 0, so box 0 (USA) is region 1 and box 8 (Russia) is region 9. Hidden boxes
// are read as well, by their tick alone.
uint16_t Tform_releasegame::TickedRegions() const
{
    uint16_t regions = 0;
    for (size_t region = 0; region < RegionBoxes.size(); ++region)
        if (RegionBoxes[region]->Checked())
            regions |= FlagBit(static_cast<int32_t>(region) + 1);
    return regions;
}

// The reverse of TickedRegions, with the same shift by one. It sets every box, so a region missing
// from the flags is unticked and not left as it was.
void Tform_releasegame::TickRegions(uint16_t regions)
{
    for (size_t region = 0; region < RegionBoxes.size(); ++region)
        RegionBoxes[region]->SetChecked(HasFlagBit(regions, static_cast<int32_t>(region) + 1));
}

// The market labels are filled here and nowhere else; later ticks change the cost but not the
// panel's texts.
void Tform_releasegame::Prepare(int32_t project)
{
    // Must be set before the next call, which reads DistributionProject to build the view.
    DistributionProject = project;
    UpdateDistributionCost();
    // Reads view_, which UpdateDistributionCost has just rebuilt; before that call it would still
    // hold the texts of the earlier game.
    for (size_t region = 0; region < RegionBoxes.size(); ++region) {
        StateLabels[region]->SetCaption(view_.StateLabels[region]);
        PrognosisLabels[region]->SetCaption(view_.PrognosisLabels[region]);
    }
}

// Runs in two passes: the view decides which regions may be ticked and what the texts say, then
// the cost is worked out from the ticks the view accepted. The results stay in view_ and the
// Distribution fields, where BMPButton1Click picks them up.
void Tform_releasegame::UpdateDistributionCost()
{
    view_ = DistributionView(world_, DistributionProject, TickedRegions());
    // Starts at E. Europe. The name labels sit in an array of their own with two entries, hence
    // the shift: region 7 uses name 0 and region 8 uses name 1. Box, name, state and prognosis are
    // switched together so that no half row is left standing.
    for (size_t region = 7; region < RegionBoxes.size(); ++region) {
        RegionBoxes[region]->setVisible(view_.EasternBoxesVisible);
        EasternRegionNames[region - 7]->setVisible(view_.EasternBoxesVisible);
        StateLabels[region]->setVisible(view_.EasternBoxesVisible);
        PrognosisLabels[region]->setVisible(view_.EasternBoxesVisible);
    }
    // The view may answer with other ticks than it was given, so they are written back; the boxes
    // then show the same regions that the cost below is based on.
    TickRegions(view_.Ticked);
    const TDistributionCost cost = DistributionCostOf(world_, DistributionProject, view_.Ticked);
    DistributionShare = cost.Share;
    DistributionCost = cost.Cost;
    // Kept for BMPButton1Click, which uses it to decide whether a refused release leaves the form
    // open.
    DistributionReady = cost.Ready;
    Label2->SetCaption(view_.Label2);
    Label6->SetCaption(view_.Label6);
    LBL_Procent->SetCaption(view_.LBL_Procent);
    lbl_share_note->SetCaption(view_.ShareNote);
    BMPButton1->setEnabled(view_.BMPButton1Enabled);
    BMPButton1->Showall();
}

void Tform_releasegame::URLtransparantLabel1Click()
{
    TickRegions(SelectAllRegions(world_.Run.CurrentYear));
    // Recomputes explicitly so that cost, share and the OK button match the new ticks.
    UpdateDistributionCost();
}

// Takes this year's regions out of the current ticks. If the year's set were regions 1 to 7 and
// boxes 1, 2 and 8 were ticked, only 8 would remain. The cast is there because ~ widens the 16-bit
// value to int and sets the upper bits too.
void Tform_releasegame::URLtransparantLabel2Click()
{
    // Boxes not offered this year stay as they are, as "Select all" leaves them.
    TickRegions(TickedRegions() & static_cast<uint16_t>(~SelectAllRegions(world_.Run.CurrentYear)));
    UpdateDistributionCost();
}

// A successful release closes the form with mrOk and then reports the details. A refusal shows the
// command's own text first; after that the form stays open if DistributionReady is false and
// closes with mrCancel if it is true.
void Tform_releasegame::BMPButton1Click()
{
    // Brings the figures up to date with the boxes and the world before they are copied and paid.
    UpdateDistributionCost();
    // Title, cost and share are copied before the command runs, so the closing notice reports what
    // was quoted at the press and not anything computed afterwards.
    const std::string title = view_.Label2;
    const int32_t cost = DistributionCost;
    const int32_t share = DistributionShare;
    // Reads the boxes again, which hold the set written back by the recomputation above, so the
    // command gets the regions that were priced.
    const TCommandResult result = DistributeGame(world_, DistributionProject, TickedRegions());
    if (!result.Ok) {
        ShowNotice(world_.Run, result.Caption, result.Text, ReleaseGameNoticeMs);
        // Without a region the player picks one; any other refusal has
        // nothing left to choose here.
        if (!DistributionReady)
            return;
    }
    // Reached on success, or on a refusal that another choice of regions would not change.
    SetModalResult(result.Ok ? mrOk : mrCancel);
    if (result.Ok)
        ShowNotice(world_.Run, "Release details", ReleaseDetailsText(title, cost, share),
                   ReleaseGameNoticeMs);
}

// The form must already have been created. Prepare has to come first: showing the form only
// refreshes the cost, so without it the project and the market panel would be those of the
// previous game.
void ShowDistribution(int32_t project)
{
    form_releasegame->Prepare(project);
    form_releasegame->ShowModal();
}
