/*
 * Puts icons on the clipboard as bytes and rebuilds them from there, with one registered format
 * number shared by copying, testing and pasting.
 */
#include "kxcontrols/widgets/kx_clip_icon.h"

#include "platform/clipboard.h"
#include "platform/icon.h"

int IconClipboardFormat()
{
    // The static makes registration run once; later calls return the stored number.
    static const int format = RegisterClipboardFormat("Vexmora Icon");
    return format;
}

void CopyIconToClipboard(const TIcon& icon)
{
    if (!icon.Empty())
        Clipboard().SetAsBytes(IconClipboardFormat(), icon.SaveToBytes());
}

bool ClipboardHasIcon()
{
    return Clipboard().HasFormat(IconClipboardFormat());
}

std::unique_ptr<TIcon> PasteIconFromClipboard()
{
    const auto bytes = Clipboard().AsBytes(IconClipboardFormat());
    if (!bytes)
        return nullptr;
    auto icon = std::make_unique<TIcon>();
    icon->LoadFromBytes(*bytes);
    return icon;
}
