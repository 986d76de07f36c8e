#pragma once
// TPaintBox: a graphic control that is drawn by its OnPaint handler each
// time it needs painting; nothing of its own shows. The handler draws on
// Canvas(), in the box's own coordinates.

#include <QWidget>
#include <functional>
#include <string>

#include "platform/canvas.h"
#include "platform/controls/control.h"
#include "platform/layout.h"

class TPaintBox : public TControl<QWidget> {
    Q_OBJECT
public:
    explicit TPaintBox(QWidget* parent, const std::string& name = {});

    void SetBounds(int left, int top, int width, int height)
    {
        setGeometry(left, top, width, height);
    }

    // The canvas OnPaint draws on, with the box's font and colour. Drawing
    // reaches the screen only in a paint event, so outside one there is no
    // canvas: asking for it raises std::logic_error (call Repaint instead).
    TCanvas& Canvas();

    std::function<void()> OnPaint;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TCanvas* canvas_ = nullptr;
};

inline constexpr TControlKind ckPaintBox = ControlKindOf<TPaintBox>("TPaintBox");
