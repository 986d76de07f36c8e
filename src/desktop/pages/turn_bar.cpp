/*
 * Lays out the turn bar from one table of rows and plays the turns that its links start. A click
 * is refused while busy_ or the world's TurnInProgress is set; otherwise a TBusyBar keeps the bar
 * disabled while the cover goes up, the turn window is placed, the statistics views are hidden and
 * the turn is played. The figures and the engine sale button are brought up to date right after
 * the turn. EndTurn comes last in a handler, because a quit asked for during the turn closes the
 * form there.
 */
#include "desktop/pages/turn_bar.h"

#include "controls/widgets/dx_button.h"
#include "controls/widgets/url_transparant_label.h"
#include "desktop/desktop_shell.h"
#include "development/form_product_status.h"
#include "engine/commands/turn_commands.h"
#include "engine/views/desktop_view.h"
#include "imaging/widgets/dib_container.h"
#include "imaging/widgets/texture_panel.h"
#include "model/game_run.h"
#include "model/world.h"
#include "platform/controls/shape.h"
#include "platform/form.h"
#include "platform/screen_host.h"
#include "platform/std_controls.h"

namespace {

// Brushes of the shapes behind the links.
constexpr TColor HoverBrush = 0xFFFF; // yellow
constexpr TColor RestBrush = 0xFFFFFF;

// The pause after a turn, so the turn window's last state can be seen.
constexpr int AfterTurnPauseMs = 250;

constexpr TControlStyle kTurnBarLink{"Arial", 10, fsBold, clBlack};
constexpr TControlStyle kSmallLink{"Arial", 8, fsNone, clBlack};
constexpr TControlStyle kFigureCaption{"Arial", 8, fsNone, clSilver};
constexpr TControlStyle kFigure{"Arial", 9, fsBold, 0x808080};

// Left and top count from the parent. A link lies inside its shape: "Next Week" at 10,10 with 130
// x 18 leaves 4 pixels of Shape4 (6,6 with 138 x 26) on every side. "FF stop Options" has no click
// in its row because the constructor sets it.
constexpr TControlSpec kTurnBarLayout[] = {
    // kind                 name                     parent         left top  w    h   caption
    {ckEZTexturePanel,
     "Panel_turnbar",
     "",
     8,
     116,
     296,
     84,
     "",
     {.color = 0x202020},
     Member<&TTurnBar::Panel_turnbar>},
    {ckShape, "Shape4", "Panel_turnbar", 6, 6, 138, 26, "", kPlainStyle, Member<&TTurnBar::Shape4>},
    {ckURLtransparantLabel, "URLtransparantLabel19", "Panel_turnbar", 10, 10, 130, 18, "Next Week",
     kTurnBarLink, Member<&TTurnBar::URLtransparantLabel19>,
     Click<&TTurnBar::URLtransparantLabel19Click>},
    {ckShape, "Shape2", "Panel_turnbar", 152, 6, 138, 26, "", kPlainStyle,
     Member<&TTurnBar::Shape2>},
    {ckURLtransparantLabel, "URLtransparantLabel20", "Panel_turnbar", 156, 10, 130, 18,
     "Fast forward", kTurnBarLink, Member<&TTurnBar::URLtransparantLabel20>,
     Click<&TTurnBar::URLtransparantLabel20Click>},
    {ckShape, "Shape5", "Panel_turnbar", 152, 36, 138, 18, "", kPlainStyle,
     Member<&TTurnBar::Shape5>},
    {ckURLtransparantLabel,
     "URLtransparantLabel21",
     "Panel_turnbar",
     156,
     38,
     130,
     14,
     "FF stop Options",
     {"Arial", 8, fsNone, clBlack, clDefault, false, false,
      "Events that will stop Fast forward automatically"},
     Member<&TTurnBar::URLtransparantLabel21>},
    {ckLabel, "Label_turnbar_week", "Panel_turnbar", 6, 58, 40, 12, "Week", kFigureCaption},
    {ckLabel, "LBL_fin_change_1", "Panel_turnbar", 6, 68, 90, 14, "0", kFigure,
     Member<&TTurnBar::LBL_fin_change_1>},
    {ckLabel, "Label_turnbar_month", "Panel_turnbar", 100, 58, 40, 12, "Month", kFigureCaption},
    {ckLabel, "LBL_fin_change_2", "Panel_turnbar", 100, 68, 90, 14, "0", kFigure,
     Member<&TTurnBar::LBL_fin_change_2>},
    {ckLabel, "Label_turnbar_year", "Panel_turnbar", 196, 58, 40, 12, "Year", kFigureCaption},
    {ckLabel, "LBL_fin_change_3", "Panel_turnbar", 196, 68, 96, 14, "0", kFigure,
     Member<&TTurnBar::LBL_fin_change_3>},
};

// An empty caption leaves the label's text and colour as they were, so the layout's "0" stays
// until a figure arrives.
void ShowFigure(TLabel& label, const TColouredLabelView& figure)
{
    if (figure.Caption.empty())
        return;
    label.SetCaption(figure.Caption);
    label.SetFontColor(static_cast<TColor>(figure.FontColour));
}

} // namespace

// Disables the bar's links for the life of one handler.
class TTurnBar::TBusyBar {
public:
    // Only the two links that start a turn are switched off; "FF stop Options" stays enabled.
    explicit TBusyBar(TTurnBar& bar) : bar_(bar) { Enable(false); }
    ~TBusyBar()
    {
        Enable(true);
        bar_.busy_ = false;
    }

private:
    void Enable(bool enabled)
    {
        bar_.busy_ = !enabled;
        for (TURLtransparantLabel* link : {bar_.URLtransparantLabel19, bar_.URLtransparantLabel20})
            link->setEnabled(enabled);
    }
    TTurnBar& bar_;
};

