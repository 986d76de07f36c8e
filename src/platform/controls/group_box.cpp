/*
 * Converts the frame's name and title between std::string and QString; Qt holds both.
 */
#include "platform/controls/group_box.h"

#include "platform/text_codec.h"

TGroupBox::TGroupBox(QWidget* parent, const std::string& name) : TControl<QGroupBox>(parent)
{
    setObjectName(ToQt(name));
}

std::string TGroupBox::Caption() const
{
    return FromQt(title());
}

void TGroupBox::SetCaption(const std::string& caption)
{
    setTitle(ToQt(caption));
}
