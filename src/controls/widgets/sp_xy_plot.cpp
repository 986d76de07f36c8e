/*
 * Keeps a picture of the plot in step with its axes, series and markers, and turns mouse drags
 * into new axis ranges. A change clears validity flags and asks Qt for an update; the paint that
 * follows lets Render redo what is stale, then shows a copy of the picture with the cursor and
 * band laid over it. The drawing steps share drawCanvas_, drawWidth_, drawHeight_ and fieldRect_,
 * so the target and its size must be set, and CalcLayout must have run for them, before the frame
 * or field is drawn. Series and markers are held as plain pointers that the plot does not own.
 */
#include "controls/widgets/sp_xy_plot.h"

#include <QEvent>
#include <QPainter>
#include <algorithm>
#include <array>

#include "controls/widgets/sp_data_series.h"
#include "controls/widgets/sp_plot_marker.h"
#include "controls/widgets/xy_axis_drawing.h"
#include "controls/xy_plot_layout.h"
#include "platform/controls/control_canvas.h"

namespace {

constexpr uint32_t LeftAxisFlags = ScaleFlagBit(sfVertical);
// Right and top start as mirrored lines without tick marks or labels, which leaves the scale to
// the left and bottom axes.
constexpr uint32_t RightAxisFlags = ScaleFlagBit(sfVertical) | ScaleFlagBit(sfNoTickMarks) |
                                    ScaleFlagBit(sfNoTickLabels) | ScaleFlagBit(sfMirrored);
constexpr uint32_t BottomAxisFlags = 0;
constexpr uint32_t TopAxisFlags =
    ScaleFlagBit(sfNoTickMarks) | ScaleFlagBit(sfNoTickLabels) | ScaleFlagBit(sfMirrored);

// A hidden line counts as 0 wide, so the neighbouring axis lines are not lengthened to meet a
// corner that is not drawn.
int VisibleWidth(const Tsp_Axis& axis)
{
    return axis.LineAttr.Visible() ? axis.LineAttr.Width() : 0;
}

TXYPixel PixelOf(const QMouseEvent& event)
{
    return {event.position().toPoint().x(), event.position().toPoint().y()};
}

} // namespace

Tsp_XYPlot::Tsp_XYPlot(QWidget* parent)
    : TControl<QWidget>(parent), leftAxis_(LeftAxisFlags), rightAxis_(RightAxisFlags),
      bottomAxis_(BottomAxisFlags), topAxis_(TopAxisFlags)
{
    leftAxis_.GridAttr.SetVisible(true);
    bottomAxis_.GridAttr.SetVisible(true);
    for (Tsp_Axis* axis : {&leftAxis_, &rightAxis_, &bottomAxis_, &topAxis_})
        axis->SetOwner(this);
    // Qt then skips erasing the background before a paint. That is sound because paintEvent covers
    // the whole widget with the image.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(180, 120);
    // A widget that is not shown yet gets its resize event later, so the image is made here. This
    // call also gives drawCanvas_ its first target, which SetBorderStyle and the series may need
    // before the first paint.
    ResizeWindowImage();
}

Tsp_XYPlot::~Tsp_XYPlot()
{
    // The axes are members and outlive this body, so they are detached before the plot is gone.
    // PlotDestroyed must not add to or remove from the lists, since these loops are walking them.
    // A marker entered both before and after the series is told twice.
    for (Tsp_Axis* axis : {&leftAxis_, &rightAxis_, &bottomAxis_, &topAxis_})
        axis->SetOwner(nullptr);
    for (Tsp_DataSeries* series : series_)
        series->PlotDestroyed();
    for (auto* list : {&markersBefore_, &markersAfter_})
        for (Tsp_PlotMarker* marker : *list)
            marker->PlotDestroyed();
}

// --- Properties -------------------------------------------------------------

void Tsp_XYPlot::CopyAxis(Tsp_Axis& own, const Tsp_Axis& given)
{
    if (&own == &given)
        return;
    own.Assign(given);
    Invalidate();
}

// Draws the new border at once on the current canvas. The size is read again first because
// DrawBorder works from drawWidth_ and drawHeight_, which otherwise still hold the size of the
// last rendering.
void Tsp_XYPlot::SetBorderStyle(Tsp_BorderStyle style)
{
    if (style == borderStyle_)
        return;
    borderStyle_ = style;
    if (buffer_)
        InvalidateCache();
    // The border shows at once; a buffered plot redraws the rest at its next paint.
    drawWidth_ = width();
    drawHeight_ = height();
    DrawBorder();
    update();
}

