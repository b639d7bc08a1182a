#pragma once

#include <ranges>
#include <unordered_set>
#include "core/Game.h"

namespace zibbo {

/// Short loops over vectors and sets. Results are new collections; the one given is never changed.
namespace ArrayExtensions {

template <class Range, class Function>
using Mapped = std::decay_t<std::invoke_result_t<Function&, std::ranges::range_reference_t<const Range>>>;

/// Calls `action(index, element)` for one element chosen at random. Throws when there is none.
template <class T, class Action>
void RandomElement(const std::vector<T>& list, Action action) {
    if (list.empty()) {
        throw std::out_of_range("An empty list has no random element");
    }
    const int index = Random::Range(0, static_cast<int>(list.size()));
    action(index, list[index]);
}

template <class T>
T RandomElement(const std::vector<T>& list) {
    std::optional<T> chosen;
    RandomElement(list, [&](int, const T& element) { chosen = element; });
    return *chosen;
}

/// The first match, or else an empty `T`.
template <class T, class Predicate>
T Find(const std::vector<T>& list, Predicate predicate) {
    const auto found = std::ranges::find_if(list, predicate);
    return found == list.end() ? T{} : *found;
}

/// `action` takes `(element)` or `(index, element)`. Elements that it appends are visited too.
template <class T, class Action>
void ForEach(const std::vector<T>& list, Action action) {
    for (std::size_t index = 0; index < list.size(); ++index) {
        const T element = list[index];
        if constexpr (std::invocable<Action&, int, const T&>) {
            action(static_cast<int>(index), element);
        } else {
            action(element);
        }
    }
}

template <class T, class Action>
void ForEach(const std::unordered_set<T>& set, Action action) {
    std::ranges::for_each(set, action);
}

template <class T, class Action>
void ForEachReverse(const std::unordered_set<T>& set, Action action) {
    const std::vector<T> list(set.begin(), set.end());
    std::for_each(list.rbegin(), list.rend(), action);
}

template <std::ranges::sized_range Range, class Function>
auto MapToList(const Range& range, Function function) {
    std::vector<Mapped<Range, Function>> results;
    results.reserve(std::ranges::size(range));
    std::ranges::transform(range, std::back_inserter(results), function);
    return results;
}

template <std::ranges::sized_range Range, class Function>
auto MapToArray(const Range& range, Function function) {
    return MapToList(range, function);
}

template <class T, class Function>
auto Map(const std::vector<T>& list, Function function) {
    return MapToList(list, function);
}

/// Equal results collapse into one.
template <class T, class Function>
auto Map(const std::unordered_set<T>& set, Function function) {
    const auto results = MapToList(set, function);
    return std::unordered_set(results.begin(), results.end());
}

/// The elements that match, and the others.
template <class T, class Predicate>
std::pair<std::vector<T>, std::vector<T>> FilterAndSplit(const std::vector<T>& list, Predicate predicate) {
    std::pair<std::vector<T>, std::vector<T>> halves;
    std::ranges::partition_copy(list, std::back_inserter(halves.first), std::back_inserter(halves.second), predicate);
    return halves;
}

template <class T, class Predicate>
std::vector<T> Filter(const std::vector<T>& list, Predicate predicate) {
    return FilterAndSplit(list, predicate).first;
}

template <class T, class Predicate>
bool Every(const std::vector<T>& list, Predicate predicate) {
    return std::ranges::all_of(list, predicate);
}

/// The separator follows every element, the last one too.
template <std::ranges::sized_range Range, class Function>
std::string ToPrint(const Range& range, Function toText, std::string_view separator) {
    if (std::ranges::empty(range)) {
        return "<color=#ea4738>EMPTY_LIST_ITEMS_TO_PRINT</color>";
    }
    std::string text;
    for (const auto& element : range) {
        text += fmt::format("{}{}", std::invoke(toText, element), separator);
    }
    return text;
}

template <std::ranges::sized_range Range>
std::string ToPrint(const Range& range, std::string_view separator) {
    return ToPrint(range, std::identity{}, separator);
}

}  // namespace ArrayExtensions

}  // namespace zibbo
