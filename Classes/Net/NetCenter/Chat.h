// Requests. Chat lines, voice clips and server notices.
#pragma once

#include <cstdint>
#include <string_view>

// `partnerId` only counts on the private channel.
void RequestChat(int channel, std::string_view text, int64_t partnerId);

// Posts a guild invitation as a chat line.
void RequestInvite(int guildId, std::string_view text);

void RequestGetWorldChat();
