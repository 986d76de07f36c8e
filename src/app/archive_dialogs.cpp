/*
 * Answers the archive component's questions with the platform's boxes. InstallArchiveDialogs
 * registers the two callbacks; a message question then passes through AskWithMessageBox, which
 * picks a box by the buttons offered, and AnswerOf turns the box's result back into the
 * component's terms.
 */
#include "app/archive_dialogs.h"

#include <vector>

#include "platform/services.h"
#include "zip/zv_archiver.h"

namespace {

using zv::TZVDialogButton;

TZVDialogButton AnswerOf(int modalResult)
{
    switch (modalResult) {
    case mrYes:
        return TZVDialogButton::Yes;
    case mrNo:
        return TZVDialogButton::No;
    case mrOk:
        return TZVDialogButton::OK;
    case mrCancel:
        return TZVDialogButton::Cancel;
    case mrAbort:
        return TZVDialogButton::Abort;
    case mrRetry:
        return TZVDialogButton::Retry;
    case mrIgnore:
        return TZVDialogButton::Ignore;
    default:
        // A result that matches none of the buttons above counts as the box having been closed.
        return TZVDialogButton::Closed;
    }
}

bool Offers(const std::vector<TZVDialogButton>& buttons, TZVDialogButton button)
{
    for (TZVDialogButton offered : buttons)
        if (offered == button)
            return true;
    return false;
}

// The component asks three kinds of question. The platform's box has no "to
// all" buttons: the overwrite question is asked with Yes and No.
TZVDialogButton AskWithMessageBox(const std::string& text,
                                  const std::vector<TZVDialogButton>& buttons)
{
    using B = TZVDialogButton;
    // The first match decides, so the order matters: a question with both Retry and Abort gets the
    // three-button error box, and only one with Abort but neither Retry nor Yes gets OK and Abort.
    int answer;
    if (Offers(buttons, B::Retry))
        answer = MessageDlg(text, mtError, {mbAbort, mbRetry, mbIgnore});
    else if (Offers(buttons, B::Yes))
        answer = MessageDlg(text, mtConfirmation, {mbYes, mbNo});
    else if (Offers(buttons, B::Abort))
        answer = MessageDlg(text, mtError, {mbOK, mbAbort});
    else
        answer = MessageDlg(text, mtInformation, {mbOK});
    return AnswerOf(answer);
}

} // namespace

void InstallArchiveDialogs()
{
    zv::TZVDialogs dialogs;
    dialogs.MessageBox = AskWithMessageBox;
    dialogs.InputBox = [](const std::string& caption, const std::string& prompt,
                          std::string& value) { return InputQuery(caption, prompt, value); };
    zv::SetZVDialogs(std::move(dialogs));
}

void RemoveArchiveDialogs()
{
    // Empty callbacks replace the installed ones.
    zv::SetZVDialogs({});
}
