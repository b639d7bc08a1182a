#pragma once

#include "core/Game.h"

namespace zibbo {

/// Properties by name, for a class that offers them through `VisitProperties(self, visit)`, which calls
/// `visit("Name", self.member)` for each. Both throw when the name is unknown or the property is not a `T`.
namespace ObjectExtensions {

template <class T, class Object>
auto& Property(Object& object, std::string_view name) {
    std::conditional_t<std::is_const_v<Object>, const T, T>* found = nullptr;
    Object::VisitProperties(object, [&]<class Member>(std::string_view candidate, Member& member) {
        if constexpr (std::same_as<std::remove_const_t<Member>, T>) {
            if (candidate == name) {
                found = &member;
            }
        }
    });
    if (!found) {
        throw std::invalid_argument(fmt::format("No property '{}' of that type", name));
    }
    return *found;
}

template <class T = std::string, class Object>
T GetProp(const Object& object, std::string_view name) {
    return Property<T>(object, name);
}

template <class T, class Object>
void SetProp(Object& object, std::string_view name, T value) {
    using Stored = std::conditional_t<std::convertible_to<T, std::string_view>, std::string, T>;
    Property<Stored>(object, name) = std::move(value);
}

}  // namespace ObjectExtensions

}  // namespace zibbo
