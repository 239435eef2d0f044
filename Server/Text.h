// Text helpers that the features share.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace server {

// Empty pieces are left out.
std::vector<std::string> split(std::string_view text, char separator);

// The number of characters; nothing for broken UTF-8 or a text with control characters.
std::optional<size_t> printableLength(std::string_view text);

}  // namespace server
