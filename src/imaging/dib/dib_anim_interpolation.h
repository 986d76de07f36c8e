#pragma once
// Interpolation of property values between two snapshots of an animated
// container. Values travel as text; a routine registered for the
// property's type name computes the value at a position 0..255, and any
// type without a routine steps from the start to the target value once the
// position passes the midpoint.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// (type name, From, To, Position) -> value as text.
using TDIBInterpolator = std::function<std::string(
    const std::string& typeName, const std::string& from, const std::string& to, uint8_t position)>;

// Type names with their routines; the latest registration of a name wins.
class TDIBPropertyMap {
public:
    void Register(const std::string& typeName, TDIBInterpolator routine);
    // The routine for the type name (exact, as type names are), or null.
    const TDIBInterpolator* Find(const std::string& typeName) const;

private:
    std::vector<std::string> names_;
    std::vector<TDIBInterpolator> routines_;
};

// The one map of the program, filled with the routines below for Byte, Char,
// Integer (ordinal), TAngle, TColor, Extended and Real (float).
TDIBPropertyMap& DIBPropertyMap();
void RegisterInterpolator(const std::string& typeName, TDIBInterpolator routine);

// From + (To - From) * p div 255.
std::string InterpolateOrdinal(const std::string& typeName, const std::string& from,
                               const std::string& to, uint8_t position);
// From + (To - From) * p / 255.
std::string InterpolateFloat(const std::string& typeName, const std::string& from,
                             const std::string& to, uint8_t position);
// Each of the four bytes of the resolved colours on its own.
std::string InterpolateColor(const std::string& typeName, const std::string& from,
                             const std::string& to, uint8_t position);
// Angles 0..359; crosses 0 when that is the shorter way upward from From.
std::string InterpolateAngle(const std::string& typeName, const std::string& from,
                             const std::string& to, uint8_t position);

// The value at Position for a property of the given type: the midpoint step
// (From up to 128, To beyond), replaced by the registered routine's answer.
// A routine that cannot read its values as numbers leaves the step.
std::string Interpolate(const std::string& typeName, const std::string& from, const std::string& to,
                        uint8_t position);
