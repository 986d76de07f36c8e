#pragma once
// Web addresses as the screens write them: often host and path alone
// ("example.org/vx3/ver.txt"), which the browser and the HTTP client both
// read as an "http://" address.

#include <QUrl>
#include <string>

// The address as a URL, with "http://" in front when it names no scheme.
QUrl WebAddressUrl(const std::string& address);
