/*
 * Builds a shadow label from a stored look, setting the caption last so the text is measured with
 * the final shadow and sizing mode.
 */
#include "kxcontrols/widgets/kx_label_looks.h"

QObject* MakeKxLabelWithLook(QWidget* parent, const TControlSpec& spec, const TKxLabelLook& look)
{
    auto* label = new TKxLabel(parent);
    label->SetAutoSize(look.autoSize);
    label->SetTransparent(look.transparent);
    label->SetAlignment(look.alignment);
    label->SetShadowColor(look.shadowColor);
    label->SetShadowPos(look.shadowPos);
    label->SetShadowSize(look.shadowSize);
    label->SetCaption(spec.caption ? spec.caption : "");
    return label;
}
