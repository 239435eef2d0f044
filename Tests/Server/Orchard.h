// A small feature that exists only in these tests.
#pragma once

#include "Net/Messages/Wire.h"
#include "Server/Account.h"

struct [[gnu::packed]] PlantRequest {
    static constexpr uint16_t kId = 9001;
    MsgHead head;
    int32_t seed;  // a negative one makes the handler throw half way
    int32_t price;
};

struct [[gnu::packed]] PlantAnswer {
    static constexpr uint16_t kId = 9002;
    AnswerHead head;
    uint8_t refused;
};

struct [[gnu::packed]] RipeNotice {
    static constexpr uint16_t kId = 9003;
    AnswerHead head;
};

struct Orchard {
    static constexpr int kGrowingSeconds = 600;

    std::vector<int> seeds;
    std::optional<server::Time> ripeAt;
    int harvests = 0;
    int days = 0;
    SAVED_AS("test-orchard", seeds, ripeAt, harvests, days)
};
