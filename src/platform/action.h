#pragma once
// Actions: one command shared by the controls linked to it. An action holds
// the caption, enabled state, hint and image index its controls show and
// runs OnExecute when one of them is clicked. Every change is announced by
// Changed, so linked controls follow it; ImageIndexChanged announces the
// image index on its own, for controls that show the action's image.

#include <QObject>
#include <functional>
#include <string>

class TCustomImageList;

// The list an action belongs to; its image list holds the actions' images.
class TActionList {
public:
    TCustomImageList* Images = nullptr;
};

class TBasicAction : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    std::function<void()> OnExecute;
    // Runs OnExecute; answers whether it ran.
    virtual bool Execute();

signals:
    void Changed();
};

class TCustomAction : public TBasicAction {
    Q_OBJECT
public:
    using TBasicAction::TBasicAction;

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    const std::string& Hint() const { return hint_; }
    void SetHint(const std::string& hint);
    // An index into the action list's images; -1 for none.
    int ImageIndex() const { return imageIndex_; }
    void SetImageIndex(int index);
    TActionList* ActionList() const { return actionList_; }
    void SetActionList(TActionList* list);

    // A disabled action does not run.
    bool Execute() override;

signals:
    void ImageIndexChanged(int index);

private:
    template <typename Value> void Store(Value& field, const Value& value);

    std::string caption_;
    bool enabled_ = true;
    std::string hint_;
    int imageIndex_ = -1;
    TActionList* actionList_ = nullptr;
};

class TAction : public TCustomAction {
    Q_OBJECT
public:
    using TCustomAction::TCustomAction;
};