std::span<const TControlSpec> TTurnBar::Layout()
{
    return kTurnBarLayout;
}

TTurnBar::TTurnBar(TWorld& world, TDesktopShell& shell) : shell_(shell), world_(world)
{
    // Fills the control pointers, which hold no value before this; everything below uses them.
    BindRows(*this, shell.Form(), Layout());
    Panel_turnbar->SetBevelOuter(bvNone);
    for (TShape* shape : {Shape4, Shape2, Shape5}) {
        shape->SetShape(stRoundRect);
        shape->SetPenColor(clGray);
    }
    const std::pair<TURLtransparantLabel*, TShape*> links[] = {{URLtransparantLabel19, Shape4},
                                                               {URLtransparantLabel20, Shape2},
                                                               {URLtransparantLabel21, Shape5}};
    for (auto [link, shape] : links) {
        // Both text colours are black, so only the shape's brush shows that the mouse is over a
        // link.
        link->SetColorOnExit(clBlack);
        link->SetColorOnenter(clBlack);
        link->setAlignment(Qt::AlignCenter);
        link->OnMouseEnter = [this, shape] { SetHover(*shape, true); };
        link->OnMouseLeave = [this, shape] { SetHover(*shape, false); };
    }
    URLtransparantLabel21->OnClick = [this] { shell_.OpenPage(TDesktopPage::Options); };
}

void TTurnBar::Refresh(const TTurnBarView& view)
{
    ShowFigure(*LBL_fin_change_1, view.LBL_fin_change_1);
    ShowFigure(*LBL_fin_change_2, view.LBL_fin_change_2);
    ShowFigure(*LBL_fin_change_3, view.LBL_fin_change_3);
}

void TTurnBar::URLtransparantLabel19Click()
{
    // The check comes before TBusyBar: a second one inside a running handler would enable the
    // links and clear busy_ on its way out, in the middle of the first turn.
    if (busy_ || world_.Program.TurnInProgress)
        return;
    TBusyBar busy(*this);
    ShowCover();
    PlaceWindowForTurn(true);
    shell_.HideStatisticsViews();
    // repaint draws at once, where update would wait for the event loop, so the cover is drawn
    // before the turn starts.
    shell_.Form().repaint();
    PlayTurnFromTurnBar(world_, TTurnTrigger::NextWeek);
    Refresh(TurnBarView(world_));
    FollowEngineSaleWait();
    WaitMs(AfterTurnPauseMs);
    if (TurnWindowBehind)
        TurnWindowBehind();
    shell_.Form().activateWindow();
    // The argument is true only when the turn leaves neither a fast forward nor a catch-up
    // running.
    shell_.UncoverAfterTurn(!world_.Run.FastForward && !world_.Run.CatchingUp());
    EndTurn();
}

void TTurnBar::URLtransparantLabel20Click()
{
    if (busy_ || world_.Program.TurnInProgress)
        return;
    StartFastForward(world_);
    PlayWeeks(TTurnTrigger::FastForward);
}

void TTurnBar::dxWinXPBar2Items1Click()
{
    if (!busy_ && !world_.Program.TurnInProgress)
        PlayWeeks(TTurnTrigger::CatchUp);
}

// Does not check busy_ itself: both callers do so first. Unlike "Next Week" it neither uncovers
// the desktop nor sends the turn window behind.
void TTurnBar::PlayWeeks(TTurnTrigger trigger)
{
    TBusyBar busy(*this);
    ShowCover();
    PlaceWindowForTurn(!world_.Run.CatchingUp());
    shell_.HideStatisticsViews();
    PlayTurnFromTurnBar(world_, trigger);
    Refresh(TurnBarView(world_));
    FollowEngineSaleWait();
    // Asked again after the turn, in case the turn has ended the catch-up.
    if (!world_.Run.CatchingUp())
        WaitMs(AfterTurnPauseMs);
    EndTurn();
}

void TTurnBar::RequestQuit()
{
    // During a turn the request is only noted and EndTurn carries it out; several requests still
    // close the form once.
    if (busy_)
        quitRequested_ = true;
    else
        shell_.Form().Close();
}

void TTurnBar::ShowCover()
{
    shell_.ShowBetweenTurnsCover();
}

void TTurnBar::PlaceWindowForTurn(bool show)
{
    if (PlaceTurnWindow)
        PlaceTurnWindow(show);
}

void TTurnBar::EndTurn()
{
    if (!quitRequested_)
        return;
    // Cleared before Close, so a form that stays open isn't closed again after the next turn.
    quitRequested_ = false;
    // The handler's TBusyBar is still alive here, so the flag is cleared by hand; otherwise code
    // asking Busy() during Close would be told that a turn is running.
    busy_ = false;
    shell_.Form().Close();
}

void TTurnBar::FollowEngineSaleWait()
{
    // The product screen's "Try to Sell Engine" may be used again once the
    // wait the turn counted down is over.
    if (Form_product_status)
        Form_product_status->but_try_sell->SetEnabled(world_.Program.EngineSaleWaitTurns == 0);
}

void TTurnBar::SetHover(TShape& shape, bool over)
{
    shape.SetBrushColor(over ? HoverBrush : RestBrush);
}
