/*
 * Keeps named property records whose values live elsewhere: each read or write goes through the
 * accessor functions stored in the record. The builder functions fill in the kind and the
 * accessors that belong to it, and the list owns the records and finds them by name.
 * PropertyValueText and SetPropertyValueText choose the accessor by kind, so a record must have
 * the accessors of its kind set before either is called.
 */
#include "imaging/dib/dib_template_property.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "imaging/dib/rtl_math.h"

bool TDIBPublishedProperty::IsOrdinal() const
{
    switch (Kind) {
    case TDIBPropertyKind::pkInteger:
    case TDIBPropertyKind::pkEnumeration:
    case TDIBPropertyKind::pkSet:
    case TDIBPropertyKind::pkInt64:
    case TDIBPropertyKind::pkChar:
        return true;
    default:
        return false;
    }
}

// The sizes are compared first because std::equal reads as many characters from b as a has. The
// casts are needed because toupper is undefined for negative char values.
bool SameText(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) ==
                      std::toupper(static_cast<unsigned char>(y));
           });
}

// Each record has its own heap allocation, so the returned reference stays valid when later
// additions make the vector grow.
TDIBPublishedProperty& TDIBPublishedProperties::Add(TDIBPublishedProperty property)
{
    items_.push_back(std::make_unique<TDIBPublishedProperty>(std::move(property)));
    return *items_.back();
}

// Searches in the order of addition, so the first of two names that differ only in case hides the
// second.
TDIBPublishedProperty* TDIBPublishedProperties::Find(const std::string& name)
{
    for (auto& item : items_)
        if (SameText(item->Name, name))
            return item.get();
    return nullptr;
}

const TDIBPublishedProperty* TDIBPublishedProperties::Find(const std::string& name) const
{
    return const_cast<TDIBPublishedProperties*>(this)->Find(name);
}

// The kind is pkInteger whatever typeName says; another ordinal kind has to be set on the returned
// record.
TDIBPublishedProperty OrdinalProperty(std::string name, std::string typeName,
                                      std::function<int64_t()> get,
                                      std::function<void(int64_t)> set)
{
    TDIBPublishedProperty p;
    p.Name = std::move(name);
    p.Kind = TDIBPropertyKind::pkInteger;
    p.TypeName = std::move(typeName);
    p.GetOrdinal = std::move(get);
    p.SetOrdinal = std::move(set);
    return p;
}

TDIBPublishedProperty BooleanProperty(std::string name, std::function<bool()> get,
                                      std::function<void(bool)> set)
{
    TDIBPublishedProperty p;
    p.Name = std::move(name);
    p.Kind = TDIBPropertyKind::pkEnumeration;
    p.TypeName = "Boolean";
    p.EnumNames = {"False", "True"};
    p.GetOrdinal = [get = std::move(get)] { return get() ? 1 : 0; };
    // Any nonzero ordinal counts as true, so the setter receives true for 1 and for -1 alike.
    p.SetOrdinal = [set = std::move(set)](int64_t v) { set(v != 0); };
    return p;
}

TDIBPublishedProperty FloatProperty(std::string name, std::function<long double()> get,
                                    std::function<void(long double)> set)
{
    TDIBPublishedProperty p;
    p.Name = std::move(name);
    p.Kind = TDIBPropertyKind::pkFloat;
    p.TypeName = "Extended";
    p.GetFloat = std::move(get);
    p.SetFloat = std::move(set);
    return p;
}

TDIBPublishedProperty StringProperty(std::string name, std::function<std::string()> get,
                                     std::function<void(const std::string&)> set)
{
    TDIBPublishedProperty p;
    p.Name = std::move(name);
    p.Kind = TDIBPropertyKind::pkString;
    p.TypeName = "string";
    p.GetString = std::move(get);
    p.SetString = std::move(set);
    return p;
}

