#pragma once
// TProgressBar: a bar filled from Min to Position of Max; Position is kept
// within Min and Max.

#include <QProgressBar>
#include <string>

#include "platform/controls/control.h"
#include "platform/layout.h"

class TProgressBar : public TControl<QProgressBar> {
    Q_OBJECT
public:
    explicit TProgressBar(QWidget* parent, const std::string& name = {});

    int Min() const { return minimum(); }
    void SetMin(int value) { setMinimum(value); }
    int Max() const { return maximum(); }
    void SetMax(int value) { setMaximum(value); }
    int Position() const { return value(); }
    void SetPosition(int position);
    int Step() const { return step_; }
    void SetStep(int step) { step_ = step; }
    // Advances Position by Step (StepBy: by the amount), stopping at Max.
    void StepIt() { StepBy(step_); }
    void StepBy(int amount) { SetPosition(value() + amount); }

    void SetBounds(int left, int top, int width, int height)
    {
        setGeometry(left, top, width, height);
    }

private:
    int step_ = 10;
};

inline constexpr TControlKind ckProgressBar = ControlKindOf<TProgressBar>("TProgressBar");