void Tsp_XYPlot::SetColor(TColor color)
{
    if (color == color_)
        return;
    color_ = color;
    Invalidate();
}

void Tsp_XYPlot::SetFieldColor(TColor color)
{
    if (color == fieldColor_)
        return;
    fieldColor_ = color;
    RepaintField();
}

void Tsp_XYPlot::SetBufferedDisplay(bool on)
{
    if (on == BufferedDisplay())
        return;
    if (on)
        buffer_ = std::make_unique<Tsp_MemBitmap>(width(), height());
    else
        buffer_.reset();
    // A new buffer holds neither frame nor field, so the flags from the time before it must not
    // count as valid.
    Invalidate();
}

void Tsp_XYPlot::SetXCursorOn(bool on)
{
    if (on == xCursorOn_)
        return;
    xCursorOn_ = on;
    if (on)
        ShowXCursor();
    update();
}

// The value is stored even when nothing is repainted. Two values that fall on the same pixel, say
// 57, cause no second update, and while the cursor is off its pixel is left stale until
// ShowXCursor works it out again from the value.
void Tsp_XYPlot::SetXCursorVal(double value)
{
    const int pixel = bottomAxis_.ValueToPixel(value);
    xCursorVal_ = value;
    if (pixel != xCursorPixel_ && xCursorOn_) {
        xCursorPixel_ = pixel;
        update();
    }
}

// --- Invalidation -----------------------------------------------------------

void Tsp_XYPlot::Invalidate()
{
    InvalidateParts(true, true, true);
}

// Flags can only be cleared here: passing false keeps a part as it was, stale or not. renderDue_
// is what makes the next paint render; update() alone would just show the old picture again.
void Tsp_XYPlot::InvalidateParts(bool layout, bool frame, bool field)
{
    layoutValid_ = layoutValid_ && !layout;
    frameValid_ = frameValid_ && !frame;
    fieldValid_ = fieldValid_ && !field;
    renderDue_ = true;
    update();
}

void Tsp_XYPlot::InvalidateCache()
{
    frameValid_ = false;
    fieldValid_ = false;
}

void Tsp_XYPlot::RepaintField()
{
    InvalidateParts(false, false, true);
}

// --- Axes' owner ------------------------------------------------------------

void Tsp_XYPlot::AxisChanged(Tsp_Axis& /*axis*/)
{
    Invalidate();
}

void Tsp_XYPlot::AxisGridChanged(Tsp_Axis& /*axis*/)
{
    RepaintField();
}

// AutoScaleAxis returns true when data gave limits, even if they equal the present ones, so this
// repaints in that case too.
void Tsp_XYPlot::AxisAutoLimitsChanged(Tsp_Axis& axis)
{
    if (AutoScaleAxis(axis))
        Invalidate();
}

void Tsp_XYPlot::AxisTickLabel(const Tsp_Axis& axis, int index, double value,
                               std::string& text) const
{
    if (OnGetTickLabel)
        OnGetTickLabel(axis, index, value, text);
}

// --- Series and markers -----------------------------------------------------

void Tsp_XYPlot::AddSeries(Tsp_DataSeries& series)
{
    if (std::find(series_.begin(), series_.end(), &series) != series_.end())
        return;
    series_.push_back(&series);
    if (series.Active())
        SeriesChanged(series);
}

// The series is erased before SeriesChanged so that SeriesExtent no longer counts it and the axes
// can shrink to the rest. It must still be alive here, because it is asked for its state and its
// axes.
void Tsp_XYPlot::RemoveSeries(Tsp_DataSeries& series)
{
    const auto found = std::find(series_.begin(), series_.end(), &series);
    if (found == series_.end())
        return;
    series_.erase(found);
    if (series.Active())
        SeriesChanged(series);
}

void Tsp_XYPlot::SeriesChanged(Tsp_DataSeries& series)
{
    // Both results are stored before they are tested. Calling AutoScaleAxis inside the || would
    // skip the y axis whenever the x axis had data.
    const bool xData = AutoScaleAxis(XAxisOf(series.XAxis()));
    const bool yData = AutoScaleAxis(YAxisOf(series.YAxis()));
    if (xData || yData)
        Invalidate();
    else
        RepaintField();
}

std::vector<Tsp_PlotMarker*>& Tsp_XYPlot::MarkerList(Tsp_WhenDrawMarker when)
{
    return when == dmAfterSeries ? markersAfter_ : markersBefore_;
}

