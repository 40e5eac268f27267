#pragma once

// The number of fields of a plain struct, counted by the compiler, so that a test can hold the
// runner's table of state fields against the record itself: a field added to a group of
// AppState without an entry in the table makes that test fail.
//
// An aggregate T accepts T{a, b, ...} with at most as many initialisers as it has fields (bases
// first, then members). With initialisers that convert to any type, the largest count that
// compiles is the number of fields. This holds for aggregates whose members are not C arrays
// (a C array would take its elements one by one); the groups of AppState use std::array, which
// takes one initialiser as a whole.

#include <cstddef>
#include <type_traits>
#include <utility>

namespace scenario {

namespace detail {

// Stands for an initialiser of any type. Only named in unevaluated code, never called.
struct AnyInitialiser
{
    template <class T> operator T() const;
};

template <class T, std::size_t... Index>
constexpr bool acceptsInitialisers(std::index_sequence<Index...>)
{
    return requires
    {
        T{(static_cast<void>(Index), AnyInitialiser{})...};
    };
}

}  // namespace detail

template <class T, std::size_t Counted = 0> constexpr std::size_t fieldCount()
{
    static_assert(std::is_aggregate_v<T>, "fields are counted for plain structs only");
    if constexpr (detail::acceptsInitialisers<T>(std::make_index_sequence<Counted + 1>{}))
        return fieldCount<T, Counted + 1>();
    else
        return Counted;
}

}  // namespace scenario
