/*
 * Adds a glyph, a preview area, a classic border and a painted list face to Qt's line edit. The
 * glyph and preview live in TMxEditInfo, a child widget over the left end of the edit, which asks
 * the edit for its content while painting and sends clicks back to it. Changes to the margins,
 * glyph, preview or border style go through ApplyMargins, which moves the text aside and then
 * places the child. Painting is layered: Qt's own edit, then the list face if the text can't be
 * edited, then the border.
 */
#include "controls/widgets/mx_edit.h"

#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>

#include "controls/rounding.h"
#include "controls/widgets/mx_classic_draw.h"
#include "platform/controls/control_canvas.h"
#include "platform/cursors.h"
#include "platform/text_codec.h"

namespace {

// AdjustMargins reserves 25 pixels for the preview, which leaves 5 between it and the text. The
// two numbers must be changed together.
constexpr int kPreviewWidth = 20;

// A right-pointing arrow: the standard arrow mirrored, hot spot at its tip.
QCursor ReversedArrow()
{
    QPixmap shape(16, 16);
    shape.fill(Qt::transparent);
    QPainter painter(&shape);
    // The first point is the tip and has to match the hot spot given to QCursor below.
    const QPolygon arrow({QPoint(15, 0), QPoint(15, 12), QPoint(12, 9), QPoint(9, 15),
                          QPoint(7, 14), QPoint(10, 8), QPoint(5, 8)});
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    painter.drawPolygon(arrow);
    return QCursor(shape, 15, 0);
}

// The 2 is the thickness of DrawSunkenEdge, which draws two one-pixel frames.
int BorderOf(TMxBorderStyle style)
{
    return style == bsSingle ? 2 : 0;
}

} // namespace

void TMxEditMargins::SetLeft(int value)
{
    left_ = value;
    owner_.ApplyMargins();
}

void TMxEditMargins::SetRight(int value)
{
    right_ = value;
    owner_.ApplyMargins();
}

TMxEditInfo::TMxEditInfo(TMxCustomEdit& edit) : QWidget(&edit), edit_(edit)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Screen().Cursors(crReversedArrow));
}

void TMxEditInfo::paintEvent(QPaintEvent*)
{
    QImage buffer(size(), QImage::Format_RGB32);
    {
        TCanvas canvas(buffer);
        canvas.Brush.Color = edit_.Color();
        canvas.FillRect(Rect(0, 0, width(), height()));
        int x = 0;
        const TBitmap& glyph = edit_.Glyph();
        if (!glyph.Empty()) {
            // Centres the glyph vertically, with halves going to the even number: a height of 16
            // and a glyph of 11 give 2.5, so row 2; a height of 18 gives 3.5, so row 4.
            canvas.Draw(0, RoundHalfEven((height() - glyph.Height()) / 2.0), glyph);
            x = glyph.Width() + 2;
        }
        if (edit_.ShowPreview()) {
            TRect preview = Rect(x, 0, x + kPreviewWidth, height());
            if (edit_.PreviewBorder()) {
                canvas.Brush.Color = 0x808080;
                canvas.FrameRect(preview);
                InflateRect(preview, -1, -1);
            }
            // With a border the preview has shrunk by a pixel on each side, so DrawContent gets
            // only the inside of the frame.
            edit_.DrawContent(canvas, preview);
        }
    }
    QPainter(this).drawImage(0, 0, buffer);
}

void TMxEditInfo::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    // Buttons other than the right and middle ones are reported as the left.
    const TMouseButton button = event->button() == Qt::RightButton    ? mbRight
                                : event->button() == Qt::MiddleButton ? mbMiddle
                                                                      : mbLeft;
    edit_.GlyphClickAt(button, ShiftStateOf(event->modifiers(), event->buttons()), at.x(), at.y());
    // Accepting the event keeps Qt from passing the press on to the edit, which would move the
    // caret.
    event->accept();
}

TMxCustomEdit::TMxCustomEdit(QWidget* parent)
    : TControl<QLineEdit>(parent), margins_(std::make_unique<TMxEditMargins>(*this))
{
    // The cursor must be registered before the info area is created, because that constructor
    // looks it up. The info area in turn must exist before SetColor and ApplyMargins, which both
    // use it.
    Screen().SetCursors(crReversedArrow, ReversedArrow());
    info_ = new TMxEditInfo(*this);
    info_->hide();
    glyph_.OnChange = [this] { GlyphChanged(); };
    setFrame(false);
    setFocusPolicy(Qt::StrongFocus);
    SetColor(clWindow);
    resize(121, 20);
    // Qt emits textChanged for typing and for setText alike, so OnChange also runs when code
    // changes the text. The TextChanged hook comes first.
    connect(this, &QLineEdit::textChanged, this, [this] {
        TextChanged();
        if (OnChange)
            OnChange();
    });
    ApplyMargins();
}

