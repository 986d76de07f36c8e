/*
 * Implements a push button that paints itself from gradient bitmaps made once per resize. Setters
 * and state changes only ask for a redraw; Paint then layers faces, border, glyph and caption from
 * the current draw state. Mouse, space, Enter and Escape all end in Click, which may run a linked
 * action. The action link forwards the action's signals to the button and is owned by it, while
 * the button's actionImageIndex_ is written from both classes, so the link must go before the
 * button does.
 */
#include "controls/widgets/dx_button.h"

#include <QCursor>
#include <QKeyEvent>
#include <QSet>
#include <algorithm>

#include "controls/dx_bound_lines.h"
#include "controls/dx_button_geometry.h"
#include "controls/widgets/dx_draw.h"
#include "platform/text_codec.h"

namespace {

constexpr TColor kBorder = 0x00733800;
constexpr TColor kDisabledBorder = 0x00BDC7CE;
constexpr TColor kCorner = 0x00AD9E7B;

struct TFaceGradientColors {
    TColor start;
    TColor end;
};
constexpr TFaceGradientColors kNormalFace{0x00FFFFFF, 0x00E7EBEF};
constexpr TFaceGradientColors kPressedFace{0x00C6CFD6, 0x00EBF3F7};
constexpr TFaceGradientColors kFocusRingFace{0x00FFE7CE, 0x00EF846D};
constexpr TFaceGradientColors kHotRingFace{0x00CEF3FF, 0x000096E7};

// Copies the face's top-left part, at most width x height, to (x, y).
void Blit(TCanvas& canvas, int x, int y, int width, int height, TBitmap& face)
{
    // Limited to the face's own size, so a target larger than the face is left partly uncovered.
    const int w = std::min(width, face.Width());
    const int h = std::min(height, face.Height());
    if (w > 0 && h > 0)
        canvas.CopyRect(Bounds(x, y, w, h), face.Canvas(), Rect(0, 0, w, h));
}

TCustomImageList* ActionImages(const TBasicAction* action)
{
    // qobject_cast gives null for a null action and for one that is not a TCustomAction; both end
    // as "no images".
    const auto* custom = qobject_cast<const TCustomAction*>(action);
    return custom && custom->ActionList() ? custom->ActionList()->Images : nullptr;
}

// A colour the image does not use, to stand for its transparent pixels.
QRgb UnusedColor(const QImage& image)
{
    QSet<QRgb> used;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            used.insert(image.pixel(x, y) & 0xFFFFFF);
    // Stepping by an odd number modulo 2^24 visits every 24-bit colour before repeating, so the
    // search ends unless the image uses all of them. If 0xFF00FF is taken, the next candidate is
    // 0x000200.
    QRgb key = 0xFF00FF;
    while (used.contains(key))
        key = (key + 0x010101) & 0xFFFFFF;
    return key;
}

} // namespace

TdxCustomButtonActionLink::TdxCustomButtonActionLink(TdxCustomButton& button,
                                                     TBasicAction& action)
    : clientButton_(button), action_(&action)
{
    changed_ = QObject::connect(&action, &TBasicAction::Changed, &button,
                                [this] { clientButton_.ActionChange(*action_); });
    if (auto* custom = qobject_cast<TCustomAction*>(&action))
        imageIndex_ = QObject::connect(custom, &TCustomAction::ImageIndexChanged, &button,
                                       [this](int index) { SetImageIndex(index); });
    // Resetting actionLink_ destroys this link while the signal is being delivered, so the lambda
    // captures the button and not the link.
    destroyed_ = QObject::connect(&action, &QObject::destroyed, &button,
                                  [&button] { button.actionLink_.reset(); });
}

TdxCustomButtonActionLink::~TdxCustomButtonActionLink()
{
    QObject::disconnect(changed_);
    QObject::disconnect(imageIndex_);
    QObject::disconnect(destroyed_);
    // Writes into the button, which therefore has to outlive the link.
    clientButton_.actionImageIndex_ = -1;
    clientButton_.Redraw();
}

void TdxCustomButtonActionLink::SetImageIndex(int index)
{
    clientButton_.actionImageIndex_ = index;
    clientButton_.Redraw();
}

