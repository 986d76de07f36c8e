#pragma once
// The small pictures the controls draw: arrows of scroll and combo buttons,
// the check mark, the radio button's ring and dot. They are our own
// drawings, compiled into the program as resources.

#include <QImage>
#include <string>

// Names: "arrow_down", "arrow_up", "arrow_left", "arrow_right", "check",
// "radio", "radio_dot". Pixels outside the drawing are transparent; an
// unknown name gives a null image.
QImage LoadGlyph(const std::string& name);

// The resource path of a picture of the platform layer (also its cursors).
QString PlatformResourcePath(const std::string& name);
