// Requests. Chat lines, voice clips and server notices.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// `partnerId` only counts on the private channel. Returns the line as the message carries it, which is what every
// listener reads.
std::string RequestChat(int channel, std::string_view text, int64_t partnerId);

// Posts a guild invitation as a chat line.
void RequestInvite(int guildId, std::string_view text);

void RequestGetWorldChat();