TdxCustomButton::TdxCustomButton(QWidget* parent) : TdxCustomStyleControl(parent)
{
    SetDoubleClicks(false);
    setFocusPolicy(Qt::StrongFocus);
    resize(73, 21);
    imageChangeLink_.OnChange = [this](TCustomImageList& sender) { ImageListChange(sender); };
}

TdxCustomButton::~TdxCustomButton()
{
    // The callback captures this button, so it is cleared before the members go. The link is then
    // dropped while the button is still whole, as its destructor sets actionImageIndex_ and calls
    // Redraw.
    imageChangeLink_.OnChange = nullptr;
    actionLink_.reset();
}

void TdxCustomButton::SetAction(TBasicAction* action)
{
    if (action == Action())
        return;
    // The old link's destructor resets the image index to -1; ActionChange below then fills it in
    // for the new action.
    actionLink_.reset();
    if (!action)
        return;
    actionLink_ = std::make_unique<TdxCustomButtonActionLink>(*this, *action);
    // The link reports later changes only, so the action's present state is fetched here.
    ActionChange(*action);
}

void TdxCustomButton::ActionChange(TBasicAction& sender)
{
    if (auto* action = qobject_cast<TCustomAction*>(&sender)) {
        SetCaption(action->Caption());
        SetEnabled(action->Enabled());
        setToolTip(ToQt(action->Hint()));
        if (TCustomImageList* images = ActionImages(action)) {
            // Lets a later change of the list itself reach ImageListChange through the change
            // link.
            images->RegisterChanges(imageChangeLink_);
            if (action->ImageIndex() >= 0 && action->ImageIndex() < images->Count())
                actionImageIndex_ = action->ImageIndex();
        }
    }
    Redraw();
}

void TdxCustomButton::ImageListChange(TCustomImageList&)
{
    const auto* action = qobject_cast<const TCustomAction*>(Action());
    const TCustomImageList* images = ActionImages(action);
    // A non-null list implies a non-null action, so the dereference is guarded. Once the list has
    // shrunk to 3 images, index 3 fails the test and becomes -1.
    actionImageIndex_ =
        images && action->ImageIndex() < images->Count() ? action->ImageIndex() : -1;
    Redraw();
}

void TdxCustomButton::Click()
{
    TdxCustomStyleControl::Click();
    if (actionLink_ && !OnClick)
        actionLink_->Execute();
}

template <typename Value> void TdxCustomButton::Store(Value& field, Value value)
{
    // An unchanged value costs no repaint. The template is defined in this source file, so its
    // uses belong here too.
    if (field == value)
        return;
    field = value;
    Redraw();
}

void TdxCustomButton::SetAutoGray(bool on)
{
    Store(autoGray_, on);
}

void TdxCustomButton::SetDefault(bool on)
{
    if (on == default_)
        return;
    // Set before the loop, so that controls re-reading their state already see the new value.
    default_ = on;
    for (TdxCustomControl* control : window()->findChildren<TdxCustomControl*>())
        control->RefreshFocusState();
    // findChildren does not return the window itself; this call covers a button that is its own
    // window.
    RefreshFocusState();
}

void TdxCustomButton::SetGlyph(const TBitmap& glyph)
{
    glyph_.Assign(glyph);
    Redraw();
}

void TdxCustomButton::SetLayout(TdxLayout layout)
{
    Store(layout_, layout);
}

void TdxCustomButton::SetShowAccelChar(bool on)
{
    Store(showAccelChar_, on);
}

void TdxCustomButton::SetShowFocusRect(bool on)
{
    Store(showFocusRect_, on);
}

void TdxCustomButton::SetSmoothEdges(bool on)
{
    Store(smoothEdges_, on);
}

void TdxCustomButton::SetSpacing(uint8_t spacing)
{
    Store(spacing_, spacing);
}

void TdxCustomButton::SetWordWrap(bool on)
{
    Store(wordWrap_, on);
}

bool TdxCustomButton::ShowsRing(bool ignoreDefault) const
{
    // The leading :: picks the free function; without it the name would find this member.
    return ::ShowsRing(DrawState(), ignoreDefault, default_, CanFocus(), ActiveIsDxControl());
}

