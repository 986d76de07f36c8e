#pragma once
// TdxButton: the dx push button. A rounded face from pre-built gradients,
// an orange ring while the pointer is over it, a blue ring while it is
// focused or is the default button, a caption with accelerator and an
// optional glyph. Enter clicks the focused button, or the default one while
// no dx control has the focus; Escape clicks the cancel button; space
// presses and releases it like the mouse. A button linked to an action
// takes the action's caption, enabled state, hint and image, and a click
// runs the action.

#include <QPointer>
#include <memory>

#include "controls/widgets/dx_style_control.h"
#include "platform/action.h"
#include "platform/bitmap.h"
#include "platform/image_list.h"
#include "platform/layout.h"

class TdxCustomButton;

// Keeps a push button in step with its action while both exist: each change
// of the action reaches the button's ActionChange, a new image index its
// ActionImageIndex, and the action's end unlinks the button.
class TdxCustomButtonActionLink {
public:
    TdxCustomButtonActionLink(TdxCustomButton& button, TBasicAction& action);
    // Repaints the button, which then shows no action image.
    ~TdxCustomButtonActionLink();
    TdxCustomButtonActionLink(const TdxCustomButtonActionLink&) = delete;
    TdxCustomButtonActionLink& operator=(const TdxCustomButtonActionLink&) = delete;

    TBasicAction* Action() const { return action_; }
    bool Execute() const { return action_ && action_->Execute(); }

private:
    void SetImageIndex(int index);

    TdxCustomButton& clientButton_;
    QPointer<TBasicAction> action_;
    QMetaObject::Connection changed_, imageIndex_, destroyed_;
};

class TdxCustomButton : public TdxCustomStyleControl {
    Q_OBJECT
public:
    explicit TdxCustomButton(QWidget* parent);
    ~TdxCustomButton() override;

    bool AutoGray() const { return autoGray_; }
    void SetAutoGray(bool on);
    bool Cancel() const { return cancel_; }
    void SetCancel(bool on) { cancel_ = on; }
    bool Default() const { return default_; }
    // Every dx control of the form re-reads its focus state and repaints.
    void SetDefault(bool on);
    const TBitmap& Glyph() const { return glyph_; }
    void SetGlyph(const TBitmap& glyph);
    TdxLayout Layout() const { return layout_; }
    void SetLayout(TdxLayout layout);
    bool ShowAccelChar() const { return showAccelChar_; }
    void SetShowAccelChar(bool on);
    bool ShowFocusRect() const { return showFocusRect_; }
    void SetShowFocusRect(bool on);
    bool SmoothEdges() const { return smoothEdges_; }
    void SetSmoothEdges(bool on);
    int Spacing() const { return spacing_; }
    void SetSpacing(uint8_t spacing);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool on);

    TBasicAction* Action() const { return actionLink_ ? actionLink_->Action() : nullptr; }
    // Links the button to the action, or unlinks it (null): the button takes
    // the action's caption, enabled state and hint at once and on each
    // change, and a click runs the action unless the button has an OnClick
    // of its own.
    void SetAction(TBasicAction* action);
    // The image of the action's image list the button shows while it has no
    // Glyph; -1 for none.
    int ActionImageIndex() const { return actionImageIndex_; }

    // Whether the coloured ring shows; ignoreDefault leaves out the default
    // button's ring.
    bool ShowsRing(bool ignoreDefault) const;

    const TBitmap& NormalFace() const { return normalFace_; }
    const TBitmap& PressedFace() const { return pressedFace_; }
    const TBitmap& FocusRingFace() const { return focusRingFace_; }
    const TBitmap& HotRingFace() const { return hotRingFace_; }

    bool DialogKey(int virtualKey, TShiftState shift) override;
    void Paint(TCanvas& canvas) override;
    void Click() override;

protected:
    // Takes the action's caption, enabled state, hint and image index.
    virtual void ActionChange(TBasicAction& sender);
    void DoResized() override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    friend class TdxCustomButtonActionLink;
    template <typename Value> void Store(Value& field, Value value);
    void ImageListChange(TCustomImageList& sender);
    // The working copy of the picture beside the caption: Glyph, else the
    // action's image; greyed while disabled when AutoGray is set.
    void LoadWorkingGlyph(TBitmap& glyph) const;
    bool LoadActionImage(TBitmap& glyph) const;
    void PaintFaces(TCanvas& canvas, bool ringed);
    void PaintBorder(TCanvas& canvas);
    void PaintCaption(TCanvas& canvas);

    bool autoGray_ = true;
    bool cancel_ = false;
    bool default_ = false;
    TBitmap normalFace_;
    TBitmap pressedFace_;
    TBitmap focusRingFace_;
    TBitmap hotRingFace_;
    TBitmap glyph_;
    TdxLayout layout_ = blGlyphLeft;
    bool showAccelChar_ = true;
    bool showFocusRect_ = false;
    bool smoothEdges_ = true;
    uint8_t spacing_ = 3;
    bool wordWrap_ = true;
    TChangeLink imageChangeLink_;
    int actionImageIndex_ = -1;
    std::unique_ptr<TdxCustomButtonActionLink> actionLink_;
};

class TdxButton : public TdxCustomButton {
    Q_OBJECT
public:
    explicit TdxButton(QWidget* parent) : TdxCustomButton(parent) {}
};

inline constexpr TControlKind ckdxButton = ControlKindOf<TdxButton>("TdxButton");
