#pragma once
// The tutor "secretary": a small window on top that steps through the
// tutor's script on a timer, showing each instruction at the main window's
// top right and hiding while the player does what it asks.

#include <QRect>
#include <functional>

#include "engine/rules/tutorial_script.h"
#include "platform/form.h"

class TdxButton;
class TdxCheckbox;
class TdxToolButton;
class TImage;
class TMemo;
class TTimer;

class Tform_Secatary : public TForm {
    Q_OBJECT
public:
    Tform_Secatary();
    std::span<const TControlSpec> Layout() const override;

    void Timer1Timer();
    void dxCheckbox1Click();   // "Turn off Tutor"
    void dxToolButton1Click(); // the title bar's close: hides, the script goes on
    void dxButton1Click();     // "Close", at the end

    // Shows the tutor after a new game or a load, unless the player has
    // ticked "Turn off Tutor" or the guide has ended: then it stays away for
    // the rest of the run.
    void ShowUnlessTurnedOff();

    // Set by the program: what the wait looks at on the other screens, the
    // main window's bounds, and the move of the Tools window.
    std::function<TTutorialScreens()> ReadScreens;
    std::function<QRect()> MainBounds;
    std::function<void()> MoveTools;
    // The script's current step. Kept for the whole run of the program, never
    // reset: the script runs once, and a later new game goes on from the step
    // reached.
    int32_t TutorialStep = 0;

    TImage* Image1;
    TMemo* Memo1;
    TdxCheckbox* dxCheckbox1;
    TdxButton* dxButton1;
    TdxToolButton* dxToolButton1;
    TTimer* Timer1;

protected:
    void FormShow() override;

private:
    void ShowInstruction(const std::string& text);
    void Apply(const TTutorialAction& action);
};

extern Tform_Secatary* form_Secatary;
