#pragma once
// A fixed array indexed from First to Last, as the game's tables and record
// arrays are (from 1, or by calendar year). Its bytes are exactly the
// elements, element First first, so it can stand in a stored record.
// operator[] checks the index in debug builds and wherever VX_CHECK_BOUNDS is
// defined (the sanitizer build, which is optimised and so defines NDEBUG);
// At() always checks.

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#if defined(VX_CHECK_BOUNDS) || !defined(NDEBUG)
inline constexpr bool IndexedArrayChecksSubscripts = true;
#else
inline constexpr bool IndexedArrayChecksSubscripts = false;
#endif

template <typename T, int First, int Last> struct IndexedArray {
    static_assert(Last >= First);
    static constexpr int Low = First;
    static constexpr int High = Last;
    static constexpr size_t Count = static_cast<size_t>(Last - First + 1);

    T Items[Count];

    static constexpr bool InRange(long long index) { return index >= First && index <= Last; }

    T& operator[](long long index)
    {
        CheckSubscript(index);
        return Items[index - First];
    }
    const T& operator[](long long index) const
    {
        CheckSubscript(index);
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
    static void CheckSubscript(long long index)
    {
        if constexpr (IndexedArrayChecksSubscripts) {
            if (!InRange(index))
                StopOutOfRange(index);
        }
    }

    // A bad subscript is a fault in the program, not in its input: stop at
    // once, like a failed assertion, so the test that reached it fails.
    [[noreturn]] static void StopOutOfRange(long long index)
    {
        std::fprintf(stderr, "table index out of range: %lld outside %d..%d\n", index, First, Last);
        std::abort();
    }

    [[noreturn]] static void ThrowOutOfRange(long long index)
    {
        throw std::out_of_range("index " + std::to_string(index) + " outside " +
                                std::to_string(First) + ".." + std::to_string(Last));
    }
};
