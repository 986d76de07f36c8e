#include "platform/controls/image.h"

#include <algorithm>
#include <cstring>

#include "model/file_helpers.h"
#include "platform/text_codec.h"

TImage::TImage(QWidget* parent, const std::string& name) : TControl<QWidget>(parent)
{
    setObjectName(ToQt(name));
    bitmap_.SetPixelFormat(pf32bit);
    bitmap_.OnChange = [this] { update(); };
}

bool TImage::LoadFromFile(const std::string& fileName)
{
    QImage picture;
    const bool loaded = picture.load(ToQt(ResolvePathCase(fileName)));
    SetPicture(loaded ? picture : QImage());
    return loaded;
}

QImage TImage::Picture() const
{
    return bitmap_.Empty() ? QImage() : bitmap_.ToImage();
}

void TImage::SetPicture(const QImage& picture)
{
    const QImage pixels = picture.convertToFormat(QImage::Format_ARGB32);
    bitmap_.SetPixelFormat(pf32bit);
    bitmap_.SetSize(pixels.width(), pixels.height());
    // Both are 32 bits B,G,R,A, rows from the top.
    for (int y = 0; y < pixels.height(); ++y)
        std::memcpy(bitmap_.ScanLine(y), pixels.constScanLine(y),
                    static_cast<size_t>(pixels.width()) * 4);
    update();
}

TCanvas& TImage::Canvas()
{
    if (bitmap_.Empty())
        bitmap_.SetSize(std::max(1, width()), std::max(1, height()));
    return bitmap_.Canvas();
}

void TImage::SetStretch(bool on)
{
    stretch_ = on;
    update();
}

void TImage::SetCenter(bool on)
{
    center_ = on;
    update();
}

void TImage::SetTransparent(bool on)
{
    bitmap_.Transparent = on;
    update();
}

QRect TImage::DestRect() const
{
    if (stretch_)
        return rect();
    QRect dest(0, 0, bitmap_.Width(), bitmap_.Height());
    if (center_)
        dest.moveTopLeft(
            QPoint((width() - bitmap_.Width()) / 2, (height() - bitmap_.Height()) / 2));
    return dest;
}

void TImage::paintEvent(QPaintEvent*)
{
    if (bitmap_.Empty())
        return;
    TCanvas canvas(*this);
    const QRect dest = DestRect();
    canvas.StretchDraw(Bounds(dest.x(), dest.y(), dest.width(), dest.height()), bitmap_);
}
