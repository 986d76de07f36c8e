#pragma once
// TImage: a picture control, a graphic control on its parent. The picture
// is loaded from a file or drawn into: drawing into an image without a
// picture first gives it a white one of the control's size, as the
// framework's image canvas does. Stretch scales the picture to the
// control, Center centres it, Transparent leaves the picture's transparent
// colour (its bottom-left pixel) unpainted.

#include <QImage>
#include <QPainter>
#include <QWidget>
#include <functional>
#include <string>

#include "platform/controls/control.h"
#include "platform/layout.h"

class TImage : public TControl<QWidget> {
    Q_OBJECT
public:
    explicit TImage(QWidget* parent, const std::string& name = {});

    // A missing or unreadable file leaves the control empty.
    bool LoadFromFile(const std::string& fileName);
    const QImage& Picture() const { return picture_; }
    void SetPicture(const QImage& picture);
    void Clear() { SetPicture(QImage()); }
    void DrawPicture(const std::function<void(QPainter& canvas)>& draw);

    bool Stretch() const { return stretch_; }
    void SetStretch(bool on);
    bool Center() const { return center_; }
    void SetCenter(bool on);
    bool Transparent() const { return transparent_; }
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
    void PictureChanged();

    QImage picture_;
    QImage shown_; // the picture as painted, with its transparent colour cut out
    bool stretch_ = false;
    bool center_ = false;
    bool transparent_ = false;
};

inline constexpr TControlKind ckImage = ControlKindOf<TImage>("TImage");
