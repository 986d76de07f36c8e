#include "imaging/widgets/imaging_platform.h"

#include <QImage>
#include <QPainter>
#include <cstdio>
#include <cstring>

#include "imaging/dib/dib_errors.h"
#include "imaging/dib/dib_picture.h"
#include "imaging/dib/dib_timer.h"
#include "imaging/dib/dib_types.h"
#include "imaging/gif/gif_image.h"
#include "imaging/gif/gif_stream.h"
#include "imaging/widgets/dib_canvas.h"
#include "imaging/widgets/dib_timer_backend.h"
#include "platform/application.h"
#include "platform/colors.h"
#include "platform/gif_widget_hand_over.h"
#include "platform/icon.h"

namespace {

// Rows of a top-down 32-bit picture into the bottom-up rows of a DIB.
void StoreBottomUp(TDIBPicture& picture, int width, int height, const auto& row)
{
    picture.Width = width;
    picture.Height = height;
    picture.Pixels.resize(static_cast<size_t>(width) * height * 4);
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    for (int y = 0; y < height; ++y)
        std::memcpy(picture.Pixels.data() + (height - 1 - y) * rowBytes, row(y), rowBytes);
}

// A GIF is drawn as the picture class draws it on a fresh DIB: its first
// frame, transparent pixels leaving the DIB's black.
void DecodeGIFFile(const std::string& bytes, TDIBPicture& picture)
{
    vxgif::TGIFImage gif;
    gif.OnGIFWarning = vxgif::CollectWarnings(picture.Warnings);
    try {
        vxgif::TMemoryStream stream(bytes.data(), bytes.size());
        gif.LoadFromStream(stream);
        gif.OnGIFWarning = nullptr; // what drawing warns of is not in the file
    } catch (const std::exception& error) {
        throw EDIBPictureError(error.what());
    }
    if (gif.Empty() || gif.Width() <= 0 || gif.Height() <= 0)
        throw EDIBPictureError("The GIF holds no picture");
    gif.DrawOptions &= vxgif::TGIFDrawOptions(~vxgif::poAnimate);
    vxgif::TGIFCanvas canvas(gif.Width(), gif.Height());
    gif.Draw(canvas, canvas.ClientRect());
    StoreBottomUp(picture, canvas.Width(), canvas.Height(),
                  [&canvas](int y) { return canvas.Row(y); });
}

// An icon's first picture drawn on a fresh (black) DIB: see-through pixels
// stay black, half-transparent ones are blended over it.
void DecodeIconFile(const std::string& bytes, TDIBPicture& picture)
{
    QImage icon;
    try {
        icon = DecodeIconPicture(bytes, 0);
    } catch (const std::exception& error) {
        throw EDIBPictureError(error.what());
    }
    QImage drawn(icon.size(), QImage::Format_ARGB32);
    drawn.fill(0xFF000000);
    QPainter(&drawn).drawImage(0, 0, icon);
    StoreBottomUp(picture, drawn.width(), drawn.height(),
                  [&drawn](int y) { return drawn.constScanLine(y); });
}

void ReportTimerException(const std::exception& error)
{
    if (Application())
        Application()->ShowException(error.what());
    else
        std::fprintf(stderr, "%s\n", error.what());
}

} // namespace

void InstallImagingPlatform()
{
    SetDIBCanvasFactory([](TCustomWinDIB& dib) { return std::make_unique<TDIBCanvas>(dib); });
    SetDIBSysColorResolver(
        [](int index) { return ColorToRGB(clSystemColor | static_cast<TColor>(index & 0xFF)); });
    static TDIBTimerQtBackend timerBackend;
    SetDIBTimerBackend(&timerBackend);
    SetDIBExceptionHandler(ReportTimerException);
    InstallGIFHandOver();
    RegisterDIBPictureLoader(".gif", DecodeGIFFile);
    RegisterDIBPictureLoader(".ico", DecodeIconFile);
}
