/*
 * Works the speed button through a plain QWidget, so callers do without its header; a widget of
 * another class is left untouched.
 */
#include "development/platform_wizard/board_step_parts.h"
#include "kxcontrols/widgets/kx_speed_button.h"

TControlKind BoardSpeedButtonKind()
{
    return ckKxSpeedButton;
}

void BlinkSpeedButton(QWidget& widget)
{
    auto* button = qobject_cast<TKxSpeedButton*>(&widget);
    if (!button)
        return;
    constexpr TColor gray = 8421504;
    constexpr TColor silver = 12632256;
    // A colour other than gray or silver turns gray on the first call and silver on the second,
    // then alternates.
    button->SetFontColor(button->FontColor() == gray ? silver : gray);
    button->SetFlat(!button->Flat());
}

void SetSpeedButtonClick(QWidget& widget, std::function<void()> handler)
{
    if (auto* button = qobject_cast<TKxSpeedButton*>(&widget))
        button->OnClick = std::move(handler);
}
