#pragma once
// A fixed array indexed from First to Last, as the game's tables and record
// arrays are (from 1, or by calendar year). Its bytes are exactly the
// elements, element First first, so it can stand in a stored record.
// operator[] checks the index in debug builds; At() always checks.

#include <cassert>
#include <cstddef>
#include <stdexcept>
#include <string>

template <typename T, int First, int Last> struct IndexedArray {
    static_assert(Last >= First);
    static constexpr int Low = First;
    static constexpr int High = Last;
    static constexpr size_t Count = static_cast<size_t>(Last - First + 1);

    T Items[Count];

    static constexpr bool InRange(long long index) { return index >= First && index <= Last; }

    T& operator[](long long index)
    {
        assert(InRange(index) && "table index out of range");
        return Items[index - First];
    }
    const T& operator[](long long index) const
    {
        assert(InRange(index) && "table index out of range");
        return Items[index - First];
    }

    T& At(long long index)
    {
        if (!InRange(index))
            ThrowOutOfRange(index);
        return Items[index - First];
    }
    const T& At(long long index) const
    {
        if (!InRange(index))
            ThrowOutOfRange(index);
        return Items[index - First];
    }

    T* begin() { return Items; }
    T* end() { return Items + Count; }
    const T* begin() const { return Items; }
    const T* end() const { return Items + Count; }

private:
    [[noreturn]] static void ThrowOutOfRange(long long index)
    {
        throw std::out_of_range("index " + std::to_string(index) + " outside " +
                                std::to_string(First) + ".." + std::to_string(Last));
    }
};
