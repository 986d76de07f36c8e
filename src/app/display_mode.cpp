/*
 * Carries out a display mode change whose values the caller has already worked out: each border
 * goes through SetBorder to its own window, then the backdrop is shown or hidden. The windows are
 * reached through their global pointers, so the forms must have been created before the first
 * call.
 */
#include "app/display_mode.h"

#include "controls/widgets/dx_check_box.h"
#include "desktop/form_back.h"
#include "desktop/form_main.h"
#include "development/form_calendar.h"
#include "development/form_hw_design.h"
#include "engine/views/options_view.h"
#include "management/form_company_overview.h"

namespace {

void SetBorder(TForm& form, TWindowBorder border)
{
    switch (border) {
    case TWindowBorder::Unchanged:
        // No border style is set at all here, so the window keeps the one it has.
        return;
    case TWindowBorder::None:
        form.SetBorderStyle(TBorderStyle::bsNone);
        return;
    case TWindowBorder::Single:
        form.SetBorderStyle(TBorderStyle::bsSingle);
        return;
    case TWindowBorder::Sizeable:
        form.SetBorderStyle(TBorderStyle::bsSizeable);
        return;
    }
}

} // namespace

void ApplyDisplayMode(const TDisplayModeChange& change)
{
    // The desktop mirrors the mode in its own box once it has one.
    if (auto* box = qobject_cast<TdxCheckbox*>(FindControl(*Form_main, "DXchk_background")))
        box->SetChecked(change.DesktopBackgroundTicked);
    SetBorder(*Form_main, change.DesktopBorder);
    SetBorder(*form_Calendar, change.CalendarBorder);
    SetBorder(*Form_company_overview, change.CompanyOverviewBorder);
    SetBorder(*Form_hw_design, change.HardwareDesignBorder);
    if (change.BackdropShown)
        Form_back->ShowFullScreen();
    else
        Form_back->Hide();
}
