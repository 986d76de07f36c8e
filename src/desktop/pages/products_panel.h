#pragma once
// What the products page sees of the products panel: the player's clicks
// on its labels and tiles, the ready and released product chosen, the page
// of released tiles and the panel's place. The panel implements it, so the
// page never reaches the panel's controls.

#include <QRect>
#include <cstdint>
#include <functional>
#include <string>

class TPopupMenu;

class TProductsPanel {
public:
    // What the player does on the panel. A line is the product's line in
    // the ready or the released list, -1 for an empty tile.
    struct TPanelEvents {
        std::function<void()> ProductsAsked; // " Products" or the ready count
        std::function<void(int line)> ReadyClicked;
        std::function<void(int line)> ReleasedClicked;
        std::function<void(int line)> ReleasedOptionsClicked;
    };
    // The released tiles pop up the menu on a right click.
    virtual void ConnectPanel(TPanelEvents events, TPopupMenu& releasedMenu) = 0;

    virtual void ChooseReady(int line) = 0;
    // The chosen ready product's slot; 0 for none.
    virtual int32_t ChosenReady() const = 0;
    virtual void ChooseReleased(int line) = 0;
    virtual bool HasChosenReleased() const = 0;
    // The chosen released product's slot and line as the list shows it;
    // 0 and "" for none.
    virtual int32_t ChosenReleased() const = 0;
    virtual std::string ChosenReleasedLine() const = 0;

    // Turns the released tiles to their page before or after, stopping at
    // the first and the last, and redraws the desktop when the page turned.
    virtual void TurnReleasedPage(bool forward) = 0;
    // The back arrow's picture grows while the mouse rests on its link.
    virtual void HighlightBackArrow(bool hot) = 0;

    virtual QRect Place() const = 0;
    virtual void SetPlace(const QRect& place) = 0;
    virtual void ShowOnTop() = 0;

protected:
    ~TProductsPanel() = default;
};
