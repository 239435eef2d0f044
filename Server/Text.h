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
// Whether the text ends on a whole character: the game stops a box at the last letter that fits its field, so a text
// cut inside a letter was made longer than the field by a client that does not stop it.
bool endsOnWholeCharacter(std::string_view text);

// Whether the text is printable UTF-8 of at most `most` characters that ends on a whole one: a text cut inside a
// character was longer than its field, which the game's boxes never send.
bool printableWithin(std::string_view text, size_t most);

}  // namespace server
