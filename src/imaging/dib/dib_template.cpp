/*
 * Saves a control's linked images and chosen property values as a template, and applies such a
 * template to another control. Saving collects images and links in memory first, because their
 * counts precede them in the stream. Loading has two phases: parse everything into a local
 * structure and match the entries to the host's properties, then change the image list, the links
 * and finally the properties. Nested objects and images go through the component stream, each
 * wrapped in a one-property set. EntryFits and ApplyEntry must agree with WriteEntry on each
 * kind's payload layout.
 */
#include "imaging/dib/dib_template.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <random>

#include "imaging/dib/dib_compressor.h"
#include "imaging/dib/dib_errors.h"
#include "imaging/dib/dib_image_list.h"
#include "imaging/dib/dib_stream.h"
#include "imaging/dib/dib_template_component_stream.h"
#include "imaging/dib/dib_template_property.h"
#include "imaging/dib/memory_dib.h"

namespace {

[[noreturn]] void TemplateDamaged()
{
    throw EDIBControlError("The template is damaged.");
}

// Switches the default compressor off for the life of the guard.
class TCompressorOff {
public:
    // The default compressor is a global, so it is off for other users too while the guard lives.
    // The destructor restores it even when an exception leaves the scope.
    TCompressorOff() : saved_(DefaultDIBCompressor) { DefaultDIBCompressor = nullptr; }
    ~TCompressorOff() { DefaultDIBCompressor = saved_; }
    TCompressorOff(const TCompressorOff&) = delete;
    TCompressorOff& operator=(const TCompressorOff&) = delete;

private:
    TDIBCompressor* saved_;
};

// Bounds a count by the bytes left, given the least size a record can have, so a damaged count
// cannot start a huge loop. A count of 3 with a minimum of 12 needs at least 36 bytes. The product
// is formed in 64 bits and cannot overflow for the minimums used here.
int32_t ReadCount(TDIBStream& stream, uint64_t minimumRecordSize)
{
    int32_t count = 0;
    stream.ReadInt32(count);
    if (count < 0 || static_cast<uint64_t>(count) * minimumRecordSize > stream.Remaining())
        TemplateDamaged();
    return count;
}

std::string ReadCountedText(TDIBStream& stream)
{
    int32_t length = 0;
    stream.ReadInt32(length);
    // Checked before the string is allocated, so a damaged length cannot ask for more memory than
    // the stream has bytes.
    if (length < 0 || static_cast<uint64_t>(length) > stream.Remaining())
        TemplateDamaged();
    std::string text(static_cast<size_t>(length), '\0');
    if (length > 0)
        stream.ReadBuffer(text.data(), text.size());
    return text;
}

void WriteCountedText(TDIBStream& stream, const std::string& text)
{
    stream.WriteInt32(static_cast<int32_t>(text.size()));
    stream.Write(text.data(), text.size());
}

// A property set with one object-typed property, as the wrappers stream it.
std::unique_ptr<TDIBPublishedProperties> WrapperProperties(const std::string& name,
                                                           TDIBPublishedProperties* inner)
{
    // The wrapper does not own inner, which must outlive it. The object getter returns null; the
    // nested values are reached through ObjectProperties instead.
    auto wrapper = std::make_unique<TDIBPublishedProperties>();
    TDIBPublishedProperty& p = wrapper->Add(
        ObjectProperty(name, "TPersistent", [] { return static_cast<TDIBPersistent*>(nullptr); }));
    p.ObjectProperties = [inner] { return inner; };
    return wrapper;
}

// ImageOrdinal counts the images within the template, not positions in the image list.
// LoadFromTemplate translates it.
struct TLinkRecord {
    std::string Name;
    std::string DisplayName;
    int32_t ImageOrdinal = 0;
};

// The payload stays raw bytes, since its meaning depends on the kind of the property found in the
// receiving control.
struct TPropertyEntry {
    std::string Name;
    std::string Payload;
};

struct TParsedTemplate {
    TDIBGuid Guid{};
    std::vector<std::unique_ptr<TMemoryDIB>> Images;
    std::vector<TLinkRecord> Links;
    std::vector<TPropertyEntry> Entries;
};

std::unique_ptr<TMemoryDIB> ReadImage(TDIBStream& stream)
{
    TDIBComponentImage image = ReadComponentStream(stream);
    if (image.ClassName != "TDIBWrapper")
        TemplateDamaged();
    // The property set refers to the DIB and the wrapper to the property set, so they are created
    // in this order and destroyed in reverse. Returning dib moves just the pointer; the image
    // stays where it is.
    auto dib = std::make_unique<TMemoryDIB>();
    auto dibProperties = MemoryDIBProperties(*dib);
    auto wrapper = WrapperProperties("DIB", dibProperties.get());
    try {
        ApplyComponentValues(image, *wrapper);
    } catch (const EDIBError&) {
        TemplateDamaged(); // pixel data that does not match its size
    }
    return dib;
}

TParsedTemplate ParseTemplate(TDIBStream& stream, const TCustomDIBImageList* list)
{
    TParsedTemplate t;
    stream.ReadBuffer(t.Guid.data(), t.Guid.size());
    // An image has no fixed minimum size here, so one byte each is the bound.
    int32_t imageCount = ReadCount(stream, 1);
    if (imageCount > 0 && list == nullptr)
        throw EDIBControlError("No DIB image list has been assigned.");
    // Twelve is the smallest link record: two empty texts of 4 bytes each and a 4-byte ordinal.
    // This count precedes the images, so the bytes it is checked against include them.
    int32_t linkCount = ReadCount(stream, 12);
    for (int32_t n = 0; n < imageCount; ++n)
        t.Images.push_back(ReadImage(stream));
    for (int32_t n = 0; n < linkCount; ++n) {
        TLinkRecord link;
        link.Name = ReadCountedText(stream);
        link.DisplayName = ReadCountedText(stream);
        stream.ReadInt32(link.ImageOrdinal);
        // With two images, only ordinals 0 and 1 pass. A template without images therefore cannot
        // contain a link, which LoadFromTemplate relies on when it has no image list.
        if (link.ImageOrdinal < 0 || link.ImageOrdinal >= imageCount)
            TemplateDamaged();
        t.Links.push_back(std::move(link));
    }
    // Eight is the smallest entry: two length fields with nothing behind them.
    int32_t propertyCount = ReadCount(stream, 8);
    for (int32_t n = 0; n < propertyCount; ++n) {
        TPropertyEntry entry;
        entry.Name = ReadCountedText(stream);
        entry.Payload = ReadCountedText(stream);
        t.Entries.push_back(std::move(entry));
    }
    return t;
}

// Whether the entry's payload is a value of the property's kind; a class
// payload must also be a well-formed stream for the property's object.
bool EntryFits(const TPropertyEntry& entry, TDIBPublishedProperty& p)
{
    const std::string& payload = entry.Payload;
    switch (p.Kind) {
    case TDIBPropertyKind::pkFloat:
        return payload.size() == 10;
    case TDIBPropertyKind::pkChar:
    case TDIBPropertyKind::pkString: {
        // The start value of -1 rejects a payload too short to hold its length. A payload of 7
        // bytes fits when its length field says 3.
        int32_t length = -1;
        if (payload.size() >= 4)
            std::memcpy(&length, payload.data(), 4);
        return length >= 0 && static_cast<size_t>(length) + 4 == payload.size();
    }
    case TDIBPropertyKind::pkClass: {
        if (!p.ObjectProperties || p.ObjectProperties() == nullptr)
            return false;
        TDIBMemoryStream nested(payload.data(), payload.size());
        TDIBComponentImage image = ReadComponentStream(nested);
        auto wrapper = WrapperProperties("Persistent", p.ObjectProperties());
        CheckComponentValues(image, *wrapper);
        return true;
    }
    case TDIBPropertyKind::pkBinary:
        return false;
    default:
        // The remaining kinds are stored as one 32-bit ordinal.
        return payload.size() == 4;
    }
}

// Relies on EntryFits having accepted the same pair: the copies below take 10 or 4 bytes without
// looking at the payload's size.
void ApplyEntry(const TPropertyEntry& entry, TDIBPublishedProperty& p)
{
    const std::string& payload = entry.Payload;
    switch (p.Kind) {
    case TDIBPropertyKind::pkFloat: {
        std::array<uint8_t, 10> bytes{};
        std::memcpy(bytes.data(), payload.data(), 10);
        p.SetFloat(ExtendedFromBytes(bytes));
        break;
    }
    case TDIBPropertyKind::pkChar:
        // The character follows the 4-byte length; an empty text sets the ordinal 0. The unsigned
        // cast keeps codes above 127 positive.
        p.SetOrdinal(payload.size() > 4 ? static_cast<unsigned char>(payload[4]) : 0);
        break;
    case TDIBPropertyKind::pkString:
        p.SetString(payload.substr(4));
        break;
    case TDIBPropertyKind::pkClass: {
        // The nested stream is parsed again here, because the check kept no result.
        TDIBMemoryStream nested(payload.data(), payload.size());
        auto wrapper = WrapperProperties("Persistent", p.ObjectProperties());
        ApplyComponentValues(ReadComponentStream(nested), *wrapper);
        break;
    }
    default: {
        int32_t value = 0;
        std::memcpy(&value, payload.data(), 4);
        p.SetOrdinal(value);
        break;
    }
    }
}

void WriteEntry(TDIBStream& stream, const TDIBPublishedProperty& p)
{
    // Built apart from the stream because its size is written ahead of it. An ordinal property
    // "Width" takes 17 bytes: 4 and 5 for the name, 4 for the size and 4 for the value.
    TDIBMemoryStream payload;
    switch (p.Kind) {
    case TDIBPropertyKind::pkFloat: {
        auto bytes = ExtendedToBytes(p.GetFloat());
        payload.Write(bytes.data(), bytes.size());
        break;
    }
    case TDIBPropertyKind::pkChar:
        WriteCountedText(payload, std::string(1, static_cast<char>(p.GetOrdinal())));
        break;
    case TDIBPropertyKind::pkString:
        // The text carries its own length inside the payload, so "ab" gives 6 bytes, and the outer
        // size field says 6.
        WriteCountedText(payload, p.GetString());
        break;
    case TDIBPropertyKind::pkClass: {
        auto wrapper =
            WrapperProperties("Persistent", p.ObjectProperties ? p.ObjectProperties() : nullptr);
        WriteComponentStream(payload, "TPersistentWrapper", *wrapper);
        break;
    }
    default:
        payload.WriteInt32(static_cast<int32_t>(p.GetOrdinal()));
        break;
    }
    WriteCountedText(stream, p.Name);
    const auto& bytes = payload.Bytes();
    WriteCountedText(stream, std::string(bytes.begin(), bytes.end()));
}

} // namespace

