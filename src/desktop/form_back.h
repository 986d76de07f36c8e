#pragma once
// The full-screen backdrop behind the game's windows: it hides the
// computer's own desktop and, when clicked, brings the game's windows back
// in front of it.

#include <QPointer>
#include <vector>

#include "controls/widgets/dx_check_box.h"
#include "controls/widgets/dx_tool_button.h"
#include "platform/form.h"

// What the backdrop raises when it is activated. The windowed and
// no-background boxes of the options screen switch the raising off; the
// desktop comes first, then every other window of the game that shows, in
// the order it stands, then the screens that must stay above them, each only
// when it is showing, the last one ending on top.
struct TBackdropLinks {
    const TdxCheckbox* windowedBox = nullptr;
    const TdxCheckbox* noBackgroundBox = nullptr;
    QWidget* desktop = nullptr;
    std::vector<QWidget*> keptInFront;
};

// The windows to raise, in order; empty when the backdrop is to change
// nothing (an option box ticked, the desktop minimised or missing). Windows
// that stay at the bottom, as the backdrop does, are never raised.
std::vector<QWidget*> BackdropRaiseOrder(const TBackdropLinks& links);

class TForm_back : public TForm {
    Q_OBJECT
public:
    TForm_back();
    std::span<const TControlSpec> Layout() const override;

    TdxToolButton* dxToolButton1; // minimises the whole game

    void SetLinks(TBackdropLinks links) { links_ = std::move(links); }
    const TBackdropLinks& Links() const { return links_; }
    // Shows the backdrop over the whole screen.
    void ShowFullScreen();
    void FormActivate();
    void dxToolButton1MouseUp();

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Watches the windows the minimise button minimised.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void KeepMinimiseButtonInCorner();
    // Restores every window the minimise button minimised.
    void RestoreGame();
    TBackdropLinks links_;
    std::vector<QPointer<QWidget>> minimisedGame_;
};

extern TForm_back* Form_back;
