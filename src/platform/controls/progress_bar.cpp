#include "platform/controls/progress_bar.h"

#include <algorithm>

#include "platform/text_codec.h"

TProgressBar::TProgressBar(QWidget* parent, const std::string& name)
    : TControl<QProgressBar>(parent)
{
    setObjectName(ToQt(name));
    setRange(0, 100);
    setValue(0);
    setTextVisible(false);
}

void TProgressBar::SetPosition(int position)
{
    // Qt ignores a value outside the range; the framework's bar stops at
    // the end.
    setValue(std::clamp(position, minimum(), std::max(minimum(), maximum())));
}
