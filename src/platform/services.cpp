/*
 * Puts message boxes, input boxes, waits, the beep and web addresses onto Qt. A box call looks at
 * the hooks first and builds a window only when none that concerns it is set. MessageDlg packs its
 * arguments into a request, which goes to AskHook or ShowMessageDlg; both give back a modal
 * result, and one table ties buttons, Qt's buttons and results together. The hooks and the instant
 * flag are shared by the whole program, so a setting stays in force until it is set again.
 */
#include "platform/services.h"

#include <QApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QInputDialog>
#include <QMessageBox>
#include <QTimer>
#include <QUrl>
#include <chrono>
#include <stdexcept>

#include "platform/application.h"
#include "platform/dialog_owner.h"
#include "platform/text_codec.h"
#include "platform/web_address.h"

namespace {
// An empty hook tests as false and leaves the call to the real box or browser, so setting an empty
// function takes a hook out again.
MessageBoxHook messageBoxHook;
MessageDlgHook messageDlgHook;
InputBoxHook inputBoxHook;
ShellOpenHook shellOpenHook;

constexpr TMsgDlgBtn kAllButtons[] = {mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore};

struct TButtonText {
    TMsgDlgBtn button;
    QMessageBox::StandardButton shown;
    int result;
};

// Read in both directions: from the button asked for to the Qt button shown, and from the Qt
// button clicked to the modal result. A button without a row here would not be shown, and
// ModalResultOf would give mrNone for it.
constexpr TButtonText kButtonTexts[] = {
    {mbYes, QMessageBox::Yes, mrYes},
    {mbNo, QMessageBox::No, mrNo},
    {mbOK, QMessageBox::Ok, mrOk},
    {mbCancel, QMessageBox::Cancel, mrCancel},
    {mbAbort, QMessageBox::Abort, mrAbort},
    {mbRetry, QMessageBox::Retry, mrRetry},
    {mbIgnore, QMessageBox::Ignore, mrIgnore},
};

std::string TitleOf(TMsgDlgType type)
{
    switch (type) {
    case mtWarning:
        return "Warning";
    case mtError:
        return "Error";
    case mtInformation:
        return "Information";
    case mtConfirmation:
        return "Confirm";
    case mtCustom:
        break;
    }
    // Reached for mtCustom. The application object may not exist yet, and the title is then empty.
    return Application() ? Application()->Title() : std::string();
}

// The result of closing the box without a button.
int EscapeResult(const TMsgDlgButtons& buttons)
{
    for (TMsgDlgBtn button : {mbCancel, mbNo, mbOK})
        if (buttons.Contains(button))
            return ModalResultOf(button);
    // None of the three is offered, as with Abort, Retry and Ignore; the caller still gets an
    // answer that stands for cancelling.
    return mrCancel;
}

// What the true/false answer of the plain hook means for these buttons.
int AnswerOf(bool yes, const TMsgDlgButtons& buttons)
{
    static constexpr TMsgDlgBtn kAffirmative[] = {mbYes, mbOK, mbRetry};
    static constexpr TMsgDlgBtn kNegative[] = {mbNo, mbCancel, mbAbort};
    // The first button of the list that is offered wins. With Abort, Retry and Ignore, true gives
    // mrRetry and false gives mrAbort. With OK alone, false finds no negative button and falls
    // through to EscapeResult, which gives mrOk.
    for (TMsgDlgBtn button : yes ? kAffirmative : kNegative)
        if (buttons.Contains(button))
            return ModalResultOf(button);
    return EscapeResult(buttons);
}

// Needs at least one of the two hooks set, since calling an empty std::function throws. The hook
// that sees the whole request goes before the plain true/false one.
int AskHook(const TMessageDlgRequest& request)
{
    const int answer =
        messageDlgHook
            ? messageDlgHook(request)
            : AnswerOf(messageBoxHook("dialog", request.title, request.text), request.buttons);
    // Compares results rather than buttons, because the hook returns an mr value: for Yes and No
    // only mrYes and mrNo pass, and mrOk throws.
    for (TMsgDlgBtn button : kAllButtons)
        if (request.buttons.Contains(button) && ModalResultOf(button) == answer)
            return answer;
    throw std::logic_error("message box \"" + request.text + "\" answered " +
                           std::to_string(answer) + ", which none of its buttons gives");
}

int ShowMessageDlg(const TMessageDlgRequest& request)
{
    // Stays NoIcon for mtCustom, which has no branch below.
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    if (request.type == mtWarning)
        icon = QMessageBox::Warning;
    else if (request.type == mtError)
        icon = QMessageBox::Critical;
    else if (request.type == mtInformation)
        icon = QMessageBox::Information;
    else if (request.type == mtConfirmation)
        icon = QMessageBox::Question;
    QMessageBox box(icon, ToQt(request.title), ToQt(request.text));
    KeepAboveOwner(box, DialogOwner());
    for (const TButtonText& text : kButtonTexts)
        if (request.buttons.Contains(text.button))
            box.addButton(text.shown);
    box.exec();
    // exec's own return value is not used: Qt's button values differ from the mr values, so the
    // clicked button is looked up in the table. With no clicked button no row matches, and the
    // escape answer applies.
    for (const TButtonText& text : kButtonTexts)
        if (box.clickedButton() && box.standardButton(box.clickedButton()) == text.shown)
            return text.result;
    return EscapeResult(request.buttons);
}

QString TitleOrApplication(const std::string& title)
{
    if (!title.empty())
        return ToQt(title);
    return Application() ? ToQt(Application()->Title()) : QString();
}
} // namespace

