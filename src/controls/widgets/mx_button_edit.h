#pragma once
// TMxCustomButtonEdit: an Mx edit with a small button at its right edge and
// options that forbid typing or pasting. Pop-up edits derive from it.

#include <functional>
#include <string>

#include "controls/widgets/mx_edit.h"

class TMxSmallButton;
class TMxPopupControl;

enum TMxEditOption : unsigned { epDisablePaste = 1, epDisableTyping = 2 };
using TMxEditOptions = unsigned;

class TMxCustomButtonEdit : public TMxEdit {
    Q_OBJECT
public:
    using ButtonFactory = std::function<TMxSmallButton*(TMxCustomButtonEdit&)>;
    using PopupFactory = std::function<TMxPopupControl*(TMxCustomButtonEdit&)>;

    explicit TMxCustomButtonEdit(QWidget* parent);

    TMxEditOptions Options() const { return options_; }
    void SetOptions(TMxEditOptions options) { options_ = options; }
    TMxSmallButton& Button() { return *button_; }
    TMxPopupControl* PopupWindow() const { return popup_; }

    void AdjustMargins(int& left, int& right) override;
    void PlaceCaretAtEnd() override;

    // A pick in the pop-up: its text becomes the edit's, and it closes.
    virtual void PopupAccepted(const std::string& value);
    // The small button's release; true when the edit takes it instead of
    // the button.
    virtual bool TakeButtonRelease(QPoint) { return false; }

    std::function<void()> OnButtonClick;

protected:
    // Descendants choose the button's and the pop-up's class.
    TMxCustomButtonEdit(QWidget* parent, const ButtonFactory& button, const PopupFactory& popup);

    virtual void ApplyPopupText(const std::string& value) { SetText(value); }
    virtual void ButtonPressed() {}
    void DoButtonClick();
    void PlaceButton();

    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

    TMxPopupControl* popup_ = nullptr;

private:
    TMxEditOptions options_ = 0;
    TMxSmallButton* button_ = nullptr;
};

inline constexpr TControlKind ckMxCustomButtonEdit =
    ControlKindOf<TMxCustomButtonEdit>("TMxCustomButtonEdit");
