#pragma once
// TCustomTrRadioGroup and TTrRadioGroup: a transparent group box holding
// one TTrGroupButton per line of Items, laid out in Columns (1 to 16).
// ItemIndex (-1 for none) is kept within the buttons; a player's click on
// a button selects it and runs OnClick, a change by code does not.
// CanModify answers whether a player may change the selection.

#include <string>
#include <vector>

#include "controls/widgets/tr_group_box.h"
#include "controls/widgets/tr_radio_button.h"
#include "platform/controls/strings.h"

class TCustomTrRadioGroup;

// TTrGroupButton: one button of a TCustomTrRadioGroup, made, placed and
// freed by the group. A player's click or space selects its line unless the
// group's CanModify says no; OnKeyPress and OnKeyDown of the group see the
// keys typed on the button after the button has.
class TTrGroupButton : public TTrRadioButton {
    Q_OBJECT
public:
    explicit TTrGroupButton(TCustomTrRadioGroup& group);
    ~TTrGroupButton() override;

protected:
    void nextCheckState() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Clicked();

    TCustomTrRadioGroup& group_;
    bool inClick_ = false;
};

class TCustomTrRadioGroup : public TCustomTrGroupBox {
    Q_OBJECT
public:
    explicit TCustomTrRadioGroup(QWidget* parent, const std::string& name = {});
    ~TCustomTrRadioGroup() override;

    TStrings& Items() { return items_; }
    const TStrings& Items() const { return items_; }
    void SetItems(const std::vector<std::string>& lines) { items_.Assign(lines); }
    int ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int index);
    int Columns() const { return columns_; }
    void SetColumns(int columns);
    virtual bool CanModify() const { return true; }

    int ButtonCount() const { return static_cast<int>(buttons_.size()); }
    TTrGroupButton* Button(int index) const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    friend class TTrGroupButton;
    void ItemsChange();
    void UpdateButtons();
    void SetButtonCount(int count);
    void ArrangeButtons();
    void ButtonClick(TTrGroupButton& sender);

    TStringList items_;
    std::vector<TTrGroupButton*> buttons_;
    int itemIndex_ = -1;
    int columns_ = 1;
    bool updating_ = false;
};

class TTrRadioGroup : public TCustomTrRadioGroup {
    Q_OBJECT
public:
    using TCustomTrRadioGroup::TCustomTrRadioGroup;
};

// The row's caption is the group's caption on its first line and the
// Items on the lines after it.
QObject* MakeTrRadioGroup(QWidget* parent, const TControlSpec& spec);
inline constexpr TControlKind ckTrRadioGroup{"TTrRadioGroup", &MakeTrRadioGroup};
