#pragma once
// TdxStyle, a styled control's theme, and TdxCustomStyleControl, the dx
// control that paints in the theme of its style, or of its style manager
// when it has one and its style follows it.

#include "controls/widgets/dx_custom_control.h"

class TdxCustomStyleControl;
class TdxStyleManager;

class TdxStyle {
public:
    explicit TdxStyle(TdxCustomStyleControl& owner) : owner_(owner) {}

    TdxCustomStyleControl& OwnerControl() const { return owner_; }
    TdxTheme Theme() const { return theme_; }
    void SetTheme(TdxTheme theme);
    bool UseStyleManager() const { return useStyleManager_; }
    void SetUseStyleManager(bool use);

private:
    TdxCustomStyleControl& owner_;
    TdxTheme theme_ = WindowsXP;
    bool useStyleManager_ = true;
};

class TdxCustomStyleControl : public TdxCustomControl {
    Q_OBJECT
public:
    explicit TdxCustomStyleControl(QWidget* parent);
    ~TdxCustomStyleControl() override;

    TdxStyle& Style() { return style_; }
    const TdxStyle& Style() const { return style_; }
    TdxStyleManager* StyleManager() const { return styleManager_; }
    // Moves the control from the old manager's list to the new one's.
    void SetStyleManager(TdxStyleManager* manager);

    // The theme the control paints in.
    TdxTheme EffectiveTheme() const;

private:
    TdxStyle style_{*this};
    TdxStyleManager* styleManager_ = nullptr;
    QMetaObject::Connection managerGone_;
};
