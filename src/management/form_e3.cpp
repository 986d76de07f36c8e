/*
 * Runs the yearly show in one modal form, with a booth panel and a summary panel laid over the
 * awards screen. ShowTradeShow resets the panels and opens the form; starting the show passes the
 * ticked booth to the engine, hides the booth panel and draws the first award step. Each further
 * click on the next button advances the step in the world's GamesShow state and redraws from it,
 * until the step that brings up the summary. The form keeps no step of its own, and one flag
 * shared by the start and next buttons keeps their work from overlapping.
 */
#include "management/form_e3.h"

#include <algorithm>

#include "controls/widgets/bmp_button.h"
#include "controls/widgets/dx_check_box.h"
#include "controls/widgets/dx_container.h"
#include "engine/commands/games_show_commands.h"
#include "engine/rules/award_rankings.h"
#include "engine/views/games_show_view.h"
#include "kxcontrols/widgets/kx_label_looks.h"
#include "model/file_helpers.h"
#include "model/game_ui.h"
#include "model/text_helpers.h"
#include "model/turn_popups_state.h"
#include "model/world.h"
#include "platform/bitmap.h"
#include "platform/controls/image.h"
#include "platform/controls/label.h"
#include "platform/controls/panel.h"
#include "platform/jpeg_decoder.h"
#include "platform/screen_host.h"

TForm_E3* Form_E3 = nullptr;