void SetMessageBoxHook(MessageBoxHook hook)
{
    messageBoxHook = std::move(hook);
}

void SetMessageDlgHook(MessageDlgHook hook)
{
    messageDlgHook = std::move(hook);
}

void SetInputBoxHook(InputBoxHook hook)
{
    inputBoxHook = std::move(hook);
}

void SetShellOpenHook(ShellOpenHook hook)
{
    shellOpenHook = std::move(hook);
}

namespace {
// Read once at the start of a wait, so changing it does not shorten a wait already running.
bool instantWaits = false;
} // namespace

void SetInstantWaits(bool instant)
{
    instantWaits = instant;
}

void ProcessMessagesFor(int milliseconds)
{
    // Once the program ends its loops return at once: a wait would only spin.
    if (instantWaits || (Application() && Application()->Terminated()))
        milliseconds = 0;
    // The time is measured apart from the timer, so a loop that ends early is followed by another
    // for the rest: if a wait of 100 ms comes back after 98, a second loop runs for 2. The loop
    // object is the timer's context, so a timer still pending when its loop is destroyed never
    // fires.
    QElapsedTimer elapsed;
    elapsed.start();
    while (elapsed.elapsed() < milliseconds) {
        QEventLoop loop;
        QTimer::singleShot(static_cast<int>(milliseconds - elapsed.elapsed()), &loop,
                           &QEventLoop::quit);
        loop.exec();
    }
    // Also runs when the time is zero or negative and the loop above was skipped, so even an
    // instant wait handles the events already queued.
    QCoreApplication::processEvents();
}

// The cast keeps the low 32 bits, so the count wraps to zero about every 49.7 days. Subtracting
// two counts as uint32_t still gives the right span across one wrap.
uint32_t GetTickCount()
{
    using namespace std::chrono;
    return static_cast<uint32_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void MessageBeep()
{
    QApplication::beep();
}

void ShowMessage(const std::string& text)
{
    MessageBox("", text, false);
}

bool MessageBox(const std::string& title, const std::string& text, bool askYesNo)
{
    if (messageBoxHook)
        return messageBoxHook(askYesNo ? "question" : "message", title, text);
    QMessageBox box(askYesNo ? QMessageBox::Question : QMessageBox::Information,
                    TitleOrApplication(title), ToQt(text),
                    askYesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok);
    KeepAboveOwner(box, DialogOwner());
    // An OK box gives true however it is closed; only a question can give false, for No or for
    // closing it.
    return box.exec() == QMessageBox::Yes || !askYesNo;
}

bool MessageBoxOver(QWidget* owner, const std::string& title, const std::string& text,
                    bool askYesNo)
{
    // The hook is tested before the owner is used, so a hooked call gets the same kind, title and
    // text whether or not there is an owner.
    if (messageBoxHook || !owner)
        return MessageBox(title, text, askYesNo);
    // A box with a parent window opens centred over it and stays above it;
    // one without opens wherever the system puts it, possibly under the
    // dialog it is about.
    QMessageBox box(askYesNo ? QMessageBox::Question : QMessageBox::Information,
                    TitleOrApplication(title), ToQt(text),
                    askYesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok,
                    owner->window());
    return box.exec() == QMessageBox::Yes || !askYesNo;
}

std::string InputBox(const std::string& caption, const std::string& prompt,
                     const std::string& defaultText)
{
    // Works on a copy, so whatever InputQuery does, a cancelled box returns the caller's default.
    std::string value = defaultText;
    return InputQuery(caption, prompt, value) ? value : defaultText;
}

bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value)
{
    // The input hook can supply a text; the message hook can only take note of the box, so its
    // answer is dropped and the query counts as cancelled. With both set, only the input hook is
    // called.
    if (inputBoxHook) {
        std::optional<std::string> entered = inputBoxHook(caption, prompt, value);
        if (entered)
            value = *entered;
        return entered.has_value();
    }
    if (messageBoxHook) {
        messageBoxHook("input", caption, prompt);
        return false;
    }
    QInputDialog box;
    KeepAboveOwner(box, DialogOwner());
    box.setWindowTitle(ToQt(caption));
    box.setLabelText(ToQt(prompt));
    box.setTextValue(ToQt(value));
    if (box.exec() != QDialog::Accepted)
        return false;
    value = FromQt(box.textValue());
    return true;
}

TMsgDlgButtons::TMsgDlgButtons(std::initializer_list<TMsgDlgBtn> buttons)
{
    // One bit per enum value, so repeated buttons do no harm: mbYes, mbNo and mbCancel (0, 1 and
    // 3) give 1 + 2 + 8 = 11.
    for (TMsgDlgBtn button : buttons)
        bits_ |= 1u << button;
}

int ModalResultOf(TMsgDlgBtn button)
{
    for (const TButtonText& text : kButtonTexts)
        if (text.button == button)
            return text.result;
    return mrNone;
}

int MessageDlg(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons)
{
    const TMessageDlgRequest request{TitleOf(type), text, type, buttons};
    if (messageDlgHook || messageBoxHook)
        return AskHook(request);
    return ShowMessageDlg(request);
}

bool ShellOpen(const std::string& address)
{
    // The address is completed before the hook is asked, so a hook sees the form the browser would
    // get. Only the browser path tests whether the URL is valid.
    const QUrl url = WebAddressUrl(address);
    if (shellOpenHook)
        return shellOpenHook(FromQt(url.toString()));
    return url.isValid() && QDesktopServices::openUrl(url);
}
