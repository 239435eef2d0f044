// Bytes written out, for tests that pin a format.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// "0c00 4e04 @8 ff": pairs of hexadecimal digits; "@N" pads with zeros up to the decimal offset N.
std::vector<uint8_t> Hex(std::string_view text);
