#pragma once
// The form data of an animated container's snapshots: a collection of
// snapshots, each with its display name and a collection of control entries,
// each naming its control and holding a collection of property name / value
// text pairs. Reading parses and checks the whole collection before anything
// is built, so a damaged stream changes nothing.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "imaging/dib/dib_snapshot.h"

class TDIBStream;

// A control entry as stored: the control by its name.
struct TDIBStoredSnapShotControl {
    std::string Control;
    std::vector<TDIBControlProperty> Properties;
};

struct TDIBStoredSnapShot {
    // Unset when the stream gives none; the snapshot then keeps its default.
    std::optional<std::string> DisplayName;
    std::vector<TDIBStoredSnapShotControl> Controls;
};

// The name a stored entry refers to its control by; empty for a control that
// cannot be referred to.
using TDIBSnapShotNameOf = std::function<std::string(const TDIBAnimTarget*)>;
// The control of that name, or null when there is none.
using TDIBSnapShotControlOf = std::function<TDIBAnimTarget*(const std::string&)>;

// Raises EDIBControlError, writing nothing, when an entry's control has no
// name.
void WriteSnapShots(TDIBStream& stream, const TDIBContainerSnapShots& snapshots,
                    const TDIBSnapShotNameOf& nameOf);
// Raises EDIBControlError for a stream that is damaged or ends early.
std::vector<TDIBStoredSnapShot> ReadSnapShots(TDIBStream& stream);
// Builds the snapshots into Into (cleared first). An entry whose control does
// not exist is dropped, as a removed control's entry is, and a snapshot left
// without entries by that is dropped too. Entries naming a property the
// control does not publish are kept: a transition passes them over.
void ResolveSnapShots(const std::vector<TDIBStoredSnapShot>& stored,
                      const TDIBSnapShotControlOf& controlOf, TDIBContainerSnapShots& into);
