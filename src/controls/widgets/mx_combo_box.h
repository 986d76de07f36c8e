#pragma once
// TMxComboBox: the Mx pop-up edit whose pop-up is the drop-down list. It
// owns its items and item index, shows the item's text (whole, name or
// value part by DisplayMode), and selects by the list, the arrow, page,
// Home and End keys, the wheel and, as a drop-down list, typed first
// letters.

#include <vector>

#include "controls/mx_item_text.h"
#include "controls/widgets/mx_popup_edit.h"
#include "platform/controls/strings.h"

class TCustomImageList;
class TMxPopupList;

class TMxComboBox : public TMxPopupEdit {
    Q_OBJECT
public:
    explicit TMxComboBox(QWidget* parent);
    ~TMxComboBox() override;

    TItemsDisplayMode DisplayMode() const { return displayMode_; }
    void SetDisplayMode(TItemsDisplayMode mode) { displayMode_ = mode; }
    TColor DropDownColor() const { return dropDownColor_; }
    void SetDropDownColor(TColor color) { dropDownColor_ = color; }
    int DropDownCount() const { return dropDownCount_; }
    void SetDropDownCount(int count) { dropDownCount_ = count; }
    TColor HighlightTextColor() const { return highlightTextColor_; }
    void SetHighlightTextColor(TColor color) { highlightTextColor_ = color; }
    TCustomImageList* Images() const { return images_; }
    void SetImages(TCustomImageList* images) { images_ = images; }
    int ItemHeight() const { return itemHeight_; }
    void SetItemHeight(int height) { itemHeight_ = height; }
    int ItemIndex() const { return itemIndex_; }
    // Any value is kept; one outside the items shows an empty face.
    void SetItemIndex(int index);
    TStrings& Items() { return items_; }
    const TStrings& Items() const { return items_; }
    void SetItems(const std::vector<std::string>& lines) { items_.Assign(lines); }
    TColor SelectionColor() const { return selectionColor_; }
    void SetSelectionColor(TColor color) { selectionColor_ = color; }
    int ListWidth() const { return listWidth_; }
    void SetListWidth(int width) { listWidth_ = width; }

    void SetStyle(TDropDownStyle style) override;
    TMxPopupList& List() const;

    // Ends loading: the face shows the item index's text once.
    void Loaded();
    void BeginLoading() { loading_ = true; }

    // Picks the item of this text as a player does: open the list, click
    // its row. False when there is no such item.
    Q_INVOKABLE bool ChooseItem(const QString& item);

    void PopupAccepted(const std::string& value) override;
    void DrawContent(TCanvas& canvas, const TRect& rect) override;

protected:
    void ApplyPopupText(const std::string&) override {}
    void PreparePopup(QPoint& at) override;
    bool HandlePopupKey(QKeyEvent& event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void UpdateText();
    bool SelectByKey(QKeyEvent& event);
    bool SelectByLetter(QKeyEvent& event);

    TItemsDisplayMode displayMode_ = dmDefault;
    TColor dropDownColor_ = clWindow;
    int dropDownCount_ = 8;
    TColor highlightTextColor_ = clHighlightText;
    TCustomImageList* images_ = nullptr;
    int itemHeight_ = 16;
    int itemIndex_ = -1;
    TStringList items_{[] {}};
    TColor selectionColor_ = clHighlight;
    int listWidth_ = 0;
    bool loading_ = false;
};

// The row's caption holds the Items, one per line.
QObject* MakeMxComboBox(QWidget* parent, const TControlSpec& spec);
inline constexpr TControlKind ckMxComboBox{"TMxComboBox", &MakeMxComboBox};
