#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The names of an `enum class` whose values lie between -1 and 62, read from the compiler.

namespace engine {
namespace detail {

constexpr int FIRST_ENUM_VALUE = -1;
constexpr int ENUM_VALUE_COUNT = 64;

/// The signature ends in "Enum::NAME]" for a member, and in "(Enum)7]" for any other value.
template <auto VALUE>
consteval std::string_view MemberName() {
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_suffix(1);
    const std::size_t cut = text.find_last_of(":) ");
    return text[cut] == ')' ? std::string_view() : text.substr(cut + 1);
}

template <class E>
constexpr auto MEMBER_NAMES = []<int... I>(std::integer_sequence<int, I...>) {
    return std::array{MemberName<static_cast<E>(I + FIRST_ENUM_VALUE)>()...};
}(std::make_integer_sequence<int, ENUM_VALUE_COUNT>());

}  // namespace detail

/// The member's name, or the number when it has none.
template <class E>
std::string EnumName(E value) {
    const int index = static_cast<int>(value) - detail::FIRST_ENUM_VALUE;
    const bool named = index >= 0 && index < detail::ENUM_VALUE_COUNT && !detail::MEMBER_NAMES<E>[index].empty();
    return named ? std::string(detail::MEMBER_NAMES<E>[index]) : std::to_string(static_cast<int>(value));
}

/// Every member, by rising value.
template <class E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (int index = 0; index < detail::ENUM_VALUE_COUNT; ++index) {
        if (!detail::MEMBER_NAMES<E>[index].empty()) {
            values.push_back(static_cast<E>(index + detail::FIRST_ENUM_VALUE));
        }
    }
    return values;
}

template <class E>
std::optional<E> ParseEnum(std::string_view name) {
    for (int index = 0; index < detail::ENUM_VALUE_COUNT && !name.empty(); ++index) {
        if (detail::MEMBER_NAMES<E>[index] == name) {
            return static_cast<E>(index + detail::FIRST_ENUM_VALUE);
        }
    }
    return std::nullopt;
}

}  // namespace engine