namespace {

constexpr int GamesShowClientWidth = 800;
constexpr int GamesShowClientHeight = 600;
constexpr int PanelLeft = 56;
constexpr int PanelTop = 8;
constexpr int CaptionLeft = 40;
constexpr int CaptionTop = 24;
constexpr int CaptionWidth = 720;
constexpr int CaptionHeight = 40;
constexpr int StepPauseMs = 1000;
constexpr int RankingPauseMs = 100;
constexpr int GamesShowNoticeMs = 3000;
constexpr TColor PlayerColour = 255;
constexpr TColor OtherColour = clBlack;
constexpr TColor BoothColour = 0x00502814;
constexpr TColor BarColour = 0x00201010;
constexpr TColor BoardColour = 0x00E8F6FC;
constexpr TColor ItemsColour = 0x00180C0C;
constexpr TColor Light = 0x00F0F0F0;

constexpr TControlStyle kCategory{"Arial", 20, fsBold, clRed};
// The winner's line is a size larger than the four below it.
constexpr TControlStyle kFirstPlace{"Arial", 9, fsBold, OtherColour, clDefault, true};
constexpr TControlStyle kPlace{"Arial", 8, fsBold, OtherColour, clDefault, true};
constexpr TControlStyle kItems{"Arial", 9, fsNone, Light};
constexpr TControlStyle kGamesShowTitle{"Arial", 16, fsBold, 0x0060D0FF};
constexpr TControlStyle kBoothTitle{"Arial", 16, fsBold, clYellow};
constexpr TControlStyle kGamesShowText{"Arial", 10, fsNone, Light};
constexpr TControlStyle kGamesShowBox{"Arial", 10, fsNone, Light};

constexpr TControlStyle kBoothPanel{.color = BoothColour};
constexpr TControlStyle kBoothSummaryPanel{.color = BoothColour, .hidden = true};

// The two containers are placed over the awards screen at the same spot, and the second starts
// hidden. The five booth boxes stand in index order, and that index is the booth number handed to
// the engine, so changing their order changes what the player buys.
constexpr TControlSpec kGamesShowLayout[] = {
    // kind        name                  parent         left top  w    h   caption  style
    {ckImage, "Image1", "", 0, 0, GamesShowClientWidth, 556, "", kPlainStyle,
     Member<&TForm_E3::Image1>},
    {ckKxShowCaption, "KxLabel2", "", CaptionLeft, CaptionTop, CaptionWidth, CaptionHeight, "",
     kCategory, Member<&TForm_E3::KxLabel2>},
    {ckPanel, "Panel_places", "", 40, 286, 720, 158, "", {.color = BoardColour}},
    {ckKxRankingLine, "lbl_pos1", "Panel_places", 14, 8, 692, 26, "", kFirstPlace,
     Element<&TForm_E3::lbl_pos, 0>},
    {ckKxRankingLine, "lbl_pos2", "Panel_places", 14, 37, 692, 26, "", kPlace,
     Element<&TForm_E3::lbl_pos, 1>},
    {ckKxRankingLine, "lbl_pos3", "Panel_places", 14, 66, 692, 26, "", kPlace,
     Element<&TForm_E3::lbl_pos, 2>},
    {ckKxRankingLine, "lbl_pos4", "Panel_places", 14, 95, 692, 26, "", kPlace,
     Element<&TForm_E3::lbl_pos, 3>},
    {ckKxRankingLine, "lbl_pos5", "Panel_places", 14, 124, 692, 26, "", kPlace,
     Element<&TForm_E3::lbl_pos, 4>},
    {ckPanel, "Panel_items", "", 40, 452, 720, 98, "", {.color = ItemsColour}},
    {ckLabel, "Label_players_items", "Panel_items", 14, 6, 692, 86, PlayerItemsHeading, kItems,
     Member<&TForm_E3::Label_players_items>},
    {ckPanel, "Panel_bottom", "", 0, 556, GamesShowClientWidth, 44, "", {.color = BarColour}},
    {ckBMPButton, "BMPButton3", "Panel_bottom", 620, 9, 78, 25, "Next >>", kPlainStyle,
     Member<&TForm_E3::BMPButton3>, Click<&TForm_E3::BMPButton3Click>},
    // The booth panel.
    {ckdxContainer, "dxContainer1", "", PanelLeft, PanelTop, 688, 584, "", kBoothPanel,
     Member<&TForm_E3::dxContainer1>},
    {ckKxShowCaptionOnNavy, "Label_booth_title", "dxContainer1", 28, 24, 632, 30,
     "Yearly Computer and games show", kBoothTitle},
    {ckLabel, "Label_booth_text", "dxContainer1", 28, 70, 632, 70,
     "This is the Main video games and computer show. \r\nThe best place to demonstrate your "
     "upcoming games and computers.  \r\nDo you want to buy space for a stand on this years show ?",
     kGamesShowText, Member<&TForm_E3::Label_booth_text>},
    {ckdxCheckbox, "chk_no", "dxContainer1", 40, 170, 608, 24,
     "NO. I will just attend the show as a regular visitor.  Price $10", kGamesShowBox,
     Element<&TForm_E3::BoothBoxes, 0>},
    {ckdxCheckbox, "chk_yes1", "dxContainer1", 40, 210, 608, 24,
     "Yes. I would like to buy space for a small booth. Price $100.000", kGamesShowBox,
     Element<&TForm_E3::BoothBoxes, 1>},
    {ckdxCheckbox, "chk_yes2", "dxContainer1", 40, 250, 608, 24,
     "Yes. I would like to buy space for a Medium sized booth. Price $250.000", kGamesShowBox,
     Element<&TForm_E3::BoothBoxes, 2>},
    {ckdxCheckbox, "chk_yes3", "dxContainer1", 40, 290, 608, 24,
     "Yes. I would like to buy space for a Large sized booth. Price $500.000", kGamesShowBox,
     Element<&TForm_E3::BoothBoxes, 3>},
    {ckdxCheckbox, "chk_yes4", "dxContainer1", 40, 330, 608, 24,
     "Yes. I would like to buy space for a Giant sized booth. Price $1.000.000", kGamesShowBox,
     Element<&TForm_E3::BoothBoxes, 4>},
    {ckBMPButton, "BMPButton2_e3", "dxContainer1", 40, 528, 78, 25, "Skip the show", kCancelStyle,
     Member<&TForm_E3::BMPButton2_e3>, Click<&TForm_E3::BMPButton2_e3Click>},
    {ckBMPButton, "BMPButton1_e3", "dxContainer1", 570, 528, 78, 25, "Start show", kPlainStyle,
     Member<&TForm_E3::BMPButton1_e3>, Click<&TForm_E3::BMPButton1_e3Click>},
    // The summary panel.
    {ckdxContainer, "dxContainer2", "", PanelLeft, PanelTop, 688, 584, "", kBoothSummaryPanel,
     Member<&TForm_E3::dxContainer2>},
    {ckLabel, "Label_summary_title", "dxContainer2", 28, 24, 632, 30,
     "Your impression from this years E3/Award show :", kGamesShowTitle},
    {ckLabel, "Label_report", "dxContainer2", 28, 70, 632, 440, "", kGamesShowText,
     Member<&TForm_E3::Label_report>},
    {ckBMPButton, "BMPButton4", "dxContainer2", 570, 528, 78, 25, "Close", kCancelStyle,
     Member<&TForm_E3::BMPButton4>, Click<&TForm_E3::BMPButton4Click>},
};

// Clears the flag however the step ends.
class TSteppingGuard {
public:
    // Setting the flag is unconditional, so callers test it first. A guard made while another
    // holds the same flag would clear it too early, when the inner one ends.
    explicit TSteppingGuard(bool& flag) : flag_(flag) { flag_ = true; }
    ~TSteppingGuard() { flag_ = false; }
    // A copy would clear the flag a second time, perhaps while a later step is running.
    TSteppingGuard(const TSteppingGuard&) = delete;
    TSteppingGuard& operator=(const TSteppingGuard&) = delete;

private:
    // Refers to the form's own flag, so the guard must not outlive the form.
    bool& flag_;
};

} // namespace

