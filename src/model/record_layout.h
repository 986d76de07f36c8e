#pragma once
// Compile-time checks that a stored record has exactly its file layout.
//
// The records use natural alignment with every pad and reserved byte written
// out as a field. VX_RECORD_SIZE proves that the record has its size and
// that the compiler inserted no padding of its own (every byte is a declared
// field), and VX_FIELD_AT pins each field to its offset, so the layout in
// memory is the layout in a saved game. Natural alignment (rather than a
// packed record) keeps every field addressable, so code can bind references
// to fields and the processor never reads a misaligned number.

#include <bit>
#include <cstddef>
#include <type_traits>

static_assert(std::endian::native == std::endian::little,
              "saved games store numbers little-endian, as the machine does");

#define VX_RECORD_SIZE(T, bytes)                                                                   \
    static_assert(sizeof(T) == (bytes), #T " must take " #bytes " bytes");                         \
    static_assert(std::is_trivially_copyable_v<T> && std::is_standard_layout_v<T>,                 \
                  #T " must be a plain record");                                                   \
    static_assert(std::has_unique_object_representations_v<T>, #T " must have no hidden padding")

#define VX_FIELD_AT(T, field, offset)                                                              \
    static_assert(offsetof(T, field) == (offset), #T "." #field " must lie at " #offset)