TMxCustomEdit::~TMxCustomEdit() = default;

std::string TMxCustomEdit::Text() const
{
    return FromQt(text());
}

void TMxCustomEdit::SetText(const std::string& text)
{
    setText(ToQt(text));
}

void TMxCustomEdit::SetAlignment(TAlignment alignment)
{
    alignment_ = alignment;
    const Qt::Alignment horizontal = alignment == taRightJustify ? Qt::AlignRight
                                     : alignment == taCenter     ? Qt::AlignHCenter
                                                                 : Qt::AlignLeft;
    // setAlignment replaces both directions, so the vertical centring has to be given again each
    // time.
    setAlignment(horizontal | Qt::AlignVCenter);
}

void TMxCustomEdit::SetPreviewBorder(bool on)
{
    previewBorder_ = on;
    info_->update();
}

void TMxCustomEdit::SetShowPreview(bool on)
{
    showPreview_ = on;
    ApplyMargins();
    update();
}

void TMxCustomEdit::SetBorderStyle(TMxBorderStyle style)
{
    borderStyle_ = style;
    ApplyMargins();
    update();
}

void TMxCustomEdit::SetBorderWidth(int width)
{
    borderWidth_ = width;
    update();
}

void TMxCustomEdit::SetColor(TColor color)
{
    color_ = color;
    QPalette colors = palette();
    // Both roles get the colour, so the background stays the same whichever of them is used to
    // paint it.
    colors.setColor(QPalette::Base, ToQColor(color));
    colors.setColor(QPalette::Window, ToQColor(color));
    setPalette(colors);
    info_->update();
}

void TMxCustomEdit::SetFontColor(TColor color)
{
    QPalette colors = palette();
    colors.setColor(QPalette::Text, ToQColor(color));
    colors.setColor(QPalette::WindowText, ToQColor(color));
    setPalette(colors);
}

// The area inside the border, in widget coordinates: 121 by 20 with bsSingle gives (2, 2, 119,
// 18).
TRect TMxCustomEdit::ClientRect() const
{
    const int border = BorderOf(borderStyle_);
    return Rect(border, border, width() - border, height() - border);
}

int TMxCustomEdit::InfoRight() const
{
    // isVisibleTo is true for an info area that would show along with the edit, so the result is
    // right even before the window is shown.
    return info_->isVisibleTo(this) ? info_->x() - ClientRect().Left + info_->width() : 0;
}

bool TMxCustomEdit::GetBooleanValue() const
{
    return StrToBool(Text());
}

double TMxCustomEdit::GetDateTimeValue() const
{
    return StrToDateTime(Text());
}

double TMxCustomEdit::GetFloatValue() const
{
    return StrToFloat(Text());
}

int TMxCustomEdit::GetIntegerValue() const
{
    return StrToInt(Text());
}

// Returns the preview's place in client coordinates and ignores what rect held before. A glyph 16
// wide gives a left edge of 20 and a right edge of 40.
void TMxCustomEdit::GlyphSpace(TRect& rect) const
{
    rect = Rect(0, 0, ClientWidth(), ClientHeight());
    if (!glyph_.Empty())
        rect.Left += glyph_.Width() + 4;
    rect.Right = rect.Left + kPreviewWidth;
}

void TMxCustomEdit::GlyphClickAt(TMouseButton, TShiftState, int x, int y)
{
    // The full height counts but only the glyph's own width, so clicks on the preview beside it
    // don't raise OnGlyphClick.
    if (!glyph_.Empty() && Rect(0, 0, glyph_.Width(), height()).Contains(Point(x, y)) &&
        OnGlyphClick)
        OnGlyphClick();
}

void TMxCustomEdit::PaintListFace(TCanvas&) {}

void TMxCustomEdit::DrawContent(TCanvas&, const TRect& rect)
{
    if (OnCustomPreviewDraw)
        OnCustomPreviewDraw(rect);
}

void TMxCustomEdit::AdjustMargins(int& left, int&)
{
    // With a preview and a glyph 16 wide, a left margin of 3 becomes 3 + 25 + 20 = 48. The right
    // margin is left alone.
    if (showPreview_)
        left += 25;
    if (!glyph_.Empty())
        left += glyph_.Width() + 4;
}

// Starts from the stored margins each time and keeps the widened ones separately, so repeated
// calls don't add up.
void TMxCustomEdit::ApplyMargins()
{
    int left = margins_->Left();
    int right = margins_->Right();
    AdjustMargins(left, right);
    appliedLeft_ = left;
    appliedRight_ = right;
    const int border = BorderOf(borderStyle_);
    setTextMargins(border + left, border, border + right, border);
    PlaceInfoArea();
}

void TMxCustomEdit::GlyphChanged()
{
    if (!glyph_.Empty()) {
        // The bottom left pixel sets the transparent colour. An empty glyph has no such pixel,
        // hence the test above.
        glyph_.SetTransparentColor(glyph_.PixelColor(0, glyph_.Height() - 1));
        glyph_.Transparent = true;
    }
    ApplyMargins();
    update();
}