bool TdxCustomButton::DialogKey(int virtualKey, TShiftState shift)
{
    // 13 is Enter, taken with or without modifiers; 27 is Escape, taken only without Shift, Ctrl
    // or Alt. A default button without the focus gives way as soon as a dx control is active.
    const bool enter = virtualKey == 13 && (hasFocus() || (default_ && !ActiveIsDxControl()));
    const bool escape = virtualKey == 27 && cancel_ && (shift & (ssShift | ssCtrl | ssAlt)) == 0;
    if (!(enter || escape) || !CanFocus())
        return false;
    Click();
    return true;
}

void TdxCustomButton::DoResized()
{
    TdxCustomStyleControl::DoResized();
    const int w = width();
    const int h = height();
    // The resting face is built for the ringless look; a ringed paint shows
    // its top-left part, so a resize while ringed leaves no gap later.
    const TSize normal = NormalFaceSize(w, h, false);
    // The pressed face shares the ring's size because PaintFaces lays it over the same area, from
    // (1, 1).
    const TSize ring = RingFaceSize(w, h);
    TdxRandom& random = DitherRandom();
    CreateGradientBitmap(normal.cx, normal.cy, kNormalFace.start, kNormalFace.end, 64, 1, true,
                         normalFace_, random);
    CreateGradientBitmap(ring.cx, ring.cy, kPressedFace.start, kPressedFace.end, 64, 1, true,
                         pressedFace_, random);
    CreateGradientBitmap(ring.cx, ring.cy, kFocusRingFace.start, kFocusRingFace.end, 64, 1, true,
                         focusRingFace_, random);
    CreateGradientBitmap(ring.cx, ring.cy, kHotRingFace.start, kHotRingFace.end, 64, 1, true,
                         hotRingFace_, random);
    Redraw();
}

void TdxCustomButton::Paint(TCanvas& canvas)
{
    TdxCustomStyleControl::Paint(canvas);
    // Order matters: the border goes over the edge of the faces, and the caption over both.
    PaintFaces(canvas, ShowsRing(false));
    PaintBorder(canvas);
    PaintCaption(canvas);
}

void TdxCustomButton::PaintFaces(TCanvas& canvas, bool ringed)
{
    const int w = width();
    const int h = height();
    if (ringed)
        Blit(canvas, 1, 1, w, h, Has(dsHot) ? hotRingFace_ : focusRingFace_);
    // Pressed alone is not enough: when the pointer has slid off, dsHot is gone and the resting
    // face shows again. The pressed face also hides any ring painted just before.
    if (Has(dsHot) && Has(dsPressed)) {
        Blit(canvas, 1, 1, w, h, pressedFace_);
        return;
    }
    // With a ring, the resting face moves in so that the ring stays visible around it. On a 73 x
    // 21 button it goes to (3, 3) with at most 67 x 15 pixels; without a ring it starts at (1, 1)
    // and Blit cuts it to the bitmap's size.
    const int d = ringed ? 2 : 0;
    Blit(canvas, d + 1, d + 1, w - 3 * d, h - 3 * d, normalFace_);
}

void TdxCustomButton::PaintBorder(TCanvas& canvas)
{
    const int w = width();
    const int h = height();
    canvas.Pen.Color = isEnabled() ? kBorder : kDisabledBorder;
    canvas.Pen.Style = psSolid;
    // A clear brush keeps RoundRect from filling over the faces.
    canvas.Brush.Style = bsClear;
    canvas.RoundRect(0, 0, w, h, 5, 5);
    if (!smoothEdges_)
        return;
    canvas.Pen.Color = isEnabled() ? kCorner : kDisabledBorder;
    // Short strokes across the four corners, in a lighter colour while enabled, soften the steps
    // of the rounded outline.
    DrawLine(canvas, 0, 1, 2, 0);
    DrawLine(canvas, w - 2, 0, w, 2);
    DrawLine(canvas, 0, h - 2, 2, h);
    DrawLine(canvas, w - 3, h, w, h - 3);
}

