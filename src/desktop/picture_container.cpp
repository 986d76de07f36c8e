#include "desktop/picture_container.h"

#include <QLinearGradient>
#include <QPainter>

TPictureContainer* PictureContainer = nullptr;

namespace {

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

}  // namespace

TPictureContainer::TPictureContainer()
    : TForm("PictureContainer", ""), Image1(PanelPicture(300, 200)),
      Image2(PanelPicture(300, 300)), Image3(PanelPicture(600, 600))
{
}
