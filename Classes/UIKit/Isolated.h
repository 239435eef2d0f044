// A player's or a guild's name as a sentence takes it.
#pragma once

#include <string>
#include <string_view>

// The name isolated, so that the sentence keeps the reading direction of its own words whatever the name's script
// ("غادة has joined the guild." still reads from the left, as the same line with "Ada" in it reads from the right in
// Arabic).
std::string Isolated(std::string_view name);
