#include "desktop/picture_container.h"

#include <QLinearGradient>
#include <QPainter>

TPictureContainer* PictureContainer = nullptr;

namespace {

constexpr TControlSpec kPictureContainerLayout[] = {
    // kind    name      parent left top  w    h    caption style
    {ckImage, "Image1", "", 8, 8, 300, 200, "", {}},
    {ckImage, "Image2", "", 316, 8, 300, 300, "", {}},
    {ckImage, "Image3", "", 8, 316, 600, 600, "", {}},
};

// The pictures are drawn rather than loaded, so the windows that copy them
// never depend on a file being present.
QPixmap PanelPicture(int width, int height)
{
    QPixmap picture(width, height);
    QPainter painter(&picture);
    QLinearGradient shade(0, 0, 0, height);
    shade.setColorAt(0.0, QColor(24, 40, 88));
    shade.setColorAt(1.0, QColor(6, 10, 28));
    painter.fillRect(picture.rect(), shade);
    painter.setPen(QColor(90, 120, 190));
    painter.drawRect(0, 0, width - 1, height - 1);
    return picture;
}

} // namespace

TPictureContainer::TPictureContainer() : TForm("PictureContainer", "")
{
    resize(624, 924);
    BuildControls(*this, kPictureContainerLayout);
    for (auto [image, name] :
         {std::pair{&Image1, "Image1"}, {&Image2, "Image2"}, {&Image3, "Image3"}}) {
        Bind(*image, *this, name);
        (*image)->SetPicture(PanelPicture((*image)->width(), (*image)->height()).toImage());
    }
}

std::span<const TControlSpec> TPictureContainer::Layout() const
{
    return kPictureContainerLayout;
}
