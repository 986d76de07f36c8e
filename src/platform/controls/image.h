#pragma once
// TImage: a picture control, a graphic control on its parent. The picture
// is a bitmap, loaded from a file, set from an image or drawn into through
// Canvas() at any time: drawing into an image without a picture first gives
// it a white one of the control's size, as the framework's image canvas
// does, and every change to the picture repaints the control. Stretch
// scales the picture to the control, Center centres it, Transparent leaves
// the picture's transparent colour (its bottom-left pixel) unpainted.

#include <QImage>
#include <QWidget>
#include <string>

#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/controls/control.h"
#include "platform/layout.h"

class TImage : public TControl<QWidget> {
    Q_OBJECT
public:
    explicit TImage(QWidget* parent, const std::string& name = {});

    // A missing or unreadable file leaves the control empty.
    bool LoadFromFile(const std::string& fileName);
    // The picture as a 32-bit image (a copy); a null image when empty.
    QImage Picture() const;
    void SetPicture(const QImage& picture);
    void Clear() { SetPicture(QImage()); }

    // The picture's bitmap; changes to it repaint the control.
    TBitmap& Bitmap() { return bitmap_; }
    // The picture's canvas, for drawing outside a paint event.
    TCanvas& Canvas();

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
    TBitmap bitmap_;
    bool stretch_ = false;
    bool center_ = false;
};

inline constexpr TControlKind ckImage = ControlKindOf<TImage>("TImage");
