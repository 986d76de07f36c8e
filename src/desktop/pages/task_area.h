#pragma once
// What the pages see of the tasks area: the player's clicks on its tiles,
// the page each box shows, and the area making room for the products
// panel. The tasks area implements it, so a page never reaches the area's
// controls.

#include <QPoint>
#include <QRect>
#include <cstdint>
#include <functional>
#include <string>

enum class TTaskBox { Software, Hardware, Building };

// The mouse resting on a software task's name.
struct TTaskNameHover {
    int32_t Slot = 0; // the tile's task, 0 or less for an empty tile
    std::string Name;
    QPoint At; // the name's top-left on the desktop
};

class TTaskArea {
public:
    // What the player does on the tiles; each hands the tile's task slot,
    // 0 or less for an empty tile.
    struct TTileEvents {
        std::function<void(TTaskBox box, int32_t slot)> NameClicked;
        std::function<void(int32_t slot)> OptionsClicked;
        std::function<void(const TTaskNameHover& hover)> SoftwareNameHovered;
        std::function<void()> SoftwareNameLeft;
    };
    virtual void ConnectTiles(TTileEvents events) = 0;

    // Turns a box to its page before or after, stopping at the first and
    // the last, and redraws the desktop when the page turned.
    virtual void TurnPage(TTaskBox box, bool forward) = 0;
    // The forward arrow's picture grows while the mouse rests on its link.
    virtual void HighlightForwardArrow(TTaskBox box, bool hot) = 0;

    // The area's place on the desktop; it hides while the products panel
    // stands in it.
    virtual bool Shown() const = 0;
    virtual QRect Place() const = 0;
    virtual void ShowOnTop() = 0;
    virtual void Hide() = 0;

protected:
    ~TTaskArea() = default;
};
