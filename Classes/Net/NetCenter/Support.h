// Requests. What a player writes to the operator.
#pragma once

#include <string_view>

void RequestFeedback(std::string_view text);
