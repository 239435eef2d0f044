/*
 * Splits the text at whitespace and turns each word into bytes, two digits at a time.
 */
#include "Support/Hex.h"

#include <sstream>
#include <string>

std::vector<uint8_t> Hex(std::string_view text) {
    std::vector<uint8_t> bytes;
    std::istringstream words{std::string(text)};
    for (std::string word; words >> word;) {
        if (word[0] == '@') {
            // The offset counts from the start of all bytes, not from here: "@8" after four bytes
            // adds four zeros.
            bytes.resize(std::stoul(word.substr(1)));
            continue;
        }
        for (size_t at = 0; at < word.size(); at += 2) bytes.push_back(std::stoul(word.substr(at, 2), nullptr, 16));
    }
    return bytes;
}
