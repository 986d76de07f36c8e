#pragma once
// TMxPopupList: the drop-down list of the Mx combo box. It shows the
// combo box's items (with images, in four display modes), highlights the row
// under the mouse, scrolls with a painted bar when there are more items than
// the drop-down count, and picks a row on a click.

#include "controls/mx_item_text.h"
#include "controls/widgets/mx_popup_control.h"

class TStrings;
class TCustomImageList;

class TMxPopupList : public TMxPopupControl {
    Q_OBJECT
public:
    explicit TMxPopupList(TMxCustomEdit* edit);

    TItemsDisplayMode DisplayMode() const { return displayMode_; }
    void SetDisplayMode(TItemsDisplayMode mode) { displayMode_ = mode; }
    TColor ListColor() const { return listColor_; }
    void SetListColor(TColor color) { listColor_ = color; }
    int DropDownCount() const { return dropDownCount_; }
    void SetDropDownCount(int count) { dropDownCount_ = count; }
    TColor HighlightTextColor() const { return highlightTextColor_; }
    void SetHighlightTextColor(TColor color) { highlightTextColor_ = color; }
    TColor SelectionColor() const { return selectionColor_; }
    void SetSelectionColor(TColor color) { selectionColor_ = color; }
    TCustomImageList* Images() const { return images_; }
    void SetImages(TCustomImageList* images) { images_ = images; }
    bool ShowImages() const { return showImages_; }
    void SetShowImages(bool on) { showImages_ = on; }
    int ItemHeight() const { return itemHeight_; }
    void SetItemHeight(int height) { itemHeight_ = height < 1 ? 1 : height; }
    const TStrings* Items() const { return items_; }
    void SetItems(const TStrings* items) { items_ = items; }

    int HighlightedIndex() const { return highlighted_; }
    int SelectedIndex() const { return selected_; }
    int ItemCount() const;
    int VisibleCount() const;
    int MaxScroll() const { return ItemCount() - VisibleCount(); }

    // Selects the row and scrolls it into view (last or first visible).
    void SelectIndex(int index);
    void SetHighlight(int index);

    void Popup(int x, int y, bool armed) override;
    void SelectAt(int x, int y) override;
    void HoverAt(int x, int y) override;
    int VertScrollDelta(int oldPosition, int newPosition) override;
    void Paint(TCanvas& canvas) override;

protected:
    virtual void DrawItem(TCanvas& canvas, int index, const TRect& rect);
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void InvalidateItem(int index);

    TItemsDisplayMode displayMode_ = dmDefault;
    TColor listColor_ = clBlack;
    int dropDownCount_ = 8;
    TColor highlightTextColor_ = clBlack;
    int highlighted_ = -1;
    TCustomImageList* images_ = nullptr;
    int selected_ = -1;
    int itemHeight_ = 16;
    const TStrings* items_ = nullptr;
    int previousHighlight_ = 0;
    TColor selectionColor_ = clBlack;
    bool showImages_ = false;
};