void TdxCustomButton::PaintCaption(TCanvas& canvas)
{
    const int w = width();
    const int h = height();
    unsigned flags = DT_END_ELLIPSIS | (wordWrap_ ? DT_WORDBREAK : 0);
    TBitmap glyph;
    LoadWorkingGlyph(glyph);
    const TFont font = canvas.Font;
    const TSize glyphSize = glyph.Empty() ? TSize{} : TSize{glyph.Width(), glyph.Height()};
    if (!glyph.Empty() && layout_ == blGlyphRight)
        flags |= DT_RIGHT;
    TRect r = CaptionRoomForGlyph(Rect(0, 0, w, h), glyphSize, spacing_, layout_);
    // First of two passes: DT_CALCRECT only measures, leaving the text's extent in r.
    // CentreCaption then moves r, the glyph is placed relative to it, and the last call draws into
    // it. Both passes need the same font and flags, or the text would not fit the measured box.
    DrawControlText(*this, canvas, Caption(), font, isEnabled(), showAccelChar_, r,
                    flags | DT_CALCRECT);
    const bool pressedOn = Has(dsHot) && Has(dsPressed);
    r = CentreCaption(r, w, h, pressedOn);
    if (!glyph.Empty()) {
        const TPoint at = ButtonGlyphOrigin(r, w, h, glyphSize, spacing_, layout_, pressedOn);
        canvas.Draw(at.X, at.Y, glyph);
    }
    if (Has(dsFocused) && showFocusRect_) {
        // Solid for the focus rectangle, then clear again below so the text does not paint a
        // background over the face.
        canvas.Brush.Style = bsSolid;
        canvas.DrawFocusRect(Bounds(3, 3, w - 6, h - 6));
    }
    canvas.Brush.Style = bsClear;
    DrawControlText(*this, canvas, Caption(), font, isEnabled(), showAccelChar_, r, flags);
}

void TdxCustomButton::LoadWorkingGlyph(TBitmap& glyph) const
{
    // Works on a copy, so glyph_ keeps its colours for when the button is enabled again.
    if (!glyph_.Empty())
        glyph.Assign(glyph_);
    else if (!LoadActionImage(glyph))
        return;
    glyph.Transparent = true;
    if (!autoGray_ || isEnabled())
        return;
    // The key must be read before graying, which changes the pixels of that colour as well. A
    // fixed key is then converted the same way; otherwise it would no longer match and the glyph's
    // background would show.
    const bool keyed = glyph.TransparentMode() == tmFixed;
    const TColor key = glyph.TransparentColor();
    GrayBitmap(glyph);
    if (keyed)
        glyph.SetTransparentColor(GrayColor(key));
}

bool TdxCustomButton::LoadActionImage(TBitmap& glyph) const
{
    const TCustomImageList* images = ActionImages(Action());
    const QImage image = images ? images->Image(actionImageIndex_) : QImage();
    if (image.isNull())
        return false;
    // The 24-bit bitmap has no alpha, so fully transparent pixels are written in a colour no other
    // pixel has. Partly transparent pixels keep their colour and become opaque.
    const QRgb key = UnusedColor(image);
    glyph.SetSize(image.width(), image.height());
    glyph.SetPixelFormat(pf24bit);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = qAlpha(image.pixel(x, y)) == 0 ? key : image.pixel(x, y);
            glyph.SetPixelColor(x, y, ColorFromQRgb(pixel));
        }
    glyph.SetTransparentColor(ColorFromQRgb(key));
    return true;
}

void TdxCustomButton::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat() &&
        (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == 0) {
        // PaintFaces shows the pressed face only with dsHot and dsPressed together, so the
        // keyboard sets dsHot even if the pointer is elsewhere.
        AddDrawState(dsHot);
        DoMouseDown();
    }
    TdxCustomStyleControl::keyPressEvent(event);
}

void TdxCustomButton::keyReleaseEvent(QKeyEvent* event)
{
    // Modifiers are not tested here, so pressing Shift while space is held cannot leave the button
    // down.
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat() && Has(dsPressed)) {
        // Takes back the dsHot that the key press added, unless the pointer really is over the
        // button.
        if (!rect().contains(mapFromGlobal(QCursor::pos())))
            RemoveDrawState(dsHot);
        // Released before Click, so a handler already finds the button up.
        RemoveDrawState(dsPressed);
        Redraw();
        Click();
    }
    TdxCustomStyleControl::keyReleaseEvent(event);
}
