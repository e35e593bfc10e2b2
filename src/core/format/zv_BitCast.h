#pragma once
// The bits of a value read as another type of the same size. Some standard libraries the core
// is built with (libc++ 14, which the WebAssembly build uses) have no std::bit_cast; this one
// does the same everywhere.

#include <cstring>
#include <type_traits>

template <class To, class From>
To zv_BitCast(const From& from)
{
    static_assert(sizeof(To) == sizeof(From), "a bit cast keeps the size");
    static_assert(std::is_trivially_copyable_v<To> && std::is_trivially_copyable_v<From>,
                  "a bit cast copies plain bytes");
    To to;
    std::memcpy(&to, &from, sizeof(To));
    return to;
}
