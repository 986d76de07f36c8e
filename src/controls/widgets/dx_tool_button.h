#pragma once
// TdxToolButton: a fixed 15 x 15 square showing one of seven small glyphs
// (close cross, arrows, window symbols, pop-up triangle), raised while the
// pointer is over it and sunken while pressed.

#include "controls/widgets/dx_style_control.h"
#include "platform/layout.h"

class TdxCustomToolButton : public TdxCustomStyleControl {
    Q_OBJECT
public:
    explicit TdxCustomToolButton(QWidget* parent);

    TdxToolType ToolType() const { return toolType_; }
    void SetToolType(TdxToolType type);

    void Paint(TCanvas& canvas) override;

protected:
    // Whatever size is asked for, the button stays 15 x 15.
    void DoResized() override;

private:
    TdxToolType toolType_ = ttClose;
};

class TdxToolButton : public TdxCustomToolButton {
    Q_OBJECT
public:
    explicit TdxToolButton(QWidget* parent) : TdxCustomToolButton(parent) {}
};

inline constexpr TControlKind ckdxToolButton = ControlKindOf<TdxToolButton>("TdxToolButton");