// Duplicates are checked within the chosen list only, so one marker can stand in both lists and be
// drawn twice. RemoveMarker needs the same choice of list to find it again.
void Tsp_XYPlot::AddMarker(Tsp_PlotMarker& marker, Tsp_WhenDrawMarker when)
{
    std::vector<Tsp_PlotMarker*>& list = MarkerList(when);
    if (std::find(list.begin(), list.end(), &marker) == list.end())
        list.push_back(&marker);
    if (marker.Visible())
        RepaintField();
}

void Tsp_XYPlot::RemoveMarker(Tsp_PlotMarker& marker, Tsp_WhenDrawMarker when)
{
    std::vector<Tsp_PlotMarker*>& list = MarkerList(when);
    list.erase(std::remove(list.begin(), list.end(), &marker), list.end());
    if (marker.Visible())
        RepaintField();
}

// Joins the ranges of the active series on this axis, matched by the axis object's address. Series
// spanning 2 to 5 and 3 to 9 give 2 to 9; with no usable series both ends stay empty, which
// differs from a range of 0 to 0.
TXYDataExtent Tsp_XYPlot::SeriesExtent(const Tsp_Axis& axis)
{
    TXYDataExtent extent;
    for (const Tsp_DataSeries* series : series_) {
        const bool matches = axis.Vertical() ? &YAxisOf(series->YAxis()) == &axis
                                             : &XAxisOf(series->XAxis()) == &axis;
        double low = 0, high = 0;
        const bool hasData = axis.Vertical() ? series->MinY(low) && series->MaxY(high)
                                             : series->MinX(low) && series->MaxX(high);
        if (!series->Active() || !matches || !hasData)
            continue;
        extent.min = extent.min ? std::min(*extent.min, low) : low;
        extent.max = extent.max ? std::max(*extent.max, high) : high;
    }
    return extent;
}

// The result tells whether limits were found, not whether they changed. SetMinMax is called only
// for a real difference, so an axis that already fits is left untouched.
bool Tsp_XYPlot::AutoScaleAxis(Tsp_Axis& axis)
{
    if (!axis.AutoMin() && !axis.AutoMax())
        return false;
    const auto limits =
        XYAutoLimits(axis.Min(), axis.Max(), axis.AutoMin(), axis.AutoMax(), SeriesExtent(axis));
    if (!limits)
        return false;
    if (limits->first != axis.Min() || limits->second != axis.Max())
        axis.SetMinMax(limits->first, limits->second);
    return true;
}

// --- Painting ---------------------------------------------------------------

void Tsp_XYPlot::ResizeWindowImage()
{
    // Compared before the old canvas is destroyed, while the pointer still means something. In the
    // constructor both are null and so count as equal. If drawing currently goes to a buffer or to
    // PaintTo's canvas, that target is kept.
    const bool drawingOnWindow = drawCanvas_ == windowCanvas_.get();
    // The canvas draws on window_, so it goes before the image under it is replaced.
    windowCanvas_.reset();
    // A width or height of 0 would give a null QImage that cannot be painted on, so a 0 by 120
    // widget gets a 1 by 120 image. New image memory is not initialised, hence the fill.
    window_ = QImage(std::max(1, width()), std::max(1, height()), QImage::Format_RGB32);
    window_.fill(ToQColor(color_));
    windowCanvas_ = std::make_unique<TCanvas>(window_);
    if (drawingOnWindow)
        drawCanvas_ = windowCanvas_.get();
}

void Tsp_XYPlot::resizeEvent(QResizeEvent* event)
{
    TControl<QWidget>::resizeEvent(event);
    // Qt may repeat a resize it had pending; only a new size repaints.
    if (window_.size() == size())
        return;
    ResizeWindowImage();
    Invalidate();
}

void Tsp_XYPlot::changeEvent(QEvent* event)
{
    TControl<QWidget>::changeEvent(event);
    // The margins are measured in the plot's font, so a new font needs a new layout and not just a
    // redraw.
    if (event->type() == QEvent::FontChange)
        Invalidate();
}

void Tsp_XYPlot::paintEvent(QPaintEvent* /*event*/)
{
    if (renderDue_ || window_.size() != size()) {
        if (window_.size() != size())
            ResizeWindowImage();
        // Cleared before rendering, so that a handler which invalidates the plot while it is being
        // drawn sets it again and gets another rendering.
        renderDue_ = false;
        Render();
    }
    QPainter painter(this);
    painter.drawImage(0, 0, Frame());
}

