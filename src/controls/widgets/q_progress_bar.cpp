/*
 * Paints a progress bar, optionally split into blocks, into a cached image that paintEvent copies
 * to the screen. Setters store a value and drop that image; those touching colours also mark the
 * colour columns stale, so a run of setters costs one rebuild at the next Render. Geometry, blocks
 * and fill depend on the widget's size, and EnsureGeometry renews them whenever builtFor_ differs
 * from it. SetPosition turns a position into fill pixels, which the two paint routines then walk
 * along the bar.
 */
#include "controls/widgets/q_progress_bar.h"

#include <QFontMetrics>
#include <QPainter>
#include <QThread>
#include <cmath>
#include <cstdlib>

#include "platform/font_map.h"
#include "platform/text_codec.h"

TQProgressBar::TQProgressBar(QWidget* parent) : TControl<QWidget>(parent)
{
    setFont(MapFont("MS Sans Serif", 8));
    resize(64, 16);
    // Qt holds back the resize event of a hidden widget until it is shown, so the first geometry
    // is built here directly.
    Resize();
}

void TQProgressBar::EnsureGeometry()
{
    // Catches a size change whose resize event has not arrived yet, so that getters and setters on
    // a hidden bar work with its real size.
    if (builtFor_ != size())
        Resize();
}

void TQProgressBar::resizeEvent(QResizeEvent* event)
{
    TControl<QWidget>::resizeEvent(event);
    Resize();
}

void TQProgressBar::Invalidate()
{
    // A null image is the sign for paintEvent to render again.
    painted_ = QImage();
    update();
}

void TQProgressBar::changeEvent(QEvent* event)
{
    TControl<QWidget>::changeEvent(event);
    // The caption is drawn in the bar's font and text colour.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange)
        Invalidate();
}

void TQProgressBar::Resize()
{
    painted_ = QImage();
    // Recorded before SetPosition below, which calls EnsureGeometry; with the old size still noted
    // the two would call each other without end.
    builtFor_ = size();
    UpdateGeometry();
    // SetOrientation resizes the widget while orientation_ still has its old value, so the rest
    // waits until it has finished.
    if (rebuildLock_)
        return;
    // Blocks are laid out over geometry_.length and so have to follow UpdateGeometry.
    if (blocksOn_)
        BuildBlocks();
    DropColours();
    // The position is unchanged, but its fill in pixels must be worked out for the new length.
    SetPosition(position_);
}

void TQProgressBar::UpdateGeometry()
{
    geometry_ = QBarGeometry(orientation_, width(), height(), borderUnit_);
}

int TQProgressBar::Thickness() const
{
    return orientation_ == TQBarOrientation::boHorizontal ? height() : width();
}

// Gives the colours of one line across the bar, shaded for a cylinder and otherwise the same
// colour throughout. The lower bound of 0 keeps a negative thickness from turning into a huge
// unsigned size.
TCLRArray TQProgressBar::Column(TBarColor base) const
{
    if (barKind_ == TQBarKind::bkCylinder)
        return ShadeColumn(base, geometry_.thickness, barLook_);
    return TCLRArray(static_cast<size_t>(std::max(geometry_.thickness, 0)), base);
}

void TQProgressBar::DropColours()
{
    coloursStale_ = true;
}

void TQProgressBar::EnsureColours()
{
    // Geometry comes first because a pending resize marks the colours stale itself; checked the
    // other way round, old columns could survive it.
    EnsureGeometry();
    if (!coloursStale_)
        return;
    coloursStale_ = false;
    BuildColours();
}

