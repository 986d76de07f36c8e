#pragma once
// TCustomTrCheckBox and TTrCheckBox: a check box that shows its parent
// through its background (see TTransObject). A player's click or the space
// bar steps the state (unchecked, grayed when AllowGrayed, checked) and
// runs OnClick once; a change made by code through Checked or State does
// not run OnClick. The whole control answers the mouse, caption included.

#include <QCheckBox>
#include <string>

#include "controls/check_state.h"
#include "controls/widgets/trans_object.h"
#include "platform/alignment.h"
#include "platform/controls/control.h"
#include "platform/layout.h"

class TCustomTrCheckBox : public TControl<QCheckBox> {
    Q_OBJECT
public:
    explicit TCustomTrCheckBox(QWidget* parent, const std::string& name = {});

    bool Transparent() const { return trans_.Transparent(); }
    void SetTransparent(bool on) { trans_.SetTransparent(on); }
    std::string Caption() const;
    void SetCaption(const std::string& caption);
    bool Checked() const { return State() == cbChecked; }
    void SetChecked(bool on) { SetState(on ? cbChecked : cbUnchecked); }
    TCheckBoxState State() const;
    void SetState(TCheckBoxState state);
    bool AllowGrayed() const { return allowGrayed_; }
    void SetAllowGrayed(bool on) { allowGrayed_ = on; }
    // Which side of the glyph the caption is on: taRightJustify (the
    // default) puts it to the right of the box, taLeftJustify to the left.
    TLeftRight Alignment() const { return alignment_; }
    void SetAlignment(TLeftRight alignment);
    TColor Color() const { return trans_.Color(); }
    void SetColor(TColor color) { trans_.SetColor(color); }
    void SetFontColor(TColor color);
    void SetBounds(int left, int top, int width, int height)
    {
        setGeometry(left, top, width, height);
    }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;
    void nextCheckState() override;
    void changeEvent(QEvent* event) override;

private:
    TTransObject trans_;
    bool allowGrayed_ = false;
    TLeftRight alignment_ = taRightJustify;
};

class TTrCheckBox : public TCustomTrCheckBox {
    Q_OBJECT
public:
    using TCustomTrCheckBox::TCustomTrCheckBox;
};

inline constexpr TControlKind ckTrCheckBox = ControlKindOf<TTrCheckBox>("TTrCheckBox");