QImage Tsp_XYPlot::Frame() const
{
    // The overlay goes on a deep copy and never reaches window_. Moving the cursor or the band
    // therefore needs only update(), with no rendering, and hiding them needs no erasing.
    QImage frame = window_.copy();
    TCanvas canvas(frame);
    if (xCursorOn_ && XCursorInField()) {
        canvas.Pen = TPen{clBlack, 1, psSolid, pmNot};
        canvas.MoveTo(xCursorPixel_, fieldRect_.Top + 1);
        canvas.LineTo(xCursorPixel_, fieldRect_.Bottom - 1);
    }
    if (bandShown_) {
        canvas.Pen = TPen{clBlack, 1, psDot, pmNotXor};
        canvas.Brush = TBrush{clWhite, bsSolid};
        const TXYPixelRect& r = dragRect_;
        const std::array<TPoint, 5> outline = {Point(r.left, r.top), Point(r.right, r.top),
                                               Point(r.right, r.bottom), Point(r.left, r.bottom),
                                               Point(r.left, r.top)};
        canvas.Polyline(outline);
    }
    return frame;
}

// Without a usable buffer the whole plot is drawn on the window image each time. With one, only
// the stale layers are redrawn in the buffer, which is then copied to the window. Both ways end in
// ShowXCursor, since a new layout or range moves the cursor's value to another pixel.
void Tsp_XYPlot::Render()
{
    drawWidth_ = width();
    drawHeight_ = height();
    drawCanvas_ = windowCanvas_.get();
    if (buffer_) {
        if (buffer_->Width() != drawWidth_ || buffer_->Height() != drawHeight_) {
            buffer_->SetSize(drawWidth_, drawHeight_);
            // The cached layers and the layout belong to the old size, so none of them may be
            // reused.
            layoutValid_ = frameValid_ = fieldValid_ = false;
        }
    }
    if (!buffer_ || !buffer_->IsValid()) {
        DrawAll();
        ShowXCursor();
        return;
    }
    drawCanvas_ = &buffer_->Canvas();
    // Layout comes first because frame and field both draw from fieldRect_ and the axes' pixel
    // positions.
    if (!layoutValid_)
        CalcLayout();
    if (!frameValid_) {
        DrawFrame();
        frameValid_ = true;
    }
    if (!fieldValid_) {
        DrawField();
        fieldValid_ = true;
    }
    if (OnDrawEnd)
        OnDrawEnd();
    // Drawn again even when the frame was still valid, so that the border lies over whatever
    // OnDrawEnd painted at the edge.
    DrawBorder();
    drawCanvas_ = windowCanvas_.get();
    QPainter(&window_).drawImage(0, 0, buffer_->Image());
    ShowXCursor();
}

// Ignores the frame and field flags, because the target may hold nothing of an earlier drawing. It
// leaves them unchanged too, since they describe the buffer.
void Tsp_XYPlot::DrawAll()
{
    if (!layoutValid_)
        CalcLayout();
    DrawFrame();
    DrawField();
    if (OnDrawEnd)
        OnDrawEnd();
    DrawBorder();
}

void Tsp_XYPlot::PaintTo(TCanvas& canvas, int width, int height)
{
    // 10 by 10 is the smallest size drawn; anything less returns with the canvas and the plot's
    // state untouched.
    if (width <= 9 || height <= 9)
        return;
    // Back to the window and the control's size afterwards, also on failure.
    struct TRestore {
        Tsp_XYPlot& plot;
        TCanvas* canvas;
        ~TRestore()
        {
            plot.drawCanvas_ = canvas;
            plot.drawWidth_ = plot.QWidget::width();
            plot.drawHeight_ = plot.QWidget::height();
            // The axes were laid out for the other size: lay out and
            // render the window again before it is drawn on or shown.
            plot.layoutValid_ = false;
            // The frame and field flags are left alone: layers cached in a buffer were drawn for
            // the control's own size, and the coming layout brings the axes back to that size.
            plot.renderDue_ = true;
            plot.update();
        }
    } restore{*this, windowCanvas_.get()};
    drawCanvas_ = &canvas;
    drawWidth_ = width;
    drawHeight_ = height;
    layoutValid_ = false;
    DrawAll();
}

// Redraws the whole buffer whatever the flags say. PaintTo leaves a rendering due, and the next
// paint then copies the buffer to the window.
void Tsp_XYPlot::RefreshBuffer()
{
    if (!buffer_)
        return;
    buffer_->SetSize(width(), height());
    if (buffer_->IsValid())
        PaintTo(buffer_->Canvas(), width(), height());
}

