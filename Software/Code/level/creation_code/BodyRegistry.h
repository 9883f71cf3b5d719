// Creation-code bodies registered by name against the key tables that the
// content tool writes from tools/content/catalogue/creation_code.json
// (catalogue/CreationCodeKeys.h).
//
// Each block of bodies has a header with its functions and its table:
//
//     void icc_169_125453(gml::GMLInstance* self, gml::GMLInstance* other);
//     inline constexpr BodyCode kFirstBlockBodies[] = {{CreationCodeBody::icc_169_125453, icc_169_125453}};
//
// and CreationCodeRegistrations.cpp indexes every block's table with
// index_bodies. What does not compile: a body the file does not list (its
// name is no CreationCodeBody), a body given twice
// (creation_code_body_registered_twice), and a body of the file without a
// function (the message names it: creation_code_body_without_function<...>).
// So no key of the file goes without its body.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <utility>

#include "Software/Code/base/Registration.h"
#include "catalogue/CreationCodeKeys.h"

namespace qwv2::creation_code {

using catalogue::CreationCodeBody;
using catalogue::kCreationCodeBodyCount;

struct BodyCode {
    CreationCodeBody body;
    gml::CreationCodeFunction code;
};

// Every body's function, and whether it was given (a function's address
// cannot be compared with null while compiling).
struct BodyFunctions {
    std::array<gml::CreationCodeFunction, static_cast<std::size_t>(kCreationCodeBodyCount)> code{};
    std::array<bool, static_cast<std::size_t>(kCreationCodeBodyCount)> given{};

    constexpr gml::CreationCodeFunction operator[](CreationCodeBody body) const
    {
        return code[static_cast<std::size_t>(body)];
    }
};

namespace body_checks {
// Never defined and never constexpr: reaching one stops the compile.
void creation_code_body_registered_twice();
}  // namespace body_checks

// Never defined: naming it with a body in a constant expression stops the
// compile with that body's name.
template <CreationCodeBody Body>
struct creation_code_body_without_function;

// Every block's bodies, by body.
template <class... Blocks>
consteval BodyFunctions index_bodies(const Blocks&... blocks)
{
    BodyFunctions functions{};
    auto add = [&functions](std::span<const BodyCode> block) {
        for (const BodyCode& entry : block) {
            const auto at = static_cast<std::size_t>(entry.body);
            if (functions.given[at]) body_checks::creation_code_body_registered_twice();
            functions.given[at] = true;
            functions.code[at] = entry.code;
        }
    };
    (add(std::span<const BodyCode>(blocks)), ...);
    return functions;
}

// The first body without a function, -1 when every body has one.
consteval int first_body_without_function(const BodyFunctions& functions)
{
    for (std::size_t i = 0; i < functions.given.size(); ++i)
        if (!functions.given[i]) return static_cast<int>(i);
    return -1;
}

template <int Missing>
struct EveryBodyHasAFunction {
    static constexpr bool value =
        sizeof(creation_code_body_without_function<static_cast<CreationCodeBody>(Missing)>) > 0;
};
template <>
struct EveryBodyHasAFunction<-1> {
    static constexpr bool value = true;
};

// The registration entries of every key of a key table (the level data's
// or the generated content's), in the table's order.
template <const BodyFunctions& Functions, const auto& Keys, std::size_t... I>
consteval std::array<InstanceCodeEntry, sizeof...(I)> instance_entries(std::index_sequence<I...>)
{
    return {InstanceCodeEntry(Keys[I].room, Keys[I].instanceId, Functions[Keys[I].body])...};
}
template <const BodyFunctions& Functions, const auto& Keys, std::size_t... I>
consteval std::array<RoomCodeEntry, sizeof...(I)> room_entries(std::index_sequence<I...>)
{
    return {RoomCodeEntry(Keys[I].room, Functions[Keys[I].body])...};
}

// Two tables as one (the rooms keyed here and the rooms registered by hand).
template <class T, std::size_t N, std::size_t M, std::size_t... I>
consteval std::array<T, N + M> join_entries(const std::array<T, N>& a, const std::array<T, M>& b,
                                            std::index_sequence<I...>)
{
    return {(I < N ? a[I < N ? I : 0] : b[I < N ? 0 : I - N])...};
}
template <class T, std::size_t N, std::size_t M>
consteval std::array<T, N + M> join_entries(const std::array<T, N>& a, const std::array<T, M>& b)
{
    return join_entries(a, b, std::make_index_sequence<N + M>());
}

}  // namespace qwv2::creation_code
