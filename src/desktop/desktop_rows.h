#pragma once
#include <array>
#include <cstddef>
#include <utility>

#include "platform/layout.h"

// A row naming a control the desktop's own layout builds, for a part that
// keeps it or answers its events: only the name and the hooks count, since
// the desktop's row gives the control its kind, place and looks.
constexpr TControlSpec DesktopControl(const char* name, TRowHook member, TRowHook on = {},
                                      TRowHook also = {})
{
    return {{}, name, "", 0, 0, 0, 0, "", kPlainStyle, member, on, also};
}

// Rows keeping the desktop's controls of these names in the array member's
// elements, in order.
template <auto array, std::size_t count>
constexpr std::array<TControlSpec, count> DesktopElements(const char* const (&names)[count])
{
    return [&]<std::size_t... index>(std::index_sequence<index...>) {
        return std::array<TControlSpec, count>{
            DesktopControl(names[index], Element<array, index>)...};
    }(std::make_index_sequence<count>{});
}
