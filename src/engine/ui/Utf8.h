#pragma once

#include <string>
#include <string_view>

namespace engine::Utf8 {

/// Removes the first letter from a text that is not empty and returns it. A malformed byte reads as U+FFFD.
char32_t TakeLetter(std::string_view& text);
void Append(std::string& text, char32_t letter);

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view letters);

}  // namespace engine::Utf8
