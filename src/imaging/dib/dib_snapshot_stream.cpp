/*
 * Turns a container's snapshots into one nested collection value in a byte stream and back.
 * Writing first gathers the control names, then emits three levels: snapshots, their control
 * entries, and the name and value pairs of those. Reading walks the same levels through one
 * generic reader that takes callbacks for each level, and yields plain records that hold control
 * names instead of pointers. Resolving then looks those names up and fills the container, so a
 * caller resolves only after the read has succeeded.
 */
#include "imaging/dib/dib_snapshot_stream.h"

#include <cstdint>
#include <utility>

#include "imaging/dib/dib_errors.h"
#include "imaging/dib/dib_stream.h"
#include "imaging/dib/dib_template_component_stream.h"
#include "imaging/dib/dib_template_property.h"

namespace {

// Structure tags of a collection value; the values inside an item are
// written as the component stream writes them.
constexpr uint8_t kEndOfList = 0;
// Starts an item. kEndOfList in the same place ends the collection, so one byte tells the reader
// which of the two follows.
constexpr uint8_t kListBegin = 1;
constexpr uint8_t kCollection = 14;

[[noreturn]] void Damaged(const std::string& why)
{
    throw EDIBControlError("Error reading SnapShots: " + why + ".");
}

void WriteByte(TDIBStream& stream, uint8_t value)
{
    stream.Write(&value, 1);
}

// The length takes one byte, so a name can have at most 255 characters. "Value" becomes six bytes:
// 5 and its letters.
void WriteName(TDIBStream& stream, const std::string& name)
{
    WriteByte(stream, static_cast<uint8_t>(name.size()));
    stream.Write(name.data(), name.size());
}

// Every entry's control name, checked before a byte is written.
std::vector<std::vector<std::string>> ControlNames(const TDIBContainerSnapShots& snapshots,
                                                   const TDIBSnapShotNameOf& nameOf)
{
    // The outer index is the snapshot and the inner one the entry within it. WriteSnapShots looks
    // names up by the same two positions, so the snapshots must not change between the two passes.
    std::vector<std::vector<std::string>> names;
    for (int i = 0; i < snapshots.Count(); ++i) {
        names.emplace_back();
        for (const auto& entry : snapshots.Items(i).Controls) {
            // A null control gets an empty name and fails the check below without nameOf being
            // asked about it.
            std::string name = entry->Control != nullptr ? nameOf(entry->Control) : std::string();
            if (name.empty() || name.size() > 255)
                throw EDIBControlError("Error writing SnapShots: snapshot \"" +
                                       snapshots.Items(i).DisplayName +
                                       "\" holds a control without a usable name.");
            names.back().push_back(std::move(name));
        }
    }
    return names;
}

uint8_t ReadByte(TDIBStream& stream)
{
    uint8_t value = 0;
    stream.ReadBuffer(&value, 1);
    return value;
}

std::string ReadName(TDIBStream& stream)
{
    uint8_t length = ReadByte(stream);
    // A zero length passes and gives the empty name, which ReadCollection takes as the end of an
    // item.
    if (length > stream.Remaining())
        Damaged("the stream ends early");
    std::string name(length, '\0');
    stream.ReadBuffer(name.data(), length);
    return name;
}

// The stored type must match exactly: an identifier value found under DisplayName is refused,
// although it also carries text.
std::string ReadText(TDIBStream& stream, const std::string& name, TDIBStreamedValue::TType type)
{
    TDIBStreamedValue v;
    try {
        v = ReadStreamedValue(stream);
    } catch (const EDIBControlError&) { // an unknown tag or a length past the end
        Damaged("the value of " + name + " is malformed or cut short");
    }
    if (v.Type != type)
        Damaged("invalid value of " + name);
    return v.Text;
}

// Reads a collection, calling ReadProperty(name) for each property of each
// item after ItemBegin() started the item.
template <typename ItemBegin, typename ReadProperty>
void ReadCollection(TDIBStream& stream, const std::string& name, ItemBegin itemBegin,
                    ReadProperty readProperty)
{
    if (ReadByte(stream) != kCollection)
        Damaged(name + " is not a collection");
    // The byte that ends an item is read as the length of an empty name. A collection with no
    // items is 14, 0; one with a single item without properties is 14, 1, 0, 0, where the first 0
    // ends the item and the second the list.
    for (uint8_t tag = ReadByte(stream); tag != kEndOfList; tag = ReadByte(stream)) {
        if (tag != kListBegin)
            Damaged("an item of " + name + " is malformed");
        // Must run before the item's properties are read, because the callbacks store into the
        // back() element that this call appends.
        itemBegin();
        for (std::string property = ReadName(stream); !property.empty();
             property = ReadName(stream))
            if (!readProperty(property))
                Damaged("an item of " + name + " has no property \"" + property + "\"");
    }
}

std::vector<TDIBControlProperty> ReadProperties(TDIBStream& stream)
{
    using T = TDIBStreamedValue::TType;
    // Properties may come in either order. A missing one leaves its field as emplace_back() made
    // it, and a repeated one overwrites the earlier value.
    std::vector<TDIBControlProperty> properties;
    ReadCollection(
        stream, "Properties", [&] { properties.emplace_back(); },
        [&](const std::string& name) {
            if (SameText(name, "PropName"))
                properties.back().PropName = ReadText(stream, name, T::vtString);
            else if (SameText(name, "Value"))
                properties.back().Value = ReadText(stream, name, T::vtString);
            else
                return false;
            return true;
        });
    return properties;
}

std::vector<TDIBStoredSnapShotControl> ReadControls(TDIBStream& stream)
{
    // Reading "Properties" consumes the inner collection up to its own end byte, so the outer loop
    // goes on at the next property name of the same control entry.
    std::vector<TDIBStoredSnapShotControl> controls;
    ReadCollection(
        stream, "Controls", [&] { controls.emplace_back(); },
        [&](const std::string& name) {
            if (SameText(name, "Control"))
                controls.back().Control = ReadText(stream, name, TDIBStreamedValue::TType::vtIdent);
            else if (SameText(name, "Properties"))
                controls.back().Properties = ReadProperties(stream);
            else
                return false;
            return true;
        });
    return controls;
}

std::vector<TDIBStoredSnapShot> ReadCollectionOfSnapShots(TDIBStream& stream)
{
    // A DisplayName that is present but empty still sets the optional, so it replaces the default
    // name when the snapshots are resolved.
    std::vector<TDIBStoredSnapShot> snapshots;
    ReadCollection(
        stream, "SnapShots", [&] { snapshots.emplace_back(); },
        [&](const std::string& name) {
            if (SameText(name, "DisplayName"))
                snapshots.back().DisplayName =
                    ReadText(stream, name, TDIBStreamedValue::TType::vtString);
            else if (SameText(name, "Controls"))
                snapshots.back().Controls = ReadControls(stream);
            else
                return false;
            return true;
        });
    return snapshots;
}

} // namespace

