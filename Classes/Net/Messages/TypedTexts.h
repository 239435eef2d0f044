// The texts that players type and the messages carry: the most characters each may hold, which the game's boxes and
// the server's checks share. A box also stops at the bytes of its message's field, whichever comes first, so that no
// text is cut on its way.
#pragma once

#include <cstddef>

#include "Net/Messages/Wire.h"

namespace TypedText {

constexpr size_t kPlayerName = 16;        // a new player's name, and a rename with the name scroll
constexpr size_t kGuildName = 16;         // founding, renaming and searching
constexpr size_t kGuildNameRegional = 7;  // the same in the regional edition
constexpr size_t kProclamation = 100;     // a guild's notice
constexpr size_t kInvitation = 64;        // a guild's call for members, posted to the world chat
constexpr size_t kChatLine = 64;
constexpr size_t kSmallSign = 12;
constexpr size_t kLargeSign = 16;
constexpr size_t kGatheringCall = 45;  // a territory war's call to gather on a node

}  // namespace TypedText

template <size_t Width, size_t Capacity>
constexpr size_t FieldCapacity(const FixedText<Width, Capacity>*) {
    return Capacity;
}

// The most bytes a text field of a message carries: `kFieldBytes<decltype(MSG_REQUEST_CHAT::text)>`.
template <class Field>
constexpr size_t kFieldBytes = FieldCapacity(static_cast<const Field*>(nullptr));
