// Bit operators for the flag enums of the physics layer (CollisionFlags, RigidbodyConstraints).
// An enum opts in by specialising EnableFlagOperators.
#pragma once

#include <type_traits>

namespace engine {

template <class E>
struct EnableFlagOperators : std::false_type {};

template <class E>
concept FlagEnum = std::is_enum_v<E> && EnableFlagOperators<E>::value;

template <FlagEnum E>
constexpr E operator|(E a, E b) noexcept {
    using U = std::underlying_type_t<E>;
    return E(U(a) | U(b));
}
template <FlagEnum E>
constexpr E operator&(E a, E b) noexcept {
    using U = std::underlying_type_t<E>;
    return E(U(a) & U(b));
}
template <FlagEnum E>
constexpr E operator~(E a) noexcept {
    using U = std::underlying_type_t<E>;
    return E(~U(a));
}
template <FlagEnum E>
constexpr E& operator|=(E& a, E b) noexcept {
    return a = a | b;
}
template <FlagEnum E>
constexpr E& operator&=(E& a, E b) noexcept {
    return a = a & b;
}
// True when any bit of `bits` is set in `value`.
template <FlagEnum E>
constexpr bool HasAny(E value, E bits) noexcept {
    return (value & bits) != E(0);
}

}  // namespace engine
