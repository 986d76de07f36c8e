#pragma once
// TKxSpeedButton: a button drawn by itself that shows a glyph and a
// caption. It can be flat (a frame only under the mouse, a grey glyph
// otherwise), transparent, one of a group of which one stays down, open a
// drop-down menu beside a small mark, and click repeatedly while held.
//
// Its face is composed in an off-screen image of the button's size and
// copied in one step. Clicks come from the release of a left press over the
// button (its bottom edge counts as over it, its right edge does not); a
// disabled button takes no mouse input and draws its engraved look.

#include <QPointer>
#include <QWidget>
#include <memory>
#include <string>

#include "kxcontrols/kx_glyph_layout.h"
#include "kxcontrols/kx_menu_anchor.h"
#include "kxcontrols/widgets/kx_button_frame.h"
#include "kxcontrols/widgets/kx_button_glyph.h"
#include "platform/controls/control.h"
#include "platform/controls/popup_menu.h"
#include "platform/layout.h"
#include "platform/timer.h"

class QShortcut;

class TKxSpeedButton : public TControl<QWidget> {
    Q_OBJECT
public:
    explicit TKxSpeedButton(QWidget* parent, const std::string& name = {});
    ~TKxSpeedButton() override;

    void SetBounds(int left, int top, int width, int height)
    {
        setGeometry(left, top, width, height);
    }

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    TColor FontColor() const;
    void SetFontColor(TColor color);

    TAlignment Alignment() const { return glyph_.Alignment; }
    void SetAlignment(TAlignment alignment);
    bool AllowAllUp() const { return allowAllUp_; }
    void SetAllowAllUp(bool on);
    bool AllowTimer() const { return allowTimer_; }
    void SetAllowTimer(bool on);
    bool Down() const { return down_; }
    void SetDown(bool down);
    TPopupMenu* DropDownMenu() const { return dropDownMenu_; }
    void SetDropDownMenu(TPopupMenu* menu);
    bool Flat() const { return flat_; }
    void SetFlat(bool on);
    const TBitmap& Glyph() const { return glyph_.Glyph(); }
    void SetGlyph(const TBitmap& bitmap);
    bool GrayedInactive() const { return grayedInactive_; }
    void SetGrayedInactive(bool on);
    int GroupIndex() const { return groupIndex_; }
    void SetGroupIndex(int index);
    int InitPause = 500;
    TButtonLayout Layout() const { return layout_; }
    void SetLayout(TButtonLayout layout);
    int Margin() const { return margin_; }
    void SetMargin(int margin);
    bool MarkDropDown() const { return markDropDown_; }
    void SetMarkDropDown(bool on);
    TKxDropDownMenuPos MenuPosition = dmpBottom;
    int ModalResult = 0;
    int NumGlyphs() const { return glyph_.NumGlyphs(); }
    void SetNumGlyphs(int count);
    int RepeatInterval = 100;
    int Spacing() const { return spacing_; }
    void SetSpacing(int spacing);
    TButtonStyle Style() const { return style_; }
    void SetStyle(TButtonStyle style);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool on);
    bool WordWrap() const { return glyph_.WordWrap; }
    void SetWordWrap(bool on);

    // Sets the form's ModalResult to the button's (also 0), then OnClick.
    void Click();
    // Shows the button pressed for a moment and clicks, as a key would.
    void PressAndClick();

    TKxSpeedButtonState FaceState() const { return faceState_; }
    bool Hovered() const { return hovered_; }
    bool LeftPressed() const { return leftPressed_; }
    bool MenuShowing() const { return menuShowing_; }
    TKxButtonGlyph& ButtonGlyph() { return glyph_; }
    // The repeat timer, none before the first press with AllowTimer.
    const TTimer* AutoRepeatTimer() const { return repeatTimer_.get(); }
    // The last composed face, the button's size.
    const QImage& FaceBitmap() const { return faceBitmap_; }

protected:
    // Draws glyph, caption and (with drawMark) the drop-down mark into rect.
    virtual void DrawFace(TCanvas& canvas, const TRect& rect, TKxSpeedButtonState state,
                          bool drawMark);
    virtual void HoverStarted();
    virtual void HoverEnded();
    void RepeatTick();

    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void Press(Qt::MouseButton button, QPoint at);
    void FinishPress(Qt::MouseButton button, QPoint at);
    bool IsInside(QPoint at) const;
    void RefreshHover();
    void NotifyGroup();
    void GroupButtonPressed(int groupIndex, TKxSpeedButton& sender);
    // Pops the drop-down menu up at the anchor; false without a menu.
    bool TryDropDown(TPoint anchor);
    void ComposeFace();
    void PrepareShownImage();
    void UpdateAccelerator();

    std::string caption_;
    TKxButtonGlyph glyph_;
    QImage faceBitmap_;
    QPointer<TPopupMenu> dropDownMenu_;
    std::unique_ptr<TTimer> repeatTimer_;
    QShortcut* accelerator_ = nullptr;
    TKxSpeedButtonState faceState_ = sbsUp;
    TButtonLayout layout_ = blGlyphTop;
    TButtonStyle style_ = bsAutoDetect;
    int groupIndex_ = 0;
    int spacing_ = 1;
    int margin_ = -1;
    bool down_ = false;
    bool leftPressed_ = false;
    bool flat_ = false;
    bool hovered_ = false;
    bool allowAllUp_ = false;
    bool transparent_ = false;
    bool markDropDown_ = true;
    bool grayedInactive_ = true;
    bool menuShowing_ = false;
    bool allowTimer_ = false;
};

inline constexpr TControlKind ckKxSpeedButton = ControlKindOf<TKxSpeedButton>("TKxSpeedButton");
