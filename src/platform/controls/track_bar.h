#pragma once
// TTrackBar: a slider between Min and Max. Position is kept within them;
// moving a limit past it moves it along. OnChange runs whenever Position
// changes, by the user or by code.

#include <QSlider>
#include <functional>
#include <string>

#include "platform/controls/control.h"
#include "platform/layout.h"

enum TTrackBarOrientation { trHorizontal, trVertical };

class TTrackBar : public TControl<QSlider> {
    Q_OBJECT
public:
    explicit TTrackBar(QWidget* parent, const std::string& name = {});

    int Min() const { return minimum(); }
    void SetMin(int value) { setMinimum(value); }
    int Max() const { return maximum(); }
    void SetMax(int value) { setMaximum(value); }
    int Position() const { return value(); }
    void SetPosition(int position) { setValue(position); }
    // The distance between tick marks.
    int Frequency() const { return tickInterval(); }
    void SetFrequency(int distance) { setTickInterval(distance); }
    void SetOrientation(TTrackBarOrientation orientation);

    void SetBounds(int left, int top, int width, int height)
    {
        setGeometry(left, top, width, height);
    }

    std::function<void()> OnChange;
};

inline constexpr TControlKind ckTrackBar = ControlKindOf<TTrackBar>("TTrackBar");
