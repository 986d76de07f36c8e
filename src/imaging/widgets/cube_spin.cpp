/*
 * Turns a cube model by three angles and paints it into bitmaps that the paint event then shows.
 * The angle and option setters store their values and call update(), and the spin timer goes
 * through SetSpin. paintEvent runs Render, which computes the vertices, draws a wireframe or faces
 * into window_, directly or by way of memory_, and then puts window_ on the widget. BuildModel has
 * to run at each size change, since the geometry and both bitmaps are made for one size.
 */
#include "imaging/widgets/cube_spin.h"

#include <array>

#include "platform/canvas.h"
#include "platform/controls/control_canvas.h"

TCubeSpin::TCubeSpin(QWidget* parent, const std::string& name) : TPanel(parent, name)
{
    setAutoFillBackground(false);
    setAttribute(Qt::WA_OpaquePaintEvent);
    BuildModel();
}

TCubeSpin::~TCubeSpin() = default;

TColor TCubeSpin::Color() const
{
    return ColorFromQRgb(palette().color(QPalette::Window).rgb());
}

void TCubeSpin::SetXSpin(int angle)
{
    if (angle != xSpin_)
        SetSpin(angle, ySpin_, zSpin_);
}

void TCubeSpin::SetYSpin(int angle)
{
    if (angle != ySpin_)
        SetSpin(xSpin_, angle, zSpin_);
}

void TCubeSpin::SetZSpin(int angle)
{
    if (angle != zSpin_)
        SetSpin(xSpin_, ySpin_, angle);
}

void TCubeSpin::SetSpin(int x, int y, int z)
{
    if (x == xSpin_ && y == ySpin_ && z == zSpin_)
        return;
    // The remainder keeps the sign of the angle, so a negative one needs a full turn added: -5
    // gives 355, and 725 gives 5.
    auto wrap = [](int angle) {
        angle %= 360;
        return angle < 0 ? angle + 360 : angle;
    };
    xSpin_ = wrap(x);
    ySpin_ = wrap(y);
    zSpin_ = wrap(z);
    update();
    if (OnSpin)
        OnSpin();
}

void TCubeSpin::SetOptions(TCubeDispOpts options)
{
    // Added before the comparison, so asking again for faces without cdoHide matches the stored
    // options and repaints nothing.
    if (options.Has(cdoFaces))
        options = options.With(cdoHide);
    if (options == options_)
        return;
    options_ = options;
    update();
}

void TCubeSpin::SetContinuous(bool continuous)
{
    if (continuous == continuous_)
        return;
    continuous_ = continuous;
    if (!continuous) {
        timer_.reset();
        return;
    }
    // As fast as the platform's timers allow.
    timer_ = std::make_unique<TTimer>(this, 1, true);
    timer_->OnTimer = [this] { SpinStep(); };
}

void TCubeSpin::SpinStep()
{
    if (!continuous_)
        return;
    SetSpin(xSpinOn_ ? xSpin_ + spinInc_ : xSpin_, ySpinOn_ ? ySpin_ + spinInc_ : ySpin_,
            zSpinOn_ ? zSpin_ + spinInc_ : zSpin_);
}

void TCubeSpin::resizeEvent(QResizeEvent* event)
{
    TPanel::resizeEvent(event);
    BuildModel();
    update();
}

void TCubeSpin::BuildModel()
{
    geometry_.BuildModel(width(), height());
    window_.SetSize(width(), height());
    memory_.reset();
    // Without a parent the bitmap is left out here; paintEvent makes it before Render needs it.
    if (parentWidget())
        memory_ = std::make_unique<TBitmap>(width(), height(), pf32bit);
    // The resized bitmaps have no background yet, so the next Render fills it even without
    // cdoErase.
    eraseOnce_ = true;
}

void TCubeSpin::paintEvent(QPaintEvent*)
{
    if (!memory_)
        memory_ = std::make_unique<TBitmap>(width(), height(), pf32bit);
    Render();
    TControlCanvas canvas(*this);
    canvas.Draw(0, 0, window_);
}

void TCubeSpin::Render()
{
    geometry_.ComputeVertices(xSpin_, ySpin_, zSpin_, options_.Has(cdoHide));
    // With cdoDblBuf the frame is finished in memory_ and copied to window_ at the end; otherwise
    // it is drawn straight into window_.
    TBitmap& target = options_.Has(cdoDblBuf) ? *memory_ : window_;
    TCanvas& canvas = target.Canvas();
    canvas.Brush.Color = Color();
    canvas.Brush.Style = bsSolid;
    canvas.Pen = TPen{};
    if (eraseOnce_ || options_.Has(cdoErase))
        canvas.FillRect(Rect(0, 0, width(), height()));
    // A cube shrunk to a point (a client area below 4 pixels) has nothing
    // to draw but its background.
    if (geometry_.Size() > 0) {
        if (options_.Has(cdoFaces))
            DrawFaces(canvas);
        else
            DrawWireframe(canvas);
    }
    if (&target != &window_)
        window_.Canvas().Draw(0, 0, target);
    eraseOnce_ = false;
}

void TCubeSpin::DrawWireframe(TCanvas& canvas) const
{
    const bool hide = options_.Has(cdoHide);
    for (const auto& edge : kCubeEdges) {
        if (hide && geometry_.Touches(edge))
            continue;
        const TCubePoint a = geometry_.Project(edge[0], hide);
        const TCubePoint b = geometry_.Project(edge[1], hide);
        canvas.MoveTo(a.X, a.Y);
        canvas.LineTo(b.X, b.Y);
    }
}

void TCubeSpin::DrawFaces(TCanvas& canvas) const
{
    const bool hide = options_.Has(cdoHide);
    for (const auto& face : kCubeFaces) {
        if (geometry_.Touches(face))
            continue;
        std::array<TPoint, 4> corners;
        for (size_t i = 0; i < face.size(); ++i) {
            const TCubePoint p = geometry_.Project(face[i], hide);
            corners[i] = Point(p.X, p.Y);
        }
        // Polygon fills with the brush, so its colour changes per face; Render puts the background
        // colour back at the next frame.
        canvas.Brush.Color = geometry_.FaceColor(face, options_);
        canvas.Polygon(corners);
    }
}
