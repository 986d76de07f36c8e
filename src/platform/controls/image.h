#pragma once
// TImage: a picture control, a graphic control on its parent. The picture
// is a bitmap, loaded from a file, set from an image or drawn into through
// Canvas() at any time: drawing into an image without a picture first gives
// it a white one of the control's size, as the framework's image canvas
// does, and every change to the picture repaints the control. Stretch
// scales the picture to the control, Center centres it, Transparent leaves
// the picture's transparent colour (its bottom-left pixel) unpainted.
//
// The picture may also be a GIF image, which the control draws through the
// image itself: an animated GIF animates, its painter thread painting into
// the image's buffer and the control repainting whenever a frame lands.
// GIF painters of other images may paint on the control's picture through
// GIFCanvas(); they must be stopped before the control goes.

#include <QImage>
#include <QWidget>
#include <memory>
#include <string>

#include "imaging/gif/gif_image.h"

#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/controls/control.h"
#include "platform/layout.h"

class TImage : public TControl<QWidget> {
    Q_OBJECT
public:
    explicit TImage(QWidget* parent, const std::string& name = {});
    ~TImage() override;

    // A missing or unreadable file leaves the control empty. A ".gif" file
    // becomes a GIF picture.
    bool LoadFromFile(const std::string& fileName);
    // The picture as a 32-bit image (a copy); a null image when empty. For
    // a GIF, the frame last shown (null before the first paint).
    QImage Picture() const;
    void SetPicture(const QImage& picture);
    void Clear() { SetPicture(QImage()); }
    bool Empty() const { return !gif_ && bitmap_.Empty(); }

    // The picture's bitmap; changes to it repaint the control.
    TBitmap& Bitmap()
    {
        opaqueFace_ = QImage();
        return bitmap_;
    }
    // The picture's canvas, for drawing outside a paint event.
    TCanvas& Canvas();

    // The GIF picture, or nullptr when the picture is a bitmap.
    vxgif::TGIFImage* GIF() const { return gif_.get(); }
    // Makes the GIF the picture (nullptr clears it); animated GIFs animate.
    void SetGIF(std::unique_ptr<vxgif::TGIFImage> gif);
    // The picture's pixels as a canvas GIF painters paint on (a picture of
    // the control's size when there is none); what they paint shows.
    vxgif::TGIFCanvas& GIFCanvas();

    bool Stretch() const { return stretch_; }
    void SetStretch(bool on);
    bool Center() const { return center_; }
    void SetCenter(bool on);
    bool Transparent() const { return bitmap_.Transparent; }
    void SetTransparent(bool on);

    // Where the picture lands in the control.
    QRect DestRect() const;

    void SetBounds(int left, int top, int width, int height)
    {
        setGeometry(left, top, width, height);
    }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSize PictureSize() const;
    void PaintGIF();
    void PaintOpaque(const QRect& dest);
    void GIFCanvasChanged();
    void StopGIF();

    TBitmap bitmap_;
    std::unique_ptr<vxgif::TGIFImage> gif_;
    // What the GIF draws on: the control's surface, kept between paints so
    // the image knows its running painter's target.
    std::unique_ptr<vxgif::TGIFCanvas> gifScreen_;
    std::unique_ptr<vxgif::TGIFCanvas> gifCanvas_;
    bool stretch_ = false;
    bool center_ = false;
    // An opaque picture as it lands in the control, scaled once per change
    // of the picture or the control's size rather than at every paint: a
    // full-window picture is repainted under every transparent control on it.
    QImage opaqueFace_;
};

inline constexpr TControlKind ckImage = ControlKindOf<TImage>("TImage");
