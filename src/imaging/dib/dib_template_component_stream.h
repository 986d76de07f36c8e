#pragma once
// The binary component stream that carries an object's published properties
// inside a control template: the signature "TPF0", the class name, an empty
// component name, the properties (nested objects' properties as
// "Object.Property") and the end markers. Reading first parses the whole
// stream into values and checks each against the receiving properties, so a
// damaged or foreign stream changes nothing.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class TDIBStream;
class TDIBPublishedProperties;

struct TDIBStreamedValue {
    enum class TType { vtInteger, vtFloat, vtString, vtIdent, vtBoolean, vtBinary, vtSet };
    std::string Name;
    TType Type = TType::vtInteger;
    int64_t Integer = 0;
    long double Float = 0;
    // String, identifier and binary payloads.
    std::string Text;
    std::vector<std::string> SetNames;
};

struct TDIBComponentImage {
    std::string ClassName;
    std::string Name;
    std::vector<TDIBStreamedValue> Values;
};

void WriteComponentStream(TDIBStream& stream, const std::string& className,
                          const TDIBPublishedProperties& properties);
// Raises EDIBControlError for a stream that is not a well-formed component
// stream; EDIBReadError when it ends early.
TDIBComponentImage ReadComponentStream(TDIBStream& stream);
// Raises EDIBControlError when a value names no property or does not fit it;
// nothing is set then.
void CheckComponentValues(const TDIBComponentImage& image,
                          const TDIBPublishedProperties& properties);
void ApplyComponentValues(const TDIBComponentImage& image, TDIBPublishedProperties& properties);

// The 80-bit extended format (sign, 15-bit exponent, 64-bit mantissa with
// its integer bit), little-endian.
std::array<uint8_t, 10> ExtendedToBytes(long double value);
long double ExtendedFromBytes(const std::array<uint8_t, 10>& bytes);
