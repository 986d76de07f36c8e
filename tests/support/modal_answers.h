#pragma once
// The one way the screen tests answer the windows a turn or a click opens
// modally, however many: a test's own rule first, then every other window
// closed, so a test never hangs on a window it did not expect.

#include <functional>

#include "dialogs/dialog_box.h"
#include "dialogs/question_dialog.h"
#include "platform/form.h"
#include "support/screen_driver.h"

namespace vxtest {

// Answers a modal window; true when it did, false to leave it to the next
// rule.
using ModalRule = std::function<bool(TForm&)>;

// The rule of a player who agrees to everything: a question gets "Yes"
// (its first button), a box its first button when it shows one, else "OK";
// false for any other window.
inline bool AnswerYes(TForm& form)
{
    if (&form == ZEZ2UvurizInstance)
        Click(form, "BMPButton1");
    else if (&form == ZEZ2UvurizBoxInstance)
        Click(form, ZEZ2UvurizBoxInstance->BMPButton1->isVisible() ? "BMPButton1" : "BMPButton3");
    else
        return false;
    return true;
}

// Answers every modal window no queued WhenModal action answers, until the
// modal actions are cleared: by `rule` when it answers the window, else the
// window is closed.
inline void AnswerEveryModal(ModalRule rule = nullptr)
{
    WhenAnyModal([rule = std::move(rule)](TForm& form) {
        if (!rule || !rule(form))
            form.Close();
    });
}

} // namespace vxtest