void CheckTemplateProperty(const TDIBPublishedProperties& properties, const std::string& className,
                           const std::string& name)
{
    const TDIBPublishedProperty* p = properties.Find(name);
    if (p == nullptr)
        throw EDIBControlError("Class " + className + " is trying to register " + name +
                               " as a template property, and that property does not exist.");
    // Binary data has no payload form in WriteEntry, and a property that refers to a component is
    // refused, while one with a plain object is allowed.
    if (p->Kind == TDIBPropertyKind::pkBinary ||
        (p->Kind == TDIBPropertyKind::pkClass && p->ObjectIsComponent))
        throw EDIBControlError("Attempting to template an invalid property type.");
}

std::string FindLinkPropertyName(TDIBPublishedProperties& properties, const TDIBImageLink* link)
{
    std::vector<TDIBPublishedProperty*> objects;
    for (const auto& p : properties.Items())
        if (p->Kind == TDIBPropertyKind::pkClass && p->GetObject)
            objects.push_back(p.get());
    // Sorting and then searching from the back makes the result independent of the order of
    // registration. If "Image" and "ImageHot" both hold the link, "ImageHot" is returned.
    std::sort(objects.begin(), objects.end(), [](auto* a, auto* b) { return a->Name < b->Name; });
    for (auto it = objects.rbegin(); it != objects.rend(); ++it)
        if ((*it)->GetObject() == static_cast<const TDIBPersistent*>(link))
            return (*it)->Name;
    return {};
}