void TMxCustomEdit::PlaceInfoArea()
{
    // Matches the room made by AdjustMargins: a glyph of 16 with a preview gives a width of 40,
    // against 45 reserved.
    int width = glyph_.Empty() ? 0 : glyph_.Width() + 4;
    if (showPreview_)
        width += kPreviewWidth;
    const TRect client = ClientRect();
    info_->setGeometry(client.Left, client.Top, width, client.Height());
    info_->setVisible(showPreview_ || !glyph_.Empty());
    info_->update();
}

void TMxCustomEdit::paintEvent(QPaintEvent* event)
{
    TControl<QLineEdit>::paintEvent(event);
    const TRect client = ClientRect();
    // The face image covers the text Qt has just drawn. PaintListFace works from (0, 0), because
    // the image is placed at the client's corner afterwards.
    if (!CanEditText() && !client.IsEmpty()) {
        QImage face(client.Width(), client.Height(), QImage::Format_RGB32);
        {
            TCanvas canvas(face);
            canvas.Font = CanvasFontOf(*this);
            canvas.Brush.Color = color_;
            canvas.FillRect(Rect(0, 0, client.Width(), client.Height()));
            PaintListFace(canvas);
        }
        QPainter(this).drawImage(client.Left, client.Top, face);
    }
    // The border is drawn on a transparent image, so the text and face beneath show through
    // everywhere else.
    QImage frame(size(), QImage::Format_ARGB32);
    frame.fill(Qt::transparent);
    {
        TCanvas canvas(frame);
        TRect edge = Rect(0, 0, width(), height());
        if (borderStyle_ == bsSingle)
            DrawSunkenEdge(canvas, edge);
        canvas.Brush.Color = color_;
        // The empty test ends the loop when the rings meet: a height of 20 with bsSingle leaves
        // 16, which is room for 8 rings however large borderWidth_ is.
        for (int ring = 0; ring < borderWidth_ && !edge.IsEmpty(); ++ring) {
            canvas.FrameRect(edge);
            InflateRect(edge, -1, -1);
        }
    }
    QPainter(this).drawImage(0, 0, frame);
}

void TMxCustomEdit::resizeEvent(QResizeEvent* event)
{
    TControl<QLineEdit>::resizeEvent(event);
    // The text margins don't depend on the size, so only the info area has to be placed again.
    PlaceInfoArea();
}

void TMxCustomEdit::changeEvent(QEvent* event)
{
    TControl<QLineEdit>::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) {
        for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            child->update();
    } else if (event->type() == QEvent::FontChange)
        ApplyMargins();
}

void TMxCustomEdit::focusInEvent(QFocusEvent* event)
{
    TControl<QLineEdit>::focusInEvent(event);
    // The preview is a separate widget that Qt's repaint of the edit may not reach, and a
    // DrawContent override may look different with the focus.
    if (info_->isVisible())
        info_->update();
}

void TMxCustomEdit::focusOutEvent(QFocusEvent* event)
{
    TControl<QLineEdit>::focusOutEvent(event);
    if (info_->isVisible())
        info_->update();
}

bool TMxCustomEdit::focusNextPrevChild(bool next)
{
    // With WantTabs the Tab key reaches the edit as a key.
    if (wantTabs_)
        return false;
    return TControl<QLineEdit>::focusNextPrevChild(next);
}

void TMxCustomEdit::keyPressEvent(QKeyEvent* event)
{
    TControl<QLineEdit>::keyPressEvent(event);
    // The line edit ignores Tab, which would let the form move the focus on.
    if (wantTabs_ && (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab))
        event->accept();
}

void TMxEdit::PlaceCaretAtEnd()
{
    // QString's size counts UTF-16 units, as the cursor position does; the length of the string
    // from Text() could differ for text outside ASCII.
    setCursorPosition(static_cast<int>(text().size()));
}

void TMxEdit::mouseMoveEvent(QMouseEvent* event)
{
    TMxCustomEdit::mouseMoveEvent(event);
    // OverInfoArea is given a position measured from the client's left edge, so the border is
    // taken off first. The cursor is chosen again on every move, as the pointer may cross from one
    // area to the other.
    const int x = event->position().toPoint().x() - ClientRect().Left;
    setCursor(OverInfoArea(x) ? Screen().Cursors(crReversedArrow) : QCursor(Qt::IBeamCursor));
}

void TMxEdit::mousePressEvent(QMouseEvent* event)
{
    // The line edit's own press places the caret and drops the selection, so selectAll has to come
    // after it.
    TMxCustomEdit::mousePressEvent(event);
    if (OverInfoArea(event->position().toPoint().x() - ClientRect().Left))
        selectAll();
}
