// Conversions between UTF-8 and code points.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// A damaged sequence becomes U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

}  // namespace engine