TForm_E3::TForm_E3(TWorld& world)
    : TForm("Form_E3", "Yearly Computer and games show"), pictureDraws_(std::random_device{}()),
      world_(world)
{
    SetBorderStyle(TBorderStyle::bsDialog);
    SetPosition(TPosition::poMainFormCenter);
    resize(GamesShowClientWidth, GamesShowClientHeight);
    BuildControls(*this, kGamesShowLayout);
    // Each handler holds its own copy of the index, so box 3 calls ChooseBooth(3) long after the
    // loop has ended.
    for (size_t booth = 0; booth < BoothBoxes.size(); ++booth)
        BoothBoxes[booth]->OnClick = [this, booth] { ChooseBooth(static_cast<int>(booth)); };
    Image1->SetStretch(true);
    Label_players_items->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label_players_items->SetWordWrap(true);
    Label_report->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label_report->SetWordWrap(true);
    Label_booth_text->SetWordWrap(true);
    // The layout text breaks its lines with a carriage return and a line feed; only the line feed
    // is kept for the label. The engine's texts get the same treatment in ShowAwardCategory.
    Label_booth_text->SetCaption(RemoveEveryChar(Label_booth_text->Caption(), '\r'));
    for (const char* panel : {"Panel_places", "Panel_items", "Panel_bottom"})
        static_cast<TPanel*>(FindControl(*this, panel))->SetBevelOuter(bvNone);
}

std::span<const TControlSpec> TForm_E3::Layout() const
{
    return kGamesShowLayout;
}

// The hall's picture is decoded when the show first opens, not when the
// program starts.
void TForm_E3::FormShow()
{
    if (Image1->Picture().isNull())
        ShowPicture("gfx/expo_2.jpg");
}

// Loads a picture from the game's folder and makes the image visible in either case.
// BMPButton3Click relies on that, as it hides the image before each step. When loading fails, the
// picture set before, if there is one, stays.
void TForm_E3::ShowPicture(const char* file)
{
    TBitmap picture;
    try {
        LoadJpegFromFile(ResolvePathCase(AppDir() + file), picture);
    } catch (const std::exception&) {
        // The show goes on without its picture.
        Image1->show();
        return;
    }
    Image1->SetPicture(picture.ToImage());
    Image1->show();
}

// The same form serves every show, so what the last one left is undone first: the summary may
// still be up, the booth panel hidden and the start button disabled. All this comes before
// ShowModal, which doesn't return until the form closes.
void TForm_E3::ShowTradeShow()
{
    dxContainer2->hide();
    dxContainer1->move(PanelLeft, PanelTop);
    dxContainer1->show();
    dxContainer1->raise();
    ChooseBooth(boothNone);
    BMPButton1_e3->setEnabled(true);
    BMPButton3->setEnabled(true);
    ShowModal();
}

// Writes all five boxes, so choosing 2 ticks chk_yes2 and clears the other four, and a click on a
// box already ticked leaves it ticked. An index outside 0 to 4 clears them all, after which the
// check below ticks "NO".
void TForm_E3::ChooseBooth(int booth)
{
    for (size_t box = 0; box < BoothBoxes.size(); ++box)
        BoothBoxes[box]->SetChecked(static_cast<int>(box) == booth);
    EnsureBoothChoice();
}

void TForm_E3::EnsureBoothChoice()
{
    if (std::none_of(BoothBoxes.begin(), BoothBoxes.end(),
                     [](const TdxCheckbox* box) { return box->Checked(); }))
        BoothBoxes[boothNone]->SetChecked(true);
}