TDIBGuid NewTemplateGuid()
{
    TDIBGuid guid{};
    try {
        std::random_device device;
        // Four 32-bit words fill the 16 bytes.
        for (size_t i = 0; i < guid.size(); i += 4) {
            uint32_t word = device();
            std::memcpy(guid.data() + i, &word, 4);
        }
    } catch (const std::exception&) {
        throw EDIBControlError("Could not create a GUID for your new template.");
    }
    guid[7] = static_cast<uint8_t>((guid[7] & 0x0F) | 0x40); // version 4 (Data3's high byte)
    // The upper two bits become 10 and the others stay random, so 0xFF turns into 0xBF.
    guid[8] = static_cast<uint8_t>((guid[8] & 0x3F) | 0x80); // variant
    return guid;
}

std::string GuidToString(const TDIBGuid& g)
{
    // Room for 32 digits, 4 hyphens, 2 braces and the terminating zero.
    char text[39];
    // The first three fields are stored low byte first and printed high byte first: bytes 00 01 02
    // 03 come out as 03020100. The last eight bytes keep their order. LoadFromTemplate uses this
    // text as the image key, so a changed format would no longer match items keyed before.
    std::snprintf(text, sizeof text,
                  "{%02X%02X%02X%02X-%02X%02X-%02X%02X-%02X%02X-%02X%02X%02X%02X%02X%02X}", g[3],
                  g[2], g[1], g[0], g[5], g[4], g[7], g[6], g[8], g[9], g[10], g[11], g[12], g[13],
                  g[14], g[15]);
    return text;
}

