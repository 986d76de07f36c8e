/*
 * Adapts Qt's check box and radio button so that a change of state, not the mouse release, raises
 * Click. Both turn off clickOnRelease_ and listen to toggled, which also fires when code changes
 * the state.
 */
#include "platform/controls/check_box.h"

#include "platform/text_codec.h"

TCheckBox::TCheckBox(QWidget* parent, const std::string& name) : TControl<QCheckBox>(parent)
{
    setObjectName(ToQt(name));
    clickOnRelease_ = false;
    connect(this, &QCheckBox::toggled, this, [this] { Click(); });
}

std::string TCheckBox::Caption() const
{
    return FromQt(text());
}

void TCheckBox::SetCaption(const std::string& caption)
{
    setText(ToQt(caption));
}

TRadioButton::TRadioButton(QWidget* parent, const std::string& name)
    : TControl<QRadioButton>(parent)
{
    setObjectName(ToQt(name));
    clickOnRelease_ = false;
    // When the choice moves within a group, the old button toggles off and the new one on; the
    // test leaves one Click, from the button now chosen.
    connect(this, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            Click();
    });
}

std::string TRadioButton::Caption() const
{
    return FromQt(text());
}

void TRadioButton::SetCaption(const std::string& caption)
{
    setText(ToQt(caption));
}

void TRadioButton::SetChecked(bool on)
{
    if (on) {
        setChecked(true);
        return;
    }
    // An exclusive button refuses to be cleared directly.
    setAutoExclusive(false);
    setChecked(false);
    // Restored so that checking a button clears its siblings again.
    setAutoExclusive(true);
}
