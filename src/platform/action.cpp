/*
 * Setters store a value and emit Changed only when it differs from the old one, while Execute runs
 * OnExecute if one is set, after a custom action has checked its enabled state.
 */
#include "platform/action.h"

bool TBasicAction::Execute()
{
    if (!OnExecute)
        return false;
    OnExecute();
    return true;
}

template <typename Value> void TCustomAction::Store(Value& field, const Value& value)
{
    if (field == value)
        return;
    field = value;
    emit Changed();
}

void TCustomAction::SetCaption(const std::string& caption)
{
    Store(caption_, caption);
}

void TCustomAction::SetEnabled(bool enabled)
{
    Store(enabled_, enabled);
}

void TCustomAction::SetHint(const std::string& hint)
{
    Store(hint_, hint);
}

void TCustomAction::SetImageIndex(int index)
{
    if (index == imageIndex_)
        return;
    // Stored before either signal, so a slot that reads ImageIndex gets the new value.
    imageIndex_ = index;
    emit ImageIndexChanged(index);
    emit Changed();
}

void TCustomAction::SetActionList(TActionList* list)
{
    Store(actionList_, list);
}

bool TCustomAction::Execute()
{
    return enabled_ && TBasicAction::Execute();
}
