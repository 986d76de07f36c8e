/*
 * Lays out calculator keys as child buttons for one of two layouts and connects them to the
 * calculator engine. A mouse click or a typed key with a matching button ends in CalcButtonClick,
 * which passes the engine a character or calls one of its memory, OK or Cancel operations. The
 * engine answers through events set up once in the constructor: these reach the panel's own
 * handlers, the linked control's text and the memory mark. The mark exists in the normal layout
 * only, so code that touches it tests for null first.
 */
#include "kxcontrols/widgets/kx_calculator_panel.h"

#include <QClipboard>
#include <QGuiApplication>

#include "kxcontrols/kx_format_float.h"
#include "kxcontrols/widgets/kx_beep.h"
#include "kxcontrols/widgets/kx_button_glyphs.h"
#include "platform/font_map.h"
#include "platform/text_codec.h"

QFont CalcFont()
{
    return MapFont("MS Sans Serif", 8, true);
}

// The tag is zero-based: kind 1 gets 0 and kind 22 gets 21, while kind 23 gets -1.
TCalcButton::TCalcButton(QWidget* parent, int kind)
    : TKxKeyButton(parent), kind_(kind), tag_(kind >= 1 && kind <= 22 ? kind - 1 : -1)
{
    SetFontColor(CalcKeyColor(kind));
}

TCalculatorPanel::TCalculatorPanel(QWidget* parent, TCalcPanelLayout layout)
    : TPanel(parent), layout_(layout)
{
    SetColor(clBtnFace);
    resize(layout == plPopup ? 98 : 240, layout == plPopup ? 124 : 129);
    setFont(CalcFont());
    SetBevelOuter(bvNone);
    SetBevelInner(bvNone);
    // Kinds count from 1, as FindCalcKind uses 0 for no key. A negative PopupLeft keeps a key off
    // the small pad.
    for (int kind = 1; kind <= CalcKindCount; ++kind)
        if (layout == plNormal || CalcKeyInfo(kind).PopupLeft >= 0)
            CreateCalcButton(kind);
    if (layout == plNormal)
        CreateMemoryMark();
    ConnectEngine();
}

void TCalculatorPanel::CreateCalcButton(int kind)
{
    const TCalcKeyInfo& info = CalcKeyInfo(kind);
    auto* button = new TCalcButton(this, kind);
    button->setObjectName(QString("CalcKey%1").arg(kind));
    // Pictures are used in the normal layout only; on the small pad the same keys show their
    // captions.
    const bool glyph = layout_ == plNormal && info.GlyphCell >= 0;
    if (glyph)
        button->SetGlyph(CalculatorKeyGlyph(info.GlyphCell));
    else
        button->SetCaption(kind == ckPoint ? std::string(1, KxDecimalSeparator) : info.Caption);
    const int left = layout_ == plNormal ? info.NormalLeft : info.PopupLeft;
    const int top = layout_ == plNormal ? info.NormalTop : info.PopupTop;
    const int height = layout_ == plNormal ? 22 : 21;
    button->SetBounds(left, top, CalcKeyWidth(kind, layout_), height);
    // The kind is captured by value because the parameter is gone by the time the button is
    // clicked.
    button->OnClick = [this, kind] { CalcButtonClick(kind); };
}

void TCalculatorPanel::CreateMemoryMark()
{
    memoryPanel_ = new TPanel(this);
    memoryPanel_->SetBounds(6, 7, 34, 20);
    memoryPanel_->SetBevelOuter(bvNone);
    memoryPanel_->SetBevelInner(bvLowered);
    memoryPanel_->SetColor(clBtnFace);
    memoryLabel_ = new TLabel(memoryPanel_);
    memoryLabel_->SetBounds(3, 3, 26, 14);
    memoryLabel_->setAlignment(Qt::AlignCenter);
    // The panel's font is bold, so the mark takes a copy with bold switched off.
    QFont plain = font();
    plain.setBold(false);
    memoryLabel_->setFont(plain);
}

