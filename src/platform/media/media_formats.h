#pragma once
// Which backend plays a media file, chosen by the file's extension. Video
// (".avi") and music (".mid", ".midi") are built in; tests register
// stand-ins.

#include <functional>
#include <memory>
#include <string>

#include "platform/media/media_backend.h"

class QWidget;

// Opens a file for playing, showing pictures in `display` when it has any;
// returns nullptr and sets `error` to one line when it cannot.
using TMediaBackendOpener = std::function<std::unique_ptr<TMediaBackend>(
    const std::string& fileName, QWidget* display, std::string& error)>;

// Extension with its dot, any letter case (".mid"); a later registration of
// the same extension replaces the earlier one, an empty opener removes it.
void RegisterMediaFormat(const std::string& extension, TMediaBackendOpener opener);

// Opens the file with the backend registered for its extension.
std::unique_ptr<TMediaBackend> OpenMediaFile(const std::string& fileName, QWidget* display,
                                             std::string& error);
