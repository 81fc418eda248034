// What a description builder deduces from the library function it names:
// the export's name from the export table, the element types of the
// parameters and the kind of result from the function's type, and the
// element loop that feeds it the current elements.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <tuple>
#include <type_traits>
#include <utility>

#include "arguments.hpp"
#include "gateway.hpp"
#include "string_cursors.hpp"
#include "zorhyx6.h"

namespace hyx {

// The name of each export, from the library's export table: the name of
// the plug-in that calls it.
template <auto F>
struct Export;
#define HYX_EXPORT_INFO(number, result, name, params) \
    template <>                                       \
    struct Export<&::name> {                          \
        static constexpr const char* kName = #name;   \
    };
ZORHYX6_EXPORTS(HYX_EXPORT_INFO)
#undef HYX_EXPORT_INFO

namespace detail {

template <class T>
constexpr ElementType ElementOf() {
    if constexpr (std::is_same_v<T, double>) return ElementType::Double;
    else if constexpr (std::is_same_v<T, Long>) return ElementType::Long;
    else {
        static_assert(std::is_same_v<T, Text>, "a library parameter is a double, a long or a text");
        return ElementType::Text;
    }
}

template <class R>
constexpr Result ResultOf() {
    if constexpr (std::is_same_v<R, double>) return Result::Double;
    else if constexpr (std::is_same_v<R, Long>) return Result::Int32;
    else {
        static_assert(std::is_same_v<R, Text>, "a library function returns a double, a long or a text");
        return Result::String;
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
template <class Call, class... C>
void ForEachElement(const Gateway& g, std::size_t count, Call& call, C&... cursor) {
    const bool check = g.error_check == kCheckErrors;
    for (std::size_t k = 0; k < count; ++k) {
        call(k, cursor.GetValue()...);
        if (check) CheckLibraryError(g);
        (cursor.Next(), ...);  // in input order
    }
}

// Runs the loop with the cursors of a as the classes C, one per input;
// false, without a call, when a cursor is of another class.
template <class... C, class Call, std::size_t... I>
bool LoopAs(const Gateway& g, [[maybe_unused]] const Arguments& a, std::size_t count, Call& call,
            std::index_sequence<I...>) {
    const std::tuple<C*...> cursors{a.template As<C>(I)...};
    if (!(std::get<I>(cursors) && ...)) return false;
    if constexpr ((std::is_copy_constructible_v<C> && ...)) {
        // Concrete numeric cursors walk as local copies, whose state the
        // compiler keeps in registers; the cursors themselves would be read
        // back from the heap after every library call.
        std::tuple<C...> local{*std::get<I>(cursors)...};
        ForEachElement(g, count, call, std::get<I>(local)...);
    } else {
        ForEachElement(g, count, call, *std::get<I>(cursors)...);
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
    static constexpr Result kResult = ResultOf<R>();

    // The first sizeof...(I) parameters, which the MATLAB inputs feed.
    template <std::size_t... I>
    static constexpr std::array<Input, kMaxInputs> Inputs(const char* const* names, std::index_sequence<I...>) {
        return {{Input{names[I], ElementOf<std::tuple_element_t<I, Parameters>>()}...}};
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
        auto call = [&](std::size_t k, Parameter<I>... value) {
            result[k] = F(value..., properties[J] + k * step...);
        };
        // The cursor classes are chosen once per call, not per element: in
        // the common cases, every numeric input a double, or each stored as
        // its parameter's type (gas identifiers come back as int32), the loop
        // runs over the concrete classes, whose calls inline.
        if (LoopAs<Cursor<Parameter<I>, double>...>(g, a, count, call, inputs)) return;
        if constexpr ((std::is_same_v<Parameter<I>, Long> || ...)) {
            if (LoopAs<Cursor<Parameter<I>, Native<Parameter<I>>>...>(g, a, count, call, inputs)) return;
        }
        LoopAs<CZORConvert2Base<Parameter<I>>...>(g, a, count, call, inputs);
    }
};

}  // namespace detail
}  // namespace hyx
