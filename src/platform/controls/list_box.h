#pragma once
// TListBox and TCheckListBox: a list of lines, one (or, with MultiSelect,
// several) selected. ItemIndex set by code to a line that does not exist
// selects nothing; changing Items keeps the selected line selected while it
// exists. OnClick runs when the user moves the selection, not when code does.
// A line may carry a number of its own (AddItem): the key of the record it
// stands for, kept apart from the text the player reads.

#include <QListWidget>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/controls/control.h"
#include "platform/controls/strings.h"
#include "platform/layout.h"

class TListBox;

class TListBoxItems : public TStrings {
public:
    explicit TListBoxItems(TListBox& box) : box_(box) {}
    int Count() const override;
    std::string Strings(int index) const override;
    void SetStrings(int index, const std::string& text) override;
    void Insert(int index, const std::string& text) override;
    void Delete(int index) override;
    void Clear() override;

private:
    TListBox& box_;
};

class TListBox : public TControl<QListWidget> {
    Q_OBJECT
public:
    explicit TListBox(QWidget* parent, const std::string& name = {});

    TStrings& Items() { return items_; }
    const TStrings& Items() const { return items_; }
    int ItemIndex() const;
    void SetItemIndex(int index);

    bool MultiSelect() const { return selectionMode() == ExtendedSelection; }
    void SetMultiSelect(bool on);
    bool Selected(int index) const;
    void SetSelected(int index, bool on);
    int SelCount() const { return static_cast<int>(selectedItems().size()); }

    // Adds a line that carries data; ItemData reads it back, 0 for a line
    // without data and for an index that names no line.
    void AddItem(const std::string& text, int64_t data);
    int64_t ItemData(int index) const;

    void SetBounds(int left, int top, int width, int height)
    {
        setGeometry(left, top, width, height);
    }

protected:
    // A new line as the list shows it.
    virtual QListWidgetItem* NewItem(const std::string& text) const;
    // Runs a change made by code, which raises no events.
    template <typename Action> void ByCode(Action action)
    {
        const bool wasUpdating = updating_;
        updating_ = true;
        action();
        updating_ = wasUpdating;
    }
    bool Updating() const { return updating_; }
    void focusInEvent(QFocusEvent* event) override;

private:
    friend class TListBoxItems;
    TListBoxItems items_;
    bool updating_ = false;
};

// A list box whose lines have check boxes. OnClickCheck runs when the user
// ticks or clears a box, not when code does.
class TCheckListBox : public TListBox {
    Q_OBJECT
public:
    explicit TCheckListBox(QWidget* parent, const std::string& name = {});
    bool Checked(int index) const;
    void SetChecked(int index, bool on);

    std::function<void()> OnClickCheck;

protected:
    QListWidgetItem* NewItem(const std::string& text) const override;
};

// The row's caption holds the Items, one per line.
QObject* MakeListBox(QWidget* parent, const TControlSpec& spec);
QObject* MakeCheckListBox(QWidget* parent, const TControlSpec& spec);
inline constexpr TControlKind ckListBox{"TListBox", &MakeListBox};
inline constexpr TControlKind ckCheckListBox{"TCheckListBox", &MakeCheckListBox};
