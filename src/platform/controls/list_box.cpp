/*
 * Presents a QListWidget as an indexed list of strings with a selection, and tells user actions
 * from changes made by code. Edits to lines, selection or check marks run inside ByCode, which
 * raises a flag that the signal handlers test before they call out. Insert and Delete also work
 * out where the selection belongs and set it again. New lines come from the virtual NewItem, so a
 * check list gets its boxes through the same Insert.
 */
#include "platform/controls/list_box.h"

#include "platform/text_codec.h"

int TListBoxItems::Count() const
{
    return box_.count();
}

std::string TListBoxItems::Strings(int index) const
{
    CheckIndex(index, Count());
    return FromQt(box_.item(index)->text());
}

void TListBoxItems::SetStrings(int index, const std::string& text)
{
    CheckIndex(index, Count());
    box_.ByCode([&] { box_.item(index)->setText(ToQt(text)); });
}

void TListBoxItems::Insert(int index, const std::string& text)
{
    // The limit is one above the count so that a line can go after the last: with 3 lines, index 3
    // appends.
    CheckIndex(index, Count() + 1);
    // Read before the change, since Qt may shift the current row while the line goes in.
    const int selected = box_.ItemIndex();
    box_.ByCode([&] {
        box_.insertItem(index, box_.NewItem(text));
        // SetItemIndex opens a ByCode inside this one; each puts back the flag it found, so the
        // outer one stays in force.
        box_.SetItemIndex(SelectionAfterInsert(selected, index));
    });
}

void TListBoxItems::Delete(int index)
{
    CheckIndex(index, Count());
    const int selected = box_.ItemIndex();
    box_.ByCode([&] {
        // takeItem hands the line over to the caller, so it must be deleted here.
        delete box_.takeItem(index);
        box_.SetItemIndex(SelectionAfterDelete(selected, index));
    });
}

void TListBoxItems::Clear()
{
    box_.ByCode([&] { box_.clear(); });
}

TListBox::TListBox(QWidget* parent, const std::string& name)
    : TControl<QListWidget>(parent), items_(*this)
{
    setObjectName(ToQt(name));
    clickOnRelease_ = false;
    setSelectionMode(SingleSelection);
    connect(this, &QListWidget::currentRowChanged, this, [this] {
        // Follows the current row and not the mouse, so arrow keys raise a click too.
        if (!updating_)
            Click();
    });
}

void TListBox::focusInEvent(QFocusEvent* event)
{
    // Qt makes the first line current when a list without one gains the
    // focus. Gaining the focus (a window activated, a Tab) chooses no line:
    // no OnClick, and ItemIndex stays where it was.
    const int before = currentRow();
    ByCode([&] {
        TControl<QListWidget>::focusInEvent(event);
        if (before < 0 && currentRow() >= 0)
            setCurrentRow(-1);
    });
}

int TListBox::ItemIndex() const
{
    return currentRow();
}

void TListBox::SetItemIndex(int index)
{
    ByCode([&] {
        if (index < 0 || index >= count()) {
            setCurrentRow(-1);
            // clearSelection would drop all selected lines, so it is kept to single selection.
            if (!MultiSelect())
                clearSelection();
            return;
        }
        setCurrentRow(index);
    });
}

void TListBox::SetMultiSelect(bool on)
{
    ByCode([&] { setSelectionMode(on ? ExtendedSelection : SingleSelection); });
}

bool TListBox::Selected(int index) const
{
    return index >= 0 && index < count() && item(index)->isSelected();
}

void TListBox::SetSelected(int index, bool on)
{
    if (index < 0 || index >= count())
        return;
    ByCode([&] { item(index)->setSelected(on); });
}

void TListBox::AddItem(const std::string& text, int64_t data)
{
    const int row = items_.Add(text);
    // Setting data emits itemChanged, which a check list would take for a ticked box; ByCode keeps
    // it silent.
    ByCode([&] { item(row)->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(data)); });
}

int64_t TListBox::ItemData(int index) const
{
    if (index < 0 || index >= count())
        return 0;
    // A line without data holds an invalid QVariant, which converts to 0.
    return item(index)->data(Qt::UserRole).toLongLong();
}

QListWidgetItem* TListBox::NewItem(const std::string& text) const
{
    return new QListWidgetItem(ToQt(text));
}

TCheckListBox::TCheckListBox(QWidget* parent, const std::string& name) : TListBox(parent, name)
{
    // itemChanged comes for a change of text or data as well as of a tick, so code must make such
    // changes inside ByCode.
    connect(this, &QListWidget::itemChanged, this, [this] {
        if (!Updating() && OnClickCheck)
            OnClickCheck();
    });
}

bool TCheckListBox::Checked(int index) const
{
    return index >= 0 && index < count() && item(index)->checkState() == Qt::Checked;
}

void TCheckListBox::SetChecked(int index, bool on)
{
    if (index < 0 || index >= count())
        return;
    ByCode([&] { item(index)->setCheckState(on ? Qt::Checked : Qt::Unchecked); });
}

QListWidgetItem* TCheckListBox::NewItem(const std::string& text) const
{
    auto* line = TListBox::NewItem(text);
    line->setFlags(line->flags() | Qt::ItemIsUserCheckable);
    // Qt draws the box only once a check state is set; the flag alone shows none.
    line->setCheckState(Qt::Unchecked);
    return line;
}

namespace {

template <typename Box> QObject* MakeList(QWidget* parent, const TControlSpec& spec)
{
    auto* box = new Box(parent);
    // A null caption is replaced, because a std::string cannot be built from a null pointer.
    box->Items().SetText(spec.caption ? spec.caption : "");
    return box;
}

} // namespace

QObject* MakeListBox(QWidget* parent, const TControlSpec& spec)
{
    return MakeList<TListBox>(parent, spec);
}

QObject* MakeCheckListBox(QWidget* parent, const TControlSpec& spec)
{
    return MakeList<TCheckListBox>(parent, spec);
}
