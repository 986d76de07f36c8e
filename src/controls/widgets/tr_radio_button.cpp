/*
 * Adds transparent painting to Qt's radio button and turns its clicked signal into Click. The
 * checked state and caption stay in Qt's button, while the colour lives in the transparency
 * object.
 */
#include "controls/widgets/tr_radio_button.h"

#include <QPainter>

#include "controls/widgets/classic_faces.h"
#include "platform/text_codec.h"

TTrRadioButton::TTrRadioButton(QWidget* parent, const std::string& name)
    : TControl<QRadioButton>(parent), trans_(*this)
{
    setObjectName(ToQt(name));
    clickOnRelease_ = false;
    connect(this, &QAbstractButton::clicked, this, [this] { Click(); });
}

std::string TTrRadioButton::Caption() const
{
    return FromQt(text());
}

void TTrRadioButton::SetCaption(const std::string& caption)
{
    setText(ToQt(caption));
}

void TTrRadioButton::SetChecked(bool on)
{
    if (on || !autoExclusive()) {
        setChecked(on);
        return;
    }
    // An exclusive button refuses to be cleared directly.
    setAutoExclusive(false);
    // With exclusivity off the button clears like a check box, and its siblings are left alone.
    setChecked(false);
    // Must be turned on again, or this button could later stay checked beside a checked sibling.
    setAutoExclusive(true);
}

void TTrRadioButton::paintEvent(QPaintEvent*)
{
    TButtonFace face;
    face.radio = true;
    face.marked = isChecked();
    face.enabled = isEnabled();
    face.pressed = isDown();
    face.focused = hasFocus();
    const TFaceColors colors{ToQColor(Color()), palette().color(QPalette::WindowText)};
    trans_.Paint(
        [&](QPainter& painter) { PaintButtonFace(painter, size(), face, text(), font(), colors); });
}

bool TTrRadioButton::hitButton(const QPoint& pos) const
{
    // Makes the empty space beyond the caption clickable too.
    return rect().contains(pos);
}

void TTrRadioButton::changeEvent(QEvent* event)
{
    TControl<QRadioButton>::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        trans_.PaletteChanged();
}
