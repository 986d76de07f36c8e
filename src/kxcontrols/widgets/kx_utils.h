#pragma once
// Small services of the Kx controls: the notice for an unfinished
// function, dropping a queued event, whether this program is active, and
// shortening a caption on a canvas.

#include <QEvent>
#include <string>

class QObject;
class TCanvas;

// Default cursor, an information box "Function not yet implemented", then
// a silent abort (EAbort) of the operation that asked for it.
[[noreturn]] void NotImplementedNotice();

// Removes the queued events of the type for the receiver. A quit request
// is never dropped: the program must still end.
void DropPendingMessage(QObject* receiver, QEvent::Type type);

// The text as stored: resource texts are the program's own strings.
inline const std::string& ResourceText(const std::string& text)
{
    return text;
}

// The text shortened with "..." to fit maxWidth in the canvas's font.
std::string ShortenText(const std::string& text, TCanvas& canvas, int maxWidth);
