#pragma once
// TBevel: a lowered or raised box, frame or single line drawn in the
// system's light and dark shades; a graphic control on its parent.

#include <QWidget>
#include <string>

#include "platform/controls/control.h"
#include "platform/layout.h"

enum TBevelShape { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer };
enum TBevelStyle { bsLowered, bsRaised };

class TBevel : public TControl<QWidget> {
    Q_OBJECT
public:
    explicit TBevel(QWidget* parent, const std::string& name = {});

    TBevelShape Shape() const { return shape_; }
    void SetShape(TBevelShape shape);
    TBevelStyle Style() const { return style_; }
    void SetStyle(TBevelStyle style);

    void SetBounds(int left, int top, int width, int height)
    {
        setGeometry(left, top, width, height);
    }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TBevelShape shape_ = bsBox;
    TBevelStyle style_ = bsLowered;
};

inline constexpr TControlKind ckBevel = ControlKindOf<TBevel>("TBevel");