TFont Tsp_XYPlot::PlotFont() const
{
    return CanvasFontOf(*this);
}

void Tsp_XYPlot::CalcLayout()
{
    // Text is measured on the canvas that will be drawn on, so drawCanvas_ and the draw size must
    // be set before this runs.
    TCanvas& canvas = *drawCanvas_;
    canvas.Font = PlotFont();
    const int charWidth = canvas.TextWidth("0");
    const int textHeight = canvas.TextHeight("0");
    const TXYFieldRect field = LayOutXYPlot({leftAxis_, rightAxis_, bottomAxis_, topAxis_},
                                            drawWidth_, drawHeight_, charWidth, textHeight);
    fieldRect_ = Rect(field.left, field.top, field.right, field.bottom);
    layoutValid_ = true;
}

void Tsp_XYPlot::DrawFrame()
{
    FillMargins();
    DrawAxes();
    DrawBorder();
}

// Fills four strips around the field and leaves the field itself alone, so a frame redraw does not
// wipe a field that is still valid. For a field with Left 40, Top 10, Right 170 and Bottom 100 in
// a 180 by 120 plot, they are (0, 0, 180, 10), (0, 101, 180, 120), (0, 10, 40, 101) and (170, 10,
// 180, 101).
void Tsp_XYPlot::FillMargins()
{
    TCanvas& canvas = *drawCanvas_;
    const TRect& f = fieldRect_;
    canvas.Brush = TBrush{color_, bsSolid};
    canvas.FillRect(Rect(0, 0, drawWidth_, f.Top));
    canvas.FillRect(Rect(0, f.Bottom + 1, drawWidth_, drawHeight_));
    canvas.FillRect(Rect(0, f.Top, f.Left, f.Bottom + 1));
    canvas.FillRect(Rect(f.Right, f.Top, drawWidth_, f.Bottom + 1));
}

void Tsp_XYPlot::DrawAxes()
{
    TCanvas& canvas = *drawCanvas_;
    canvas.Brush.Style = bsClear;
    // Each line reaches over its neighbour's thickness to close the corner.
    DrawScaleLine(canvas, topAxis_, 0, VisibleWidth(rightAxis_));
    DrawScaleLine(canvas, rightAxis_, VisibleWidth(bottomAxis_), 0);
    DrawScaleLine(canvas, bottomAxis_, VisibleWidth(leftAxis_), 0);
    DrawScaleLine(canvas, leftAxis_, 0, VisibleWidth(topAxis_));

    canvas.Font = PlotFont();
    // The pen takes the font's colour so that tick marks match their labels.
    canvas.Pen = TPen{canvas.Font.Color, 1, psSolid, pmCopy};
    for (const Tsp_Axis* axis : {&topAxis_, &rightAxis_, &leftAxis_, &bottomAxis_})
        DrawScaleTicks(canvas, *axis);
    DrawCaptions();
}

void Tsp_XYPlot::DrawCaptions()
{
    TCanvas& canvas = *drawCanvas_;
    TFont bold = PlotFont();
    bold.Style |= fsBold;
    canvas.Font = bold;
    // Measured while the font is still level; the side captions use the same height as their
    // distance from the margin.
    const int h = canvas.TextHeight("8");
    const TRect& f = fieldRect_;
    if (bottomAxis_.HasCaption()) {
        const std::string& text = bottomAxis_.Caption();
        canvas.TextOut((f.Left + f.Right - canvas.TextWidth(text)) / 2,
                       drawHeight_ - bottomAxis_.Margin(), text);
    }
    if (topAxis_.HasCaption()) {
        const std::string& text = topAxis_.Caption();
        canvas.TextOut((f.Left + f.Right - canvas.TextWidth(text)) / 2, topAxis_.Margin() - 1 - h,
                       text);
    }
    // Side captions run upward in the turned font.
    TFont vertical = bold;
    // The unit is a tenth of a degree, so 900 is a quarter turn.
    vertical.Orientation = 900;
    canvas.Font = vertical;
    if (leftAxis_.HasCaption()) {
        const std::string& text = leftAxis_.Caption();
        // Turned text starts at its lower end, so half its width is added to the middle where the
        // level captions subtract it. With Top 10, Bottom 100 and a width of 50 it starts at 80
        // and runs up to 30, centred on 55.
        canvas.TextOut(leftAxis_.Margin() - 1 - h, (f.Top + f.Bottom + canvas.TextWidth(text)) / 2,
                       text);
    }
    if (rightAxis_.HasCaption()) {
        const std::string& text = rightAxis_.Caption();
        canvas.TextOut(drawWidth_ - rightAxis_.Margin(),
                       (f.Top + f.Bottom + canvas.TextWidth(text)) / 2, text);
    }
}

