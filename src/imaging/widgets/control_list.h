#pragma once
// TControlList: the controls that move along with a DIB control (its
// Children). Each control appears once; a control that is destroyed leaves
// the list.

#include <QMetaObject>
#include <memory>
#include <string>
#include <vector>

class QWidget;
class TControlList;

class TControlItem {
public:
    explicit TControlItem(TControlList* collection) : collection_(collection) {}
    ~TControlItem();
    TControlItem(const TControlItem&) = delete;
    TControlItem& operator=(const TControlItem&) = delete;

    QWidget* Control() const { return control_; }
    // nullptr and a control already in the list raise EFeatureError.
    void SetControl(QWidget* value);
    std::string GetDisplayName() const;
    void AssignTo(TControlItem& dest) const { dest.SetControl(control_); }

private:
    TControlList* collection_;
    QWidget* control_ = nullptr;
    QMetaObject::Connection destroyed_;
};

class TControlList {
public:
    TControlList() = default;
    TControlList(const TControlList&) = delete;
    TControlList& operator=(const TControlList&) = delete;

    int Count() const { return static_cast<int>(items_.size()); }
    TControlItem& Items(int index) const;
    TControlItem& Add();
    // Adds an item holding control.
    TControlItem& Add(QWidget* control);
    void Delete(int index);
    int IndexOf(const QWidget* control) const;
    // Frees every item holding control, from the last item down.
    void Remove(const QWidget* control);

private:
    std::vector<std::unique_ptr<TControlItem>> items_;
};
