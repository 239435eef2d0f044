// Two players on one server, each strong enough for any room and holding a hero of his own: what the tests of the
// co-operative rooms start from. The second player speaks over `other`; both links can be settled and emptied at once,
// the two made friends or members of one guild, and the chat lines that a link heard read back.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Net/Messages/Chat.h"
#include "Net/Messages/Guild.h"
#include "Server/Features/Friends.h"
#include "Server/Features/Guild.h"
#include "Server/Features/Heroes.h"
#include "Support/AccountTest.h"

namespace server {

class RoomsTest : public AccountTest {
protected:
    explicit RoomsTest(Options options = LocalServerOptions()) : AccountTest(std::move(options)) {}

    static constexpr int kKnight = 201, kArcher = 211;  // the player's hero, the other player's

    void SetUp() override {
        AccountTest::SetUp();
        other.logInAsGuest("other-device");
        other.settle();
        knight = newHero(kKnight);
        archer = heroOf(other.userId, kArcher);
        for (const int64_t id : {player.userId, other.userId})
            onAccount(id, [](Account& account) { setBalance(account, Currency::BattlePower, 1'000'000); });
    }

    template <class Deed>
    void onAccount(int64_t id, Deed deed) {
        EXPECT_TRUE(server.withWorld([&](World& world) { deed(*world.find(id)); }));
    }
    int heroOf(int64_t id, int baseId) {
        int heroId = 0;
        onAccount(id, [&](Account& account) { heroId = addHero(account, baseId).id; });
        return heroId;
    }

    // Both links settled, with nothing left in their inboxes.
    void settle() {
        for (WireClient* link : {&player, &other}) {
            link->settle();
            link->inbox.clear();
        }
    }
    void befriend() {
        EXPECT_TRUE(server.withWorld([&](World& world) {
            EXPECT_TRUE(server::befriend(*world.find(player.userId), *world.find(other.userId)));
        }));
        settle();
    }
    void joinTheWardens(WireClient& link) {
        int wardens = kNoGuild;
        EXPECT_TRUE(server.withWorld([&](World& world) {
            for (int id : guildIds(world))
                if (guildView(world, id)->name == "Ember Wardens") wardens = id;
        }));
        EXPECT_EQ(link.ask<MSG_RESP_JOINCONSORTIA>(MSG_REQUEST_JOINCONSORTIA{.guildId = wardens}).result, 0u);
    }
    // How many answers `answerId` the link heard, its inbox emptied.
    static int heard(WireClient& link, uint16_t answerId) {
        link.settle();
        const auto count = std::ranges::count(link.inbox, answerId, &MessageBuffer::id);
        link.inbox.clear();
        return static_cast<int>(count);
    }
    // The chat lines that the link heard, its inbox emptied.
    static std::vector<std::string> chatLines(WireClient& link) {
        link.settle();
        std::vector<std::string> texts;
        for (const MessageBuffer& message : link.inbox)
            if (message.id() == MSG_REQUEST_CHAT::kId) texts.push_back(message.as<MSG_REQUEST_CHAT>().text.str());
        link.inbox.clear();
        return texts;
    }

    std::unique_ptr<WireClient> otherLink = std::make_unique<WireClient>(server);
    WireClient& other = *otherLink;
    int knight = 0;
    int archer = 0;
};

}  // namespace server
