#pragma once

#include <cstdint>
#include <string>

// Every text the player sees is a numbered entry of the text table; 0 stands for "no text".
using TextId = int32_t;

// The text in the current language. An id that the table lacks is reported and gives an empty text.
// The reference stays valid for the run, but its contents follow a change of language.
const std::string& GetTextInfo(TextId id);
