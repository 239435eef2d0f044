// The MD5 digest (RFC 1321), with which account requests and web links are signed.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

class CMD5 {
public:
    // The digest as 32 lower-case hexadecimal digits.
    static std::string MDString(std::string_view bytes);
    static std::string ToHex(std::span<const uint8_t> bytes);
};
