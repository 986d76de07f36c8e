#pragma once
// Tsp_XYPlot: data series in a rectangular field framed by four axes, with
// tick labels, grid lines, axis captions and optional off-screen buffering;
// the player zooms with a rubber band, pans by dragging and returns to the
// view before the first zoom or pan with a click; a vertical x cursor line
// can mark a value.
//
// The control keeps its window's picture in a backing image. Painting
// renders into it only when something was invalidated; series may draw new
// points straight into it. The rubber band and the x cursor invert the
// pixels under them as an overlay shown over the backing image, so showing
// them twice (or hiding them) leaves the picture as it was.

#include <QImage>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "controls/widgets/sp_mem_bitmap.h"
#include "controls/xy_auto_limits.h"
#include "controls/xy_axis.h"
#include "controls/xy_zoom_pan.h"
#include "platform/canvas.h"
#include "platform/controls/control.h"
#include "platform/cursors.h"
#include "platform/layout.h"

class Tsp_DataSeries;
class Tsp_PlotMarker;

enum Tsp_BorderStyle : uint8_t {
    bs_None,
    bs_Raised,
    bs_Lowered,
    bs_Gutter,
    bs_BlackRect,
    bs_BoldRect,
    bs_FocusRect
};
enum Tsp_WhenDrawMarker : uint8_t { dmBeforeSeries, dmAfterSeries };
enum Tsp_WhatXAxis : uint8_t { dsxBottom, dsxTop };
enum Tsp_WhatYAxis : uint8_t { dsyLeft, dsyRight };
// A set of ssShift, ssAlt and ssCtrl.
using Tsp_ShiftKeys = TShiftState;

class Tsp_XYPlot : public TControl<QWidget>, private Tsp_AxisOwner {
    Q_OBJECT
public:
    explicit Tsp_XYPlot(QWidget* parent);
    ~Tsp_XYPlot() override;

    Tsp_Axis& LeftAxis() { return leftAxis_; }
    Tsp_Axis& RightAxis() { return rightAxis_; }
    Tsp_Axis& BottomAxis() { return bottomAxis_; }
    Tsp_Axis& TopAxis() { return topAxis_; }
    Tsp_Axis& XAxisOf(Tsp_WhatXAxis which) { return which == dsxTop ? topAxis_ : bottomAxis_; }
    Tsp_Axis& YAxisOf(Tsp_WhatYAxis which) { return which == dsyRight ? rightAxis_ : leftAxis_; }
    // The own axis copies the given one.
    void SetLeftAxis(const Tsp_Axis& axis) { CopyAxis(leftAxis_, axis); }
    void SetRightAxis(const Tsp_Axis& axis) { CopyAxis(rightAxis_, axis); }
    void SetBottomAxis(const Tsp_Axis& axis) { CopyAxis(bottomAxis_, axis); }
    void SetTopAxis(const Tsp_Axis& axis) { CopyAxis(topAxis_, axis); }

    Tsp_zpDirections Zoom() const { return zoom_; }
    void SetZoom(Tsp_zpDirections zoom) { zoom_ = zoom; }
    Tsp_zpDirections Pan() const { return pan_; }
    void SetPan(Tsp_zpDirections pan) { pan_ = pan; }
    Tsp_ShiftKeys ZoomShiftKeys() const { return zoomKeys_; }
    void SetZoomShiftKeys(Tsp_ShiftKeys keys) { zoomKeys_ = KeysOnly(keys); }
    Tsp_ShiftKeys PanShiftKeys() const { return panKeys_; }
    void SetPanShiftKeys(Tsp_ShiftKeys keys) { panKeys_ = KeysOnly(keys); }
    TCursor PanCursor() const { return panCursor_; }
    void SetPanCursor(TCursor cursor) { panCursor_ = cursor; }

    Tsp_BorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(Tsp_BorderStyle style);
    TColor Color() const { return color_; }
    void SetColor(TColor color);
    TColor FieldColor() const { return fieldColor_; }
    void SetFieldColor(TColor color);
    // Reads whether a buffer exists.
    bool BufferedDisplay() const { return buffer_ != nullptr; }
    void SetBufferedDisplay(bool on);

    bool XCursorOn() const { return xCursorOn_; }
    void SetXCursorOn(bool on);
    double XCursorVal() const { return xCursorVal_; }
    void SetXCursorVal(double value);
    int XCursorPixel() const { return xCursorPixel_; }

    void SetBounds(int left, int top, int width, int height)
    {
        setGeometry(left, top, width, height);
    }

    // Asked before each zoom of an axis; may change the limits or refuse.
    std::function<void(Tsp_Axis& axis, double& min, double& max, bool& canZoom)> OnAxisZoom;
    std::function<void(const Tsp_Axis& axis, int index, double value, std::string& text)>
        OnGetTickLabel;
    // After the field background, before grid and series.
    std::function<void()> OnFieldDraw;
    // After the plot is drawn, before the border.
    std::function<void()> OnDrawEnd;

