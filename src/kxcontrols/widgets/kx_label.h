#pragma once
// TKxLabel: a caption drawn with a shadow copy behind it, offset by a few
// pixels in one of four directions. It sizes itself to its text (a shadow to
// the right or below makes it larger), aligns and wraps like a plain label,
// moves the focus to its FocusControl on its "&" key, can frame that
// control's focus, and reports the mouse entering and leaving it.
//
// A new label is opaque: it fills its rectangle with Color (its parent's
// colour unless set) before drawing the text.

#include <QPointer>
#include <QWidget>
#include <string>

#include "kxcontrols/kx_shadow_geometry.h"
#include "platform/alignment.h"
#include "platform/canvas.h"
#include "platform/controls/control.h"
#include "platform/layout.h"

class QShortcut;

// Vertical placement of the caption.
enum TKxTextLayout { tlTop, tlCenter, tlBottom };

class TKxCustomLabel : public TControl<QWidget> {
    Q_OBJECT
    // The caption as text, for tools that list what a window shows.
    Q_PROPERTY(QString text READ Text)
public:
    explicit TKxCustomLabel(QWidget* parent, const std::string& name = {});

    void SetBounds(int left, int top, int width, int height)
    {
        setGeometry(left, top, width, height);
    }

    const std::string& Caption() const { return caption_; }
    QString Text() const;
    void SetCaption(const std::string& caption);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool on);
    TColor Color() const;
    void SetColor(TColor color);
    TColor FontColor() const;
    void SetFontColor(TColor color);
    QWidget* FocusControl() const { return focusControl_; }
    void SetFocusControl(QWidget* control);
    TKxTextLayout Layout() const { return layout_; }
    void SetLayout(TKxTextLayout layout);
    TColor ShadowColor() const { return shadowColor_; }
    void SetShadowColor(TColor color);
    int ShadowSize() const { return shadowSize_; }
    // 0 to 255 pixels.
    void SetShadowSize(int size);
    TShadowPosition ShadowPos() const { return shadowPos_; }
    // Moves the shadow without resizing the label.
    void SetShadowPos(TShadowPosition position);
    bool ShowAccelChar() const { return showAccelChar_; }
    void SetShowAccelChar(bool on);
    bool ShowFocus() const { return showFocus_; }
    void SetShowFocus(bool on);
    bool Transparent() const { return !testAttribute(Qt::WA_OpaquePaintEvent); }
    void SetTransparent(bool on);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool on);

    bool TargetFocused() const { return targetFocused_; }
    bool Hovered() const { return hovered_; }
    bool LeftPressed() const { return leftPressed_; }

    // Draws, or with DT_CALCRECT in flags measures, the caption and its
    // shadow into rect.
    void RenderCaption(TCanvas& canvas, TRect& rect, unsigned flags) const;
    // With AutoSize: takes the size of the text and its shadow.
    void FitToText();
    // Re-evaluates Hovered from where the mouse is now.
    void RefreshHover();

protected:
    virtual TColor TextColor() const;
    virtual std::string DisplayText() const;
    virtual void HoverStarted();
    virtual void HoverEnded();

    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void FocusChanged(QWidget* now);
    void UpdateAccelerator();
    void FocusTarget();

    std::string caption_;
    QPointer<QWidget> focusControl_;
    QShortcut* accelerator_ = nullptr;
    TAlignment alignment_ = taLeftJustify;
    TKxTextLayout layout_ = tlTop;
    TColor shadowColor_ = clBtnHighlight;
    int shadowSize_ = 1;
    TShadowPosition shadowPos_ = spLeftTop;
    bool autoSize_ = true;
    bool wordWrap_ = false;
    bool showAccelChar_ = true;
    bool showFocus_ = false;
    bool targetFocused_ = false;
    bool hovered_ = false;
    bool leftPressed_ = false;
};

class TKxLabel : public TKxCustomLabel {
    Q_OBJECT
public:
    explicit TKxLabel(QWidget* parent, const std::string& name = {}) : TKxCustomLabel(parent, name)
    {
    }
};

inline constexpr TControlKind ckKxLabel = ControlKindOf<TKxLabel>("TKxLabel");