// Gives the lowest ticked index. With none ticked it falls back to "NO", so the engine still gets
// a valid booth.
int TForm_E3::TickedBooth() const
{
    for (size_t box = 0; box < BoothBoxes.size(); ++box)
        if (BoothBoxes[box]->Checked())
            return static_cast<int>(box);
    return boothNone;
}

void TForm_E3::ShowPlaces(bool visible)
{
    for (TKxLabel* label : lbl_pos)
        label->setVisible(visible);
}

// Redraws the awards screen from the world's current step and changes no step itself. The place
// lines are hidden and emptied first, so the last category's winners don't stand under the new
// heading during the waits below.
void TForm_E3::ShowAwardCategory()
{
    const TAwardStepView view = AwardStepView(world_, world_.Run.GamesShow);
    ShowPlaces(false);
    for (TKxLabel* label : lbl_pos)
        label->SetCaption("");
    KxLabel2->SetCaption("");
    Label_players_items->SetCaption(PlayerItemsHeading);
    // The platform and genre steps show each ranking in turn.
    for (const TAwardRankingView& ranking : view.Rankings) {
        KxLabel2->SetCaption(ranking.KxLabel2);
        Label_players_items->SetCaption(RemoveEveryChar(ranking.Label_players_items, '\r'));
        WaitMs(RankingPauseMs);
    }
    // The step's own heading and items replace whatever the last ranking left on screen.
    KxLabel2->SetCaption(view.KxLabel2);
    Label_players_items->SetCaption(RemoveEveryChar(view.Label_players_items, '\r'));
    // The colour is written for every place at every step, since a line that showed the player's
    // entry last time would otherwise keep the player's colour.
    for (size_t place = 0; place < lbl_pos.size(); ++place) {
        lbl_pos[place]->SetCaption(view.lbl_pos[place].Caption);
        lbl_pos[place]->SetFontColor(view.lbl_pos[place].PlayerEntry ? PlayerColour : OtherColour);
    }
    // This only ever brings the summary up; ShowTradeShow is what hides it again. It is raised so
    // that it covers the awards screen.
    if (view.SummaryVisible) {
        dxContainer2->move(PanelLeft, PanelTop);
        Label_report->SetCaption(RemoveEveryChar(view.SummaryReport, '\r'));
        dxContainer2->show();
        dxContainer2->raise();
    }
    ShowPlaces(true);
}

// Starts the show with the ticked booth. The guard is held through the notice and the first
// drawing, so neither a second click here nor the next button can act in between.
void TForm_E3::BMPButton1_e3Click()
{
    if (stepping_)
        return;
    TSteppingGuard guard(stepping_);
    const TCommandResult result = StartShow(world_, world_.Run.GamesShow, TickedBooth());
    // The engine refused the start, so its reason is shown and the booth panel stays open with its
    // ticks for another choice.
    if (!result.Ok) {
        ShowNotice(world_.Run, result.Caption, result.Text, GamesShowNoticeMs);
        return;
    }
    BMPButton1_e3->setEnabled(false);
    dxContainer1->hide();
    ShowAwardCategory();
}

void TForm_E3::BMPButton2_e3Click()
{
    Close();
}

// Moves the show on by one award step. Nothing happens while a step is running or once the summary
// has been reached, so the step can't be pushed past asSummary from here.
void TForm_E3::BMPButton3Click()
{
    if (stepping_ || world_.Run.GamesShow.AwardStep >= asSummary)
        return;
    TSteppingGuard guard(stepping_);
    BMPButton3->setEnabled(false);
    // The picture is gone for the one-second pause and comes back in ShowPicture, which marks the
    // change of category.
    Image1->hide();
    WaitMs(StepPauseMs);
    const TCommandResult result = NextAwardStep(world_, world_.Run.GamesShow);
    // Draws from 1 to 10: 6 to 10 give the first picture and 1 to 5 the second, so each has an
    // even chance and the same one may come twice running.
    ShowPicture(std::uniform_int_distribution<int>(1, 10)(pictureDraws_) > 5 ? "gfx/expo_2.jpg"
                                                                             : "gfx/expo_3.jpg");
    // When the step fails the old category stays on screen, and the button is enabled again below
    // for another try.
    if (result.Ok)
        ShowAwardCategory();
    BMPButton3->setEnabled(true);
}

void TForm_E3::BMPButton4Click()
{
    Close();
}
