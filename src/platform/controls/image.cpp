#include "platform/controls/image.h"

#include "model/file_helpers.h"
#include "platform/text_codec.h"

namespace {

QImage WithoutColor(const QImage& picture, QRgb transparent)
{
    QImage cut = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < cut.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(cut.scanLine(y));
        for (int x = 0; x < cut.width(); ++x)
            if ((line[x] & 0xFFFFFF) == (transparent & 0xFFFFFF))
                line[x] = 0;
    }
    return cut;
}

} // namespace

TImage::TImage(QWidget* parent, const std::string& name) : TControl<QWidget>(parent)
{
    setObjectName(ToQt(name));
}

bool TImage::LoadFromFile(const std::string& fileName)
{
    QImage picture;
    const bool loaded = picture.load(ToQt(ResolvePathCase(fileName)));
    SetPicture(loaded ? picture : QImage());
    return loaded;
}

void TImage::SetPicture(const QImage& picture)
{
    picture_ = picture.isNull() ? QImage() : picture.convertToFormat(QImage::Format_ARGB32);
    PictureChanged();
}

void TImage::DrawPicture(const std::function<void(QPainter& canvas)>& draw)
{
    if (picture_.isNull()) {
        picture_ = QImage(std::max(1, width()), std::max(1, height()), QImage::Format_ARGB32);
        picture_.fill(Qt::white);
    }
    {
        QPainter canvas(&picture_);
        draw(canvas);
    }
    PictureChanged();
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
    transparent_ = on;
    PictureChanged();
}

QRect TImage::DestRect() const
{
    if (stretch_)
        return rect();
    QRect dest(QPoint(0, 0), picture_.size());
    if (center_)
        dest.moveTopLeft(
            QPoint((width() - picture_.width()) / 2, (height() - picture_.height()) / 2));
    return dest;
}

void TImage::paintEvent(QPaintEvent*)
{
    if (shown_.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(DestRect(), shown_);
}

void TImage::PictureChanged()
{
    if (transparent_ && !picture_.isNull())
        shown_ = WithoutColor(picture_, picture_.pixel(0, picture_.height() - 1));
    else
        shown_ = picture_;
    update();
}
