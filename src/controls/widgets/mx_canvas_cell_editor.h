#pragma once
// TMxCanvasCellEditor: a custom-painted control with alignment, vertical
// alignment, margin and a sunken edit-style border. Descendants paint the
// client area (inside the border) in client coordinates, and get the mouse
// in client coordinates too.

#include <QWidget>

#include "controls/mx_align_point.h"
#include "controls/widgets/mx_edit.h"
#include "platform/canvas.h"
#include "platform/controls/control.h"

class TMxCanvasCellEditor : public TControl<QWidget> {
    Q_OBJECT
public:
    explicit TMxCanvasCellEditor(QWidget* parent);

    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);
    TVerticalAlignment VerticalAlignment() const { return verticalAlignment_; }
    void SetVerticalAlignment(TVerticalAlignment alignment);
    int Margin() const { return margin_; }
    void SetMargin(int margin);
    TMxBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TMxBorderStyle style);
    TColor Color() const { return color_; }
    void SetColor(TColor color);
    void SetFontColor(TColor color);
    bool Enabled() const { return isEnabled(); }
    void SetEnabled(bool on) { setEnabled(on); }
    void SetBounds(int left, int top, int width, int height)
    {
        setGeometry(left, top, width, height);
    }

    // The client area inside the border, in widget coordinates.
    TRect ClientArea() const;
    int ClientWidth() const { return ClientArea().Width(); }
    int ClientHeight() const { return ClientArea().Height(); }
    // Repaints a rectangle given in client coordinates.
    void InvalidateClient(const TRect& rect);

    // Paints the client area in client coordinates.
    virtual void Paint(TCanvas& canvas);

protected:
    // The point of a mouse event in client coordinates.
    TPoint ClientPoint(const QMouseEvent& event) const;
    void paintEvent(QPaintEvent* event) override;

private:
    TAlignment alignment_ = taLeftJustify;
    TVerticalAlignment verticalAlignment_ = taVerticalCenter;
    int margin_ = 0;
    TMxBorderStyle borderStyle_ = bsSingle;
    TColor color_ = clBtnFace;
};