void TCalculatorPanel::ConnectEngine()
{
    // Each forwarder keeps a reference to the panel's handler, not a copy. A handler assigned
    // after construction is therefore still called, and an unset one is skipped.
    auto forward = [](std::function<void()>& event) {
        return [&event] {
            if (event)
                event();
        };
    };
    engine_.OnError = forward(OnError);
    engine_.OnOk = forward(OnOk);
    engine_.OnCancel = forward(OnCancel);
    engine_.OnResult = forward(OnResult);
    engine_.OnDisplayChange = forward(OnDisplayChange);
    engine_.OnTextChange = [this] { TextChanged(); };
    engine_.OnMemoryChange = [this] { UpdateMemoryLabel(); };
    // The key is passed by reference, so a handler's change to it is seen by the engine.
    engine_.OnCalcKey = [this](char& key) {
        if (OnCalcKey)
            OnCalcKey(key);
    };
    engine_.OnBeep = [] { KxBeep(); };
    engine_.OnCopy = [](const std::string& text) {
        QGuiApplication::clipboard()->setText(ToQt(text));
    };
    engine_.OnPaste = []() -> std::optional<std::string> {
        const QString text = QGuiApplication::clipboard()->text();
        // A clipboard without text is reported as no value, which the engine can tell apart from a
        // string.
        if (text.isEmpty())
            return std::nullopt;
        return FromQt(text);
    };
}

void TCalculatorPanel::TextChanged()
{
    // The linked control is updated before OnTextChange runs, so a handler that reads it finds the
    // new text. The guarded pointer turns null if that control is deleted.
    if (linkedControl_)
        linkedControl_->setProperty("text", ToQt(engine_.DisplayString()));
    if (OnTextChange)
        OnTextChange();
}

void TCalculatorPanel::SetLinkedControl(QWidget* control)
{
    // Linking copies nothing; the control first receives the display at the next text change.
    linkedControl_ = control;
}

void TCalculatorPanel::UpdateMemoryLabel()
{
    if (memoryLabel_)
        memoryLabel_->SetCaption(engine_.Memory() != 0 ? "M" : "");
}

void TCalculatorPanel::CalcButtonClick(int kind)
{
    // Kinds with a character go to the engine as that character; only those for which CalcKeyChar
    // gives 0 reach the switch.
    if (const char key = CalcKeyChar(kind)) {
        engine_.CalcKey(key);
        return;
    }
    switch (kind) {
    case ckMemoryAdd:
        engine_.MemoryAdd();
        break;
    case ckMemoryStore:
        engine_.MemoryStore();
        break;
    case ckMemoryRecall:
        engine_.MemoryRecall();
        break;
    case ckMemoryClear:
        engine_.MemoryClear();
        break;
    case ckOk:
        engine_.Ok();
        break;
    case ckCancel:
        engine_.Cancel();
        break;
    default:
        break;
    }
}

TCalcButton* TCalculatorPanel::ButtonOfKind(int kind) const
{
    for (TCalcButton* button : findChildren<TCalcButton*>(Qt::FindDirectChildrenOnly))
        if (button->Kind() == kind)
            return button;
    return nullptr;
}

TCalcButton* TCalculatorPanel::FindButton(char key) const
{
    const int kind = FindCalcKind(key);
    return kind == 0 ? nullptr : ButtonOfKind(kind);
}

void TCalculatorPanel::CalcKeyPress(char& key)
{
    // The button is null both for an unknown character and for a key this layout leaves out;
    // either way the engine still gets the character.
    if (TCalcButton* button = FindButton(key))
        button->PressAndClick();
    else
        engine_.CalcKey(key);
}

void TCalculatorPanel::SetCtl3D(bool on)
{
    for (TCalcButton* button : findChildren<TCalcButton*>(Qt::FindDirectChildrenOnly))
        button->SetStyle(on ? bsNew : bsWin31);
    if (!memoryPanel_)
        return;
    // Without the 3-D look the lowered bevel gives way to a border one pixel wide.
    memoryPanel_->SetBevelInner(on ? bvLowered : bvNone);
    memoryPanel_->SetBorderWidth(on ? 0 : 1);
}

TLocCalculator::TLocCalculator(QWidget* parent) : TCalculatorPanel(parent, plPopup)
{
    setFocusPolicy(Qt::NoFocus);
}
