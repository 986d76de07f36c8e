/*
 * Turns a font name into a QFont, replacing known names by exact, case-sensitive match and
 * treating an empty name like "Arial".
 */
#include "platform/font_map.h"

#include "platform/text_codec.h"

QString MapFontFamily(const std::string& name)
{
    if (name == "Courier New")
        return "Liberation Mono";
    if (name.empty() || name == "MS Sans Serif" || name == "Arial")
        return "Liberation Sans";
    return ToQt(name);
}

QFont MapFont(const std::string& name, int pointSize, bool bold)
{
    QFont font(MapFontFamily(name), pointSize);
    font.setBold(bold);
    return font;
}
