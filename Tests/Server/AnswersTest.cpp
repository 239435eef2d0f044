#include <gmock/gmock.h>

#include <map>
#include <set>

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

// Requests that answer nothing to a refusal, each for its reason; the list may only shrink.
const std::map<uint16_t, const char*> kSilentWhenRefused = {
    {1019,
     "a finish without a battle: the refusal's answer ends the game's battle with an alert, and the game may "
     "send a second finish after the first was answered"},
    {1313, "a move of a building the server has not: its answer places a building, and there is none to place"},
    {1724,
     "a start of a fight never granted: its one answer marks the fight begun; without it the game fights on and "
     "reports a loss"},
    {1830, "a siege wave out of turn or asked twice: a wave is sent once, and the game's clock ends the battle"},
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
    std::set<uint16_t> silent;
    for (const auto& [id, handler] : registry().requests) {
        // The heartbeat is what every round here ends with, and is answered above all.
        if (id == MSG_REQUEST_ACTIVE::kId || registry().unanswered.contains(id)) continue;
        for (const uint8_t byte : {uint8_t{0}, uint8_t{0xFF}}) {
            if (!answersTo(id, byte).empty()) continue;
            silent.insert(id);
            EXPECT_TRUE(kSilentWhenRefused.contains(id)) << "request " << id << " with every byte " << int{byte};
        }
    }
    for (const auto& [id, why] : kSilentWhenRefused)
        EXPECT_TRUE(silent.contains(id)) << "request " << id << " answers now, though " << why;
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
