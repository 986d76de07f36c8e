#pragma once
// The framework's 3-D frame: lines of one colour along the top and left
// edges and of another along the bottom and right, drawn inside a
// rectangle, which shrinks by the frame's width.

#include <QColor>
#include <QPalette>
#include <QRect>

class QPainter;

enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };

void Frame3D(QPainter& painter, QRect& rect, const QColor& topLeft, const QColor& bottomRight,
             int width);

// A raised or lowered bevel of the width in the palette's light and dark
// shades; bvSpace and bvNone only take up (or not) the room.
void DrawBevelCut(QPainter& painter, QRect& rect, TBevelCut cut, int width, const QPalette& colors);