void TQProgressBar::BuildColours()
{
    const int length = std::max(geometry_.length, 0);
    const TBarColor start = ColorToRGB(startColor_);
    const TBarColor final = ColorToRGB(finalColor_);
    // Entries run from 0 to length inclusive, so a length of 60 gives 61 columns. The paint
    // routines index them directly by x or y.
    columns_.assign(static_cast<size_t>(length + 1), {});
    for (int r = 0; r <= length; ++r)
        columns_[r] = Column(GradientColour(start, final, singleColour_, r, length));
    const TBarColor inactive = ColorToRGB(inactivePosColor_);
    if (height() <= geometry_.margin)
        inactiveColumn_ = {inactive};
    else
        inactiveColumn_ = Column(inactive);
    if (barKind_ == TQBarKind::bkCylinder && invertInactPos_)
        inactiveColumn_ = InvertLightness(inactiveColumn_);
}

// Lays out one cell for each position along the bar. Unless both sizes are positive the old cells
// stay, which is why the painters consult blocksOn_ before reading them.
void TQProgressBar::BuildBlocks()
{
    if (blockSize_ > 0 && spaceSize_ > 0)
        blocks_ =
            QBarBlocks(orientation_, geometry_.length, geometry_.margin, blockSize_, spaceSize_);
}

// Brings the geometry up to date but only marks the colours; they are computed when Render or a
// getter asks for them.
void TQProgressBar::RebuildAndRepaint()
{
    EnsureGeometry();
    DropColours();
    Invalidate();
}

void TQProgressBar::SetOrientation(TQBarOrientation orientation)
{
    // On a visible widget resize() delivers its event at once, and the lock stops Resize from
    // rebuilding blocks and fill for the old orientation.
    rebuildLock_ = true;
    if (orientation != orientation_) {
        const bool vertical = orientation == TQBarOrientation::boVertical;
        // The sides are swapped only if the present shape runs against the new direction: 64 x 16
        // turned vertical becomes 16 x 64, while a bar already taller than wide keeps its size.
        if ((vertical && height() < width()) || (!vertical && width() < height()))
            resize(height(), width());
        orientation_ = orientation;
    }
    // Thickness reads both the orientation and the size, so this has to follow the changes to
    // them. The geometry in turn needs the new border unit.
    borderUnit_ = QBarBorderUnit(Thickness());
    builtFor_ = size();
    UpdateGeometry();
    rebuildLock_ = false;
    BuildBlocks();
    DropColours();
    Invalidate();
}

void TQProgressBar::SetBarKind(TQBarKind kind)
{
    barKind_ = kind;
    RebuildAndRepaint();
}

void TQProgressBar::SetBarLook(TQBarLook look)
{
    barLook_ = look;
    RebuildAndRepaint();
}

void TQProgressBar::SetRoundCorner(bool on)
{
    // Only the outline drawn by Render uses this value, so it shows only while shaped_ is on. The
    // colours do not depend on it, and dropping the image is enough.
    cornerRadius_ = on ? 5 : 0;
    Invalidate();
}

void TQProgressBar::SetBackgroundColor(TColor color)
{
    backgroundColor_ = color;
    Invalidate();
}

void TQProgressBar::SetBarColor(TColor color)
{
    // Both ends get the same colour, and singleColour_ tells GradientColour so.
    startColor_ = finalColor_ = color;
    singleColour_ = true;
    RebuildAndRepaint();
}

void TQProgressBar::SetStartColor(TColor color)
{
    startColor_ = color;
    singleColour_ = startColor_ == finalColor_;
    RebuildAndRepaint();
}

void TQProgressBar::SetFinalColor(TColor color)
{
    finalColor_ = color;
    singleColour_ = startColor_ == finalColor_;
    RebuildAndRepaint();
}

void TQProgressBar::SetShowInactivePos(bool on)
{
    showInactivePos_ = on;
    RebuildAndRepaint();
}

void TQProgressBar::SetInvertInactPos(bool on)
{
    invertInactPos_ = on;
    RebuildAndRepaint();
}

void TQProgressBar::SetInactivePosColor(TColor color)
{
    inactivePosColor_ = color;
    RebuildAndRepaint();
}

void TQProgressBar::SetShaped(bool on)
{
    shaped_ = on;
    Invalidate();
}

