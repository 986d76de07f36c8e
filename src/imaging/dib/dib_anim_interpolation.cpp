/*
 * Computes in-between property values, passed as text, by looking up a routine under the
 * property's type name. One shared map, filled with the built-in routines on first use, serves
 * both registration and lookup. The built-in routines parse their inputs and throw a private
 * exception on text that is not a number, which the dispatcher turns into a plain step from start
 * to target value.
 */
#include "imaging/dib/dib_anim_interpolation.h"

#include <cstdlib>
#include <stdexcept>

#include "imaging/dib/dib_template_property.h"
#include "imaging/dib/dib_types.h"

namespace {

// A value that a numeric routine cannot read; Interpolate keeps the step.
struct NotANumber : std::runtime_error {
    NotANumber() : std::runtime_error("not a number") {}
};

int64_t IntegerOf(const std::string& text)
{
    int64_t value = 0;
    if (!ParseIntegerText(text, value))
        throw NotANumber();
    return value;
}

long double FloatOf(const std::string& text)
{
    long double value = 0;
    if (!ParseFloatText(text, value))
        throw NotANumber();
    return value;
}

TDIBPropertyMap MakeDefaultMap()
{
    TDIBPropertyMap map;
    for (const char* name : {"Byte", "Char", "Integer"})
        map.Register(name, InterpolateOrdinal);
    map.Register("TAngle", InterpolateAngle);
    map.Register("TColor", InterpolateColor);
    for (const char* name : {"Extended", "Real"})
        map.Register(name, InterpolateFloat);
    return map;
}

} // namespace

void TDIBPropertyMap::Register(const std::string& typeName, TDIBInterpolator routine)
{
    // Both vectors grow at the front together, so equal indexes belong together and a search from
    // the start meets the latest registration first.
    names_.insert(names_.begin(), typeName);
    routines_.insert(routines_.begin(), std::move(routine));
}

const TDIBInterpolator* TDIBPropertyMap::Find(const std::string& typeName) const
{
    for (size_t i = 0; i < names_.size(); ++i)
        if (names_[i] == typeName)
            return &routines_[i];
    // A returned pointer refers into the vector and becomes invalid with the next registration.
    return nullptr;
}

TDIBPropertyMap& DIBPropertyMap()
{
    static TDIBPropertyMap map = MakeDefaultMap();
    return map;
}

void RegisterInterpolator(const std::string& typeName, TDIBInterpolator routine)
{
    DIBPropertyMap().Register(typeName, std::move(routine));
}

std::string InterpolateOrdinal(const std::string&, const std::string& from, const std::string& to,
                               uint8_t position)
{
    int64_t f = IntegerOf(from);
    int64_t t = IntegerOf(to);
    // Multiplying before dividing keeps the fraction: from 10 to 20 at position 128 is 10 + 1280 /
    // 255 = 15. Division truncates toward zero, and position 255 gives exactly To.
    return std::to_string(f + (t - f) * position / 255);
}

std::string InterpolateFloat(const std::string&, const std::string& from, const std::string& to,
                             uint8_t position)
{
    long double f = FloatOf(from);
    long double t = FloatOf(to);
    return FloatText(f + (t - f) * position / 255);
}

std::string InterpolateColor(const std::string&, const std::string& from, const std::string& to,
                             uint8_t position)
{
    // Both colours are resolved to RGB first, since blending the bytes of a symbolic colour number
    // would give unrelated colours.
    auto f = static_cast<uint32_t>(DIBColorToRGB(static_cast<TDIBColor>(IntegerOf(from))));
    auto t = static_cast<uint32_t>(DIBColorToRGB(static_cast<TDIBColor>(IntegerOf(to))));
    uint32_t result = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        int fb = static_cast<int>((f >> shift) & 0xFF);
        int tb = static_cast<int>((t >> shift) & 0xFF);
        // The bytes are held as int so that a falling channel has a negative difference: 255 to 0
        // at 128 gives 255 - 128 = 127.
        auto byte = static_cast<uint8_t>(fb + (tb - fb) * position / 255);
        result |= static_cast<uint32_t>(byte) << shift;
    }
    return std::to_string(static_cast<int32_t>(result));
}

std::string InterpolateAngle(const std::string&, const std::string& from, const std::string& to,
                             uint8_t position)
{
    int64_t f = IntegerOf(from);
    int64_t t = IntegerOf(to);
    // Crossing 0 upward: count From one turn higher. A turn is taken as 359
    // so that the values run ... 1, 359 ... and never pass through 0.
    if (f + 359 - t <= std::llabs(t - f))
        f += 359;
    int64_t r = f + (t - f) * position / 255;
    // Brings the raised part back into range: in that example position 128 gives 369 - 9 = 360,
    // which becomes 1.
    if (r > 359)
        r -= 359;
    return std::to_string(r);
}

std::string Interpolate(const std::string& typeName, const std::string& from, const std::string& to,
                        uint8_t position)
{
    // Worked out before the lookup because both a missing routine and an unreadable value fall
    // back to it.
    std::string step = position <= 128 ? from : to;
    const TDIBInterpolator* routine = DIBPropertyMap().Find(typeName);
    if (routine == nullptr)
        return step;
    try {
        return (*routine)(typeName, from, to, position);
    } catch (const NotANumber&) {
        return step;
    }
}
