#include "app/qt_game_ui.h"

#include "dialogs/dialog_box.h"
#include "dialogs/question_dialog.h"
#include "dialogs/timed_notice.h"
#include "dialogs/web_browse.h"
#include "engine/screens/initform.h"
#include "platform/services.h"

bool QtGameUi::ShowBox(const std::string& header, const std::string& body, bool showSecond,
                       bool yesNo)
{
    return ZEZ2UvurizInstance->ShowBox(header, body, showSecond, yesNo);
}

bool QtGameUi::ShowDialogBox(const std::string& header, const std::string& text, bool yesNo)
{
    return ZEZ2UvurizBoxInstance->ShowDialogBox(header, text, yesNo);
}

void QtGameUi::ShowNotice(const std::string& caption, const std::string& text, int displayMs)
{
    Message_box->ShowNotice(caption, text, displayMs);
}

void QtGameUi::PushTurnNewsLine(const std::string& text)
{
    Initform->PushNewsLine(text);
}

void QtGameUi::RefreshDesktop() {}

void QtGameUi::OpenWebPage(const std::string& address)
{
    Form_webbrowse->Navigate(address);
}

void QtGameUi::WaitMs(int milliseconds)
{
    ProcessMessagesFor(milliseconds);
}