void TQProgressBar::SetShapeColor(TColor color)
{
    shapeColor_ = color;
    Invalidate();
}

// Tests a size against the bar's length less the border at both ends: a width of 64 with a border
// unit of 2 admits sizes up to 60. The setters ignore a size that fails and leave everything as it
// was.
bool TQProgressBar::BlockSizeFits(int size) const
{
    const int outer = orientation_ == TQBarOrientation::boHorizontal ? width() : height();
    return size <= outer - 2 * borderUnit_;
}

void TQProgressBar::SetBlockSize(int size)
{
    if (!BlockSizeFits(size))
        return;
    blockSize_ = std::abs(size);
    // Blocks need both a block and a space size. The first of the two setters alone leaves the bar
    // solid, and setting either to 0 makes it solid again.
    blocksOn_ = blockSize_ > 0 && spaceSize_ > 0;
    EnsureGeometry();
    if (blocksOn_)
        BuildBlocks();
    RebuildAndRepaint();
}

void TQProgressBar::SetSpaceSize(int size)
{
    if (!BlockSizeFits(size))
        return;
    spaceSize_ = std::abs(size);
    blocksOn_ = blockSize_ > 0 && spaceSize_ > 0;
    EnsureGeometry();
    if (blocksOn_)
        BuildBlocks();
    RebuildAndRepaint();
}

void TQProgressBar::SetShowFullBlock(bool on)
{
    showFullBlock_ = on;
    EnsureGeometry();
    if (on)
        BuildBlocks();
    RebuildAndRepaint();
}

void TQProgressBar::SetMaximum(int value)
{
    // A maximum of 0 makes SetPosition store the value and stop, which avoids dividing by it. The
    // fill is not recomputed here, so set the maximum before the position.
    maximum_ = std::max(value, 0);
    Invalidate();
}

void TQProgressBar::SetPosition(int value)
{
    const int oldPosition = position_;
    const int oldFill = fillPixels_;
    const double oldPercent = percent_;
    // Stored before EnsureGeometry, because a pending resize calls back into this method with
    // position_ and must find the new value there.
    position_ = value;
    if (maximum_ == 0)
        return;
    EnsureGeometry();
    if (value <= 0)
        fillPixels_ = 0;
    else {
        const TQBarFill fill = QBarFill(value, maximum_, geometry_.length, geometry_.minFill);
        // A bar smaller than its margins can have a negative length; the fill is never allowed
        // below 0.
        fillPixels_ = std::max(fill.fillPixels, 0);
        percent_ = fill.percent;
        if (autoHint_) {
            const std::string hint = showPosAsPct_ ? std::to_string(RoundHalfEven(percent_)) + " %"
                                                   : std::to_string(position_);
            setToolTip(ToQt(hint));
        }
    }
    // The same position again leaves the picture as it is: no repaint.
    if (value != oldPosition || fillPixels_ != oldFill || percent_ != oldPercent ||
        painted_.isNull())
        Invalidate();
    // True once value reaches or passes the maximum: for 120 of 100 the smaller is 100, equal to
    // maximum_. The calling thread then sleeps for 100 ms, and the bar stays hidden until
    // something shows it again.
    if (hideOnTerminate_ && maximum_ == std::min(value, maximum_)) {
        QThread::msleep(100);
        hide();
    }
}

void TQProgressBar::SetCaption(const std::string& text)
{
    const bool changed = text != caption_;
    caption_ = text;
    hasCaption_ = !text.empty();
    // Placement depends on the text's width, so it is redone before the repaint is requested.
    PlaceCaption();
    if (changed)
        Invalidate();
}

void TQProgressBar::SetCaptionAlign(TAlignment align)
{
    const bool changed = align != captionAlign_;
    captionAlign_ = align;
    PlaceCaption();
    if (changed)
        Invalidate();
}

void TQProgressBar::SetAutoCaption(bool on)
{
    autoCaption_ = on;
    Invalidate();
}

