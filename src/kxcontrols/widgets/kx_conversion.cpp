/*
 * Passes bytes unchanged between buffer and stream; a short read reports what arrived, a failed
 * write reports 0.
 */
#include "kxcontrols/widgets/kx_conversion.h"

#include <istream>
#include <ostream>

int TKxConversion::ConvertReadStream(std::istream& stream, char* buffer, int count)
{
    stream.read(buffer, count);
    return static_cast<int>(stream.gcount());
}

int TKxConversion::ConvertWriteStream(std::ostream& stream, const char* buffer, int count)
{
    stream.write(buffer, count);
    return stream ? count : 0;
}
