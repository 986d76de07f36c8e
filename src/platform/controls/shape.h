#pragma once
// TShape: a rectangle, square, rounded rectangle or square, ellipse or
// circle outlined in the pen's colour and width and filled with the brush's
// colour (or not filled, with a clear brush). Square and circle sit centred
// in the control. A graphic control: it paints on its parent.

#include <QWidget>
#include <string>

#include "platform/colors.h"
#include "platform/controls/control.h"
#include "platform/layout.h"

enum TShapeType { stRectangle, stSquare, stRoundRect, stRoundSquare, stEllipse, stCircle };

class TShape : public TControl<QWidget> {
    Q_OBJECT
public:
    explicit TShape(QWidget* parent, const std::string& name = {});

    TShapeType Shape() const { return shape_; }
    void SetShape(TShapeType shape);
    TColor PenColor() const { return penColor_; }
    void SetPenColor(TColor color);
    int PenWidth() const { return penWidth_; }
    void SetPenWidth(int width);
    TColor BrushColor() const { return brushColor_; }
    void SetBrushColor(TColor color);
    // A clear brush leaves the inside unpainted.
    void SetBrushClear(bool clear);
    bool BrushClear() const { return brushClear_; }

    // The rectangle the outline is drawn on, as the framework works it out.
    QRect OutlineRect() const;

    void SetBounds(int left, int top, int width, int height)
    {
        setGeometry(left, top, width, height);
    }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TShapeType shape_ = stRectangle;
    TColor penColor_ = clBlack;
    int penWidth_ = 1;
    TColor brushColor_ = clWhite;
    bool brushClear_ = false;
};

inline constexpr TControlKind ckShape = ControlKindOf<TShape>("TShape");
