#pragma once
// TCheckBox and TRadioButton. As in the framework, OnClick runs whenever
// Checked changes, whether the user clicked or code set it; a radio button
// clicks only when it becomes checked. Radio buttons with the same parent
// exclude each other.

#include <QCheckBox>
#include <QRadioButton>
#include <string>

#include "platform/controls/control.h"
#include "platform/layout.h"

class TCheckBox : public TControl<QCheckBox> {
    Q_OBJECT
public:
    explicit TCheckBox(QWidget* parent, const std::string& name = {});
    std::string Caption() const;
    void SetCaption(const std::string& caption);
    bool Checked() const { return isChecked(); }
    void SetChecked(bool on) { setChecked(on); }
    void SetBounds(int left, int top, int width, int height)
    {
        setGeometry(left, top, width, height);
    }
};

class TRadioButton : public TControl<QRadioButton> {
    Q_OBJECT
public:
    explicit TRadioButton(QWidget* parent, const std::string& name = {});
    std::string Caption() const;
    void SetCaption(const std::string& caption);
    bool Checked() const { return isChecked(); }
    // Clearing the checked button leaves its group with none checked.
    void SetChecked(bool on);
    void SetBounds(int left, int top, int width, int height)
    {
        setGeometry(left, top, width, height);
    }
};

inline constexpr TControlKind ckCheckBox = ControlKindOf<TCheckBox>("TCheckBox");
inline constexpr TControlKind ckRadioButton = ControlKindOf<TRadioButton>("TRadioButton");
