#include <gmock/gmock.h>

#include "Net/Messages/Hero.h"
#include "Net/Messages/Login.h"
#include "Server/Registry.h"
#include "Support/AccountTest.h"

namespace server {
namespace {

using testing::HasSubstr;

// Any request, its body one byte over and over: all zeros names nothing that exists, all ones names the most of
// everything.
struct [[gnu::packed]] AnyRequest {
    static constexpr uint16_t kId = 0;
    MsgHead head;
    uint8_t body[kMaxMessageSize - sizeof(MsgHead)];
};

class ServerAnswers : public AccountTest {
protected:
    std::vector<uint16_t> answersTo(uint16_t id, uint8_t byte) {
        AnyRequest request{};
        std::ranges::fill(request.body, byte);
        player.settle();
        player.inbox.clear();
        player.send(request, id);
        player.settle();
        return player.inboxIds();
    }
};

TEST_F(ServerAnswers, EveryRequestIsAnsweredWhateverItsBody) {
    for (const auto& [id, handler] : registry().requests) {
        // The heartbeat is what every round here ends with, and is answered above all.
        if (id == MSG_REQUEST_ACTIVE::kId || registry().unanswered.contains(id)) continue;
        for (const uint8_t byte : {uint8_t{0}, uint8_t{0xFF}})
            EXPECT_FALSE(answersTo(id, byte).empty()) << "request " << id << " with every byte " << int{byte};
    }
}

TEST_F(ServerAnswers, WhatIsNeverAnsweredIsAHandledRequest) {
    EXPECT_FALSE(registry().unanswered.empty());
    for (const uint16_t id : registry().unanswered) EXPECT_TRUE(registry().requests.contains(id)) << id;
}

TEST_F(ServerAnswers, ARefusalIsAnsweredEachTimeAndLoggedOnceWithItsReason) {
    testing::internal::CaptureStderr();
    for (int asked = 0; asked < 3; ++asked)
        EXPECT_EQ(ask<MSG_RESP_SELL_TALENT>(MSG_REQUEST_SELLTALENT{}).result, MSG_RESP_SELL_TALENT::kRefused);
    const std::string log = testing::internal::GetCapturedStderr();
    const std::string line = "refused " + std::to_string(MSG_RESP_SELL_TALENT::kId) + " to " +
                             std::to_string(player.userId) + ": no rolled talent in the slots named";
    EXPECT_THAT(log, HasSubstr(line));
    EXPECT_EQ(log.find(line), log.rfind(line)) << log;
}

}  // namespace
}  // namespace server
