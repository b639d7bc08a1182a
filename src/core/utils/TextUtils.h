#pragma once

#include <string>
#include <string_view>

namespace zibbo {

namespace TextUtils {

/// Changes only the letters a to z, so it suits ids and labels.
std::string ToUpper(std::string text);
/// A decimal number, with blanks around it at most. Throws on anything else.
int ParseInt(std::string_view text);
/// Ignores blanks. Throws on text that is not Base64.
std::string DecodeBase64(std::string_view text);
std::string EncodeBase64(std::string_view bytes);
std::string WithoutBlanks(std::string_view text);

}  // namespace TextUtils

}  // namespace zibbo
