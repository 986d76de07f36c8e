#include "platform/controls/image.h"

#include <QPainter>
#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "model/file_helpers.h"
#include "model/session_log.h"
#include "model/text_helpers.h"
#include "platform/gif_widget_hand_over.h"
#include "platform/text_codec.h"

namespace {

bool IsGIFFile(const std::string& fileName)
{
    return fileName.size() >= 4 && LowerCaseAscii(fileName.substr(fileName.size() - 4)) == ".gif";
}

// A GIF canvas seen as a 32-bit image (no copy): B,G,R,A words, top-down.
QImage ImageOf(const vxgif::TGIFCanvas& canvas)
{
    return QImage(reinterpret_cast<const uchar*>(canvas.Row(0)), canvas.Width(), canvas.Height(),
                  canvas.Width() * 4, QImage::Format_ARGB32);
}

} // namespace

TImage::TImage(QWidget* parent, const std::string& name) : TControl<QWidget>(parent)
{
    setObjectName(ToQt(name));
    bitmap_.SetPixelFormat(pf32bit);
    bitmap_.OnChange = [this] {
        opaqueFace_ = QImage();
        update();
    };
}

TImage::~TImage()
{
    StopGIF();
    if (gifCanvas_)
        gifCanvas_->OnChange = nullptr;
}

bool TImage::LoadFromFile(const std::string& fileName)
{
    // The file is read whole through the bounded reader and decoded from
    // memory: a FIFO or a device in its place is refused at once instead of
    // holding the window or filling the memory.
    std::string bytes;
    const bool read = ReadWholeFile(fileName, bytes);
    if (IsGIFFile(fileName)) {
        auto gif = std::make_unique<vxgif::TGIFImage>();
        std::vector<std::string> warnings;
        gif->OnGIFWarning = vxgif::CollectWarnings(warnings);
        try {
            if (!read)
                throw std::runtime_error("Cannot open file \"" + fileName + "\"");
            vxgif::TReadOnlyStream stream(bytes.data(), bytes.size());
            gif->LoadFromStream(stream);
        } catch (const std::exception&) {
            SetGIF(nullptr);
            return false;
        }
        gif->OnGIFWarning = nullptr;
        LogPictureWarnings(fileName, warnings);
        SetGIF(std::move(gif));
        return true;
    }
    QImage picture;
    const bool loaded = read && picture.loadFromData(QByteArray::fromRawData(
                                    bytes.data(), static_cast<qsizetype>(bytes.size())));
    SetPicture(loaded ? picture : QImage());
    return loaded;
}

QImage TImage::Picture() const
{
    // A GIF's picture is what the control last showed of it: asking the
    // image for a rendering would give it a buffer and stop it animating.
    if (gif_)
        return gifScreen_ ? ImageOf(*gifScreen_).copy(DestRect()) : QImage();
    return bitmap_.Empty() ? QImage() : bitmap_.ToImage();
}

void TImage::SetPicture(const QImage& picture)
{
    StopGIF();
    bitmap_.AssignImage(picture);
    opaqueFace_ = QImage();
    update();
}

void TImage::SetGIF(std::unique_ptr<vxgif::TGIFImage> gif)
{
    StopGIF();
    gif_ = std::move(gif);
    if (gif_) {
        InstallGIFHandOver();
        bitmap_.SetSize(0, 0);
        gif_->OnChange = [this](const void*) { update(); };
    }
    update();
}

void TImage::StopGIF()
{
    if (!gif_)
        return;
    // Its painters' last calls repaint nothing while the image goes.
    gif_->OnChange = nullptr;
    gif_->HaltPainters();
    gif_.reset();
    gifScreen_.reset();
}

TCanvas& TImage::Canvas()
{
    opaqueFace_ = QImage();
    if (bitmap_.Empty())
        bitmap_.SetSize(std::max(1, width()), std::max(1, height()));
    return bitmap_.Canvas();
}

vxgif::TGIFCanvas& TImage::GIFCanvas()
{
    if (!gifCanvas_) {
        Canvas();
        gifCanvas_ = std::make_unique<vxgif::TGIFCanvas>(bitmap_.Width(), bitmap_.Height());
        for (int y = 0; y < bitmap_.Height(); ++y)
            std::memcpy(gifCanvas_->Row(y), bitmap_.ScanLine(y),
                        static_cast<size_t>(bitmap_.Width()) * 4);
        gifCanvas_->OnChange = [this] { GIFCanvasChanged(); };
        InstallGIFHandOver();
    }
    return *gifCanvas_;
}

void TImage::GIFCanvasChanged()
{
    // Painters report from the user-interface thread; the picture takes
    // what they painted, as far as it reaches.
    if (bitmap_.Empty())
        return;
    const int width = std::min(bitmap_.Width(), gifCanvas_->Width());
    const int height = std::min(bitmap_.Height(), gifCanvas_->Height());
    for (int y = 0; y < height; ++y)
        std::memcpy(bitmap_.ScanLine(y), gifCanvas_->Row(y), static_cast<size_t>(width) * 4);
    opaqueFace_ = QImage();
    update();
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

QSize TImage::PictureSize() const
{
    if (gif_)
        return QSize(gif_->Width(), gif_->Height());
    return QSize(bitmap_.Width(), bitmap_.Height());
}

QRect TImage::DestRect() const
{
    if (stretch_)
        return rect();
    const QSize size = PictureSize();
    QRect dest(QPoint(0, 0), size);
    if (center_)
        dest.moveTopLeft(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2));
    return dest;
}

void TImage::paintEvent(QPaintEvent*)
{
    if (gif_) {
        PaintGIF();
        return;
    }
    if (bitmap_.Empty())
        return;
    const QRect dest = DestRect();
    if (!bitmap_.Transparent) {
        PaintOpaque(dest);
        return;
    }
    opaqueFace_ = QImage();
    TCanvas canvas(*this);
    canvas.StretchDraw(Bounds(dest.x(), dest.y(), dest.width(), dest.height()), bitmap_);
}

void TImage::PaintOpaque(const QRect& dest)
{
    if (dest.isEmpty())
        return;
    if (opaqueFace_.size() != dest.size()) {
        opaqueFace_ = QImage(dest.size(), QImage::Format_RGB32);
        QPainter(&opaqueFace_)
            .drawImage(QRect(QPoint(0, 0), dest.size()),
                       bitmap_.ToImage().convertToFormat(QImage::Format_RGB32));
    }
    QPainter(this).drawImage(dest.topLeft(), opaqueFace_);
}

void TImage::PaintGIF()
{
    if (gif_->Empty() || width() <= 0 || height() <= 0)
        return;
    if (!gifScreen_ || gifScreen_->Width() != width() || gifScreen_->Height() != height())
        gifScreen_ = std::make_unique<vxgif::TGIFCanvas>(width(), height());
    const QRect dest = DestRect();
    // The first draw of an animated GIF starts its painter; later draws show
    // the painter's latest frame.
    gif_->Draw(*gifScreen_,
               vxgif::Rect(dest.left(), dest.top(), dest.right() + 1, dest.bottom() + 1));
    QPainter(this).drawImage(0, 0, ImageOf(*gifScreen_));
}