void Tsp_XYPlot::DrawBorder()
{
    TCanvas& canvas = *drawCanvas_;
    const int w = drawWidth_, h = drawHeight_;
    // With a clear brush, Rectangle draws outlines only. The border is drawn after the plot, so a
    // filled one would cover it.
    canvas.Brush.Style = bsClear;
    canvas.Pen = TPen{color_, 1, psSolid, pmCopy};
    const auto outline = [&](TColor color, TRect rect) {
        canvas.Pen.Color = color;
        canvas.Rectangle(rect);
    };
    TRect outer = Rect(0, 0, w, h);
    switch (borderStyle_) {
    case bs_None:
        outline(color_, outer);
        // This inner ring is painted in the plot's colour, here and in the other styles that need
        // just one visible ring, to wipe out what a style with two rings left there.
        outline(color_, Rect(1, 1, w - 1, h - 1));
        break;
    case bs_Raised:
    case bs_Lowered: {
        const bool raised = borderStyle_ == bs_Raised;
        canvas.Frame3D(outer, raised ? clBtnHighlight : clBtnShadow,
                       raised ? clBtnShadow : clBtnHighlight, 1);
        outline(color_, Rect(1, 1, w - 1, h - 1));
        break;
    }
    case bs_Gutter:
        // The two outlines are shifted by one pixel against each other: at 100 by 80 the highlight
        // is (1, 1, 100, 80) and the shadow (0, 0, 99, 79). The shadow comes second and wins where
        // they cross.
        outline(clBtnHighlight, Rect(1, 1, w, h));
        outline(clBtnShadow, Rect(0, 0, w - 1, h - 1));
        break;
    case bs_BlackRect:
        outline(clBlack, outer);
        outline(color_, Rect(1, 1, w - 1, h - 1));
        break;
    case bs_BoldRect:
        outline(clBlack, outer);
        outline(clBlack, Rect(1, 1, w - 1, h - 1));
        break;
    case bs_FocusRect: {
        canvas.Brush = TBrush{clWhite, bsSolid};
        canvas.Pen = TPen{clBlack, 1, psDot, pmCopy};
        const std::array<TPoint, 5> first = {Point(0, 0), Point(w - 2, 0), Point(w - 2, h - 1),
                                             Point(1, h - 1), Point(1, 0)};
        const std::array<TPoint, 5> second = {Point(1, 1), Point(w - 1, 1), Point(w - 1, h - 2),
                                              Point(0, h - 2), Point(0, 0)};
        canvas.Polyline(first);
        canvas.Polyline(second);
        break;
    }
    }
}

void Tsp_XYPlot::DrawField()
{
    TCanvas& canvas = *drawCanvas_;
    const TRect saved = canvas.ClipRect();
    const TRect& f = fieldRect_;
    // The field is intersected with the clip already set, so a caller's own limit on the canvas
    // still holds and series or markers cannot run over the axes. The old clip is put back at the
    // end; otherwise the border drawn next would be cut off.
    canvas.SetClipRect(Rect(std::max(saved.Left, f.Left), std::max(saved.Top, f.Top),
                            std::min(saved.Right, f.Right), std::min(saved.Bottom, f.Bottom)));
    DrawFieldBackground();
    for (Tsp_PlotMarker* marker : markersBefore_)
        if (marker->Visible())
            marker->Draw(canvas);
    for (Tsp_DataSeries* series : series_)
        if (series->Active())
            series->DrawSeries(canvas);
    for (Tsp_PlotMarker* marker : markersAfter_)
        if (marker->Visible())
            marker->Draw(canvas);
    canvas.SetClipRect(saved);
}

void Tsp_XYPlot::DrawFieldBackground()
{
    TCanvas& canvas = *drawCanvas_;
    // With clNone nothing is filled, and what the canvas already shows stays visible behind the
    // grid and series.
    if (fieldColor_ != clNone) {
        canvas.Brush = TBrush{fieldColor_, bsSolid};
        canvas.FillRect(fieldRect_);
    }
    if (OnFieldDraw)
        OnFieldDraw();
    canvas.Brush.Style = bsClear;
    for (const Tsp_Axis* axis : {&leftAxis_, &bottomAxis_, &rightAxis_, &topAxis_})
        DrawGrid(*axis);
}

