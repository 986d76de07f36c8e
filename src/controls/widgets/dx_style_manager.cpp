/*
 * Holds one theme for a list of styled controls it does not own, and repaints them when the theme
 * changes or the manager goes away.
 */
#include "controls/widgets/dx_style_manager.h"

#include <algorithm>

#include "controls/widgets/dx_style_control.h"

TdxStyleManager::TdxStyleManager(QObject* owner) : TdxCustomComponent(owner) {}

TdxStyleManager::~TdxStyleManager()
{
    // Redraw only invalidates; the later painting finds the reference cleared by the destroyed
    // signal.
    RedrawControls();
}

void TdxStyleManager::SetTheme(TdxTheme theme)
{
    if (theme == theme_)
        return;
    // Stored before the handler runs, so OnThemeChanged already reads the new theme.
    theme_ = theme;
    if (OnThemeChanged)
        OnThemeChanged();
    RedrawControls();
}

void TdxStyleManager::RedrawControls()
{
    for (TdxCustomStyleControl* control : controls_)
        control->Redraw();
}

void TdxStyleManager::AddControls(std::initializer_list<TdxCustomStyleControl*> controls)
{
    // This only lists the control; SetStyleManager also sets the control's own reference.
    for (TdxCustomStyleControl* control : controls)
        if (std::find(controls_.begin(), controls_.end(), control) == controls_.end())
            controls_.push_back(control);
}

void TdxStyleManager::RemoveControls(std::initializer_list<TdxCustomStyleControl*> controls)
{
    for (TdxCustomStyleControl* control : controls)
        std::erase(controls_, control);
}
