/*
 * Turns a list of published properties into a tagged binary stream and back. Writing flattens
 * nested objects into dotted names and puts a type tag, chosen from the property's kind, before
 * each value. Reading goes in stages: ReadComponentStream only parses bytes into a
 * TDIBComponentImage, CheckComponentValues resolves and checks each entry, and
 * ApplyComponentValues repeats that check before it calls the first setter. Reader and writer must
 * agree on the exact byte count of each value.
 */
#include "imaging/dib/dib_template_component_stream.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "imaging/dib/dib_errors.h"
#include "imaging/dib/dib_stream.h"
#include "imaging/dib/dib_template_property.h"

namespace {

// These numbers are stored in the stream, so changing one makes existing streams unreadable.
// ReadValue rejects a number it has no case for, including vaNull, which is only an end marker.
enum TValueTag : uint8_t {
    vaNull = 0,
    vaInt8 = 2,
    vaInt16 = 3,
    vaInt32 = 4,
    vaExtended = 5,
    vaString = 6,
    vaIdent = 7,
    vaFalse = 8,
    vaTrue = 9,
    vaBinary = 10,
    vaSet = 11,
    vaLString = 12,
    vaInt64 = 19,
};

constexpr char kSignature[4] = {'T', 'P', 'F', '0'};

[[noreturn]] void ComponentStreamDamaged()
{
    throw EDIBControlError("The template is damaged.");
}

void WriteValueByte(TDIBStream& stream, uint8_t value)
{
    stream.Write(&value, 1);
}

// Stored as one length byte and the raw bytes. Longer text is cut at 255, and both lines apply the
// same limit so that length and data stay in step.
void WriteShortString(TDIBStream& stream, const std::string& text)
{
    WriteValueByte(stream, static_cast<uint8_t>(std::min<size_t>(text.size(), 255)));
    stream.Write(text.data(), std::min<size_t>(text.size(), 255));
}

// Picks the narrowest tag that holds the value: 100 takes vaInt8, 200 is above 127 and takes
// vaInt16, 40000 takes vaInt32. ReadValue sign-extends each width back to 64 bits.
void WriteInteger(TDIBStream& stream, int64_t value)
{
    if (value >= INT8_MIN && value <= INT8_MAX) {
        WriteValueByte(stream, vaInt8);
        WriteValueByte(stream, static_cast<uint8_t>(value));
    } else if (value >= INT16_MIN && value <= INT16_MAX) {
        WriteValueByte(stream, vaInt16);
        stream.WriteUInt16(static_cast<uint16_t>(value));
    } else if (value >= INT32_MIN && value <= INT32_MAX) {
        WriteValueByte(stream, vaInt32);
        stream.WriteInt32(static_cast<int32_t>(value));
    } else {
        WriteValueByte(stream, vaInt64);
        stream.Write(&value, 8);
    }
}

// Text of 255 bytes still fits the short form; 256 bytes need vaLString with its 32-bit length.
void WriteTextValue(TDIBStream& stream, const std::string& text)
{
    if (text.size() <= 255) {
        WriteValueByte(stream, vaString);
        WriteShortString(stream, text);
    } else {
        WriteValueByte(stream, vaLString);
        stream.WriteUInt32(static_cast<uint32_t>(text.size()));
        stream.Write(text.data(), text.size());
    }
}

void WriteValue(TDIBStream& stream, const TDIBPublishedProperty& p)
{
    switch (p.Kind) {
    case TDIBPropertyKind::pkEnumeration: {
        int64_t ordinal = p.GetOrdinal();
        // Boolean comes first because it has tags of its own; its names would otherwise send it
        // out as vaIdent. An ordinal without a name falls back to a plain integer.
        if (p.TypeName == "Boolean")
            WriteValueByte(stream, ordinal != 0 ? vaTrue : vaFalse);
        else if (ordinal >= 0 && ordinal < static_cast<int64_t>(p.EnumNames.size())) {
            WriteValueByte(stream, vaIdent);
            WriteShortString(stream, p.EnumNames[static_cast<size_t>(ordinal)]);
        } else
            WriteInteger(stream, ordinal);
        break;
    }
    case TDIBPropertyKind::pkSet: {
        WriteValueByte(stream, vaSet);
        int64_t bits = p.GetOrdinal();
        // Bit i stands for name i, so a value of 5 writes names 0 and 2. The limit of 64 keeps the
        // shift within the width of the integer.
        for (size_t i = 0; i < p.EnumNames.size() && i < 64; ++i)
            if ((bits >> i) & 1)
                WriteShortString(stream, p.EnumNames[i]);
        // A zero byte reads back as an empty short string, which ends the name list, so no set
        // member may have an empty name.
        WriteValueByte(stream, 0);
        break;
    }
    case TDIBPropertyKind::pkFloat: {
        WriteValueByte(stream, vaExtended);
        auto bytes = ExtendedToBytes(p.GetFloat());
        stream.Write(bytes.data(), bytes.size());
        break;
    }
    case TDIBPropertyKind::pkString:
        WriteTextValue(stream, p.GetString());
        break;
    case TDIBPropertyKind::pkBinary: {
        std::string bytes = p.GetString();
        WriteValueByte(stream, vaBinary);
        stream.WriteUInt32(static_cast<uint32_t>(bytes.size()));
        stream.Write(bytes.data(), bytes.size());
        break;
    }
    default:
        WriteInteger(stream, p.GetOrdinal());
        break;
    }
}

// Only leaf properties produce a record of name and value. For a class property the nested list is
// written with an extended prefix, so Size inside Font becomes "Font.Size"; without a nested list
// nothing is written.
void WriteProperties(TDIBStream& stream, const TDIBPublishedProperties& properties,
                     const std::string& prefix)
{
    for (const auto& p : properties.Items()) {
        // Tested before the kind, so an object that is not stored drops its whole subtree.
        if (p->IsStored && !p->IsStored())
            continue;
        if (p->Kind == TDIBPropertyKind::pkClass) {
            if (TDIBPublishedProperties* nested =
                    p->ObjectProperties ? p->ObjectProperties() : nullptr)
                WriteProperties(stream, *nested, prefix + p->Name + ".");
            continue;
        }
        WriteShortString(stream, prefix + p->Name);
        WriteValue(stream, *p);
    }
}

uint8_t ReadValueByte(TDIBStream& stream)
{
    uint8_t value = 0;
    stream.ReadBuffer(&value, 1);
    return value;
}

std::string ReadBytes(TDIBStream& stream, uint64_t count)
{
    // Checked before the string is allocated, because a damaged 32-bit length could otherwise
    // request up to 4 GB for data that is not there.
    if (count > stream.Remaining())
        ComponentStreamDamaged();
    std::string text(static_cast<size_t>(count), '\0');
    stream.ReadBuffer(text.data(), text.size());
    return text;
}

std::string ReadShortString(TDIBStream& stream)
{
    return ReadBytes(stream, ReadValueByte(stream));
}

// Reads the tag and then just the payload it defines; a wrong width here would misalign everything
// after it. The integer tags rely on Type defaulting to vtInteger, and Name is left to the caller.
TDIBStreamedValue ReadValue(TDIBStream& stream)
{
    using T = TDIBStreamedValue::TType;
    TDIBStreamedValue v;
    uint8_t tag = ReadValueByte(stream);
    switch (tag) {
    case vaInt8:
        v.Integer = static_cast<int8_t>(ReadValueByte(stream));
        break;
    case vaInt16: {
        uint16_t x = 0;
        stream.ReadUInt16(x);
        v.Integer = static_cast<int16_t>(x);
        break;
    }
    case vaInt32: {
        int32_t x = 0;
        stream.ReadInt32(x);
        v.Integer = x;
        break;
    }
    case vaInt64:
        stream.ReadBuffer(&v.Integer, 8);
        break;
    case vaExtended: {
        std::array<uint8_t, 10> bytes{};
        stream.ReadBuffer(bytes.data(), bytes.size());
        v.Type = T::vtFloat;
        v.Float = ExtendedFromBytes(bytes);
        break;
    }
    case vaString:
        v.Type = T::vtString;
        v.Text = ReadShortString(stream);
        break;
    case vaLString: {
        uint32_t length = 0;
        stream.ReadUInt32(length);
        v.Type = T::vtString;
        v.Text = ReadBytes(stream, length);
        break;
    }
    case vaIdent:
        v.Type = T::vtIdent;
        v.Text = ReadShortString(stream);
        break;
    case vaFalse:
    case vaTrue:
        v.Type = T::vtBoolean;
        v.Integer = tag == vaTrue ? 1 : 0;
        break;
    case vaBinary: {
        uint32_t length = 0;
        stream.ReadUInt32(length);
        v.Type = T::vtBinary;
        v.Text = ReadBytes(stream, length);
        break;
    }
    case vaSet:
        v.Type = T::vtSet;
        for (std::string name = ReadShortString(stream); !name.empty();
             name = ReadShortString(stream))
            v.SetNames.push_back(name);
        break;
    default:
        ComponentStreamDamaged();
    }
    return v;
}

// The property a dotted name leads to, or null.
TDIBPublishedProperty* Resolve(const TDIBPublishedProperties& properties, const std::string& name)
{
    auto* current = const_cast<TDIBPublishedProperties*>(&properties);
    size_t start = 0;
    for (;;) {
        size_t dot = name.find('.', start);
        // On the last part dot is npos, and substr clamps the oversized count to the rest of the
        // name. "Font.Size" looks up "Font", moves start to 5 and looks up "Size" in the nested
        // list.
        TDIBPublishedProperty* p = current->Find(name.substr(start, dot - start));
        if (p == nullptr || dot == std::string::npos)
            return p;
        if (p->Kind != TDIBPropertyKind::pkClass || !p->ObjectProperties ||
            (current = p->ObjectProperties()) == nullptr)
            return nullptr;
        start = dot + 1;
    }
}

int IndexOfName(const std::vector<std::string>& names, const std::string& name)
{
    for (size_t i = 0; i < names.size(); ++i)
        if (SameText(names[i], name))
            return static_cast<int>(i);
    return -1;
}

// Decides whether Apply can store the value, without calling a setter. An integer passes for any
// enumeration because WriteValue emits one for ordinals without a name; it also passes for a
// float, where Apply converts it.
bool Fits(const TDIBStreamedValue& v, const TDIBPublishedProperty& p)
{
    using T = TDIBStreamedValue::TType;
    switch (p.Kind) {
    case TDIBPropertyKind::pkEnumeration:
        return v.Type == T::vtInteger || (v.Type == T::vtBoolean && p.TypeName == "Boolean") ||
               (v.Type == T::vtIdent && IndexOfName(p.EnumNames, v.Text) >= 0);
    case TDIBPropertyKind::pkSet:
        if (v.Type != T::vtSet)
            return false;
        for (const std::string& name : v.SetNames)
            if (IndexOfName(p.EnumNames, name) < 0)
                return false;
        return true;
    case TDIBPropertyKind::pkFloat:
        return v.Type == T::vtFloat || v.Type == T::vtInteger;
    case TDIBPropertyKind::pkString:
        return v.Type == T::vtString;
    case TDIBPropertyKind::pkBinary:
        return v.Type == T::vtBinary;
    case TDIBPropertyKind::pkClass:
        return false;
    default:
        return v.Type == T::vtInteger;
    }
}

// Expects a value that Fits has accepted: the name lookups are not checked again, and an unknown
// name would give -1 as an ordinal or a shift count.
void Apply(const TDIBStreamedValue& v, TDIBPublishedProperty& p)
{
    using T = TDIBStreamedValue::TType;
    switch (p.Kind) {
    case TDIBPropertyKind::pkEnumeration:
        if (v.Type == T::vtIdent)
            p.SetOrdinal(IndexOfName(p.EnumNames, v.Text));
        else
            p.SetOrdinal(v.Integer);
        break;
    case TDIBPropertyKind::pkSet: {
        int64_t bits = 0;
        for (const std::string& name : v.SetNames)
            bits |= int64_t{1} << IndexOfName(p.EnumNames, name);
        p.SetOrdinal(bits);
        break;
    }
    case TDIBPropertyKind::pkFloat:
        p.SetFloat(v.Type == T::vtFloat ? v.Float : static_cast<long double>(v.Integer));
        break;
    case TDIBPropertyKind::pkString:
    case TDIBPropertyKind::pkBinary:
        p.SetString(v.Text);
        break;
    default:
        p.SetOrdinal(v.Integer);
        break;
    }
}

} // namespace

