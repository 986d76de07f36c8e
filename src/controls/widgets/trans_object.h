#pragma once
// TTransObject: the transparency of one control. The control paints its
// ordinary opaque face into an image; with transparency on, every pixel of
// the colour of the face's bottom-left pixel is cleared and the rest is
// drawn on a widget that never fills its own background. Qt composes a
// child that is not opaque over its parent's freshly painted pixels, so
// what shows through is always the parent's current image (its background,
// and any sibling below), with no copy to keep and no repaint to chase
// when the parent or a sibling changes.
//
// The object also keeps the control's Color: a layout row gives a control
// a colour by filling its background, which a transparent control must not
// do, so the colour is taken over and the fill turned off again.

#include <QWidget>
#include <functional>

#include "platform/colors.h"

class QPainter;

class TTransObject {
public:
    explicit TTransObject(QWidget& control);

    bool Transparent() const { return transparent_; }
    // Off: the face is painted whole, background included.
    void SetTransparent(bool on);

    TColor Color() const { return color_; }
    void SetColor(TColor color);

    // Call from the control's paint event with the painting of its face.
    void Paint(const std::function<void(QPainter&)>& paintFace);
    // Call from the control's palette-change event.
    void PaletteChanged();

private:
    QWidget& control_;
    bool transparent_ = true;
    TColor color_ = clBtnFace;
};
