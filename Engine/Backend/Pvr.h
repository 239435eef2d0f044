// Reads PVR pictures (versions 2 and 3, RGBA with 8 or 4 bits a channel) out of zlib CCZ containers.
#pragma once

#include <optional>
#include <string_view>

#include "Engine/Image.h"

namespace engine {

constexpr std::string_view kCczSignature = "CCZ!";

std::optional<Image> decodeCczPvr(std::string_view bytes);

}  // namespace engine
