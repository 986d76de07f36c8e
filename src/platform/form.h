#pragma once
// The base of every screen. A form is a top-level window created once at
// start-up and kept to the end of the run; it is shown modeless (Show) or
// modal (ShowModal, a nested message loop that ends when ModalResult is set
// or the form closes).

#include <QEventLoop>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <span>
#include <string>

#include "platform/colors.h"
#include "platform/controls/control.h"
#include "platform/modal_result.h"

struct TControlSpec;

enum class TBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog };
enum class TFormStyle { fsNormal, fsStayOnTop };
enum class TPosition { poDesigned, poScreenCenter, poMainFormCenter };

class TForm : public QWidget {
    Q_OBJECT
public:
    // name: the instance name ("Form_main"); caption: the window title.
    TForm(const std::string& name, const std::string& caption);
    ~TForm() override;

    const std::string& Name() const { return name_; }
    std::string Caption() const;
    void SetCaption(const std::string& caption);

    int Left() const { return x(); }
    int Top() const { return y(); }
    int Width() const { return width(); }
    int Height() const { return height(); }
    void SetBounds(int left, int top, int width, int height);
    // Moves the window so its frame's top-left corner lies at the point, or
    // as near it as keeps the whole frame on the screen's free area.
    void MoveFrameOnScreen(const QPoint& frameTopLeft);
    // Fills the form's background with the colour.
    void SetColor(TColor color);

    bool Visible() const { return isVisible(); }
    // Shows the form in front of the other windows.
    void Show();
    // Puts the form behind the other windows.
    void SendToBack();
    void Hide() { hide(); }
    // Asks OnCloseQuery, runs OnClose, hides the form and ends its modal
    // loop; closing the main form ends the program.
    void Close();
    int ShowModal();
    bool Modal() const { return modalLoop_ != nullptr; }
    // Ends the loop of every form shown modally now, the innermost first;
    // each of them answers mrCancel unless a result was set.
    static void EndModalLoops();

    // Runs once the loop of any form shown modally is running, with that
    // form; tests answer modal forms through it. Empty: no hook.
    using TModalHook = std::function<void(TForm&)>;
    static void SetModalHook(TModalHook hook);

    // The rows the form's controls were built from; empty for a form that
    // declares no controls.
    virtual std::span<const TControlSpec> Layout() const { return {}; }

    int ModalResult() const { return modalResult_; }
    // A non-zero result closes a modal form; 0 keeps it open.
    void SetModalResult(int result);

    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle style);
    void SetFormStyle(TFormStyle style);
    void SetPosition(TPosition position) { position_ = position; }
    void SetAlphaBlend(bool on)
    {
        alphaBlend_ = on;
        ApplyOpacity();
    }
    void SetAlphaBlendValue(int value);
    int AlphaBlendValue() const { return alphaBlendValue_; }

    int Tag = 0;

    // With KeyPreview the form sees the keys of the DIB controls on it before
    // they do; a handler that sets the key to 0 consumes it, a changed key
    // goes on to the control.
    bool KeyPreview = false;
    std::function<void(int& key, TShiftState shift)> OnKeyDown;
    std::function<void(int& key, TShiftState shift)> OnKeyUp;
    std::function<void(char& key)> OnKeyPress;

protected:
    // Hooks with the framework's event names; forms override what they use.
    virtual void FormShow() {}
    virtual bool FormCloseQuery() { return true; }
    virtual void FormClose() {}

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Escape that no control took clicks the cancel button the player sees
    // in front (a window of panels may show several); one in front that is
    // disabled takes the key and does nothing. Pressed in the edit the player
    // is writing in (the text control he last pressed or typed into) and
    // sees, it only takes the focus out of the edit.
    void keyPressEvent(QKeyEvent* event) override;
    // Follows the presses and keys the window receives, to tell which edit
    // the player is writing in.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ApplyOpacity();
    void PlaceOnShow();
    QWidget* CancelButtonInFront() const;
    // Makes the window transient for the window it is opened from (the modal
    // window being answered, else the active one, else the main form), so
    // the window system keeps it above that window.
    void KeepAboveOpener();
    // The main form when the window system holds this window as its owned
    // window, else nullptr.
    TForm* Owner() const;
    bool CloseAllowed();

    std::string name_;
    int modalResult_ = mrNone;
    QEventLoop* modalLoop_ = nullptr;
    // While shown modally: the window it was opened from.
    QPointer<QWidget> opener_;
    // Closed from FormShow while ShowModal was opening it, before its loop
    // ran: ShowModal hides it and skips the loop.
    bool closedBeforeLoop_ = false;
    TPosition position_ = TPosition::poDesigned;
    TBorderStyle borderStyle_ = TBorderStyle::bsSizeable;
    bool alphaBlend_ = false;
    int alphaBlendValue_ = 255;
    bool closing_ = false;
    // The text control the player last pressed or typed into, until he
    // presses elsewhere in the window.
    QPointer<QWidget> writing_;
};