std::unique_ptr<TDIBPublishedProperties> MemoryDIBProperties(TMemoryDIB& dib)
{
    auto props = std::make_unique<TDIBPublishedProperties>();
    // The accessors keep this raw pointer, so the DIB must outlive the returned set and stay at
    // its address.
    TMemoryDIB* d = &dib;
    props->Add(OrdinalProperty(
        "Angle", "TAngle", [d] { return d->Angle(); },
        [d](int64_t v) { d->SetAngle(static_cast<int>(v)); }));
    props->Add(BooleanProperty(
        "AutoSize", [d] { return d->AutoSize(); }, [d](bool v) { d->SetAutoSize(v); }));
    props->Add(OrdinalProperty(
        "Height", "Word", [d] { return d->Height(); },
        [d](int64_t v) { d->SetHeight(static_cast<uint16_t>(v)); }));
    props->Add(BooleanProperty(
        "Masked", [d] { return d->Masked(); }, [d](bool v) { d->SetMasked(v); }));
    props->Add(OrdinalProperty(
        "Opacity", "Byte", [d] { return d->Opacity(); },
        [d](int64_t v) { d->SetOpacity(static_cast<uint8_t>(v)); }));
    props->Add(FloatProperty(
        "Scale", [d] { return d->Scale(); }, [d](long double v) { d->SetScale(v); }));
    props->Add(BooleanProperty(
        "Transparent", [d] { return d->Transparent(); }, [d](bool v) { d->SetTransparent(v); }));
    props->Add(OrdinalProperty(
        "TransparentColor", "TColor", [d] { return d->GetTransparentColor(); },
        [d](int64_t v) { d->SetTransparentColor(static_cast<TDIBColor>(v)); }));
    TDIBPublishedProperty mode = OrdinalProperty(
        "TransparentMode", "TTransparentMode",
        [d] { return static_cast<int64_t>(d->TransparentMode()); },
        [d](int64_t v) {
            d->SetTransparentMode(v != 0 ? TTransparentMode::tmFixed : TTransparentMode::tmAuto);
        });
    // Built as an ordinal for its accessors, then marked as an enumeration with its names in value
    // order: 0 is tmAuto and 1 is tmFixed.
    mode.Kind = TDIBPropertyKind::pkEnumeration;
    mode.EnumNames = {"tmAuto", "tmFixed"};
    props->Add(std::move(mode));
    props->Add(OrdinalProperty(
        "Width", "Word", [d] { return d->Width(); },
        [d](int64_t v) { d->SetWidth(static_cast<uint16_t>(v)); }));
    TDIBPublishedProperty data = StringProperty(
        "Data",
        [d] {
            TDIBMemoryStream s;
            d->WriteDIBData(s);
            return std::string(s.Bytes().begin(), s.Bytes().end());
        },
        [d](const std::string& bytes) {
            TDIBMemoryStream s(bytes.data(), bytes.size());
            d->ReadDIBData(s);
        });
    // The accessors carry raw bytes in a string; the kind is changed so that they are not treated
    // as text. Whether the data is stored follows StoreData at the time of asking.
    data.Kind = TDIBPropertyKind::pkBinary;
    data.IsStored = [d] { return d->StoreData; };
    props->Add(std::move(data));
    return props;
}

