// hyx::Describe: a plug-in's gateway from its catalogue entry and the
// library function it names. The function's type gives the element types of
// the parameters and the kind of result, which must be what the entry says,
// and the element loop that feeds it the current elements.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <tuple>
#include <type_traits>
#include <utility>

#include "arguments.hpp"
#include "elementwise.hpp"
#include "gateway.hpp"
#include "parameterless.hpp"
#include "property_set.hpp"
#include "string_cursors.hpp"
#include "zorhyx6.h"

namespace hyx {

namespace detail {

// The catalogue's type of a parameter or result of type T.
template <class T>
constexpr Type TypeOf() {
    if constexpr (std::is_same_v<T, double>) return Type::Double;
    else if constexpr (std::is_same_v<T, Long>) return Type::Long;
    else {
        static_assert(std::is_same_v<T, Text>, "a library parameter or result is a double, a long or a text");
        return Type::Text;
    }
}

// The concrete cursor class for a parameter of element type T over an input
// stored as S. A text has one cursor class whatever its input.
template <class T, class S>
using Cursor =
    std::conditional_t<std::is_same_v<T, Text>, CZORConvert2String, CZORConvert2Impl<S, CZORConvert2Base<T>>>;

// How MATLAB stores a parameter's own type.
template <class T>
using Native = std::conditional_t<std::is_same_v<T, Long>, std::int32_t, double>;

// The one element loop. The cursor classes C are either their interfaces,
// for inputs of any class, or concrete final classes, whose calls inline.
template <class Body, class... C>
void ForEachElement(const Gateway& g, std::size_t count, const Outputs& out, Body& body, C&... cursor) {
    const bool check = g.error_check;
    const ErrorCheck error{g, out};
    for (std::size_t k = 0; k < count; ++k) {
        body(k, cursor.GetValue()...);
        if (check) CheckLibraryError(error, k);
        (cursor.Next(), ...);  // in input order
    }
}

// Runs the loop with the cursors of a as the classes C, one per input;
// false, without a call, when a cursor is of another class.
template <class... C, class Body, std::size_t... I>
bool LoopAs(const Gateway& g, [[maybe_unused]] const Arguments& a, std::size_t count, const Outputs& out, Body& body,
            std::index_sequence<I...>) {
    const std::tuple<C*...> cursors{a.template As<C>(I)...};
    if (!(std::get<I>(cursors) && ...)) return false;
    if constexpr ((std::is_copy_constructible_v<C> && ...)) {
        // Concrete numeric cursors walk as local copies, whose state the
        // compiler keeps in registers; the cursors themselves would be read
        // back from the heap after every library call.
        std::tuple<C...> local{*std::get<I>(cursors)...};
        ForEachElement(g, count, out, body, std::get<I>(local)...);
    } else {
        ForEachElement(g, count, out, body, *std::get<I>(cursors)...);
    }
    return true;
}

// What a gateway knows of the library function F, deduced from its type.
template <auto F, class Fn = decltype(F)>
struct Bind;

template <auto F, class R, class... A>
struct Bind<F, R (*)(A...)> {
    using Parameters = std::tuple<A...>;
    template <std::size_t I>
    using Parameter = std::tuple_element_t<I, Parameters>;
    static constexpr std::size_t kArity = sizeof...(A);
    static constexpr Type kResult = TypeOf<R>();

    // Whether the first N parameters, which the MATLAB inputs feed, have the
    // types that the entry gives them, and every later one is a property's
    // address.
    template <std::size_t N>
    static constexpr bool Matches(const catalogue::Entry& e) {
        if (e.input_count != N || e.result != kResult) return false;
        return Matches(e, std::make_index_sequence<N>{}, std::make_index_sequence<kArity - N>{});
    }
    template <std::size_t... I, std::size_t... J>
    static constexpr bool Matches(const catalogue::Entry& e, std::index_sequence<I...>, std::index_sequence<J...>) {
        return ((e.inputs[I].type == TypeOf<Parameter<I>>()) && ...) &&
               (std::is_same_v<Parameter<sizeof...(I) + J>, double*> && ...);
    }

    // The element loop for a library function whose first N parameters come
    // from the inputs and whose others are the property addresses.
    template <std::size_t N>
    static void Loop(const Gateway& g, const Arguments& a, std::size_t count, const Outputs& out) {
        Loop(g, a, count, out, std::make_index_sequence<N>{}, std::make_index_sequence<kArity - N>{});
    }

    template <std::size_t... I, std::size_t... J>
    static void Loop(const Gateway& g, const Arguments& a, std::size_t count, const Outputs& out,
                     std::index_sequence<I...> inputs, std::index_sequence<J...>) {
        R* const result = static_cast<R*>(out.result);
        const std::array<double*, sizeof...(J)> properties{out.properties[J]...};
        const std::size_t step = out.step;
        auto body = [&](std::size_t k, Parameter<I>... value) {
            result[k] = F(value..., properties[J] + k * step...);
        };
        // The cursor classes are chosen once per call, not per element: in
        // the common cases, every numeric input a double, or each stored as
        // its parameter's type (gas identifiers come back as int32), the loop
        // runs over the concrete classes, whose calls inline.
        if (LoopAs<Cursor<Parameter<I>, double>...>(g, a, count, out, body, inputs)) return;
        if constexpr ((std::is_same_v<Parameter<I>, Long> || ...)) {
            if (LoopAs<Cursor<Parameter<I>, Native<Parameter<I>>>...>(g, a, count, out, body, inputs)) return;
        }
        LoopAs<CZORConvert2Base<Parameter<I>>...>(g, a, count, out, body, inputs);
    }
};

}  // namespace detail

// The gateway of the plug-in whose catalogue entry is E, for the library
// function F of the same name: the entry's facts, its driver, and the element
// loop for F. The compiler checks that F's type is what the entry says.
template <auto F, const catalogue::Entry& E>
constexpr Gateway Describe() {
    using B = detail::Bind<F>;
    constexpr std::size_t N = E.input_count;
    static_assert(N <= B::kArity && B::template Matches<N>(E),
                  "the library function's parameters and result are those of its catalogue entry");
    constexpr bool property_set = E.driver == catalogue::Driver::PropertySet;
    static_assert(property_set ? B::kArity == N + catalogue::kPropertyCount : B::kArity == N,
                  "a property-set function takes the properties' addresses after its inputs, no other one does");
    constexpr DriverFunction run = E.driver == catalogue::Driver::Elementwise     ? &RunElementwise
                                   : E.driver == catalogue::Driver::PropertySet   ? &RunPropertySet
                                   : E.driver == catalogue::Driver::Parameterless ? &RunParameterless
                                                                                  : nullptr;
    // On the entry, not on run: with UBSan, GCC does not take a function's
    // address compared with null as a constant.
    static_assert(E.driver != catalogue::Driver::None, "an export with a plug-in has a driver");
    return Gateway{E, run, &B::template Loop<N>};
}

}  // namespace hyx
