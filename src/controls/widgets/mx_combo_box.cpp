/*
 * Keeps the item index, the face text and the drop-down list in step. Keys, typed letters, the
 * wheel and an accepted pop-up all end in SetItemIndex, which updates the text, the list's
 * selection and the preview. The property setters mostly just store values, which PreparePopup
 * hands to the list.
 */
#include "controls/widgets/mx_combo_box.h"

#include <QKeyEvent>
#include <QWheelEvent>

#include "controls/mx_list_geometry.h"
#include "controls/mx_list_keys.h"
#include "controls/widgets/mx_popup_list.h"
#include "controls/widgets/mx_small_button.h"
#include "platform/controls/control.h"
#include "platform/image_list.h"
#include "platform/text_codec.h"

TMxComboBox::TMxComboBox(QWidget* parent)
    : TMxPopupEdit(parent, [](TMxCustomButtonEdit& edit) { return new TMxPopupList(&edit); })
{
    // A player's typing in an editable combo box that matches no item
    // leaves no item selected; the text stays as typed.
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
        // Qt emits textEdited for the user's edits but not for setText, so the text written by
        // UpdateText never clears the index here.
        if (displayMode_ == dmDefault && items_.IndexOf(FromQt(text)) < 0)
            itemIndex_ = -1;
    });
}

TMxComboBox::~TMxComboBox()
{
    items_.Clear();
}

// The cast holds because the constructor's factory creates a TMxPopupList as the pop-up.
TMxPopupList& TMxComboBox::List() const
{
    return static_cast<TMxPopupList&>(*popup_);
}

void TMxComboBox::SetItemIndex(int index)
{
    itemIndex_ = index;
    // While loading, the index and the list follow at once but the face text waits for Loaded,
    // since the items may not be filled in yet.
    if (!loading_)
        UpdateText();
    List().SelectIndex(index);
    if (ShowPreview())
        InfoArea().update();
}

void TMxComboBox::UpdateText()
{
    SetText(FaceText(items_.ToVector(), itemIndex_, displayMode_));
}

void TMxComboBox::Loaded()
{
    loading_ = false;
    UpdateText();
}

void TMxComboBox::SetStyle(TDropDownStyle style)
{
    TMxPopupEdit::SetStyle(style);
    // Typed text that belongs to no item must not stay on a face that can't be edited, so the
    // item's own text is written back.
    if (style == dsDropDownList)
        SetItemIndex(itemIndex_);
}

void TMxComboBox::PreparePopup(QPoint&)
{
    TMxPopupList& list = List();
    list.SetListColor(dropDownColor_);
    list.SetDropDownCount(dropDownCount_);
    list.SetHighlightTextColor(highlightTextColor_);
    list.SetDisplayMode(displayMode_);
    list.SetItems(&items_);
    list.SetImages(images_);
    list.SetItemHeight(itemHeight_);
    // The row height is read back from the list, so it must be set before the size is worked out.
    const TSize size =
        PopupListSize(items_.Count(), dropDownCount_, list.ItemHeight(), listWidth_, width());
    list.resize(size.cx, size.cy);
    list.SelectIndex(itemIndex_);
    list.SetShowImages(images_ != nullptr);
    list.SetSelectionColor(selectionColor_);
}

// The index comes from the list's selection and not from value, so the row must be selected before
// this is called, as HandlePopupKey does.
void TMxComboBox::PopupAccepted(const std::string& value)
{
    SetItemIndex(List().SelectedIndex());
    TMxPopupEdit::PopupAccepted(value);
}

void TMxComboBox::DrawContent(TCanvas& canvas, const TRect& rect)
{
    canvas.Brush.Color = FaceColor();
    canvas.FillRect(rect);
    if (images_)
        images_->Draw(canvas, rect.Left + 1, ClientHeight() / 2 - images_->Height() / 2,
                      itemIndex_);
}

bool TMxComboBox::HandlePopupKey(QKeyEvent& event)
{
    const bool dropped = DroppedDown();
    const bool enter = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    // Enter takes the row the mouse highlights, as a click on it would.
    const int highlighted = List().HighlightedIndex();
    if (dropped && enter && highlighted >= 0 && highlighted < items_.Count() &&
        highlighted != itemIndex_) {
        List().SelectIndex(highlighted);
        PopupAccepted(items_.Strings(highlighted));
        return true;
    }
    if (TMxPopupEdit::HandlePopupKey(event))
        return true;
    if (!(event.modifiers() & Qt::AltModifier) && SelectByKey(event))
        return true;
    return Style() == dsDropDownList && SelectByLetter(event);
}

bool TMxComboBox::SelectByKey(QKeyEvent& event)
{
    TMxListKey key;
    if (!ListKeyOf(VirtualKeyOf(event.key()), key))
        return false;
    const bool dropped = DroppedDown();
    // An open list moves from the highlighted row and pages by its visible rows; a closed one
    // moves from the item index and pages by the drop-down count. The key counts as handled even
    // when no row results.
    const int current = dropped ? List().HighlightedIndex() : itemIndex_;
    const int pageRows = dropped ? List().VisibleCount() : dropDownCount_;
    const int row = RowForKey(key, current, items_.Count(), pageRows);
    if (row >= 0)
        SetItemIndex(row);
    return true;
}

bool TMxComboBox::SelectByLetter(QKeyEvent& event)
{
    const std::string typed = FromQt(event.text());
    // Control characters are refused. The unsigned cast keeps bytes above 0x7F from comparing as
    // negative and being refused too.
    if (typed.size() != 1 || static_cast<unsigned char>(typed[0]) < 0x20)
        return false;
    const int found = ItemByFirstLetter(items_.ToVector(), itemIndex_, typed[0]);
    if (found >= 0)
        SetItemIndex(found);
    return true;
}

void TMxComboBox::wheelEvent(QWheelEvent* event)
{
    event->accept();
    // A notch is 120 units and the division truncates, so a delta of 60 does nothing. Only the
    // direction is used afterwards: a delta of 360 still moves one step.
    const int notches = event->angleDelta().y() / 120;
    if (notches == 0)
        return;
    const bool down = notches < 0;
    if (DroppedDown()) {
        List().VertScrollBar().MoveBy(down ? 1 : -1);
        return;
    }
    // From an index of -1, a step down selects item 0; at either end the index stays put.
    if (down && itemIndex_ < items_.Count() - 1)
        SetItemIndex(itemIndex_ + 1);
    else if (!down && itemIndex_ > 0)
        SetItemIndex(itemIndex_ - 1);
}

bool TMxComboBox::ChooseItem(const QString& item)
{
    const int index = items_.IndexOf(FromQt(item));
    if (index < 0 || !isEnabled())
        return false;
    setFocus(Qt::MouseFocusReason);
    if (!DroppedDown())
        OpenPopup(true);
    TMxPopupList& list = List();
    list.SelectIndex(index);
    // The row's place depends on the scroll position, so it is worked out after the list is open
    // and the item selected. The extra pixel puts the click inside the row.
    const TRect row =
        ItemRect(index, list.VertScrollBar().Position(), list.ItemHeight(), list.ContentWidth());
    list.SelectAt(row.Left + 1, row.Top + 1);
    return true;
}

QObject* MakeMxComboBox(QWidget* parent, const TControlSpec& spec)
{
    auto* box = new TMxComboBox(parent);
    box->Items().SetText(spec.caption ? spec.caption : "");
    return box;
}
