#include "app/turn_popups.h"

#include "platform/form.h"
#include "platform/timer.h"
#include "screens/initform.h"

namespace {

// Stops the turn window's timer for its lifetime when it runs.
class TTurnTimerHold {
public:
    TTurnTimerHold() : timer_(Initform ? Initform->Timer1 : nullptr)
    {
        held_ = timer_ && timer_->Enabled();
        if (held_)
            timer_->SetEnabled(false);
    }
    ~TTurnTimerHold()
    {
        if (held_ && Initform && Initform->Timer1 == timer_)
            timer_->SetEnabled(true);
    }
    TTurnTimerHold(const TTurnTimerHold&) = delete;
    TTurnTimerHold& operator=(const TTurnTimerHold&) = delete;

private:
    TTimer* timer_;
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
