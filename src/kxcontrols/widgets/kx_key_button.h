#pragma once
// TKxKeyButton: the small push button the combo edit and the calculator
// draw their keys with: a caption or a glyph on a button face, drawn raised
// and sunken while the left button is held on it, clicked on a release over
// it. A graphic control: it never takes the focus.

#include <QImage>
#include <QWidget>
#include <string>

#include "kxcontrols/widgets/kx_button_frame.h"
#include "platform/colors.h"
#include "platform/controls/control.h"

// bsNew: the two-ring 3-D face; bsWin31: a black outline with one ring.
using TKxButtonStyle = TButtonStyle;

class TKxKeyButton : public TControl<QWidget> {
    Q_OBJECT
public:
    explicit TKxKeyButton(QWidget* parent);

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    // Images side by side: the first normal, the second (when NumGlyphs is
    // 2 or more) for the disabled button; transparent pixels show the face.
    const QImage& Glyph() const { return glyph_; }
    void SetGlyph(const QImage& glyph);
    int NumGlyphs() const { return numGlyphs_; }
    void SetNumGlyphs(int count);
    TColor FontColor() const { return fontColor_; }
    void SetFontColor(TColor color);
    TKxButtonStyle Style() const { return style_; }
    void SetStyle(TKxButtonStyle style);
    void SetBounds(int left, int top, int width, int height)
    {
        setGeometry(left, top, width, height);
    }

    // Drawn sunken: the left button is held on it with the mouse over it.
    bool DrawnPressed() const { return pressed_ && rect().contains(mousePos_); }
    // Shows the press for a moment and clicks, as a key that stands for the
    // button does.
    void PressAndClick();
    virtual void Click();

protected:
    virtual void Paint(QPainter& painter);
    virtual void MouseDown(TMouseButton button);
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void PaintFace(QPainter& painter, QRect& face) const;
    void PaintContent(QPainter& painter, const QRect& face) const;

    std::string caption_;
    QImage glyph_;
    int numGlyphs_ = 1;
    TColor fontColor_ = clBtnText;
    TKxButtonStyle style_ = bsNew;
    bool pressed_ = false;
    bool showPressed_ = false;
    QPoint mousePos_;
};
