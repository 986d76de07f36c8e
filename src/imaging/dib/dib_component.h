#pragma once
// The little of the component framework that the DIB library needs: a class
// name for messages, Assign/AssignTo, component state flags (loading,
// designing, destroying), name and tag, and free notification between
// components that refer to one another.

#include <cstdint>
#include <string>
#include <vector>

class TDIBPersistent {
public:
    virtual ~TDIBPersistent() = default;
    virtual std::string ClassName() const = 0;
    // Takes the settings of Source: Source's AssignTo(*this).
    void Assign(const TDIBPersistent& source) { source.AssignTo(*this); }

protected:
    // By default nothing can be assigned: an assign error.
    virtual void AssignTo(TDIBPersistent& dest) const;
};

enum TDIBComponentStateFlag : uint32_t {
    csDIBLoading = 1,
    csDIBDesigning = 2,
    csDIBDestroying = 4,
};

enum class TDIBOperation { opInsert, opRemove };

class TDIBComponent {
public:
    TDIBComponent() = default;
    TDIBComponent(const TDIBComponent&) = delete;
    TDIBComponent& operator=(const TDIBComponent&) = delete;
    virtual ~TDIBComponent();

    std::string Name;
    intptr_t Tag = 0;

    uint32_t ComponentState() const { return state_; }
    bool IsLoading() const { return (state_ & csDIBLoading) != 0; }
    bool IsDesigning() const { return (state_ & csDIBDesigning) != 0; }
    bool IsDestroying() const { return (state_ & csDIBDestroying) != 0; }
    void SetDesigning(bool value);

    // Marks the component as being loaded from stored form data; Loaded()
    // ends that state.
    void BeginLoading() { state_ |= csDIBLoading; }
    virtual void Loaded() { state_ &= ~static_cast<uint32_t>(csDIBLoading); }

    // Asks for Notification(this, opRemove) on other when this component is
    // destroyed, and the other way round.
    void FreeNotification(TDIBComponent* other);
    void RemoveFreeNotification(TDIBComponent* other);

protected:
    virtual void Notification(TDIBComponent* component, TDIBOperation operation);
    // Sets the destroying state and tells every component that asked for free
    // notification. Derived destructors call it first, while the whole object
    // is still intact; the base destructor calls it again harmlessly.
    void Destroying();

private:
    uint32_t state_ = 0;
    std::vector<TDIBComponent*> freeNotifies_;
};
