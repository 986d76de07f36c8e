#include "kxcontrols/widgets/kx_parent_background.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

#include "platform/canvas.h"

namespace {

constexpr const char* PaintingCopyProperty = "vxPaintingCopy";

// Marks a widget as painting a copy for as long as it lives, also when the
// painting raises.
class TPaintingCopy {
public:
    explicit TPaintingCopy(QWidget* widget) : widget_(widget)
    {
        widget_->setProperty(PaintingCopyProperty, true);
    }
    ~TPaintingCopy() { widget_->setProperty(PaintingCopyProperty, QVariant()); }
    TPaintingCopy(const TPaintingCopy&) = delete;
    TPaintingCopy& operator=(const TPaintingCopy&) = delete;

private:
    QWidget* widget_;
};

// A graphic control paints on its parent and fills no background of its
// own; a windowed one paints all of its area itself.
bool IsWindowless(const QWidget* widget)
{
    return !widget->isWindow() && !widget->autoFillBackground() &&
           !widget->testAttribute(Qt::WA_OpaquePaintEvent) &&
           !widget->testAttribute(Qt::WA_NativeWindow);
}

} // namespace

bool IsPaintingCopy(const QWidget* widget)
{
    return widget && widget->property(PaintingCopyProperty).toBool();
}

void PaintParentBackground(QWidget* control, TCanvas& canvas)
{
    if (!control || !control->parentWidget())
        return;
    QWidget* parent = control->parentWidget();
    const QRect bounds = control->geometry();
    QImage behind(bounds.size(), QImage::Format_ARGB32_Premultiplied);
    behind.fill(Qt::transparent);
    {
        TPaintingCopy parentMark(parent);
        QPainter painter(&behind);
        // The parent's own background and painting, without its children.
        parent->render(&painter, QPoint(), QRegion(bounds), QWidget::DrawWindowBackground);
        // Siblings are in stacking order: those before the control lie below.
        for (QObject* child : parent->children()) {
            if (child == control)
                break;
            auto* sibling = qobject_cast<QWidget*>(child);
            if (!sibling || !sibling->isVisible() || !IsWindowless(sibling) ||
                !sibling->geometry().intersects(bounds))
                continue;
            TPaintingCopy siblingMark(sibling);
            sibling->render(&painter, sibling->pos() - bounds.topLeft(), QRegion(),
                            QWidget::RenderFlags());
        }
    }
    canvas.DrawAlphaImage(0, 0, behind.convertToFormat(QImage::Format_ARGB32));
}