void TQProgressBar::PlaceCaption()
{
    if (!hasCaption_)
        return;
    const QFontMetrics metrics(font());
    const int textWidth = metrics.horizontalAdvance(ToQt(caption_));
    // The height of a fixed sample with a capital and a descender is used, so the caption does not
    // jump up or down as its letters change.
    captionY_ = (height() - metrics.boundingRect(QStringLiteral("Pg")).height()) / 2;
    switch (captionAlign_) {
    case taLeftJustify:
        captionX_ = 0;
        break;
    case taCenter:
        // A text of 30 pixels in a width of 64 starts at 17. One of 80 starts at -8 and is cut at
        // both ends.
        captionX_ = (width() - textWidth) / 2;
        break;
    case taRightJustify:
        captionX_ = width() - textWidth - 1;
        break;
    }
}

int TQProgressBar::FillPixels()
{
    // This and the getters below cannot be const, since they first bring the cached values up to
    // date.
    EnsureGeometry();
    return fillPixels_;
}

const TQBarGeometry& TQProgressBar::Geometry()
{
    EnsureGeometry();
    return geometry_;
}

const std::vector<TQBlockCell>& TQProgressBar::Blocks()
{
    EnsureGeometry();
    return blocks_;
}

const std::vector<TCLRArray>& TQProgressBar::Columns()
{
    EnsureColours();
    return columns_;
}

const TCLRArray& TQProgressBar::InactiveColumn()
{
    EnsureColours();
    return inactiveColumn_;
}

namespace {

// Writes one precomputed colour; indices outside the arrays or the image
// (a bar smaller than its margin) write nothing.
void PutPixel(QImage& image, int x, int y, const TCLRArray& column, int index)
{
    if (index < 0 || index >= static_cast<int>(column.size()) || !image.rect().contains(x, y))
        return;
    image.setPixel(x, y, ToQColor(column[index]).rgb());
}

template <typename Cells> bool InRange(const Cells& cells, int index)
{
    return index >= 0 && index < static_cast<int>(cells.size());
}

} // namespace

void TQProgressBar::PaintHorizontal(QImage& image) const
{
    const int margin = geometry_.margin;
    const int length = geometry_.length;
    // The fill includes the pixel at fillPixels_ itself, and the range check ends the loop at the
    // last colour column.
    for (int x = margin - 1; x <= fillPixels_ && InRange(columns_, x); ++x) {
        const bool block = blocksOn_ && InRange(blocks_, x);
        // Positions between blocks are left untouched, so the background shows through. The check
        // also guarantees that blocks_[x] exists for the next line.
        if (blocksOn_ && !(block && blocks_[x].IsBlock))
            continue;
        // With showFullBlock_ a block lights up only when the fill reaches its end: one ending at
        // 20 stays inactive at a fill of 15.
        const bool full = !blocksOn_ || !showFullBlock_ || fillPixels_ >= blocks_[x].BlockEnd;
        for (int y = margin - 1; y <= height() - margin; ++y) {
            if (full)
                PutPixel(image, x, y, columns_[x], y);
            else if (showInactivePos_)
                PutPixel(image, x, y, inactiveColumn_, y);
        }
    }
    if (!showInactivePos_)
        return;
    // The inactive part starts right after the fill, at 16 for a fill of 15. Below a fill of 3 it
    // starts at 3.
    for (int x = fillPixels_ >= 3 ? fillPixels_ + 1 : 3; x <= length; ++x) {
        if (blocksOn_ && !(InRange(blocks_, x) && blocks_[x].IsBlock))
            continue;
        for (int y = margin - 1; y <= height() - margin; ++y)
            PutPixel(image, x, y, inactiveColumn_, y);
    }
}

