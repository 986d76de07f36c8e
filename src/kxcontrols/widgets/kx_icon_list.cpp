/*
 * Owns a sequence of icons and tells its listener when the sequence or an icon in it changes. New
 * icons pass through Hooked, which routes their own change events to Changed, the single place
 * that calls OnChange. Operations made of several steps hold a TIconListUpdate, so the listener
 * hears once, when the outermost bracket closes. The stream form is a run of little-endian 32-bit
 * numbers and icon bytes, and loading reads it in the order saving writes it.
 */
#include "kxcontrols/widgets/kx_icon_list.h"

#include <QFile>
#include <stdexcept>

#include "model/file_helpers.h"
#include "platform/graphics_errors.h"
#include "platform/icon.h"

namespace {

int32_t ReadInt32(vxgif::TStream& stream)
{
    uint8_t bytes[4];
    vxgif::ReadExact(stream, bytes, 4);
    // Lowest byte first: 01 02 00 00 reads as 1 + 512 = 513. The top byte is shifted as unsigned
    // so that it cannot overflow a signed int.
    return static_cast<int32_t>(bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) |
                                (static_cast<uint32_t>(bytes[3]) << 24));
}

void WriteInt32(vxgif::TStream& stream, int32_t value)
{
    const auto v = static_cast<uint32_t>(value);
    const uint8_t bytes[4] = {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8),
                              static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 24)};
    vxgif::WriteBytes(stream, bytes, 4);
}

std::unique_ptr<TIcon> CopyOf(const TIcon& icon)
{
    auto copy = std::make_unique<TIcon>();
    copy->Assign(icon);
    return copy;
}

// The program's own resources (":/...") are built into it; anything else
// is a file, read through the bounded reader so a FIFO or a device in its
// place is refused instead of waited on or read without end.
std::string ResourceBytes(const std::string& name)
{
    if (name.starts_with(":/")) {
        QFile resource(QString::fromStdString(name));
        if (resource.open(QIODevice::ReadOnly))
            return resource.readAll().toStdString();
    } else if (std::string bytes; ReadWholeFile(name, bytes)) {
        return bytes;
    }
    throw EFOpenError("Cannot open icon resource \"" + name + "\"");
}

std::unique_ptr<TIcon> ResourceIcon(const std::string& name)
{
    auto icon = std::make_unique<TIcon>();
    icon->LoadFromBytes(ResourceBytes(name));
    return icon;
}

} // namespace

TIconList::~TIconList()
{
    // Cleared first because Clear ends with a change report, which must not reach the listener
    // during destruction.
    OnChange = nullptr;
    Clear();
}

void TIconList::CheckIndex(int index, int limit) const
{
    // The limit is exclusive. Callers pass Count() for an existing place and Count() + 1 where the
    // end is allowed too: with 3 icons, index 3 is good for InsertIcon but not for Delete.
    if (index < 0 || index >= limit)
        throw std::out_of_range("List index out of bounds (" + std::to_string(index) + ")");
}

TIcon* TIconList::Icons(int index) const
{
    CheckIndex(index, Count());
    return icons_[static_cast<size_t>(index)].get();
}

std::unique_ptr<TIcon> TIconList::Hooked(std::unique_ptr<TIcon> icon)
{
    // The handler holds a plain pointer to this list, so an icon must not outlive the list with it
    // attached.
    if (icon)
        icon->OnChange = [this] { Changed(); };
    return icon;
}

void TIconList::AddIcon(std::unique_ptr<TIcon> icon)
{
    icons_.push_back(Hooked(std::move(icon)));
    Changed();
}

void TIconList::InsertIcon(int index, std::unique_ptr<TIcon> icon)
{
    CheckIndex(index, Count() + 1);
    icons_.insert(icons_.begin() + index, Hooked(std::move(icon)));
    Changed();
}

void TIconList::PutIcon(int index, const TIcon& icon)
{
    CheckIndex(index, Count() + 1);
    // Holds back reports from the icon while it is being assigned; the caller's listener gets one
    // when the bracket closes.
    TIconListUpdate update(*this);
    if (index == Count())
        icons_.emplace_back();
    auto& place = icons_[static_cast<size_t>(index)];
    if (!place)
        place = std::make_unique<TIcon>();
    // An icon already in the place is kept and overwritten, so pointers obtained from Icons stay
    // valid.
    place = Hooked(std::move(place));
    place->Assign(icon);
}

int TIconList::Add(const TIcon& icon)
{
    AddIcon(CopyOf(icon));
    return Count() - 1;
}

void TIconList::Insert(int index, const TIcon& icon)
{
    InsertIcon(index, CopyOf(icon));
}

