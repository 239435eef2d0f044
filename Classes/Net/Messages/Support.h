// What a player writes to the operator.
#pragma once

#include "Net/Messages/Wire.h"

struct [[gnu::packed]] MSG_REQUEST_FEEDBACK {
    static constexpr uint16_t kId = 1115;
    MsgHead head;
    int64_t userId;
    uint8_t reserved16[32];
    FixedText<256> text;  // cut after the last whole character that fits
};
static_assert(offsetof(MSG_REQUEST_FEEDBACK, text) == 48 && sizeof(MSG_REQUEST_FEEDBACK) == 304);
