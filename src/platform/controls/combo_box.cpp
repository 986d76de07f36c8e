/*
 * Keeps a Qt combo box's lines, selection and edit text in step with what code and the user do.
 * Inserting or deleting a line first remembers the selected row and the edit text, then changes
 * the Qt list and restores both inside ByCode. ByCode raises updating_, which Change tests, so
 * OnChange stays quiet meanwhile. User picks arrive through Qt's activated signal, typing through
 * the edit field's textEdited.
 */
#include "platform/controls/combo_box.h"

#include <QAbstractItemView>
#include <QLineEdit>

#include "platform/text_codec.h"

int TComboBoxItems::Count() const
{
    return box_.count();
}

std::string TComboBoxItems::Strings(int index) const
{
    CheckIndex(index, Count());
    return FromQt(box_.itemText(index));
}

void TComboBoxItems::SetStrings(int index, const std::string& text)
{
    CheckIndex(index, Count());
    box_.ByCode([&] { box_.setItemText(index, ToQt(text)); });
}

void TComboBoxItems::Insert(int index, const std::string& text)
{
    CheckIndex(index, Count() + 1);
    const int selected = box_.ItemIndex();
    const QString edited = box_.currentText();
    box_.ByCode([&] {
        box_.insertItem(index, ToQt(text));
        // Qt selects the first line put into an empty list by itself, and a new selection
        // overwrites the edit text; so the index is set explicitly, and the text only after it.
        box_.setCurrentIndex(SelectionAfterInsert(selected, index));
        if (box_.isEditable())
            box_.setEditText(edited);
    });
}

void TComboBoxItems::Delete(int index)
{
    CheckIndex(index, Count());
    const int selected = box_.ItemIndex();
    const QString edited = box_.currentText();
    box_.ByCode([&] {
        box_.removeItem(index);
        box_.setCurrentIndex(SelectionAfterDelete(selected, index));
        if (box_.isEditable())
            box_.setEditText(edited);
    });
}

void TComboBoxItems::Clear()
{
    const QString edited = box_.currentText();
    box_.ByCode([&] {
        box_.clear();
        if (box_.isEditable())
            box_.setEditText(edited);
    });
}

TComboBox::TComboBox(QWidget* parent, const std::string& name, TComboBoxStyle style)
    : TControl<QComboBox>(parent), items_(*this)
{
    setObjectName(ToQt(name));
    // A pick is signalled by activated, so a mere left release on the box must not click as well.
    clickOnRelease_ = false;
    SetStyle(style);
    connect(this, &QComboBox::activated, this, [this] {
        Click();
        Change();
    });
}

void TComboBox::Change()
{
    if (!updating_ && OnChange)
        OnChange();
}

void TComboBox::SetItemIndex(int index)
{
    // With three lines, 2 selects the last one, while 3 becomes -1, no selection.
    ByCode([&] { setCurrentIndex(index >= 0 && index < count() ? index : -1); });
}

void TComboBox::AddItem(const std::string& text, int64_t data)
{
    const int row = items_.Add(text);
    ByCode([&] { setItemData(row, QVariant::fromValue<qlonglong>(data)); });
}

int64_t TComboBox::ItemData(int index) const
{
    if (index < 0 || index >= count())
        return 0;
    return itemData(index).toLongLong();
}

std::string TComboBox::Text() const
{
    return FromQt(currentText());
}

void TComboBox::SetText(const std::string& text)
{
    if (isEditable())
        ByCode([&] { setEditText(ToQt(text)); });
    else
        SetItemIndex(items_.IndexOf(text));
}

void TComboBox::SetStyle(TComboBoxStyle style)
{
    ByCode([&] {
        setEditable(style == csDropDown);
        QLineEdit* field = lineEdit();
        // Qt keeps an existing field when csDropDown is set again; connecting it twice would run
        // OnChange twice per keystroke.
        if (field && field != connectedField_)
            connect(field, &QLineEdit::textEdited, this, [this] { Change(); });
        connectedField_ = field;
    });
}

QObject* MakeComboBox(QWidget* parent, const TControlSpec& spec)
{
    auto* box = new TComboBox(parent, {}, csDropDownList);
    box->Items().SetText(spec.caption ? spec.caption : "");
    return box;
}

void TComboBox::showPopup()
{
    if (OnDropDown)
        OnDropDown();
    QComboBox::showPopup();
}

void TComboBox::hidePopup()
{
    // Read before the base call closes the view; a call with the list already closed must not run
    // OnCloseUp.
    const bool wasOpen = view()->isVisible();
    QComboBox::hidePopup();
    if (wasOpen && OnCloseUp)
        OnCloseUp();
}
