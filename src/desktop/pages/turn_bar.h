#pragma once
// The turn bar: "Next Week", "Fast forward" and the cash movement of the
// last week, the running month and the year. While a turn it started runs,
// the bar is disabled and a second click changes nothing.

#include <functional>
#include <span>

#include "platform/layout.h"

class TEZTexturePanel;

class TDesktopShell;
struct TWorld;
class TLabel;
class TPanel;
class TShape;
class TURLtransparantLabel;
struct TTurnBarView;
enum class TTurnTrigger;

class TTurnBar {
public:
    static std::span<const TControlSpec> Layout();

    TTurnBar(TWorld& world, TDesktopShell& shell);
    // Shows its part of the desktop's view.
    void Refresh(const TTurnBarView& view);

    TEZTexturePanel* Panel_turnbar;
    TURLtransparantLabel* URLtransparantLabel19; // "Next Week"
    TURLtransparantLabel* URLtransparantLabel20; // "Fast forward"
    TURLtransparantLabel* URLtransparantLabel21; // "FF stop Options"
    TShape* Shape4;
    TShape* Shape2;
    TShape* Shape5;
    TLabel* LBL_fin_change_1; // week
    TLabel* LBL_fin_change_2; // month
    TLabel* LBL_fin_change_3; // year

    void URLtransparantLabel19Click();
    void URLtransparantLabel20Click();
    // The catch-up's trigger: the same as "Fast forward" in catch-up mode,
    // with gains shown white.
    void dxWinXPBar2Items1Click();

    // A turn started from the bar is running.
    bool Busy() const { return busy_; }
    // Asks the program to end once the running turn has returned (at once
    // when none runs): the turn never goes on on a closed desktop.
    void RequestQuit();

    // The turn window around a turn the bar starts, as the program connects
    // it: placed over the desktop before the turn (and shown unless the turn
    // is a catch-up's), and sent behind the desktop after a "Next Week".
    std::function<void(bool show)> PlaceTurnWindow;
    std::function<void()> TurnWindowBehind;

private:
    class TBusyBar;

    // Fast forward's and the catch-up's turn: the driver plays the weeks.
    void PlayWeeks(TTurnTrigger trigger);
    void ShowCover();
    void PlaceWindowForTurn(bool show);
    void EndTurn();
    void FollowEngineSaleWait();
    void SetHover(TShape& shape, bool over);

    TDesktopShell& shell_;
    TWorld& world_;
    bool busy_ = false;
    bool quitRequested_ = false;
};
