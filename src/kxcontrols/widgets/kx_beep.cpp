/*
 * Sounds the error beep through one hook shared by the whole program, or through the system beep
 * while that hook is empty.
 */
#include "kxcontrols/widgets/kx_beep.h"

#include "platform/services.h"

namespace {

std::function<void()>& BeepHook()
{
    static std::function<void()> hook;
    return hook;
}

} // namespace

void KxBeep()
{
    if (BeepHook())
        BeepHook()();
    else
        MessageBeep();
}

void SetKxBeepHook(std::function<void()> hook)
{
    BeepHook() = std::move(hook);
}
