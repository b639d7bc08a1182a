#pragma once

#include <string>
#include <string_view>

namespace zibbo {

/// XORs every UTF-16 unit of a UTF-8 text with the low 16 bits of the key; doing so twice gives the text back. This
/// keeps casual eyes out of a file and is no encryption. A unit that ends up as a lone surrogate is written as the
/// three bytes it would have if it were a character.
std::string Scramble(std::string_view text, int key);

}  // namespace zibbo
