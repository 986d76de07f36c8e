#pragma once
// Fonts named by the screens map once to metric-compatible free fonts:
// "MS Sans Serif" and "Arial" to Liberation Sans, "Courier New" to
// Liberation Mono; any other name is used as it is.

#include <QFont>
#include <QString>
#include <string>

QString MapFontFamily(const std::string& name);

// A widget font at the given point size.
QFont MapFont(const std::string& name, int pointSize, bool bold = false);
