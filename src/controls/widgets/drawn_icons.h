#pragma once
// Small pictures the program draws itself, so a screen never waits on a
// picture file for them.

#include <QColor>
#include <QImage>

// A round blue "i" telling the player a hint waits under the mouse.
QImage InfoIcon(int size);

// A round badge with a thumb's direction: green pointing up, red down, on
// the background colour.
QImage ThumbPicture(int size, bool up, const QColor& background);
