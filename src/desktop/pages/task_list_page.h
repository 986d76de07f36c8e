#pragma once
// What the player does with the task tiles: a click on a task's name opens
// its project view, "Options" pops up the task menu (cancel, show), the
// arrows turn each box's page, and resting the mouse on a game's name shows
// its quality panel.

#include <array>
#include <cstdint>
#include <functional>
#include <span>

#include "desktop/pages/task_area.h"
#include "platform/layout.h"

class TDDLedBar;
class TEZTexturePanel;
class TDesktopShell;
struct TWorld;
class TImage;
class TLabel;
class TMenuItem;
class TPopupMenu;
class TTrCheckBox;
class TURLtransparantLabel;

class TTaskListPage {
public:
    static std::span<const TControlSpec> Layout();

    // The page acts on the desktop's tasks area.
    TTaskListPage(TWorld& world, TDesktopShell& shell, TTaskArea& tasks);

    // A box's page arrows: the back picture and the back and forward link
    // labels lying over the arrow pictures (the forward picture is the
    // tasks area's).
    struct TPageArrows {
        TImage* BackImage;
        TURLtransparantLabel* Back;
        TURLtransparantLabel* Forward;
    };

    std::array<TPageArrows, 3> Arrows; // software, hardware, building
    TPopupMenu* Task_popup;
    TMenuItem* Cancelproject1;
    TMenuItem* EditProject1;
    TMenuItem* Speedup1;
    // A new platform's publisher deals and advertising (the desktop's
    // handlers open them for the current task).
    TMenuItem* N3;
    TMenuItem* Hypeproduct1;
    TMenuItem* Advertise1;
    TEZTexturePanel* EZT_gameinfo;
    TLabel* Label268;
    TDDLedBar* DDLedBar4;
    TDDLedBar* DDLedBar5;
    TLabel* Label285;
    TLabel* Label286;
    TTrCheckBox* TrCheckBox1;

    // The current task (Task_popup's Tag).
    int CurrentTask() const;

    // A tile's task name and "Options" link, by the tile's task slot.
    void Lbl_1_2Click(int32_t slot);  // a software name
    void lbl_21_2Click(int32_t slot); // a hardware or building name
    void Lbl_1_3Click(int32_t slot);  // an "Options" link
    void Lbl_1_2MouseMove(const TTaskNameHover& hover);
    void HideGameInfo();
    void EditProject1Click();
    void ListBox1Click();
    void Task_popupPopup();
    void Cancelproject1Click();
    // "Speed up the building process": the buildings page speeds up the task.
    void Speedup1Click();
    // The buildings page speeds up the building of the task in a slot.
    std::function<void(int32_t slot)> SpeedUpBuilding;

private:
    void ConnectTiles();
    void ConnectArrows(const TPageArrows& arrows, TTaskBox box);

    TDesktopShell& shell_;
    TWorld& world_;
    TTaskArea& tasks_;
};
