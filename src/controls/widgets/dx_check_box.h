#pragma once
// TdxCheckbox: a check box drawn as a small gradient square with a check
// mark and a word-wrapped caption to its right. A click inverts Checked
// before OnClick runs.

#include "controls/widgets/dx_style_control.h"
#include "platform/bitmap.h"
#include "platform/layout.h"

class TdxCustomCheckControl : public TdxCustomStyleControl {
    Q_OBJECT
    Q_PROPERTY(bool checked READ Checked)
public:
    explicit TdxCustomCheckControl(QWidget* parent);

    TdxBoundLines BoundLines() const { return boundLines_; }
    void SetBoundLines(TdxBoundLines lines);
    bool Checked() const { return checked_; }
    void SetChecked(bool checked);
    int Spacing() const { return spacing_; }
    void SetSpacing(uint8_t spacing);
    int CheckSize() const { return checkSize_; }

    const TBitmap& NormalFace() const { return normalFace_; }
    const TBitmap& PressedFace() const { return pressedFace_; }
    const TBitmap& HotRingFace() const { return hotRingFace_; }

    // The room beside the box and the size its caption takes there, word-
    // wrapped: a caption that needs more is cut.
    Q_INVOKABLE QSize CaptionRoom() const;
    Q_INVOKABLE QSize CaptionNeeds() const;

    // Inverts Checked, then clicks (OnClick sees the new state).
    void Click() override;
    void Paint(TCanvas& canvas) override;

protected:
    // Draws the box and mark at the left of rect.
    virtual void DrawCheckMark(TCanvas& canvas, const TRect& rect) = 0;
    void DoResized() override;

    TBitmap normalFace_;
    TBitmap pressedFace_;
    TBitmap hotRingFace_;

private:
    template <typename Value> void Store(Value& field, Value value);

    TdxBoundLines boundLines_ = 0;
    bool checked_ = false;
    uint8_t checkSize_ = 13;
    uint8_t spacing_ = 3;
};

class TdxCheckbox : public TdxCustomCheckControl {
    Q_OBJECT
public:
    explicit TdxCheckbox(QWidget* parent) : TdxCustomCheckControl(parent) {}

protected:
    void DrawCheckMark(TCanvas& canvas, const TRect& rect) override;
};

inline constexpr TControlKind ckdxCheckbox = ControlKindOf<TdxCheckbox>("TdxCheckbox");
