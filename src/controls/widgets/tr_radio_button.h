#pragma once
// TTrRadioButton: a radio button that shows its parent through its
// background (see TTransObject). Radio buttons with the same parent exclude
// each other. A player's click or the space bar checks it and runs OnClick
// once; SetChecked from code does not run OnClick.

#include <QRadioButton>
#include <string>

#include "controls/widgets/trans_object.h"
#include "platform/controls/control.h"
#include "platform/layout.h"

class TTrRadioButton : public TControl<QRadioButton> {
    Q_OBJECT
public:
    explicit TTrRadioButton(QWidget* parent, const std::string& name = {});

    bool Transparent() const { return trans_.Transparent(); }
    void SetTransparent(bool on) { trans_.SetTransparent(on); }
    std::string Caption() const;
    void SetCaption(const std::string& caption);
    bool Checked() const { return isChecked(); }
    // Clearing the checked button leaves its siblings with none checked.
    void SetChecked(bool on);
    TColor Color() const { return trans_.Color(); }
    void SetColor(TColor color) { trans_.SetColor(color); }
    void SetBounds(int left, int top, int width, int height)
    {
        setGeometry(left, top, width, height);
    }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;
    void changeEvent(QEvent* event) override;

private:
    TTransObject trans_;
};

inline constexpr TControlKind ckTrRadioButton = ControlKindOf<TTrRadioButton>("TTrRadioButton");