void WriteStringValue(TDIBStream& stream, const std::string& text)
{
    WriteTextValue(stream, text);
}

void WriteIdentValue(TDIBStream& stream, const std::string& name)
{
    WriteValueByte(stream, vaIdent);
    WriteShortString(stream, name);
}

TDIBStreamedValue ReadStreamedValue(TDIBStream& stream)
{
    return ReadValue(stream);
}

void WriteComponentStream(TDIBStream& stream, const std::string& className,
                          const TDIBPublishedProperties& properties)
{
    stream.Write(kSignature, sizeof kSignature);
    WriteShortString(stream, className);
    WriteShortString(stream, "");
    WriteProperties(stream, properties, "");
    WriteValueByte(stream, vaNull); // end of properties
    WriteValueByte(stream, vaNull); // end of children
}

TDIBComponentImage ReadComponentStream(TDIBStream& stream)
{
    char signature[4] = {};
    stream.ReadBuffer(signature, sizeof signature);
    if (std::memcmp(signature, kSignature, sizeof signature) != 0)
        ComponentStreamDamaged();
    TDIBComponentImage image;
    image.ClassName = ReadShortString(stream);
    image.Name = ReadShortString(stream);
    for (std::string name = ReadShortString(stream); !name.empty();
         name = ReadShortString(stream)) {
        TDIBStreamedValue v = ReadValue(stream);
        v.Name = name;
        image.Values.push_back(std::move(v));
    }
    if (ReadValueByte(stream) != vaNull) // a template object has no children
        ComponentStreamDamaged();
    return image;
}