void SaveAsTemplate(TDIBTemplateHost& host, TDIBStream& stream)
{
    // Made first, so that a failure leaves the stream untouched.
    TDIBGuid guid = NewTemplateGuid();
    TCompressorOff compressorOff;
    TCustomDIBImageList* list = host.TemplateImageList();
    TDIBMemoryStream images, links;
    std::vector<int> written; // list indices in image order
    int32_t linkCount = 0;
    for (TDIBImageLink* link : host.TemplateImageLinks()) {
        std::string name = FindLinkPropertyName(host.PublishedProperties(), link);
        int index = link->DIBIndex();
        // A link is left out when no published property holds it or its index names no image in
        // the list. It then counts neither as a link nor as an image.
        if (name.empty() || list == nullptr || !list->IsValidIndex(index))
            continue;
        auto at = std::find(written.begin(), written.end(), index);
        // Taken before push_back, which would invalidate the iterator. For a new image, the
        // distance to the end is exactly the position it is about to get. Links to list indices 7,
        // 3, 7 give ordinals 0, 1, 0, so two images and three links are written.
        auto ordinal = static_cast<int32_t>(at - written.begin());
        TDIBImagesItem& item = list->DIBImages().Items(index);
        if (at == written.end()) {
            written.push_back(index);
            auto dibProperties = MemoryDIBProperties(item.DIB());
            WriteComponentStream(images, "TDIBWrapper",
                                 *WrapperProperties("DIB", dibProperties.get()));
        }
        WriteCountedText(links, name);
        WriteCountedText(links, item.DisplayName());
        links.WriteInt32(ordinal);
        ++linkCount;
    }
    stream.Write(guid.data(), guid.size());
    stream.WriteInt32(static_cast<int32_t>(written.size()));
    stream.WriteInt32(linkCount);
    stream.Write(images.Bytes().data(), images.Bytes().size());
    stream.Write(links.Bytes().data(), links.Bytes().size());
    std::vector<std::string> names = host.TemplatePropertyNames();
    stream.WriteInt32(static_cast<int32_t>(names.size()));
    for (const std::string& name : names)
        if (const TDIBPublishedProperty* p = host.PublishedProperties().Find(name))
            WriteEntry(stream, *p);
        else
            TemplateDamaged(); // registration guarantees the property exists
}

void LoadFromTemplate(TDIBTemplateHost& host, TDIBStream& stream)
{
    TCustomDIBImageList* list = host.TemplateImageList();
    // A null list gets past this call only for a template without images, so the code below uses
    // list only when there is one.
    TParsedTemplate t = ParseTemplate(stream, list);
    TDIBPublishedProperties& props = host.PublishedProperties();
    // The pointers refer to entries in t and to properties of the host, so neither collection may
    // be rebuilt before the last loop. Names the host does not publish are passed over.
    std::vector<std::pair<const TPropertyEntry*, TDIBPublishedProperty*>> applicable;
    for (const TPropertyEntry& entry : t.Entries)
        if (TDIBPublishedProperty* p = props.Find(entry.Name); p != nullptr && EntryFits(entry, *p))
            applicable.emplace_back(&entry, p);

    // Everything is read and checked: from here on the template is applied.
    std::vector<int> indices;
    // The key and the image's position together identify an item, so loading the same template
    // again finds the items of the first load.
    std::string key = GuidToString(t.Guid);
    for (size_t n = 0; n < t.Images.size(); ++n) {
        TDIBImagesItem& item = list->DIBImages().FindOrAddItem(key, static_cast<int>(n));
        item.SetDIB(*t.Images[n]);
        indices.push_back(item.Index());
    }
    for (const TLinkRecord& record : t.Links) {
        TDIBPublishedProperty* p = props.Find(record.Name);
        // The property may be missing, of another kind or hold an object that is no image link.
        // The link is then skipped, though its image is already in the list.
        auto* link = p != nullptr && p->Kind == TDIBPropertyKind::pkClass && p->GetObject
                         ? dynamic_cast<TDIBImageLink*>(p->GetObject())
                         : nullptr;
        if (link == nullptr)
            continue;
        // Translates the ordinal within the template into the index in this control's list.
        int index = indices[static_cast<size_t>(record.ImageOrdinal)];
        link->SetDIBIndex(index);
        // An empty name leaves the item's own name alone. When several links share an image, the
        // last name given stays.
        if (!record.DisplayName.empty())
            list->DIBImages().Items(index).SetDisplayName(record.DisplayName);
    }
    // Entries are applied in stream order and after the links, so a property whose setter depends
    // on the image finds it in place.
    for (auto [entry, p] : applicable)
        ApplyEntry(*entry, *p);
    host.TemplateLoaded();
}
