#pragma once
// TMxPopupControl: a borderless top-level window an edit opens under itself.
// It closes again when the user picks something, clicks anywhere outside
// it, or switches to another application. The first mouse release after
// opening by a press only arms it, so the release of the click that opened
// it picks nothing.

#include <functional>
#include <string>

#include "controls/widgets/mx_control.h"

class TMxCustomEdit;

class TMxPopupControl : public TMxControl {
    Q_OBJECT
public:
    explicit TMxPopupControl(TMxCustomEdit* edit);
    ~TMxPopupControl() override;

    TMxCustomEdit* Edit() const { return edit_; }
    bool Closed() const { return closed_; }
    bool Armed() const { return armed_; }
    // The release of the press that opened the pop-up happened elsewhere.
    void Arm() { armed_ = true; }

    // Opens at the screen point, normally the edit's bottom-left corner
    // less one pixel; armed says whether no button is held from opening.
    virtual void Popup(int x, int y, bool armed);
    // Closes and tells the edit.
    virtual void ClosePopup();
    // Hides the window without telling the edit (the edit's own closing).
    void HideWindow();
    // Picks what lies at the client point.
    virtual void SelectAt(int x, int y);
    // The pointer over the pop-up at a client point.
    virtual void HoverAt(int, int) {}

    // The owner's mouse while a press that opened the pop-up is held: a
    // move over the pop-up hovers there, the release picks there, and a
    // release elsewhere arms the pop-up for the next click.
    void OwnerMouseMove(QPoint global);
    void OwnerMouseRelease(QPoint global);

    std::function<void()> OnPopupClose;
    std::function<void(const std::string& value)> OnPopupSelect;

protected:
    void DoClose();
    void DoSelect(const std::string& value);
    // The work area the pop-up must stay inside, in screen coordinates.
    TRect WorkAreaNear(const TRect& rect) const;

    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Inside(QObject* object) const;
    void ApplicationStateChanged(Qt::ApplicationState state);

    TMxCustomEdit* edit_;
    bool closed_ = true;
    bool armed_ = false;
    // A press outside closed the pop-up; its release is swallowed too.
    bool swallowRelease_ = false;
};
