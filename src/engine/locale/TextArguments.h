#pragma once

#include <fmt/format.h>

#include <concepts>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

/// What fills the {name} and {0} placeholders of a text: `{{"name", monster.name}, {"level", 3}}`.
class TextArguments {
public:
    /// Anything that fmt can print, or a function that returns such a thing and is asked at each formatting.
    class Argument {
    public:
        template <class T>
            requires(fmt::is_formattable<T>::value && !std::invocable<T>)
        Argument(const T& value) : print([text = fmt::format("{}", value)] { return text; }) {}
        template <std::invocable Getter>
        Argument(Getter getter) : print([getter] { return fmt::format("{}", getter()); }) {}

        std::string Print() const { return print(); }

    private:
        std::function<std::string()> print;
    };

    TextArguments() = default;
    TextArguments(std::initializer_list<std::pair<const std::string, Argument>> named) : values(named) {}

    /// Fills {0}, {1} and so on.
    template <class... Values>
    static TextArguments Positional(const Values&... inOrder) {
        TextArguments arguments;
        (arguments.Set(std::to_string(arguments.values.size()), inOrder), ...);
        return arguments;
    }

    bool Has(std::string_view name) const { return values.contains(name); }
    void Set(std::string name, Argument value) { values.insert_or_assign(std::move(name), std::move(value)); }

    /// A placeholder that has no argument stays as it is written.
    std::string Format(std::string_view pattern) const;

private:
    std::map<std::string, Argument, std::less<>> values;
};

}  // namespace engine
