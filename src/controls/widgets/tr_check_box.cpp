/*
 * Maps a check box's state between Qt and TCheckBoxState and paints its face through the
 * transparency object. A click is tested by hitButton, then nextCheckState picks the new state,
 * and only after that does Qt's clicked signal run Click. State set from code goes straight to
 * setCheckState, which emits no clicked signal.
 */
#include "controls/widgets/tr_check_box.h"

#include <QPainter>

#include "controls/widgets/classic_faces.h"
#include "platform/text_codec.h"

TCustomTrCheckBox::TCustomTrCheckBox(QWidget* parent, const std::string& name)
    : TControl<QCheckBox>(parent), trans_(*this)
{
    setObjectName(ToQt(name));
    clickOnRelease_ = false;
    // Grayed may be set by code whatever AllowGrayed says; clicks step
    // through the states in nextCheckState.
    setTristate(true);
    connect(this, &QAbstractButton::clicked, this, [this] { Click(); });
}

std::string TCustomTrCheckBox::Caption() const
{
    return FromQt(text());
}

void TCustomTrCheckBox::SetCaption(const std::string& caption)
{
    setText(ToQt(caption));
}

TCheckBoxState TCustomTrCheckBox::State() const
{
    switch (checkState()) {
    case Qt::Checked:
        return cbChecked;
    case Qt::PartiallyChecked:
        return cbGrayed;
    case Qt::Unchecked:
        break;
    }
    return cbUnchecked;
}

void TCustomTrCheckBox::SetState(TCheckBoxState state)
{
    // Indexed by the TCheckBoxState value, so the order here must follow the enum: unchecked,
    // checked, grayed.
    static constexpr Qt::CheckState kQtState[] = {Qt::Unchecked, Qt::Checked, Qt::PartiallyChecked};
    setCheckState(kQtState[state]);
}

void TCustomTrCheckBox::SetAlignment(TLeftRight alignment)
{
    alignment_ = alignment;
    // Qt knows nothing of this field, so the repaint has to be asked for.
    update();
}

void TCustomTrCheckBox::SetFontColor(TColor color)
{
    QPalette colors = palette();
    colors.setColor(QPalette::WindowText, ToQColor(color));
    setPalette(colors);
}

void TCustomTrCheckBox::paintEvent(QPaintEvent*)
{
    TButtonFace face;
    face.marked = State() != cbUnchecked;
    face.grayed = State() == cbGrayed;
    face.enabled = isEnabled();
    face.pressed = isDown();
    face.focused = hasFocus();
    face.glyphRight = alignment_ == taLeftJustify;
    const TFaceColors colors{ToQColor(Color()), palette().color(QPalette::WindowText)};
    trans_.Paint(
        [&](QPainter& painter) { PaintButtonFace(painter, size(), face, text(), font(), colors); });
}

bool TCustomTrCheckBox::hitButton(const QPoint& pos) const
{
    // Qt's default takes only the indicator and label; clicks beside them would be lost.
    return rect().contains(pos);
}

void TCustomTrCheckBox::nextCheckState()
{
    // Replaces Qt's own cycle, which with tristate on would pass through grayed even when
    // AllowGrayed is off.
    SetState(NextCheckState(State(), allowGrayed_));
}

void TCustomTrCheckBox::changeEvent(QEvent* event)
{
    TControl<QCheckBox>::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        trans_.PaletteChanged();
}
