#pragma once
// The board step of the platform wizard: the board options, the chips the
// player drags about the motherboard, their connections and the paid board
// test with its heat zones. Its controls are part of the wizard form (its
// layout rows lie on the container "dxContainer5"); this object binds them
// by name, handles them and keeps the design's board fields up to date.

#include <functional>
#include <span>

#include <QObject>

class TForm;
struct TControlSpec;
struct TPlatformDesign;

class THwBoardStep : public QObject {
    Q_OBJECT
public:
    // The rows of the board step, on the container "dxContainer5".
    static std::span<const TControlSpec> Layout();

    // Binds the controls built from Layout() on the form.
    THwBoardStep(TForm& form, TPlatformDesign& design);

    // The chip step's "Continue": fills the options from the chosen chips
    // and the company's research and shows the board step.
    void Enter();
    // Places the chips for the current options; the wizard's opening calls
    // it too.
    void SetUpBoardStep();
    void HideHeatZones();

    // "Continue" after a passed test: the design's board fields are current.
    std::function<void()> OnContinue;
    // "Cancel": the form asks and closes.
    std::function<void()> OnCancel;
};