void Tsp_XYPlot::DrawGrid(const Tsp_Axis& axis)
{
    if (!axis.GridAttr.Visible() || axis.Ticks() == 0)
        return;
    TCanvas& canvas = *drawCanvas_;
    SetPenAttr(canvas.Pen, axis.GridAttr);
    const TRect& f = fieldRect_;
    for (int i = 0; i < axis.Ticks(); ++i) {
        const int p = axis.TickPixel(i);
        // Lines on the field's edge are left out, since the axis lines run there. With Top 10 and
        // Bottom 100, ticks at pixels 11 to 98 get a line, while 10 and 99 do not.
        if (axis.Vertical() && p > f.Top && p < f.Bottom - 1) {
            canvas.MoveTo(f.Left, p);
            canvas.LineTo(f.Right, p);
        } else if (!axis.Vertical() && p > f.Left && p < f.Right - 1) {
            canvas.MoveTo(p, f.Top);
            canvas.LineTo(p, f.Bottom);
        }
    }
}

// Only works out the pixel; Frame does the drawing. It depends on the bottom axis' layout and
// range, so it must follow CalcLayout.
void Tsp_XYPlot::ShowXCursor()
{
    if (xCursorOn_)
        xCursorPixel_ = bottomAxis_.ValueToPixel(xCursorVal_);
}

bool Tsp_XYPlot::XCursorInField() const
{
    // A value outside the visible range keeps its place in xCursorVal_, so the line returns once
    // zooming or panning brings it back between the edges.
    return fieldRect_.Left < xCursorPixel_ && xCursorPixel_ < fieldRect_.Right;
}

// --- Zoom and pan -----------------------------------------------------------

void Tsp_XYPlot::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        MouseDownAt(ShiftStateOf(event->modifiers(), event->buttons()), PixelOf(*event));
    TControl<QWidget>::mousePressEvent(event);
}

void Tsp_XYPlot::mouseMoveEvent(QMouseEvent* event)
{
    MouseMoveTo(PixelOf(*event));
    TControl<QWidget>::mouseMoveEvent(event);
}

void Tsp_XYPlot::mouseReleaseEvent(QMouseEvent* event)
{
    MouseUpAt();
    TControl<QWidget>::mouseReleaseEvent(event);
}

// The keys must match exactly: Shift+Ctrl starts neither zoom nor pan.
void Tsp_XYPlot::MouseDownAt(TShiftState shift, TXYPixel at)
{
    // A second press during a gesture is ignored, so it cannot move the starting point kept in
    // dragRect_.
    if (mouseState_ != TXYMouseState::Idle)
        return;
    // The button state is part of the match, so another button held down prevents a start as well.
    // If zoom and pan are given the same keys, zoom wins unless it is set to zpdNone.
    if (shift == (zoomKeys_ | ssLeft) && zoom_ != zpdNone) {
        // A zoom in one direction pins the other coordinate to the field's edge, and MouseMoveTo
        // pins the opposite corner. With Top 10 and Bottom 100, a horizontal drag from (60, 40) to
        // (90, 50) gives a band from (60, 10) to (90, 100).
        if (zoom_ == zpdHorizontal)
            at.y = fieldRect_.Top;
        if (zoom_ == zpdVertical)
            at.x = fieldRect_.Left;
        dragRect_ = {at.x, at.y, at.x, at.y};
        mouseState_ = TXYMouseState::ZoomPressed;
    } else if (shift == (panKeys_ | ssLeft) && pan_ != zpdNone) {
        dragRect_ = {at.x, at.y, at.x, at.y};
        mouseState_ = TXYMouseState::PanPressed;
        Screen().SetCursor(panCursor_);
    }
}

void Tsp_XYPlot::MouseMoveTo(TXYPixel at)
{
    const TXYPixel start{dragRect_.left, dragRect_.top};
    // Read before the cases below overwrite it. In a pan, left and top keep the starting point
    // while right and bottom hold the previous pointer position, so PanBy gets steps: x going from
    // 50 to 53 to 58 pans by 3, then by 5.
    const TXYPixel last{dragRect_.right, dragRect_.bottom};
    switch (mouseState_) {
    case TXYMouseState::ZoomPressed:
        // Until the drag counts as started the state stays ZoomPressed, which MouseUpAt takes for
        // a click and answers by restoring the axes.
        if (!XYDragStarted(start, at))
            return;
        mouseState_ = TXYMouseState::ZoomBand;
        Screen().SetCursor(crCross);
        [[fallthrough]];
    case TXYMouseState::ZoomBand:
        dragRect_.right = zoom_ == zpdVertical ? fieldRect_.Right : at.x;
        dragRect_.bottom = zoom_ == zpdHorizontal ? fieldRect_.Bottom : at.y;
        bandShown_ = true;
        update();
        break;
    case TXYMouseState::PanPressed:
        if (at == start)
            return;
        mouseState_ = TXYMouseState::Panning;
        [[fallthrough]];
    case TXYMouseState::Panning:
        dragRect_.right = at.x;
        dragRect_.bottom = at.y;
        PanBy(last, at, pan_);
        break;
    case TXYMouseState::Idle:
        break;
    }
}

