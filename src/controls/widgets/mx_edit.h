#pragma once
// TMxCustomEdit and TMxEdit: a single-line edit with an information area at
// its left edge (an optional glyph and an optional 20-pixel preview box),
// extra text margins, a classic sunken border, and value accessors that read
// and write the text as Boolean, date-time, floating-point, integer or wide
// text (reading raises EValueConvertError when the text does not convert).

#include <QLineEdit>
#include <functional>
#include <memory>
#include <string>

#include "controls/mx_typed_value.h"
#include "platform/alignment.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/control_styles.h"
#include "platform/controls/control.h"
#include "platform/layout.h"

class TMxCustomEdit;

using TMxBorderStyle = TControlBorderStyle;

// The screen cursor number of the right-pointing arrow shown over the
// information area.
inline constexpr int crReversedArrow = 1000;

class TMxEditMargins {
public:
    explicit TMxEditMargins(TMxCustomEdit& owner) : owner_(owner) {}
    int Left() const { return left_; }
    int Right() const { return right_; }
    // Each applies the margins to the edit again.
    void SetLeft(int value);
    void SetRight(int value);

private:
    TMxCustomEdit& owner_;
    int left_ = 0;
    int right_ = 0;
};

// The glyph and preview area at the edit's left edge.
class TMxEditInfo : public QWidget {
    Q_OBJECT
public:
    explicit TMxEditInfo(TMxCustomEdit& edit);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    TMxCustomEdit& edit_;
};

class TMxCustomEdit : public TControl<QLineEdit> {
    Q_OBJECT
public:
    explicit TMxCustomEdit(QWidget* parent);
    ~TMxCustomEdit() override;

    std::string Text() const;
    void SetText(const std::string& text);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);
    TMxEditMargins& EditMargins() { return *margins_; }
    const TBitmap& Glyph() const { return glyph_; }
    // Copies the picture; its bottom-left pixel becomes transparent.
    void SetGlyph(const TBitmap& glyph) { glyph_.Assign(glyph); }
    bool PreviewBorder() const { return previewBorder_; }
    void SetPreviewBorder(bool on);
    bool ShowPreview() const { return showPreview_; }
    void SetShowPreview(bool on);
    bool WantTabs() const { return wantTabs_; }
    void SetWantTabs(bool on) { wantTabs_ = on; }
    TMxBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TMxBorderStyle style);
    int BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int width);
    TColor Color() const { return color_; }
    void SetColor(TColor color);
    void SetFontColor(TColor color);
    bool ReadOnly() const { return isReadOnly(); }
    void SetReadOnly(bool on) { setReadOnly(on); }
    bool Enabled() const { return isEnabled(); }
    void SetEnabled(bool on) { setEnabled(on); }
    void SetBounds(int left, int top, int width, int height)
    {
        setGeometry(left, top, width, height);
    }

    // The area inside the border, in widget coordinates.
    TRect ClientRect() const;
    int ClientWidth() const { return ClientRect().Width(); }
    int ClientHeight() const { return ClientRect().Height(); }
    TMxEditInfo& InfoArea() { return *info_; }
    // The info area's right edge when it shows, else 0.
    int InfoRight() const;
    // The text margins in force after the last ApplyMargins.
    int AppliedLeftMargin() const { return appliedLeft_; }
    int AppliedRightMargin() const { return appliedRight_; }

    virtual bool GetBooleanValue() const;
    virtual double GetDateTimeValue() const;
    virtual double GetFloatValue() const;
    virtual int GetIntegerValue() const;
    virtual std::string GetWideTextValue() const { return Text(); }
    virtual bool CanEditText() const { return true; }
    virtual void GlyphSpace(TRect& rect) const;
    // A press on the info area at (x, y) in its coordinates.
    virtual void GlyphClickAt(TMouseButton button, TShiftState shift, int x, int y);
    virtual void PaintListFace(TCanvas& canvas);
    // Paints the preview box.
    virtual void DrawContent(TCanvas& canvas, const TRect& rect);
    virtual void SetBooleanValue(bool value) { SetText(BoolToStr(value)); }
    virtual void SetDateTimeValue(double value) { SetText(DateTimeToStr(value)); }
    virtual void SetFloatValue(double value) { SetText(FloatToStr(value)); }
    virtual void SetIntegerValue(int value) { SetText(IntToStr(value)); }
    virtual void SetWideTextValue(const std::string& value) { SetText(value); }
    virtual void AdjustMargins(int& left, int& right);
    virtual void PlaceCaretAtEnd() {}

    // Reserves the text margins, info area and right-hand room again.
    void ApplyMargins();

    std::function<void()> OnChange;
    std::function<void(const TRect& previewRect)> OnCustomPreviewDraw;
    std::function<void()> OnGlyphClick;

protected:
    // Runs after every change of the text, before OnChange.
    virtual void TextChanged() {}
    void PlaceInfoArea();

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void GlyphChanged();

    TAlignment alignment_ = taLeftJustify;
    std::unique_ptr<TMxEditMargins> margins_;
    TMxEditInfo* info_;
    TBitmap glyph_;
    bool previewBorder_ = true;
    bool showPreview_ = false;
    bool wantTabs_ = false;
    TMxBorderStyle borderStyle_ = bsSingle;
    int borderWidth_ = 0;
    TColor color_ = clWindow;
    int appliedLeft_ = 0;
    int appliedRight_ = 0;
};

class TMxEdit : public TMxCustomEdit {
    Q_OBJECT
public:
    explicit TMxEdit(QWidget* parent) : TMxCustomEdit(parent) {}
    void PlaceCaretAtEnd() override;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    // Over the info area (and 2 pixels beyond) the edit is not for typing.
    bool OverInfoArea(int x) const { return x <= InfoRight() + 2; }
};

inline constexpr TControlKind ckMxEdit = ControlKindOf<TMxEdit>("TMxEdit");
