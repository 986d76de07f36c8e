#pragma once
// Published properties of a windowless DIB control, reachable by name at run
// time: the control templates write and read them, the animated containers'
// snapshots hold their values as text and interpolate between them. Each
// property is bound to one object through accessor functions; its kind says
// how it is stored, its type name picks the interpolation routine.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TDIBPersistent;
class TDIBPublishedProperties;

enum class TDIBPropertyKind {
    pkInteger,
    pkEnumeration,
    pkSet,
    pkInt64,
    pkChar,
    pkString,
    pkFloat,
    pkClass,
    pkBinary,
};

struct TDIBPublishedProperty {
    std::string Name;
    TDIBPropertyKind Kind = TDIBPropertyKind::pkInteger;
    // "Integer", "Byte", "TAngle", "TColor", "Boolean", "Extended", ...
    std::string TypeName;
    // Enumerations: the value names by ordinal (Boolean: "False", "True").
    std::vector<std::string> EnumNames;

    // Ordinal kinds (integer, enumeration, set, 64-bit, character).
    std::function<int64_t()> GetOrdinal;
    std::function<void(int64_t)> SetOrdinal;
    // Float kind.
    std::function<long double()> GetFloat;
    std::function<void(long double)> SetFloat;
    // String kind; binary kind carries raw bytes in the string.
    std::function<std::string()> GetString;
    std::function<void(const std::string&)> SetString;
    // Class kind: the object, whether it is a component (components are not
    // templated), and its own published properties when it has any.
    std::function<TDIBPersistent*()> GetObject;
    bool ObjectIsComponent = false;
    std::function<TDIBPublishedProperties*()> ObjectProperties;
    // Whether a stream writes the property; unset means always.
    std::function<bool()> IsStored;

    bool IsOrdinal() const;
};

class TDIBPublishedProperties {
public:
    TDIBPublishedProperties() = default;
    TDIBPublishedProperties(const TDIBPublishedProperties&) = delete;
    TDIBPublishedProperties& operator=(const TDIBPublishedProperties&) = delete;

    TDIBPublishedProperty& Add(TDIBPublishedProperty property);
    // The property of that name, ignoring case; null when none.
    TDIBPublishedProperty* Find(const std::string& name);
    const TDIBPublishedProperty* Find(const std::string& name) const;
    const std::vector<std::unique_ptr<TDIBPublishedProperty>>& Items() const { return items_; }

private:
    std::vector<std::unique_ptr<TDIBPublishedProperty>> items_;
};

// Builders of the common property shapes.
TDIBPublishedProperty OrdinalProperty(std::string name, std::string typeName,
                                      std::function<int64_t()> get,
                                      std::function<void(int64_t)> set);
TDIBPublishedProperty BooleanProperty(std::string name, std::function<bool()> get,
                                      std::function<void(bool)> set);
TDIBPublishedProperty FloatProperty(std::string name, std::function<long double()> get,
                                    std::function<void(long double)> set);
TDIBPublishedProperty StringProperty(std::string name, std::function<std::string()> get,
                                     std::function<void(const std::string&)> set);
TDIBPublishedProperty ObjectProperty(std::string name, std::string typeName,
                                     std::function<TDIBPersistent*()> get);

bool SameText(const std::string& a, const std::string& b);

// The value as text: ordinals in decimal, enumerations by name, floats in
// shortest round-trip decimal, strings as they are.
std::string PropertyValueText(const TDIBPublishedProperty& property);
// Sets the value from text in the same forms; returns False (and changes
// nothing) when the text is no value of the property's kind.
bool SetPropertyValueText(TDIBPublishedProperty& property, const std::string& text);

// Text to number as the snapshot values need it; False when the text is none.
bool ParseIntegerText(const std::string& text, int64_t& value);
bool ParseFloatText(const std::string& text, long double& value);
std::string FloatText(long double value);
