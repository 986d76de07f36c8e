/*
 * Decides which theme a styled control paints in and keeps its link to a style manager consistent.
 * The control and the manager's list refer to each other by plain pointers, so SetStyleManager and
 * the destructor update both sides.
 */
#include "controls/widgets/dx_style_control.h"

#include "controls/widgets/dx_style_manager.h"

void TdxStyle::SetTheme(TdxTheme theme)
{
    if (theme == theme_)
        return;
    theme_ = theme;
    owner_.Redraw();
}

void TdxStyle::SetUseStyleManager(bool use)
{
    if (use == useStyleManager_)
        return;
    useStyleManager_ = use;
    owner_.Redraw();
}

TdxCustomStyleControl::TdxCustomStyleControl(QWidget* parent) : TdxCustomControl(parent) {}

TdxCustomStyleControl::~TdxCustomStyleControl()
{
    // Left in the list, the dead control would be called by the manager's next RedrawControls.
    if (styleManager_)
        styleManager_->RemoveControls({this});
}

void TdxCustomStyleControl::SetStyleManager(TdxStyleManager* manager)
{
    if (manager == styleManager_)
        return;
    if (styleManager_)
        styleManager_->RemoveControls({this});
    disconnect(managerGone_);
    if (manager) {
        manager->AddControls({this});
        // Only the control's own manager going away clears the reference.
        managerGone_ =
            connect(manager, &QObject::destroyed, this, [this] { styleManager_ = nullptr; });
    }
    styleManager_ = manager;
    Redraw();
}

TdxTheme TdxCustomStyleControl::EffectiveTheme() const
{
    // The theme is looked up on each call, so a control that loses its manager falls back to its
    // own style's theme.
    if (style_.UseStyleManager() && styleManager_)
        return styleManager_->Theme();
    return style_.Theme();
}
