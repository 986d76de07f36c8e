#pragma once
// TPaintBox: a graphic control that is drawn by its OnPaint handler each
// time it needs painting; nothing of its own shows.

#include <QPainter>
#include <QWidget>
#include <functional>
#include <string>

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

    // Draws the box; the painter works in the box's own coordinates.
    std::function<void(QPainter& canvas)> OnPaint;

protected:
    void paintEvent(QPaintEvent* event) override;
};

inline constexpr TControlKind ckPaintBox = ControlKindOf<TPaintBox>("TPaintBox");
