#pragma once
// TComboBox: a drop-down list, with an edit field (csDropDown) or without
// (csDropDownList). ItemIndex set by code to a line that does not exist
// selects nothing; adding lines selects nothing by itself; deleting the
// selected line leaves nothing selected. OnClick and OnChange run when the
// user picks a line (and OnChange when the user edits the text), not when
// code changes the selection. A line may carry a number of its own
// (AddItem): the key of the record it stands for, apart from its text.

#include <QComboBox>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/controls/control.h"
#include "platform/controls/strings.h"
#include "platform/layout.h"

class TComboBox;

enum TComboBoxStyle { csDropDown, csDropDownList };

class TComboBoxItems : public TStrings {
public:
    explicit TComboBoxItems(TComboBox& box) : box_(box) {}
    int Count() const override;
    std::string Strings(int index) const override;
    void SetStrings(int index, const std::string& text) override;
    void Insert(int index, const std::string& text) override;
    void Delete(int index) override;
    void Clear() override;

private:
    TComboBox& box_;
};

class TComboBox : public TControl<QComboBox> {
    Q_OBJECT
public:
    // Made in its starting style: a list made without its edit field never
    // builds one to throw away.
    explicit TComboBox(QWidget* parent, const std::string& name = {},
                       TComboBoxStyle style = csDropDown);

    TStrings& Items() { return items_; }
    const TStrings& Items() const { return items_; }
    int ItemIndex() const { return currentIndex(); }
    void SetItemIndex(int index);
    // csDropDown: the edit field's text. csDropDownList: the selected line;
    // setting it selects the line of that text, or none.
    std::string Text() const;
    void SetText(const std::string& text);
    // Adds a line that carries data; ItemData reads it back, 0 for a line
    // without data and for an index that names no line (-1: none chosen).
    void AddItem(const std::string& text, int64_t data);
    int64_t ItemData(int index) const;
    TComboBoxStyle Style() const { return isEditable() ? csDropDown : csDropDownList; }
    void SetStyle(TComboBoxStyle style);

    void SetBounds(int left, int top, int width, int height)
    {
        setGeometry(left, top, width, height);
    }

    std::function<void()> OnChange;
    // Run as the list drops down and as it closes up again.
    std::function<void()> OnDropDown;
    std::function<void()> OnCloseUp;

    void showPopup() override;
    void hidePopup() override;

private:
    friend class TComboBoxItems;
    // Runs a change made by code, which raises no events.
    template <typename Action> void ByCode(Action action)
    {
        const bool wasUpdating = updating_;
        updating_ = true;
        action();
        updating_ = wasUpdating;
    }
    void Change();

    TComboBoxItems items_;
    bool updating_ = false;
    QLineEdit* connectedField_ = nullptr;
};

// The row's caption holds the Items, one per line. The style is
// csDropDownList: every list on the game's screens offers fixed choices, so
// the player picks one of them and cannot type a text no handler expects.
QObject* MakeComboBox(QWidget* parent, const TControlSpec& spec);
inline constexpr TControlKind ckComboBox{"TComboBox", &MakeComboBox};