void Tsp_XYPlot::MouseUpAt()
{
    if (mouseState_ == TXYMouseState::ZoomPressed) {
        RestoreAxes();
    } else if (mouseState_ == TXYMouseState::ZoomBand) {
        bandShown_ = false;
        update();
        // The band may have been dragged in any direction, so its corners are put in order first.
        // A pan needs nothing here, because each move has already been applied.
        ZoomTo(NormalizeXYRect(dragRect_), zoom_);
    }
    if (mouseState_ != TXYMouseState::Idle) {
        mouseState_ = TXYMouseState::Idle;
        Screen().SetCursor(crDefault);
    }
}

void Tsp_XYPlot::ZoomTo(TXYPixelRect rect, Tsp_zpDirections direction)
{
    if (!XYZoomAccepted(rect, direction))
        return;
    // Saved after the rectangle is accepted and before a range changes, so a refused zoom leaves
    // nothing to restore.
    SaveAxes();
    if (ActsHorizontally(direction)) {
        ZoomAxis(bottomAxis_, rect.left, rect.right);
        ZoomAxis(topAxis_, rect.left, rect.right);
    }
    if (ActsVertically(direction)) {
        ZoomAxis(leftAxis_, rect.bottom, rect.top);
        ZoomAxis(rightAxis_, rect.bottom, rect.top);
    }
    Invalidate();
}

// The values are sorted because pixels and values may run in opposite directions: 8 and 3 become a
// minimum of 3 and a maximum of 8. Whatever OnAxisZoom leaves in them is then used without another
// check, and a refusal holds for this axis alone.
void Tsp_XYPlot::ZoomAxis(Tsp_Axis& axis, int pixel1, int pixel2)
{
    const double v1 = axis.PixelToValue(pixel1);
    const double v2 = axis.PixelToValue(pixel2);
    double min = std::min(v1, v2);
    double max = std::max(v1, v2);
    bool canZoom = true;
    if (OnAxisZoom)
        OnAxisZoom(axis, min, max, canZoom);
    if (canZoom)
        axis.SetMinMax(min, max);
}

// The data follows the pointer: dragging right moves the range down.
void Tsp_XYPlot::PanBy(TXYPixel previous, TXYPixel current, Tsp_zpDirections direction)
{
    SaveAxes();
    // Dragging from x 100 to 110 gives -10, which shifts the range ten pixels towards lower
    // values.
    const int dx = previous.x - current.x;
    const int dy = previous.y - current.y;
    if (dx != 0 && ActsHorizontally(direction)) {
        bottomAxis_.ShiftPixels(dx);
        topAxis_.ShiftPixels(dx);
        // The tick labels move with the range, so the frame goes stale along with the field.
        InvalidateParts(false, true, true);
    }
    if (dy != 0 && ActsVertically(direction)) {
        leftAxis_.ShiftPixels(dy);
        rightAxis_.ShiftPixels(dy);
        InvalidateParts(false, true, true);
    }
}

bool Tsp_XYPlot::AllAxesSaved() const
{
    return leftAxis_.Saved() && rightAxis_.Saved() && bottomAxis_.Saved() && topAxis_.Saved();
}

// Once all four ranges are saved, later zooms and pan steps do not overwrite them. If even one is
// missing, all four are saved afresh, so that they belong to the same view.
void Tsp_XYPlot::SaveAxes()
{
    if (AllAxesSaved())
        return;
    for (Tsp_Axis* axis : {&leftAxis_, &rightAxis_, &bottomAxis_, &topAxis_})
        axis->SaveRange();
}

void Tsp_XYPlot::RestoreAxes()
{
    // A click before any zoom or pan ends here and changes nothing.
    if (!AllAxesSaved())
        return;
    for (Tsp_Axis* axis : {&leftAxis_, &rightAxis_, &bottomAxis_, &topAxis_})
        axis->RestoreRange();
    Invalidate();
}
