#pragma once
// The tasks area: the running tasks as tiles in three boxes (software,
// hardware, buildings), each with its page caption and the picture whose Tag
// holds the box's page, and the hidden task list.

#include <array>
#include <span>
#include <string>
#include <vector>

#include "desktop/pages/task_area.h"
#include "platform/layout.h"

class TEZTexturePanel;
class TDesktopShell;
class TImage;
class TLabel;
class TListBox;
class TURLtransparantLabel;
struct TTaskPages;
struct TWorld;

class TTaskTiles : public TTaskArea {
public:
    static std::span<const TControlSpec> Layout();

    explicit TTaskTiles(TDesktopShell& shell);
    void Refresh(const TWorld& world);

    // The hidden task list's lines for the world as it is now, which the
    // turn window copies (also while the covered desktop waits to refresh).
    std::vector<std::string> TaskLines(const TWorld& world) const;

    void ConnectTiles(TTileEvents events) override;
    void TurnPage(TTaskBox box, bool forward) override;
    void HighlightForwardArrow(TTaskBox box, bool hot) override;
    bool Shown() const override;
    QRect Place() const override;
    void ShowOnTop() override;
    void Hide() override;

    // A tile: the time left, the task's name and its "Options" link.
    struct TTile {
        TLabel* Time;
        TURLtransparantLabel* Name;
        TURLtransparantLabel* Options;
    };

    TEZTexturePanel* EZ_Main;
    std::array<TTile, 10> SoftwareTiles;    // Lbl_1_*, lbl_2_* .. lbl_10_*
    std::array<TTile, 10> HardwareTiles;    // lbl_21_* .. lbl_29_*, lbl_210_*
    std::array<TTile, 5> ConstructionTiles; // lbl_31_* .. lbl_35_*
    TListBox* ListBox1;
    // Their Tag is the page of the software, hardware and building box;
    // each shows the box's forward arrow.
    TImage* Image27;
    TImage* Image31;
    TImage* Image29;
    TLabel* Label16;
    TLabel* Label18;
    TLabel* Label118;

private:
    // The page each box shows, from its picture's Tag.
    TTaskPages Pages() const;
    TImage& PagePicture(TTaskBox box) const;
    void ConnectNames(std::span<TTile> tiles, TTaskBox box);

    TDesktopShell& shell_;
    TTileEvents events_;
};
