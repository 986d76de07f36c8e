/*
 * Holds the caption and paints frame and caption as one face, which the transparency object then
 * clears of its background colour.
 */
#include "controls/widgets/tr_group_box.h"

#include <QPainter>

#include "controls/widgets/classic_faces.h"
#include "platform/text_codec.h"

TCustomTrGroupBox::TCustomTrGroupBox(QWidget* parent, const std::string& name)
    : TControl<QWidget>(parent), trans_(*this)
{
    setObjectName(ToQt(name));
}

std::string TCustomTrGroupBox::Caption() const
{
    return FromQt(caption_);
}

void TCustomTrGroupBox::SetCaption(const std::string& caption)
{
    caption_ = ToQt(caption);
    // A plain QWidget has no caption of its own, so nothing else would trigger the repaint.
    update();
}

void TCustomTrGroupBox::paintEvent(QPaintEvent*)
{
    const TFaceColors colors{ToQColor(Color()), palette().color(QPalette::WindowText)};
    trans_.Paint([&](QPainter& painter) {
        PaintGroupFace(painter, size(), caption_, font(), colors, isEnabled());
    });
}

void TCustomTrGroupBox::changeEvent(QEvent* event)
{
    TControl<QWidget>::changeEvent(event);
    // Does nothing unless the background fill was turned on.
    if (event->type() == QEvent::PaletteChange)
        trans_.PaletteChanged();
}