// Leaves ObjectProperties unset. Until it is assigned on the returned record, the component stream
// writes nothing for this object and cannot resolve names inside it.
TDIBPublishedProperty ObjectProperty(std::string name, std::string typeName,
                                     std::function<TDIBPersistent*()> get)
{
    TDIBPublishedProperty p;
    p.Name = std::move(name);
    p.Kind = TDIBPropertyKind::pkClass;
    p.TypeName = std::move(typeName);
    p.GetObject = std::move(get);
    return p;
}

// Tries an exact integer first, which keeps all 64 bits, then goes through a float so that "1e3"
// or "2.0" also count. value has meaning only when the result is true: for "12abc" from_chars has
// already stored 12 before the text is refused.
bool ParseIntegerText(const std::string& text, int64_t& value)
{
    const char* first = text.data();
    const char* last = first + text.size();
    auto [end, error] = std::from_chars(first, last, value);
    if (error == std::errc() && end == last)
        return true;
    // The bound lies just below the largest int64_t, about 9.223e18, so the rounded result fits.
    // The finite test is needed because ParseFloatText accepts "inf" and "nan".
    long double f = 0;
    if (!ParseFloatText(text, f) || !std::isfinite(f) || std::fabs(f) > 9.2e18L)
        return false;
    value = dib_rtl::Round(f);
    return true;
}

bool ParseFloatText(const std::string& text, long double& value)
{
    // strtold would skip leading blanks, and for empty text its end pointer would equal the text's
    // end and pass as 0, so both are refused here.
    if (text.empty() || std::isspace(static_cast<unsigned char>(text.front())))
        return false;
    char* end = nullptr;
    long double v = std::strtold(text.c_str(), &end);
    // The whole text must be consumed, so "1.5x" fails and value keeps its old content.
    if (end != text.c_str() + text.size())
        return false;
    value = v;
    return true;
}

std::string FloatText(long double value)
{
    // The shortest decimal text that reads back to the same value.
    char buffer[64];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating null, so the end pointer sets the length.
    return error == std::errc() ? std::string(buffer, end) : std::string("0");
}

std::string PropertyValueText(const TDIBPublishedProperty& property)
{
    switch (property.Kind) {
    case TDIBPropertyKind::pkEnumeration: {
        int64_t ordinal = property.GetOrdinal();
        if (ordinal >= 0 && ordinal < static_cast<int64_t>(property.EnumNames.size()))
            return property.EnumNames[static_cast<size_t>(ordinal)];
        // An ordinal without a name is given in decimal, a form that SetPropertyValueText takes
        // back.
        return std::to_string(ordinal);
    }
    case TDIBPropertyKind::pkFloat:
        return FloatText(property.GetFloat());
    case TDIBPropertyKind::pkString:
    case TDIBPropertyKind::pkBinary:
        return property.GetString();
    case TDIBPropertyKind::pkClass:
        return {};
    default:
        return std::to_string(property.GetOrdinal());
    }
}

// An enumeration is matched by name first and, if no name fits, falls through to the integer
// parser at the end, so a Boolean accepts both "True" and "1". The setter is called only after the
// text has parsed.
bool SetPropertyValueText(TDIBPublishedProperty& property, const std::string& text)
{
    switch (property.Kind) {
    case TDIBPropertyKind::pkEnumeration:
        for (size_t i = 0; i < property.EnumNames.size(); ++i)
            if (SameText(property.EnumNames[i], text)) {
                property.SetOrdinal(static_cast<int64_t>(i));
                return true;
            }
        break;
    case TDIBPropertyKind::pkFloat: {
        long double value = 0;
        if (!ParseFloatText(text, value))
            return false;
        property.SetFloat(value);
        return true;
    }
    case TDIBPropertyKind::pkString:
    case TDIBPropertyKind::pkBinary:
        property.SetString(text);
        return true;
    case TDIBPropertyKind::pkClass:
        return false;
    default:
        break;
    }
    int64_t ordinal = 0;
    if (!property.IsOrdinal() || !ParseIntegerText(text, ordinal))
        return false;
    property.SetOrdinal(ordinal);
    return true;
}