    // Forgets layout and both cached layers and repaints.
    void Invalidate();
    // Forgets only the chosen parts, then repaints.
    void InvalidateParts(bool layout, bool frame, bool field);
    // Forgets both cached layers without repainting.
    void InvalidateCache();

    void AddSeries(Tsp_DataSeries& series);
    void RemoveSeries(Tsp_DataSeries& series);
    // Rescales the series' axes; repaints all when either found data,
    // else only the field.
    void SeriesChanged(Tsp_DataSeries& series);
    const std::vector<Tsp_DataSeries*>& SeriesList() const { return series_; }
    void AddMarker(Tsp_PlotMarker& marker, Tsp_WhenDrawMarker when);
    void RemoveMarker(Tsp_PlotMarker& marker, Tsp_WhenDrawMarker when);
    // Whether the axis has an automatic limit that its series had data for.
    bool AutoScaleAxis(Tsp_Axis& axis);

    // Draws the whole plot into the canvas at that size (both above 9).
    void PaintTo(TCanvas& canvas, int width, int height);
    void RefreshBuffer();

    // The canvas drawing goes to now: the window's, or the buffer's or
    // PaintTo's while painting into those.
    TCanvas& DrawCanvas() { return *drawCanvas_; }
    TRect FieldRect() const { return fieldRect_; }
    // The window's picture without the overlay; Frame() with it.
    const QImage& WindowImage() const { return window_; }
    QImage Frame() const;

    void ZoomTo(TXYPixelRect rect, Tsp_zpDirections direction);
    void ZoomAxis(Tsp_Axis& axis, int pixel1, int pixel2);
    void PanBy(TXYPixel previous, TXYPixel current, Tsp_zpDirections direction);
    void SaveAxes();
    void RestoreAxes();
    bool AllAxesSaved() const;

    TXYMouseState MouseState() const { return mouseState_; }
    // The rubber band as shown, while one is.
    bool BandShown() const { return bandShown_; }
    TXYPixelRect DragRect() const { return dragRect_; }
    bool LayoutValid() const { return layoutValid_; }
    bool FrameValid() const { return frameValid_; }
    bool FieldValid() const { return fieldValid_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void AxisChanged(Tsp_Axis& axis) override;
    void AxisGridChanged(Tsp_Axis& axis) override;
    void AxisAutoLimitsChanged(Tsp_Axis& axis) override;
    void AxisTickLabel(const Tsp_Axis& axis, int index, double value,
                       std::string& text) const override;

    static Tsp_ShiftKeys KeysOnly(TShiftState keys)
    {
        return static_cast<Tsp_ShiftKeys>(keys & (ssShift | ssAlt | ssCtrl));
    }
    void CopyAxis(Tsp_Axis& own, const Tsp_Axis& given);
    std::vector<Tsp_PlotMarker*>& MarkerList(Tsp_WhenDrawMarker when);
    void RepaintField();
    TXYDataExtent SeriesExtent(const Tsp_Axis& axis);
    void ResizeWindowImage();

    void Render();
    void DrawAll();
    void CalcLayout();
    void DrawFrame();
    void FillMargins();
    void DrawAxes();
    void DrawCaptions();
    void DrawBorder();
    void DrawField();
    void DrawFieldBackground();
    void DrawGrid(const Tsp_Axis& axis);
    void ShowXCursor();
    bool XCursorInField() const;
    TFont PlotFont() const;

    void MouseDownAt(TShiftState shift, TXYPixel at);
    void MouseMoveTo(TXYPixel at);
    void MouseUpAt();

    Tsp_Axis leftAxis_, rightAxis_, bottomAxis_, topAxis_;
    TRect fieldRect_;
    QImage window_;
    std::unique_ptr<TCanvas> windowCanvas_;
    TCanvas* drawCanvas_ = nullptr;
    int drawWidth_ = 0, drawHeight_ = 0;
    std::unique_ptr<Tsp_MemBitmap> buffer_;
    Tsp_BorderStyle borderStyle_ = bs_None;
    TColor color_ = clBtnFace;
    TColor fieldColor_ = clWhite;
    std::vector<Tsp_DataSeries*> series_;
    std::vector<Tsp_PlotMarker*> markersBefore_, markersAfter_;
    TCursor panCursor_ = crDefault;
    Tsp_zpDirections zoom_ = zpdBoth, pan_ = zpdBoth;
    Tsp_ShiftKeys zoomKeys_ = ssShift, panKeys_ = ssCtrl;
    TXYPixelRect dragRect_;
    TXYMouseState mouseState_ = TXYMouseState::Idle;
    bool bandShown_ = false;
    bool xCursorOn_ = false;
    double xCursorVal_ = 0;
    int xCursorPixel_ = 0;
    bool layoutValid_ = false, frameValid_ = false, fieldValid_ = false;
    // The backing image no longer shows the plot: render at the next paint.
    bool renderDue_ = true;
};

inline constexpr TControlKind ckXYPlot = ControlKindOf<Tsp_XYPlot>("Tsp_XYPlot");
