/*
 * Sets up a horizontal slider from 0 to 10 with ticks below, and forwards Qt's valueChanged to
 * OnChange, which is looked up at each change and so may be assigned later.
 */
#include "platform/controls/track_bar.h"

#include "platform/text_codec.h"

TTrackBar::TTrackBar(QWidget* parent, const std::string& name)
    : TControl<QSlider>(Qt::Horizontal, parent)
{
    setObjectName(ToQt(name));
    clickOnRelease_ = false;
    setRange(0, 10);
    setTickPosition(TicksBelow);
    setTickInterval(1);
    setPageStep(2);
    connect(this, &QSlider::valueChanged, this, [this] {
        if (OnChange)
            OnChange();
    });
}

void TTrackBar::SetOrientation(TTrackBarOrientation orientation)
{
    setOrientation(orientation == trHorizontal ? Qt::Horizontal : Qt::Vertical);
}
