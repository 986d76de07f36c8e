#pragma once
// A length-prefixed text of fixed capacity as the records store it: one
// length byte followed by N character bytes (single-byte code page). The bytes
// past the length are kept exactly as they are, because a saved game stores
// the record byte for byte.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

template <size_t N> struct ShortString {
    static_assert(N >= 1 && N <= 255, "the length byte holds at most 255");
    static constexpr size_t Capacity = N;

    uint8_t Length;
    char Chars[N];

    // The text; a length byte above the capacity (a damaged record) reads as
    // the full capacity, never past the field.
    std::string_view View() const { return std::string_view(Chars, std::min<size_t>(Length, N)); }
    std::string Str() const { return std::string(View()); }
    bool Empty() const { return Length == 0; }
    bool LengthValid() const { return Length <= N; }

    // Keeps at most N characters; the bytes past the new length stay as they
    // were, as an assignment to a string[n] field does.
    void Assign(std::string_view text)
    {
        const size_t count = std::min(text.size(), N);
        std::memcpy(Chars, text.data(), count);
        Length = static_cast<uint8_t>(count);
    }
    ShortString& operator=(std::string_view text)
    {
        Assign(text);
        return *this;
    }
    // Empties the text and clears every byte, as a new record has them.
    void Clear()
    {
        Length = 0;
        std::memset(Chars, 0, N);
    }

    friend bool operator==(const ShortString& a, std::string_view b) { return a.View() == b; }
};

static_assert(sizeof(ShortString<20>) == 21 && alignof(ShortString<20>) == 1);
