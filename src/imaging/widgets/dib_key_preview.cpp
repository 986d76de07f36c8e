/*
 * Offers a key message to the handlers of the form around a control. The message is changed in
 * place, so the caller must go on with the key it finds there afterwards.
 */
#include "imaging/widgets/dib_key_preview.h"

#include "platform/form.h"

namespace {

// The form the control lies on, when it previews keys.
TForm* PreviewingForm(QWidget& control)
{
    auto* form = qobject_cast<TForm*>(control.window());
    // The form itself does not count as a control on it, so its own keys are not previewed here.
    return form != nullptr && form != &control && form->KeyPreview ? form : nullptr;
}

bool PreviewKey(QWidget& control, TDIBMessage& message,
                std::function<void(int&, TShiftState)> TForm::*handler)
{
    TForm* form = PreviewingForm(control);
    if (form == nullptr || !(form->*handler))
        return false;
    (form->*handler)(message.Key, message.Shift);
    return message.Key == 0;
}

} // namespace

bool FormPreviewsKeyDown(QWidget& control, TDIBMessage& message)
{
    return PreviewKey(control, message, &TForm::OnKeyDown);
}

bool FormPreviewsKeyUp(QWidget& control, TDIBMessage& message)
{
    return PreviewKey(control, message, &TForm::OnKeyUp);
}

bool FormPreviewsKeyPress(QWidget& control, TDIBMessage& message)
{
    TForm* form = PreviewingForm(control);
    if (form == nullptr || !form->OnKeyPress)
        return false;
    char key = static_cast<char>(message.Key);
    form->OnKeyPress(key);
    // Through unsigned char, a character such as 0xE9 gives 233, where a signed char would give
    // -23.
    message.Key = static_cast<unsigned char>(key);
    return key == '\0';
}
