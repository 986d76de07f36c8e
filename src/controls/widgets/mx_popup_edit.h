#pragma once
// TMxPopupEdit: a button edit whose button drops a pop-up down under it.
// dsDropDown keeps the text editable; dsDropDownList shows a read-only face
// that a click anywhere opens, highlighted while the edit has the focus.
// The pop-up closes on a pick, a click outside, an application switch,
// Escape, Enter, Alt+arrow, loss of focus or hiding the edit.

#include "controls/widgets/mx_button_edit.h"

enum TDropDownStyle { dsDropDown, dsDropDownList };

class TMxPopupEdit : public TMxCustomButtonEdit {
    Q_OBJECT
public:
    explicit TMxPopupEdit(QWidget* parent);

    bool DroppedDown() const { return droppedDown_; }
    void SetDroppedDown(bool on);
    TDropDownStyle Style() const { return style_; }
    virtual void SetStyle(TDropDownStyle style);
    bool HideFocus() const { return hideFocus_; }
    void SetHideFocus(bool on);
    // clHighlight for a focused drop-down list, else Color.
    TColor FaceColor() const;

    bool CanEditText() const override { return style_ != dsDropDownList; }
    void GlyphClickAt(TMouseButton button, TShiftState shift, int x, int y) override;
    void PaintListFace(TCanvas& canvas) override;
    void PopupAccepted(const std::string& value) override;
    bool TakeButtonRelease(QPoint global) override;

    std::function<void()> OnCloseUp;
    std::function<void()> OnSelect;

protected:
    TMxPopupEdit(QWidget* parent, const PopupFactory& popup);

    // Opens the pop-up; armed when no mouse button is held from opening.
    void OpenPopup(bool armed);
    void ButtonPressed() override;
    // Sets the pop-up up from the edit's properties before it opens.
    virtual void PreparePopup(QPoint& at);
    // The keys of an open or closed pop-up; true when handled.
    virtual bool HandlePopupKey(QKeyEvent& event);

    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QPoint PopupOrigin() const;

    bool droppedDown_ = false;
    TDropDownStyle style_ = dsDropDown;
    bool hideFocus_ = false;
    // The next key-down open should not wait for a mouse release.
    bool openedByMouse_ = false;
};

inline constexpr TControlKind ckMxPopupEdit = ControlKindOf<TMxPopupEdit>("TMxPopupEdit");
