/*
 * Keeps an ordered list of items, which the list owns, each pointing to a widget it does not own.
 * SetControl ties the two lifetimes: when the widget is destroyed its signal removes the item, and
 * when the item goes first its destructor cuts the connection.
 */
#include "imaging/widgets/control_list.h"

#include <QWidget>
#include <algorithm>

#include "imaging/dib/dib_errors.h"
#include "imaging/widgets/dib_feature.h"
#include "platform/text_codec.h"

TControlItem::~TControlItem()
{
    QObject::disconnect(destroyed_);
}

void TControlItem::SetControl(QWidget* value)
{
    if (value == nullptr)
        throw EFeatureError("You cannot set Control to nil");
    // Setting an item's own widget again is allowed. Both checks come before any change, so a
    // throw leaves the old control connected.
    const int held = collection_->IndexOf(value);
    if (held >= 0 && &collection_->Items(held) != this)
        throw EFeatureError("Control already exists in list.");
    QObject::disconnect(destroyed_);
    control_ = value;
    // A destroyed control leaves the list (its item goes with it).
    TControlList* list = collection_;
    destroyed_ =
        QObject::connect(value, &QObject::destroyed, [list, value] { list->Remove(value); });
}

std::string TControlItem::GetDisplayName() const
{
    if (control_ == nullptr)
        return "TControlItem";
    if (!control_->objectName().isEmpty())
        return FromQt(control_->objectName());
    return control_->metaObject()->className();
}

TControlItem& TControlList::Items(int index) const
{
    if (index < 0 || index >= Count())
        throw EDIBListError(index);
    return *items_[static_cast<size_t>(index)];
}

TControlItem& TControlList::Add()
{
    items_.push_back(std::make_unique<TControlItem>(this));
    return *items_.back();
}

TControlItem& TControlList::Add(QWidget* control)
{
    auto item = std::make_unique<TControlItem>(this);
    // The item enters the list only after this succeeds, so a refused widget leaves no empty item
    // behind.
    item->SetControl(control);
    items_.push_back(std::move(item));
    return *items_.back();
}

void TControlList::Delete(int index)
{
    // Called only for its range check, which throws before erase can get a bad iterator.
    Items(index);
    items_.erase(items_.begin() + index);
}

int TControlList::IndexOf(const QWidget* control) const
{
    for (size_t i = 0; i < items_.size(); ++i)
        if (items_[i]->Control() == control)
            return static_cast<int>(i);
    return -1;
}

void TControlList::Remove(const QWidget* control)
{
    // Runs backwards so that an erase shifts only items already checked.
    for (int i = Count() - 1; i >= 0; --i)
        if (items_[static_cast<size_t>(i)]->Control() == control)
            items_.erase(items_.begin() + i);
}