void WriteSnapShots(TDIBStream& stream, const TDIBContainerSnapShots& snapshots,
                    const TDIBSnapShotNameOf& nameOf)
{
    // Has to precede the first write: a bad name throws here, while the stream is still untouched.
    std::vector<std::vector<std::string>> names = ControlNames(snapshots, nameOf);
    WriteByte(stream, kCollection);
    for (int i = 0; i < snapshots.Count(); ++i) {
        const TDIBContainerSnapShot& snapshot = snapshots.Items(i);
        WriteByte(stream, kListBegin);
        WriteName(stream, "DisplayName");
        WriteStringValue(stream, snapshot.DisplayName);
        WriteName(stream, "Controls");
        WriteByte(stream, kCollection);
        for (size_t c = 0; c < snapshot.Controls.size(); ++c) {
            WriteByte(stream, kListBegin);
            WriteName(stream, "Control");
            WriteIdentValue(stream, names[static_cast<size_t>(i)][c]);
            WriteName(stream, "Properties");
            WriteByte(stream, kCollection);
            for (const TDIBControlProperty& p : snapshot.Controls[c]->Properties) {
                WriteByte(stream, kListBegin);
                WriteName(stream, "PropName");
                WriteStringValue(stream, p.PropName);
                WriteName(stream, "Value");
                WriteStringValue(stream, p.Value);
                WriteByte(stream, kEndOfList);
            }
            WriteByte(stream, kEndOfList); // end of Properties
            WriteByte(stream, kEndOfList); // end of the control entry
        }
        WriteByte(stream, kEndOfList); // end of Controls
        WriteByte(stream, kEndOfList); // end of the snapshot
    }
    WriteByte(stream, kEndOfList);
}

std::vector<TDIBStoredSnapShot> ReadSnapShots(TDIBStream& stream)
{
    // A short read can occur at each nesting level. Converting it at this one place spares the
    // nested readers from handling it.
    try {
        return ReadCollectionOfSnapShots(stream);
    } catch (const EDIBReadError&) {
        Damaged("the stream ends early");
    }
}

void ResolveSnapShots(const std::vector<TDIBStoredSnapShot>& stored,
                      const TDIBSnapShotControlOf& controlOf, TDIBContainerSnapShots& into)
{
    into.Clear();
    for (const TDIBStoredSnapShot& s : stored) {
        // Controls are looked up before the snapshot is added, so one that loses all its entries
        // never enters the container. The pairs point into stored, which stays unchanged
        // meanwhile.
        std::vector<std::pair<TDIBAnimTarget*, const TDIBStoredSnapShotControl*>> found;
        for (const TDIBStoredSnapShotControl& c : s.Controls)
            if (TDIBAnimTarget* control = c.Control.empty() ? nullptr : controlOf(c.Control))
                found.emplace_back(control, &c);
        // A snapshot stored with no entries is kept. Of three entries with one unknown name, two
        // remain; with three unknown names, the snapshot is dropped.
        if (found.empty() && !s.Controls.empty())
            continue; // every control it named is gone
        TDIBContainerSnapShot& snapshot = into.Add();
        if (s.DisplayName)
            snapshot.DisplayName = *s.DisplayName;
        for (const auto& [control, c] : found)
            snapshot.AddControl(control).Properties = c->Properties;
    }
}
