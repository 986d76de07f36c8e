#pragma once
// The timed notice: a small window with a caption and a text that stays for
// its display time, then fades out in 50-ms steps; a click hides it at once.

#include "platform/form.h"
#include "platform/std_controls.h"
#include "platform/timer.h"

class TMessage_box : public TForm {
    Q_OBJECT
public:
    TMessage_box();
    std::span<const TControlSpec> Layout() const override;

    void ShowNotice(const std::string& caption, const std::string& text, int displayMs);
    // The background picture, taken from the picture holder at start-up.
    void SetBackground(const QPixmap& picture);

    TImage* Image1;
    TLabel* Label1; // the text
    TLabel* Label2; // the caption
    TTimer* Timer1;

    void Timer1Timer();
    void HideNotice();

protected:
    void FormShow() override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

extern TMessage_box* Message_box;
