/*
 * Shows a string list as rows in a pop-up, with optional images, a scroll bar and one highlighted
 * row. The scroll bar's position is the index of the top row, and painting, hit testing and
 * invalidation all start from it. Hovering moves only highlighted_; a release inside the content
 * sets selected_ and reports the row's text through DoSelect(). Popup() must set the bar's range
 * before the selected row can be scrolled into view.
 */
#include "controls/widgets/mx_popup_list.h"

#include <QMouseEvent>
#include <QWheelEvent>

#include "controls/mx_list_geometry.h"
#include "controls/mx_scroll_arithmetic.h"
#include "controls/widgets/mx_providers.h"
#include "platform/controls/strings.h"
#include "platform/image_list.h"

TMxPopupList::TMxPopupList(TMxCustomEdit* edit) : TMxPopupControl(edit)
{
    resize(80, 50);
    // Without tracking, moves would arrive only while a button is held, and the highlight would
    // not follow the pointer.
    setMouseTracking(true);
    VertScrollBar().SetVisible(false);
}

int TMxPopupList::ItemCount() const
{
    return items_ ? items_->Count() : 0;
}

int TMxPopupList::VisibleCount() const
{
    // The :: reaches the free function; the bare name would find this method.
    return ::VisibleCount(height(), itemHeight_);
}

void TMxPopupList::Popup(int x, int y, bool armed)
{
    TMxVertScrollBar& bar = VertScrollBar();
    bar.SetMax(MaxScroll());
    bar.SetVisible(ItemCount() > dropDownCount_);
    bar.SetPageSize(0);
    if (ItemCount() > 0) {
        const int button = TMxVertScrollBar::ButtonSize();
        bar.SetBarBounds(width() - 2 - button, 2, button, height() - 4);
        bar.SetPageSize(
            ListThumbLength(TrackLength(bar.BarRect(), button), VisibleCount(), ItemCount()));
    }
    // The selected row was placed before the list had its range; show it now.
    if (selected_ >= 0)
        bar.MoveBy(ScrollToShow(selected_, VisibleCount(), bar.Position()));
    TMxPopupControl::Popup(x, y, armed);
}

void TMxPopupList::SelectAt(int x, int y)
{
    if (!ContentRect().Contains(Point(x, y)))
        return;
    selected_ = RowAt(y, itemHeight_, VertScrollBar().Position());
    // Space below the last item picks nothing. The pop-up does not close itself here; that is left
    // to whatever OnPopupSelect runs.
    if (selected_ >= 0 && selected_ < ItemCount())
        DoSelect(items_->Strings(selected_));
}

int TMxPopupList::VertScrollDelta(int oldPosition, int newPosition)
{
    // Pixels the content shifts: going from row 2 to row 5 with 16-pixel rows gives -48, so the
    // rows move up.
    return (oldPosition - newPosition) * itemHeight_;
}

void TMxPopupList::SetHighlight(int index)
{
    previousHighlight_ = highlighted_;
    highlighted_ = index;
    if (previousHighlight_ == highlighted_)
        return;
    InvalidateItem(previousHighlight_);
    InvalidateItem(highlighted_);
}

void TMxPopupList::InvalidateItem(int index)
{
    const TRect row = ItemRect(index, VertScrollBar().Position(), itemHeight_, ContentWidth());
    update(row.Left, row.Top, row.Width(), row.Height());
}

void TMxPopupList::SelectIndex(int index)
{
    selected_ = index;
    TMxVertScrollBar& bar = VertScrollBar();
    // Scrolling comes before the highlight, because InvalidateItem() works out the row's place
    // from the current position. Unlike SelectAt(), nothing is reported.
    const int delta = ScrollToShow(index, VisibleCount(), bar.Position());
    if (delta != 0)
        bar.MoveBy(delta);
    SetHighlight(index);
}

void TMxPopupList::Paint(TCanvas& canvas)
{
    TMxPopupControl::Paint(canvas);
    const TRect content = ContentRect();
    vertClip_ = content;
    int top = content.Top;
    for (int i = VertScrollBar().Position(); i < ItemCount(); ++i) {
        const TRect row = Rect(content.Left, top, content.Right, top + itemHeight_);
        const bool highlighted = i == highlighted_;
        canvas.Brush.Style = bsSolid;
        canvas.Brush.Color = highlighted ? selectionColor_ : listColor_;
        canvas.Font.Color = highlighted ? highlightTextColor_ : clWindowText;
        canvas.FillRect(row);
        DrawItem(canvas, i, row);
        top += itemHeight_;
        // The row crossing the lower edge is still drawn. With a top of 0, a height of 50 and
        // 16-pixel rows, top runs 16, 32, 48, 64, so four rows are painted before the loop stops.
        if (top > ContentHeight())
            break;
    }
    canvas.Brush.Style = bsSolid;
    canvas.Brush.Color = listColor_;
    // Fills what the rows left over, which is the whole content when the list is empty.
    canvas.FillRect(Rect(content.Left, top, content.Right, content.Bottom));
}

void TMxPopupList::DrawItem(TCanvas& canvas, int index, const TRect& rect)
{
    int x = rect.Left + 2;
    if (showImages_ && images_) {
        // Centres the image in the row: a 16-pixel image in a 20-pixel row starts 2 below its top.
        // The item's index is also its image index.
        const int imageTop = itemHeight_ / 2 - images_->Height() / 2 + rect.Top;
        images_->Draw(canvas, x, imageTop, index);
        x = images_->Width() + rect.Left + 5;
    }
    const std::string& item = items_->Strings(index);
    if (displayMode_ == dmIndentList)
        x += IndentOf(item);
    TGraphicsProvider::DrawTextRect(canvas, Rect(x, rect.Top, rect.Right, rect.Bottom),
                                    taLeftJustify, ListText(item, displayMode_), false);
}

void TMxPopupList::HoverAt(int x, int y)
{
    // No range check: a row past the last item is highlighted and not drawn.
    if (ContentRect().Contains(Point(x, y)) && !VertScrollBar().ThumbState().pressed)
        SetHighlight(RowAt(y, itemHeight_, VertScrollBar().Position()));
}

void TMxPopupList::mouseMoveEvent(QMouseEvent* event)
{
    TMxPopupControl::mouseMoveEvent(event);
    const QPoint at = event->position().toPoint();
    HoverAt(at.x(), at.y());
}

void TMxPopupList::wheelEvent(QWheelEvent* event)
{
    // The wheel over the open list scrolls it a row per notch.
    const int notches = event->angleDelta().y() / 120;
    // A positive delta scrolls towards the start, hence the minus: 240 is two notches and moves
    // the top row back by 2.
    if (notches != 0)
        VertScrollBar().MoveBy(-notches);
    event->accept();
}