int TIconList::AddResource(const std::string& name)
{
    // The icon is loaded before the list is touched, so a name that cannot be opened leaves the
    // list as it was.
    AddIcon(ResourceIcon(name));
    return Count() - 1;
}

void TIconList::InsertResource(int index, const std::string& name)
{
    InsertIcon(index, ResourceIcon(name));
}

void TIconList::Delete(int index)
{
    CheckIndex(index, Count());
    auto& place = icons_[static_cast<size_t>(index)];
    // Unhooked before it is destroyed, so the only report of the removal is the one below.
    if (place)
        place->OnChange = nullptr;
    icons_.erase(icons_.begin() + index);
    Changed();
}

void TIconList::Clear()
{
    TIconListUpdate update(*this);
    // Runs from the end so that no erase has to shift later icons. An already empty list still
    // reports a change.
    for (int i = Count() - 1; i >= 0; --i)
        Delete(i);
}

void TIconList::Exchange(int i, int j)
{
    CheckIndex(i, Count());
    CheckIndex(j, Count());
    std::swap(icons_[static_cast<size_t>(i)], icons_[static_cast<size_t>(j)]);
    Changed();
}

void TIconList::Move(int from, int to)
{
    CheckIndex(from, Count());
    CheckIndex(to, Count());
    // The target is the index after removal: moving 0 to 2 in A B C D leaves B C D, then gives B C
    // A D. Moving to the last index inserts at the end.
    auto icon = std::move(icons_[static_cast<size_t>(from)]);
    icons_.erase(icons_.begin() + from);
    icons_.insert(icons_.begin() + to, std::move(icon));
    Changed();
}

int TIconList::IndexOf(const TIcon* icon) const
{
    // Compares addresses, not pictures; nullptr finds the first empty place.
    for (int i = 0; i < Count(); ++i)
        if (icons_[static_cast<size_t>(i)].get() == icon)
            return i;
    return -1;
}

void TIconList::Assign(const TIconList* source)
{
    // Without this check, Clear would destroy the very icons about to be copied.
    if (source == this)
        return;
    TIconListUpdate update(*this);
    Clear();
    if (!source)
        return;
    for (const auto& icon : source->icons_)
        AddIcon(icon ? CopyOf(*icon) : nullptr);
}

void TIconList::Assign(const TIcon& source)
{
    TIconListUpdate update(*this);
    Clear();
    Add(source);
}

void TIconList::EndUpdate()
{
    // A call without a matching BeginUpdate does nothing, so the count cannot go below zero.
    if (updateCount_ > 0 && --updateCount_ == 0)
        Changed();
}

void TIconList::Changed()
{
    if (updateCount_ == 0 && OnChange)
        OnChange();
}

void TIconList::LoadFromStream(vxgif::TStream& stream)
{
    // Closes on an exception too, so the listener still learns of the icons read up to then.
    TIconListUpdate update(*this);
    Clear();
    const int32_t count = ReadInt32(stream);
    // A negative count runs no pass and leaves the list empty.
    for (int32_t i = 0; i < count; ++i) {
        const int32_t size = ReadInt32(stream);
        if (size <= 0) {
            AddIcon(nullptr);
            continue;
        }
        // The size is checked against what the stream holds before any
        // buffer of that size is made.
        if (size > stream.Size() - stream.Position())
            throw EInvalidGraphic("Icon list data cut short");
        std::string bytes(static_cast<size_t>(size), '\0');
        vxgif::ReadExact(stream, bytes.data(), size);
        auto icon = std::make_unique<TIcon>();
        icon->LoadFromBytes(bytes);
        AddIcon(std::move(icon));
    }
}

void TIconList::SaveToStream(vxgif::TStream& stream) const
{
    WriteInt32(stream, Count());
    for (const auto& icon : icons_) {
        // An empty place is written as size 0 with no bytes, which loading turns back into an
        // empty place. A list of one such place takes 8 bytes: the count 1 and the size 0.
        const std::string bytes = icon ? icon->SaveToBytes() : std::string();
        WriteInt32(stream, static_cast<int32_t>(bytes.size()));
        vxgif::WriteBytes(stream, bytes.data(), static_cast<int64_t>(bytes.size()));
    }
}

bool TIconList::ShouldWriteIcons(const TIconList* ancestor) const
{
    if (Count() == 0)
        return false;
    if (!ancestor || ancestor->Count() != Count())
        return true;
    // Compares addresses. Each list owns its icon objects, so between two different lists only a
    // pair of empty places counts as equal.
    for (int i = 0; i < Count(); ++i)
        if (Icons(i) != ancestor->Icons(i))
            return true;
    return false;
}
