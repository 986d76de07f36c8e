#pragma once
// Icons on the clipboard, in a format of their own holding the icon file
// image, so an icon copied from one list pastes into another unchanged.

#include <memory>

class TIcon;

// The registered format's number (registered on first use).
int IconClipboardFormat();

// Replaces the clipboard's contents with the icon; nothing for an empty one.
void CopyIconToClipboard(const TIcon& icon);
bool ClipboardHasIcon();
// The icon on the clipboard; nullptr when there is none. Damaged data
// raises EInvalidGraphic.
std::unique_ptr<TIcon> PasteIconFromClipboard();
