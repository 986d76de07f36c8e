#include "imaging/widgets/dib_feature_highlight.h"

#include "imaging/widgets/dib_control.h"

void THighlightDIB::ControlMessage(TDIBMessage& message, bool&)
{
    TCustomDIBControl* control = FeatureControl();
    if (control == nullptr)
        return;
    // The control's flags are still those from before this message.
    switch (message.Msg) {
    case TDIBMsg::WM_SETFOCUS:
        if (!control->Focused() && !control->Hovering())
            Highlight();
        break;
    case TDIBMsg::WM_KILLFOCUS:
        if (control->Focused() && !control->Hovering())
            Restore();
        break;
    case TDIBMsg::CM_MOUSEENTER:
        if (!control->Focused() && !control->MouseCapture())
            Highlight();
        break;
    case TDIBMsg::CM_MOUSELEAVE:
        if (!control->Focused() && !control->MouseCapture())
            Restore();
        break;
    default:
        break;
    }
}

// A second enter without a leave in between must not take the highlight
// for the opacity to come back to.
void THighlightDIB::Highlight()
{
    if (highlighted_)
        return;
    highlighted_ = true;
    savedOpacity_ = FeatureControl()->Opacity();
    FeatureControl()->SetOpacity(HighlightOpacity);
}

void THighlightDIB::Restore()
{
    if (!highlighted_)
        return;
    highlighted_ = false;
    FeatureControl()->SetOpacity(savedOpacity_);
}

void THighlightDIB::AssignTo(TDIBFeature& dest) const
{
    TDIBFeature::AssignTo(dest);
    static_cast<THighlightDIB&>(dest).HighlightOpacity = HighlightOpacity;
}
