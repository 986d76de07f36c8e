/*
 * Builds a QFont from a font name, replacing three known names and the empty one with Liberation
 * families and passing others through.
 */
#include "platform/std_controls.h"

#include "platform/text_codec.h"

QFont MapFont(const std::string& name, int pointSize, bool bold)
{
    QString family = "Liberation Sans";
    if (name == "Courier New")
        family = "Liberation Mono";
    else if (name != "MS Sans Serif" && name != "Arial" && !name.empty())
        family = ToQt(name);
    QFont font(family, pointSize);
    font.setBold(bold);
    return font;
}
