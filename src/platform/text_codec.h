#pragma once
// Texts in records and files are single-byte Windows-1252; widgets speak
// QString. These two routines are the only crossing between the two.

#include <QString>
#include <string>

QString ToQt(const std::string& windows1252);
std::string FromQt(const QString& text);
