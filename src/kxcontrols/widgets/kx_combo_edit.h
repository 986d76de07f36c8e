#pragma once
// TCustomComboEdit: a one-line edit with a small button at its right edge
// that can open a drop-down window (a TPopupWindow) below or above the edit.
// While the window is open the edit keeps the focus; Enter accepts the
// window's value, Escape, a click on the edit or losing the focus cancel,
// the button or ClickKey (Alt+Down) accepts. Accepting writes the value
// into the text.
//
// Unfocused, a descendant may paint its own text (PaintEditText); focused,
// the edit paints and edits as usual.

#include <QImage>
#include <QLineEdit>
#include <cstdint>
#include <functional>
#include <string>

#include "kxcontrols/kx_combo_geometry.h"
#include "platform/alignment.h"
#include "platform/colors.h"
#include "platform/controls/control.h"

class TEditButton;
class TPopupWindow;

enum TGlyphKind : uint8_t { bgCustom, bgDefault, bgDropDown, bgEllipsis };

// A key with its shift state: the virtual key in the low byte, 0x2000
// Shift, 0x4000 Ctrl, 0x8000 Alt.
using TShortCut = uint16_t;
TShortCut ShortCutOf(int virtualKey, TShiftState shift);

class TCustomComboEdit : public TControl<QLineEdit> {
    Q_OBJECT
public:
    explicit TCustomComboEdit(QWidget* parent, const std::string& name = {});
    ~TCustomComboEdit() override;

    std::string Text() const;
    // The window text as typing would leave it (OnChange fires).
    void SetText(const std::string& text);
    void SetBounds(int left, int top, int width, int height)
    {
        setGeometry(left, top, width, height);
    }

    TEditButton& EditButton() const { return *editButton_; }
    QWidget& ButtonHost() const { return *buttonHost_; }
    int ButtonWidth() const;
    void SetButtonWidth(int width);
    QImage Glyph() const;
    void SetGlyph(const QImage& glyph);
    int NumGlyphs() const;
    void SetNumGlyphs(int count);
    TGlyphKind GlyphKind() const { return glyphKind_; }
    void SetGlyphKind(TGlyphKind kind);

    bool ReadOnly() const { return EditReadOnly; }
    void SetReadOnly(bool on);
    bool DirectInput() const { return directInput_; }
    void SetDirectInput(bool on);
    bool AlwaysEnable = false;
    TShortCut ClickKey = 0x8028;
    TPopupAlign PopupAlign = paRight;
    // Alignment of the text in the edit itself.
    TAlignment EditAlignment() const { return editAlignment_; }
    void SetEditAlignment(TAlignment alignment);

    TColor Color() const { return color_; }
    void SetColor(TColor color);
    TColor FontColor() const { return fontColor_; }
    void SetFontColor(TColor color);
    TKxBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TKxBorderStyle border);
    bool Ctl3D() const { return ctl3D_; }
    void SetCtl3D(bool on);
    bool AutoSelect = true;
    bool Modified = false;

    TPopupWindow* Popup() const { return popup_; }
    bool PopupVisible() const { return popupVisible_; }
    bool HasFocus() const { return hasFocus_; }
    bool IsPopupShown() const;
    // Closes the open window; with accept the window's value becomes the
    // text (when the edit may be changed).
    void PopupCloseUp(bool accept);
    // What the button does: OnButtonClick, then open or accept the window.
    void EditButtonClick();

    int GetTextHeight() const;
    int GetMinHeight() const;
    // The text area's left and top margins.
    TKxSpot GetEditMargins() const;
    // The client rectangle: the widget without its border.
    QRect ClientRect() const;

    virtual void Paste();
    virtual void Cut();

    std::function<void()> OnButtonClick;
    std::function<void()> OnChange;

protected:
    // The popup is created and owned by the descendant.
    void SetPopup(TPopupWindow* popup) { popup_ = popup; }
    virtual QImage DefaultGlyph() { return {}; }
    virtual void ShowPopup(bool disableEdit);
    virtual void MovePopup(QPoint screenPoint);
    virtual void ClosePopup();
    virtual bool AcceptPopup(const std::string&) { return true; }
    virtual void AcceptValue(const std::string& value);
    virtual void SetPopupValue(const std::string& value);
    virtual std::string PopupValue();
    virtual void PopupChange() {}
    virtual void ButtonClick();
    virtual void KeyDown(int& key, TShiftState shift);
    virtual void KeyPress(char& key);
    virtual void Change();
    void DoChange();
    bool EditCanModify() const { return !EditReadOnly; }
    // What losing the focus does to the edit itself: the open window closes.
    void FocusLost();
    // True when the focus leaves only because the drop-down window was
    // activated (some window systems activate every window shown); the
    // window hands the activation straight back.
    bool FocusGoesToPopup(const QFocusEvent& event) const;
    // While creating, the button takes the width even when the edit is not
    // yet wide enough for it.
    void SetButtonWidthNow(int width, bool creating);
    void SelectAllIfDirect();
    // Draws text in the client area, unfocused style: the edit's colours,
    // gray when disabled, left at the alignment's position.
    void PaintEditText(QPainter& painter, const std::string& text, TAlignment alignment);
    void PaintBorder(QPainter& painter);

    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    bool EditReadOnly = false;

private:
    void UpdateButtonBounds();
    void SetEditRect();
    void RecreateGlyph();
    void ApplyPalette();
    // Hands a typed character to KeyPress; false when it was swallowed.
    bool TypedKey(QKeyEvent& event);

    QWidget* buttonHost_ = nullptr;
    TEditButton* editButton_ = nullptr;
    TPopupWindow* popup_ = nullptr;
    bool directInput_ = true;
    TAlignment editAlignment_ = taLeftJustify;
    bool popupVisible_ = false;
    bool hasFocus_ = false;
    TGlyphKind glyphKind_ = bgCustom;
    TColor color_ = clWindow;
    TColor fontColor_ = clWindowText;
    TKxBorderStyle borderStyle_ = bsSingle;
    bool ctl3D_ = true;
    bool settingByCode_ = false;

protected:
    uint8_t DefNumGlyphs = 1;
};
