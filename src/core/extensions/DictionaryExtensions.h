#pragma once

#include <map>
#include "core/extensions/ArrayExtensions.h"

namespace zibbo {

/// Short loops over maps. Every callback takes `(key, value)`.
namespace DictionaryExtensions {

template <class Dictionary, class Action>
void ForEach(const Dictionary& dictionary, Action action) {
    for (const auto& [key, value] : dictionary) {
        action(key, value);
    }
}

template <class Dictionary, class Function>
auto MapToList(const Dictionary& dictionary, Function function) {
    return ArrayExtensions::MapToList(dictionary,
                                      [&](const auto& entry) { return function(entry.first, entry.second); });
}

template <class Dictionary, class Function>
auto MapToArray(const Dictionary& dictionary, Function function) {
    return MapToList(dictionary, function);
}

/// `function` gives a pair. Throws when two entries are given the same key.
template <class Dictionary, class Function>
auto Map(const Dictionary& dictionary, Function function) {
    const auto pairs = MapToList(dictionary, function);
    std::map result(pairs.begin(), pairs.end());
    if (result.size() != pairs.size()) {
        throw std::invalid_argument("Two entries map to the same key");
    }
    return result;
}

/// The first key that holds the value, or else an empty key.
template <class Dictionary>
typename Dictionary::key_type GetKey(const Dictionary& dictionary, const typename Dictionary::mapped_type& value) {
    const auto found = std::ranges::find(dictionary, value, &Dictionary::value_type::second);
    return found == dictionary.end() ? typename Dictionary::key_type{} : found->first;
}

template <class Dictionary, class Function>
std::string ToPrint(const Dictionary& dictionary, Function toText) {
    if (dictionary.empty()) {
        return "<color=#ea4738>EMPTY_DICTIONARY_ITEMS_TO_PRINT</color>";
    }
    return ArrayExtensions::ToPrint(MapToList(dictionary, toText), ", \n");
}

}  // namespace DictionaryExtensions

}  // namespace zibbo
