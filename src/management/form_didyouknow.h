#pragma once
// The tips window "Did you know ?": the game's tips text with one tip at a
// time scrolled to the top.

#include <random>

#include "platform/form.h"

class TdxButton;
class TKxRichEdit;

class Tform_didyouknow : public TForm {
    Q_OBJECT
public:
    Tform_didyouknow();
    std::span<const TControlSpec> Layout() const override;

    // Scrolls a random tip to the top of the text.
    void ShowRandomTip();
    void dxButton1Click(); // "Next"
    void dxButton2Click(); // "Close"

    TKxRichEdit* KxRichEdit1;
    TdxButton* dxButton1;
    TdxButton* dxButton2;

protected:
    void FormShow() override;

private:
    void FitWholeLines();
    // The window's own draws: a tip shown never changes the game's sequence.
    std::mt19937 random_{std::random_device{}()};
};

extern Tform_didyouknow* form_didyouknow;