void TQProgressBar::PaintVertical(QImage& image) const
{
    const int margin = geometry_.margin;
    const int length = geometry_.length;
    // A vertical bar fills from the bottom while y grows downwards: with a height of 64 and a fill
    // of 20 the coloured part reaches up to row 44.
    const int top = height() - fillPixels_;
    for (int y = length - 1; y >= top && y >= 0; --y) {
        if (!InRange(columns_, y))
            continue;
        const bool block = blocksOn_ && InRange(blocks_, y);
        if (blocksOn_ && !(block && blocks_[y].IsBlock))
            continue;
        // The comparison is the reverse of the horizontal one, because a block is complete when
        // its end lies no higher than the top of the fill.
        const bool full = !blocksOn_ || !showFullBlock_ || blocks_[y].BlockEnd >= top;
        for (int x = margin - 1; x <= width() - margin; ++x) {
            if (full)
                PutPixel(image, x, y, columns_[y], x);
            else if (showInactivePos_)
                PutPixel(image, x, y, inactiveColumn_, x);
        }
    }
    if (!showInactivePos_)
        return;
    // Continues upwards from the row above the fill, 43 in the example of 64 and 20, and stops at
    // the margin.
    for (int y = fillPixels_ >= 3 ? top - 1 : length; y >= margin; --y) {
        if (blocksOn_ && !(InRange(blocks_, y) && blocks_[y].IsBlock))
            continue;
        for (int x = margin - 1; x <= width() - margin; ++x)
            PutPixel(image, x, y, inactiveColumn_, x);
    }
}

void TQProgressBar::PaintBar(QImage& image) const
{
    // Too small for its margin: nothing along or across the bar to fill.
    if (geometry_.length <= 0 || geometry_.thickness <= 1)
        return;
    if (orientation_ == TQBarOrientation::boHorizontal)
        PaintHorizontal(image);
    else
        PaintVertical(image);
}

QImage TQProgressBar::Render()
{
    // Runs first because it may carry out a pending resize, which also renews the fill and the
    // blocks used below.
    EnsureColours();
    // At least one pixel each way, since an image without area is null and would look like a
    // dropped picture. paintEvent compares with the same bounds.
    QImage image(std::max(width(), 1), std::max(height(), 1), QImage::Format_ARGB32);
    // Whatever is not drawn stays transparent. backgroundColor_ appears only with the shape.
    image.fill(Qt::transparent);
    if (shaped_) {
        // This painter ends with its block, before PaintBar writes pixels into the image directly.
        QPainter painter(&image);
        painter.setPen(QPen(ToQColor(shapeColor_), 1));
        painter.setBrush(ToQColor(backgroundColor_));
        // The framework's rounded rectangle covers width x height with its
        // outline inside; Qt's outline runs on the last row and column.
        painter.drawRoundedRect(QRectF(0, 0, width() - 1, height() - 1), cornerRadius_ / 2.0,
                                cornerRadius_ / 2.0);
    }
    PaintBar(image);
    if (autoCaption_) {
        // Set while painting, so without asking for another repaint.
        caption_ = showPosAsPct_ ? std::to_string(RoundHalfEven(percent_)) + "%"
                                 : std::to_string(position_);
        hasCaption_ = !caption_.empty();
        PlaceCaption();
    }
    if (hasCaption_) {
        QPainter painter(&image);
        painter.setFont(font());
        painter.setPen(palette().color(QPalette::WindowText));
        const QFontMetrics metrics(font());
        // drawText expects the baseline, whereas captionY_ is the top of the text, so the ascent
        // is added.
        painter.drawText(captionX_, captionY_ + metrics.ascent(), ToQt(caption_));
    }
    return image;
}

void TQProgressBar::paintEvent(QPaintEvent*)
{
    // The picture is rendered again only after something it shows changed;
    // a bar repainted because a window over it moved copies the last one.
    if (painted_.isNull() || painted_.size() != QSize(std::max(width(), 1), std::max(height(), 1)))
        painted_ = Render();
    QPainter painter(this);
    painter.drawImage(0, 0, painted_);
}
