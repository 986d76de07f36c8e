/*
 * Shows a pop-up form unless it is already visible or modal; the timer hold is scoped, so it also
 * ends if show throws.
 */
#include "app/turn_popups.h"

#include "platform/form.h"
#include "screens/initform.h"

namespace {

// Stops the turn window's timer for its lifetime when it runs.
class TTurnTimerHold {
public:
    TTurnTimerHold() : window_(Initform) { held_ = window_ && window_->HoldTimer(); }
    ~TTurnTimerHold()
    {
        // Initform may have changed while the form was open, so the saved pointer is used only if
        // it still matches.
        if (held_ && Initform == window_)
            window_->ResumeTimer();
    }
    TTurnTimerHold(const TTurnTimerHold&) = delete;
    TTurnTimerHold& operator=(const TTurnTimerHold&) = delete;

private:
    TInitform* window_;
    bool held_ = false;
};

} // namespace

bool OpenTurnPopup(TForm& form, const std::function<void()>& show)
{
    if (form.Visible() || form.Modal())
        return false;
    TTurnTimerHold hold;
    show();
    return true;
}