void CheckComponentValues(const TDIBComponentImage& image,
                          const TDIBPublishedProperties& properties)
{
    for (const TDIBStreamedValue& v : image.Values) {
        const TDIBPublishedProperty* p = Resolve(properties, v.Name);
        if (p == nullptr)
            throw EDIBControlError("Error reading " + image.ClassName + "." + v.Name +
                                   ": the property does not exist.");
        if (!Fits(v, *p))
            throw EDIBControlError("Error reading " + image.ClassName + "." + v.Name +
                                   ": invalid property value.");
    }
}

// Values are set in stream order, so the last of several entries for one name wins. The full check
// beforehand is what allows the result of Resolve to be dereferenced without a null test.
void ApplyComponentValues(const TDIBComponentImage& image, TDIBPublishedProperties& properties)
{
    CheckComponentValues(image, properties);
    for (const TDIBStreamedValue& v : image.Values)
        Apply(v, *Resolve(properties, v.Name));
}

// Builds the format by hand, so the result does not depend on how the platform lays out long
// double. For 3.0 frexp gives 0.75 and exponent 2, so biased is 2 - 1 + 16383 = 0x4000 and the
// mantissa is 0.75 * 2^64 = 0xC000000000000000.
std::array<uint8_t, 10> ExtendedToBytes(long double value)
{
    std::array<uint8_t, 10> bytes{};
    uint16_t signAndExponent = std::signbit(value) ? 0x8000 : 0;
    uint64_t mantissa = 0;
    // NaN and infinity are handled first because frexp gives no usable exponent for them.
    if (std::isnan(value)) {
        signAndExponent |= 0x7FFF;
        mantissa = 0xC000000000000000ull;
    } else if (std::isinf(value)) {
        signAndExponent |= 0x7FFF;
        mantissa = 0x8000000000000000ull;
    } else if (value != 0) {
        int exponent = 0;
        long double fraction = std::frexp(std::fabs(value), &exponent); // [0.5, 1)
        int biased = exponent - 1 + 16383;
        // Too large for the 15-bit exponent, so it is stored as infinity. When biased is zero or
        // less, neither branch runs and the bytes hold a zero with its sign kept.
        if (biased >= 0x7FFF) {
            signAndExponent |= 0x7FFF;
            mantissa = 0x8000000000000000ull;
        } else if (biased > 0) {
            signAndExponent |= static_cast<uint16_t>(biased);
            mantissa = static_cast<uint64_t>(std::ldexp(fraction, 64));
        }
    }
    std::memcpy(bytes.data(), &mantissa, 8);
    std::memcpy(bytes.data() + 8, &signAndExponent, 2);
    return bytes;
}

// Takes the mantissa as a whole number, so the scale subtracts 63 for its fraction bits as well as
// the bias. Exponent 0x4000 with mantissa 0xC000000000000000 gives 3 * 2^62 * 2^-62 = 3.
long double ExtendedFromBytes(const std::array<uint8_t, 10>& bytes)
{
    uint64_t mantissa = 0;
    uint16_t signAndExponent = 0;
    std::memcpy(&mantissa, bytes.data(), 8);
    std::memcpy(&signAndExponent, bytes.data() + 8, 2);
    int exponent = signAndExponent & 0x7FFF;
    long double magnitude;
    // The shift drops the integer bit, so infinity is recognized by an empty fraction whether or
    // not that bit is set.
    if (exponent == 0x7FFF)
        magnitude = (mantissa << 1) == 0 ? std::numeric_limits<long double>::infinity()
                                         : std::numeric_limits<long double>::quiet_NaN();
    else
        magnitude = std::ldexp(static_cast<long double>(mantissa), exponent - 16383 - 63);
    return (signAndExponent & 0x8000) != 0 ? -magnitude : magnitude;
}
