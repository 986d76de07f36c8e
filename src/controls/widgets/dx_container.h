#pragma once
// TdxContainer: a panel for other controls that draws its colour, chosen
// edge lines in a chosen colour, an optional glyph at the left and an
// optional caption. Children sit inside the border and the drawn lines, to
// the right of the glyph. In emAffectChilds mode its Enabled is passed on
// to every child.

#include <functional>

#include "controls/widgets/dx_custom_control.h"
#include "platform/bitmap.h"
#include "platform/controls/panel.h"
#include "platform/layout.h"

class TdxCustomContainer : public TdxCustomControl {
    Q_OBJECT
public:
    explicit TdxCustomContainer(QWidget* parent);

    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);
    int BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int width);
    TColor BoundColor() const { return boundColor_; }
    void SetBoundColor(TColor color);
    TdxBoundLines BoundLines() const { return boundLines_; }
    void SetBoundLines(TdxBoundLines lines);
    TdxEnabledMode EnabledMode() const { return enabledMode_; }
    void SetEnabledMode(TdxEnabledMode mode);
    bool Focusable() const { return focusable_; }
    void SetFocusable(bool on) { focusable_ = on; }
    const TBitmap& Glyph() const { return glyph_; }
    void SetGlyph(const TBitmap& glyph);
    TdxGlyphLayout GlyphLayout() const { return glyphLayout_; }
    void SetGlyphLayout(TdxGlyphLayout layout);
    TdxTextLayout Layout() const { return layout_; }
    void SetLayout(TdxTextLayout layout);
    bool ShowBoundLines() const { return showBoundLines_; }
    void SetShowBoundLines(bool on);
    bool ShowCaption() const { return showCaption_; }
    void SetShowCaption(bool on);
    int Spacing() const { return spacing_; }
    void SetSpacing(uint8_t spacing);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool on);

    // The area aligned children fill: inside the border and the drawn
    // lines, right of the glyph.
    TRect AdjustClientRect() const;

    std::function<void()> OnEnabledChanged;
    // Custom painting between background and glyph, into the rectangle left
    // inside the lines and border.
    std::function<void(TdxCustomContainer& sender, TRect& rect, TCanvas& canvas, TFont& font)>
        OnPaint;

    void Paint(TCanvas& canvas) override;

protected:
    void DoEnabledChanged() override;
    void DoMouseDown() override;
    void DoPositionChanged() override;

private:
    template <typename Value> void Store(Value& field, Value value);
    // Lays the children out again inside the new client area.
    void Realign();
    void DrawCaptionText(TCanvas& canvas, TRect rect);

    TAlignment alignment_ = taCenter;
    int borderWidth_ = 0;
    TColor boundColor_ = clGray;
    TdxBoundLines boundLines_ = 0;
    TdxEnabledMode enabledMode_ = emNormal;
    bool focusable_ = false;
    TBitmap glyph_;
    TdxGlyphLayout glyphLayout_ = glCenter;
    TdxTextLayout layout_ = dxTextCenter;
    bool showBoundLines_ = true;
    bool showCaption_ = false;
    uint8_t spacing_ = 5;
    bool wordWrap_ = false;
};

class TdxContainer : public TdxCustomContainer {
    Q_OBJECT
public:
    explicit TdxContainer(QWidget* parent) : TdxCustomContainer(parent) {}
};

inline constexpr TControlKind ckdxContainer = ControlKindOf<TdxContainer>("TdxContainer");
