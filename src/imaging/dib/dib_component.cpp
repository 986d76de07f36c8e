/*
 * Keeps components from holding pointers to destroyed partners. Each pair is entered in both
 * lists, so whichever is destroyed first can notify the other and remove itself there.
 */
#include "imaging/dib/dib_component.h"

#include <algorithm>

#include "imaging/dib/dib_errors.h"

void TDIBPersistent::AssignTo(TDIBPersistent& dest) const
{
    throw EDIBAssignError(ClassName(), dest.ClassName());
}

TDIBComponent::~TDIBComponent()
{
    Destroying();
}

void TDIBComponent::SetDesigning(bool value)
{
    if (value)
        state_ |= csDIBDesigning;
    else
        state_ &= ~static_cast<uint32_t>(csDIBDesigning);
}

void TDIBComponent::FreeNotification(TDIBComponent* other)
{
    // Null and self are ignored, and the searches below keep each partner listed once, so a
    // repeated request brings no second notification.
    if (other == nullptr || other == this)
        return;
    if (std::find(freeNotifies_.begin(), freeNotifies_.end(), other) == freeNotifies_.end())
        freeNotifies_.push_back(other);
    if (std::find(other->freeNotifies_.begin(), other->freeNotifies_.end(), this) ==
        other->freeNotifies_.end())
        other->freeNotifies_.push_back(this);
}

void TDIBComponent::RemoveFreeNotification(TDIBComponent* other)
{
    if (other == nullptr)
        return;
    std::erase(freeNotifies_, other);
    std::erase(other->freeNotifies_, this);
}

void TDIBComponent::Notification(TDIBComponent*, TDIBOperation) {}

void TDIBComponent::Destroying()
{
    if (IsDestroying())
        return;
    // Set before the loop so that a nested or later call returns at once.
    state_ |= csDIBDestroying;
    // The list is read afresh on each pass, since Notification may call RemoveFreeNotification and
    // change it. The entry is removed on both sides before the call.
    while (!freeNotifies_.empty()) {
        TDIBComponent* other = freeNotifies_.back();
        freeNotifies_.pop_back();
        std::erase(other->freeNotifies_, this);
        other->Notification(this, TDIBOperation::opRemove);
    }
}
