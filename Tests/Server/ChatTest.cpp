/*
 * Sends chat and voice messages from two wire clients to a local server and checks what each
 * client receives and what the account pays. World lines are fetched by polling, while private,
 * guild and recruitment lines and voice pieces arrive in the inbox unasked. Accounts are prepared
 * and inspected directly through withWorld, beside the wire. An inbox keeps its messages until it
 * is cleared, so the helpers settle a client before reading and clear old messages out. The rival
 * lords have a test with a server of its own, whose clock is moved by hand.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>

#include "Net/Messages/BuildingBases.h"
#include "Net/Messages/Chat.h"
#include "Net/Messages/Guild.h"
#include "Net/Messages/Role.h"
#include "Server/Credentials.h"
#include "Server/Features/Battle.h"
#include "Server/Features/City/CityState.h"
#include "Server/Features/Guild.h"
#include "Server/Features/Role.h"
#include "Server/Features/Wallet.h"
#include "Server/World.h"
#include "Support/WireClient.h"

namespace server {
namespace {

using testing::ElementsAre;

// Both players are logged in, named and given battle power before a test starts, and their inboxes
// are empty.
class ServerChat : public testing::Test {
protected:
    void SetUp() override {
        // Login comes first because prepare looks the account up by the userId that it yields.
        ana.logInAsGuest("ana");
        ben.logInAsGuest("ben");
        prepare(ana, "Ana");
        prepare(ben, "Ben");
        settle();
    }

    void prepare(WireClient& player, const std::string& name) {
        EXPECT_TRUE(server.withWorld([&](World& world) {
            Account& account = *world.find(player.userId);
            EXPECT_EQ(giveName(account, name), NameResult::Accepted);
            // 5000 is well above the 300 that the guild in the recruitment test asks of ben when
            // he joins.
            server::setBalance(account, Currency::BattlePower, 5000);
        }));
    }
    // Typed world lines are refused until this has run. Using the user id as the provider's key
    // keeps the bindings of two players apart.
    void bind(WireClient& player) {
        EXPECT_TRUE(server.withWorld(
            [&](World& world) { bindProvider(*world.find(player.userId), "mail", std::to_string(player.userId)); }));
    }
    // Settling before clearing matters: an answer still on its way would otherwise land in the
    // next check. Both inboxes are emptied, so whatever a test still wants must be read first.
    void settle() {
        for (WireClient* player : {&ana, &ben}) {
            player->settle();
            player->inbox.clear();
        }
    }
    // This member hides the free function of the same name, so its body has to write
    // server::setBalance. The lookup before :: passes over the member object that is also called
    // server.
    void setBalance(WireClient& player, Currency currency, int amount) {
        EXPECT_TRUE(server.withWorld(
            [&](World& world) { server::setBalance(*world.find(player.userId), currency, amount); }));
    }
    // The account is dereferenced without a check, so the player must have logged in.
    int held(WireClient& player, Currency currency) {
        int amount = 0;
        EXPECT_TRUE(server.withWorld([&](World& world) { amount = balance(*world.find(player.userId), currency); }));
        return amount;
    }
    // A sender of 0 leaves the name to the server, and another id claims to speak as that player.
    // Only the speaker is settled here; the readers linesOf and poll settle the listener
    // themselves.
    void say(WireClient& player, int32_t channel, const std::string& text, int64_t target = 0, int64_t sender = 0) {
        player.send(MSG_REQUEST_CHAT{.senderId = sender, .target = target, .guildId = -1, .channel = channel,
                                     .text = text});
        player.settle();
    }
    // Drains the inbox: messages of other kinds are dropped along with the lines returned, so a
    // second call sees only what came after the first.
    std::vector<MSG_REQUEST_CHAT> linesOf(WireClient& player) {
        player.settle();
        std::vector<MSG_REQUEST_CHAT> lines;
        for (const MessageBuffer& message : player.inbox)
            if (message.id() == MSG_REQUEST_CHAT::kId) lines.push_back(message.as<MSG_REQUEST_CHAT>());
        player.inbox.clear();
        return lines;
    }
    // Asking moves the session's place forward, so each line is returned once. The texts stay in
    // the order of the answer, newest first.
    std::vector<std::string> poll(WireClient& player) {
        player.settle();
        player.inbox.clear();
        const auto answer = player.ask<MSG_RESP_GETWORLDCHAT>(MSG_REQUEST_GETWORLDCHAT{});
        std::vector<std::string> texts;
        for (const WorldChatRecord& record : Received(answer, answer.records, answer.count))
            texts.push_back(record.text.str());
        return texts;
    }

    // The clients are built on the server, so it has to be declared before them; destruction then
    // runs the other way round and the server goes last.
    Server server{LocalServerOptions()};
    WireClient ana{server};
    WireClient ben{server};
};

TEST_F(ServerChat, WorldLinesArePolledNewestFirstEachOnceAtMostNine) {
    say(ana, kWorldTypedChannel, "unbound");
    EXPECT_EQ(ana.await<MSG_RESP_UPDATE_WORLDCHAT>().result, MSG_RESP_UPDATE_WORLDCHAT::kRefused);
    EXPECT_THAT(poll(ben), ElementsAre()) << "an account bound to nothing may not speak to the world";

    bind(ana);
    say(ana, kWorldTypedChannel, "one");
    say(ana, kWorldPresetChannel, "#12");
    say(ana, kWorldTypedChannel, "three", 0, ben.userId);  // in another's name: refused
    settle();

    // This answer is read byte by byte, which pins the layout on the wire and not just the fields
    // of the struct. Records start at byte 16 and take 112 bytes each, with the name at 16 and the
    // text at 48 inside a record. Nine of them fill the message exactly: 16 + 9 * 112 = 1024.
    ben.send(MSG_REQUEST_GETWORLDCHAT{});
    ben.settle();
    const auto found = std::ranges::find(ben.inbox, MSG_RESP_GETWORLDCHAT::kId, &MessageBuffer::id);
    ASSERT_NE(found, ben.inbox.end());
    const std::span<const uint8_t> bytes = found->bytes();
    // The size is asserted, not just expected, because the fixed offsets below would otherwise
    // read past the end.
    ASSERT_EQ(bytes.size(), 1024u);
    EXPECT_EQ(bytes[8], 2) << "the count";
    int64_t sender = 0;
    std::memcpy(&sender, &bytes[16], sizeof sender);
    EXPECT_EQ(sender, ana.userId);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[16 + 16])), "Ana");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[16 + 48])), "#12") << "the newest first";
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[16 + 112 + 48])), "one");

    // The raw request above has already moved ben's place, so nothing is left for him.
    EXPECT_THAT(poll(ben), ElementsAre()) << "only new lines";
    // Ana has not polled before, so she gets both lines, her own words included.
    EXPECT_THAT(poll(ana), ElementsAre("#12", "one")) << "each session has its own place";

    // Ten lines compete for nine records, so #1 drops out, and the last poll shows that it is not
    // handed over later either.
    for (int n = 1; n <= 10; ++n) say(ana, kWorldPresetChannel, "#" + std::to_string(n));
    const std::vector<std::string> newest = poll(ben);
    ASSERT_EQ(newest.size(), 9u);
    EXPECT_EQ(newest.front(), "#10");
    EXPECT_EQ(newest.back(), "#2");
    EXPECT_THAT(poll(ben), ElementsAre());
}

TEST_F(ServerChat, TypedWorldLinesAreFreeAPeriodThenCostCrystalThenGems) {
    bind(ana);
    setBalance(ana, Currency::Crystal, 700);
    setBalance(ana, Currency::Credit, 5);
    // Ten typed lines use up the free ones without touching the 700 crystal.
    for (int n = 0; n < 10; ++n) say(ana, kWorldTypedChannel, "free");
    EXPECT_EQ(held(ana, Currency::Crystal), 700);
    // Clears the answers to the free lines, so that the await below reads the one for the paid
    // line.
    settle();

    say(ana, kWorldTypedChannel, "paid");
    const auto counted = ana.await<MSG_RESP_UPDATE_WORLDCHAT>();
    EXPECT_EQ(counted.result, MSG_RESP_UPDATE_WORLDCHAT::kCounted);
    EXPECT_EQ(counted.freeCount, 10u);
    EXPECT_EQ(counted.paidCount, 1u);
    // The first paid line costs 500 crystal: 700 - 500 = 200.
    EXPECT_EQ(held(ana, Currency::Crystal), 200);
    settle();

    // With no gems left, the 800 crystal missing from the next price of 1000 cannot be made up.
    setBalance(ana, Currency::Credit, 0);
    say(ana, kWorldTypedChannel, "too dear");  // the second costs 1000 crystal, and no gems make it up
    EXPECT_EQ(ana.await<MSG_RESP_UPDATE_WORLDCHAT>().result, MSG_RESP_UPDATE_WORLDCHAT::kRefused);
    EXPECT_EQ(held(ana, Currency::Crystal), 200);
    // The refused line was not published, so the newest is still the paid one.
    EXPECT_EQ(poll(ben).front(), "paid");
}

TEST_F(ServerChat, PrivateLinesReachOnlyThePartnerInTheSendersName) {
    // The sender goes out as 0, so the id and name that ben sees were filled in by the server.
    say(ana, kPrivateChatChannel, "psst", ben.userId);
    const std::vector<MSG_REQUEST_CHAT> heard = linesOf(ben);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].senderId, ana.userId);
    EXPECT_EQ(heard[0].senderName.str(), "Ana");
    EXPECT_EQ(heard[0].channel, kPrivateChatChannel);
    EXPECT_EQ(heard[0].text.str(), "psst");
    EXPECT_THAT(linesOf(ana), ElementsAre()) << "not echoed";

    // 64 bytes leave no room for a closing zero, so the reader has to stop at the end of the
    // field.
    const std::string full(64, 'x');
    say(ana, kPrivateChatChannel, full, ben.userId);
    EXPECT_EQ(linesOf(ben).at(0).text.str(), full) << "a line that fills its field";

    // Arabic letters take two bytes: 32 of them fill the field, and a field that ends on half of one was cut by a
    // client that does not stop a line where the game does.
    std::string arabic;
    for (int letter = 0; letter < 32; ++letter) arabic += "\u0645";
    say(ana, kPrivateChatChannel, arabic, ben.userId);
    EXPECT_EQ(linesOf(ben).at(0).text.str(), arabic) << "32 whole letters";
    // Both strings have 65 bytes, of which 64 are copied. The first keeps x, 31 whole letters and
    // half of the last: 1 + 62 + 1. The second keeps a sign of four bytes, 29 letters and two of
    // the three bytes of its last sign: 4 + 58 + 2.
    for (const std::string& cut : {"x" + arabic, "\U0001F600" + arabic.substr(0, 58) + "\u20AC"}) {
        MSG_REQUEST_CHAT line{.target = ben.userId, .guildId = -1, .channel = kPrivateChatChannel};
        // The bytes are written straight into the field, so the broken letter reaches the server
        // as it stands.
        std::memcpy(reinterpret_cast<char*>(&line) + offsetof(MSG_REQUEST_CHAT, text), cut.data(), 64);
        ana.send(line);
        ana.settle();
        EXPECT_THAT(linesOf(ben), ElementsAre()) << "a line cut inside a letter is refused, not passed on cut";
    }

    // None of these five may reach anybody. Ana's inbox is checked as well, since a line to
    // herself or an echo would turn up there.
    say(ana, kPrivateChatChannel, "as ben", ben.userId, ben.userId);
    say(ana, kPrivateChatChannel, "to myself", ana.userId);
    say(ana, kPrivateChatChannel, "to nobody", 987654321);
    say(ana, kGuildChatChannel, "no guild");
    say(ana, 5, "no room");
    EXPECT_THAT(linesOf(ben), ElementsAre());
    EXPECT_THAT(linesOf(ana), ElementsAre());
}

TEST_F(ServerChat, AVoicePieceGoesWholeToThePartnerUnderTheSendersName) {
    MSG_REQUEST_VOICECHAT piece{.senderId = 0, .target = ben.userId, .chunkLength = 40, .pieceCount = 2,
                                .pieceNumber = 1, .channel = VoicePrivate, .seconds = 3};
    // The start of the chunk holds the speaker's name, and the client writes a false one there.
    // The name relayed is shorter, so its closing zero counts: three letters alone would leave
    // "Analory".
    std::memcpy(piece.chunk, "Mallory", 7);
    // Fills the rest with a pattern up to the full capacity, beyond the chunkLength of 40, because
    // the comparison below covers the whole chunk.
    for (size_t n = kVoiceNameSize; n < MSG_REQUEST_VOICECHAT::kChunkCapacity; ++n)
        piece.chunk[n] = static_cast<uint8_t>(n);
    ana.send(piece);
    ana.settle();
    ben.settle();
    const auto found = std::ranges::find(ben.inbox, MSG_REQUEST_VOICECHAT::kId, &MessageBuffer::id);
    ASSERT_NE(found, ben.inbox.end());
    const auto relayed = found->as<MSG_REQUEST_VOICECHAT>();
    EXPECT_EQ(found->length(), sizeof(MSG_REQUEST_VOICECHAT));
    EXPECT_EQ(relayed.senderId, ana.userId);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(relayed.chunk)), "Ana");
    EXPECT_EQ(std::memcmp(relayed.chunk + kVoiceNameSize, piece.chunk + kVoiceNameSize,
                          MSG_REQUEST_VOICECHAT::kChunkCapacity - kVoiceNameSize),
              0);
    EXPECT_EQ(std::ranges::count(ana.inbox, MSG_REQUEST_VOICECHAT::kId, &MessageBuffer::id), 0) << "not echoed";
}

TEST_F(ServerChat, GuildLinesReachTheWholeGuildAndComeBackToTheSender) {
    int wardens = kNoGuild;
    EXPECT_TRUE(server.withWorld([&](World& world) {
        // Looks for a guild that the new world already has; if the name is not there, wardens
        // stays kNoGuild and the assertion ends the test.
        for (int id : guildIds(world))
            if (guildView(world, id)->name == "Ember Wardens") wardens = id;
    }));
    ASSERT_NE(wardens, kNoGuild);
    const auto join = [&](WireClient& player) {
        EXPECT_EQ(player.ask<MSG_RESP_JOINCONSORTIA>(MSG_REQUEST_JOINCONSORTIA{.guildId = wardens}).result, 0u);
        // Clears whatever the joining sent, so that only chat is counted afterwards.
        settle();
    };
    join(ana);
    say(ana, kGuildChatChannel, "alone");
    EXPECT_THAT(linesOf(ben), ElementsAre()) << "not in the guild";
    const std::vector<MSG_REQUEST_CHAT> echo = linesOf(ana);
    ASSERT_EQ(echo.size(), 1u);
    EXPECT_EQ(echo[0].guildId, wardens);
    EXPECT_EQ(echo[0].senderId, ana.userId);

    join(ben);
    say(ana, kGuildChatChannel, "together");
    ASSERT_EQ(linesOf(ben).size(), 1u);
    EXPECT_EQ(linesOf(ana).size(), 1u);

    // Unlike a guild's text line, a voice piece does not come back to its sender.
    ana.send(MSG_REQUEST_VOICECHAT{.target = -1, .chunkLength = 40, .pieceCount = 1, .pieceNumber = 1,
                                   .channel = VoiceGuild, .seconds = 1});
    ana.settle();
    ben.settle();
    EXPECT_EQ(std::ranges::count(ben.inbox, MSG_REQUEST_VOICECHAT::kId, &MessageBuffer::id), 1);
    EXPECT_EQ(std::ranges::count(ana.inbox, MSG_REQUEST_VOICECHAT::kId, &MessageBuffer::id), 0) << "not echoed";
}

TEST_F(ServerChat, ARecruitmentLineReachesEveryPlayerForTheGuildsFundsFromItsLeaderOnly) {
    constexpr int kLinePrice = 50;  // "InviteMoney"
    constexpr uint8_t kBanner = 3;
    // Supplies gold and a guild house directly in the account, then founds the guild over the
    // wire; the result must be 0.
    const auto found = [&](WireClient& player, const std::string& name) {
        EXPECT_TRUE(server.withWorld([&](World& world) {
            Account& account = *world.find(player.userId);
            server::setBalance(account, Currency::Money, 20000);
            city::addBuilding(account, {.baseId = kGuildHouse, .level = 1});
        }));
        EXPECT_EQ(player
                      .ask<MSG_RESP_CREATECONSORTIA>(MSG_REQUEST_CREATECONSORTIA{
                          .name = name, .proclamation = "We build.", .minPower = 300, .bannerId = kBanner})
                      .result,
                  0u);
        settle();
    };
    const auto funds = [&](WireClient& player) {
        int amount = 0;
        EXPECT_TRUE(server.withWorld([&](World& world) { amount = guildFundsOf(*world.find(player.userId)); }));
        return amount;
    };
    const auto guildOf = [&](WireClient& player) {
        int id = kNoGuild;
        EXPECT_TRUE(server.withWorld([&](World& world) { id = guildIdOf(*world.find(player.userId)); }));
        return id;
    };
    found(ana, "Hollow Oaks");
    say(ana, kGuildInviteChannel, "");
    EXPECT_THAT(linesOf(ben), ElementsAre()) << "a new guild has no funds to pay for it";
    // 2 * 50 + 5 = 105 pays for two lines and leaves 5, so the funds run 105, 55, 5.
    setBalance(ana, Currency::HeroClip, 2 * kLinePrice + 5);
    ana.send(MSG_REQUEST_CONSORTIAPRESENT{.kind = 1, .amount = 2 * kLinePrice + 5});
    settle();
    ASSERT_EQ(funds(ana), 2 * kLinePrice + 5);

    // The preset call carries no words of its own: the guild's proclamation speaks for it.
    say(ana, kGuildInviteChannel, "");
    const std::vector<MSG_REQUEST_CHAT> heard = linesOf(ben);
    ASSERT_EQ(heard.size(), 1u) << "every player hears it";
    EXPECT_EQ(heard[0].channel, kGuildInviteChannel);
    EXPECT_EQ(heard[0].guildId, guildOf(ana));
    EXPECT_EQ(heard[0].senderId, kBanner) << "the banner in the sender's place";
    EXPECT_EQ(heard[0].target, 300) << "the battle power asked in the target's";
    EXPECT_EQ(heard[0].senderName.view(), "Hollow Oaks");
    EXPECT_EQ(heard[0].text.view(), "We build.");
    EXPECT_EQ(linesOf(ana).size(), 1u) << "and the sender, whose game lowers the funds as the server did";
    EXPECT_EQ(funds(ana), kLinePrice + 5);
    say(ana, kGuildInviteChannel, "Join the Oaks!");
    EXPECT_EQ(linesOf(ben).at(0).text.view(), "Join the Oaks!");
    EXPECT_EQ(funds(ana), 5);
    // The gift earned ana 105 of her own guild money, and both lines left it untouched.
    EXPECT_EQ(held(ana, Currency::GuildMoney), 2 * kLinePrice + 5) << "the giver's own wealth pays nothing of it";

    // A plain member may not, whatever his game shows.
    EXPECT_EQ(ben.ask<MSG_RESP_JOINCONSORTIA>(MSG_REQUEST_JOINCONSORTIA{.guildId = guildOf(ana)}).result, 0u);
    // Ben's request is followed by the leader's consent, and his membership is asserted so that he
    // speaks below as a member.
    ana.send(MSG_REQUEST_DEALCONSORTIAAUTHUSER{.applicantId = ben.userId, .accept = 1});
    settle();
    ASSERT_EQ(guildOf(ben), guildOf(ana));
    say(ben, kGuildInviteChannel, "Me too!");
    EXPECT_THAT(linesOf(ana), ElementsAre());
    EXPECT_EQ(funds(ana), 5);
}

// The rival lords speak on the server's clock while someone is here, each line a preset code of their own kinds of the
// content's chat lines, under a rival's id and name; a line naming a lord names another one.
TEST(ServerRivalChatter, RivalLordsSpeakInTurnWhileSomeoneIsHereInTheirOwnNames) {
    constexpr Time kEvery = 90;
    Options options = LocalServerOptions();
    // The interval must be in the options before the server is built from them.
    options.rivalChatSeconds = kEvery;
    Server server(options);
    // Collected from the world and its content first, so that each line heard can be checked
    // against a known id, name and code. Text id 12, for example, becomes the code "#12".
    std::map<int64_t, std::string> lords;
    std::set<std::string> plain;
    std::set<std::string> naming;
    EXPECT_TRUE(server.withWorld([&](World& world) {
        for (const RivalStanding& rival : rivalStandings(world)) lords[rival.userId] = rival.name;
        const Row& kinds = world.table("SocialChat.xml");
        for (const auto& [kind, texts] : {std::pair{10, &plain}, std::pair{11, &naming}})
            for (const std::vector<int>& group : kinds.find("ID", kind)->numberGroups("Text"))
                for (int id : group) texts->insert("#" + std::to_string(id));
    }));
    // At least two are needed, since no lord may speak twice running or name himself.
    ASSERT_GE(lords.size(), 2u);
    ASSERT_GE(plain.size(), 20u) << "a few dozen lines, so that the world does not repeat itself at once";
    ASSERT_GE(naming.size(), 5u);

    WireClient ana(server);
    ana.logInAsGuest("ana");
    ana.settle();
    std::vector<WorldChatRecord> heard;
    // Answers come newest first, so each batch is appended backwards and heard runs in the order
    // of speaking. The return value is the number of new lines.
    const auto listen = [&] {
        ana.settle();
        ana.inbox.clear();
        const auto answer = ana.ask<MSG_RESP_GETWORLDCHAT>(MSG_REQUEST_GETWORLDCHAT{});
        const auto records = Received(answer, answer.records, answer.count);
        heard.insert(heard.end(), records.rbegin(), records.rend());
        return records.size();
    };
    const auto pass = [&](Time seconds) {
        server.setTime(server.now() + seconds);
        ana.settle();
    };
    pass(1);
    EXPECT_EQ(listen(), 1u) << "the first second that someone is here";
    // 89 seconds after the first line there is no second one; the 90th brings it.
    pass(kEvery - 1);
    EXPECT_EQ(listen(), 0u);
    pass(1);
    EXPECT_EQ(listen(), 1u);
    pass(10 * kEvery);
    EXPECT_EQ(listen(), 1u) << "after a long wait one line, not a burst";
    // With the three lines before, 43 are heard in all, enough to expect both kinds among them.
    for (int turn = 0; turn < 40; ++turn) {
        pass(kEvery);
        EXPECT_EQ(listen(), 1u);
    }

    int named = 0;
    for (size_t n = 0; n < heard.size(); ++n) {
        const WorldChatRecord& record = heard[n];
        ASSERT_TRUE(lords.contains(record.senderId)) << record.senderId;
        EXPECT_EQ(record.senderName.str(), lords[record.senderId]);
        const std::string text = record.text.str();
        // The search starts at 1 to skip the leading #. A line such as "#7#Name" splits into the
        // code "#7" and the lord "Name"; without a second # the whole text is the code.
        const size_t second = text.find('#', 1);
        const std::string code = text.substr(0, second);
        if (second == std::string::npos) {
            EXPECT_TRUE(plain.contains(code)) << text;
        } else {
            ++named;
            EXPECT_TRUE(naming.contains(code)) << text;
            const std::string other = text.substr(second + 1);
            EXPECT_TRUE(std::ranges::any_of(lords, [&](const auto& lord) { return lord.second == other; })) << text;
            EXPECT_NE(other, record.senderName.str()) << "a lord names another, not himself";
        }
        if (n > 0) {
            const std::string before = heard[n - 1].text.str();
            // Only the codes are compared, so the same line naming a different lord would still
            // count as a repeat.
            EXPECT_NE(code, before.substr(0, before.find('#', 1))) << "never the same line twice in a row";
            EXPECT_NE(record.senderId, heard[n - 1].senderId) << "nor the same lord";
        }
    }
    EXPECT_GT(named, 0);
    EXPECT_LT(named, static_cast<int>(heard.size()));

    // Nobody here, nobody speaks; the next to come hears the lords again at once.
    EXPECT_TRUE(server.withWorld([&](World& world) { world.logOut(ana.userId); }));
    // The last turn ended with a line spoken at this very time, which is what the second record is
    // compared with at the end.
    const Time left = server.now();
    server.setTime(left + 5 * kEvery);
    // No client is there to settle, so the server is made to run by hand after 450 empty seconds.
    server.poll();
    WireClient ben(server);
    ben.logInAsGuest("ben");
    server.setTime(server.now() + 1);
    ben.settle();
    ben.inbox.clear();
    const auto answer = ben.ask<MSG_RESP_GETWORLDCHAT>(MSG_REQUEST_GETWORLDCHAT{});
    ASSERT_EQ(answer.count, 9u) << "a newcomer reads the newest lines";
    EXPECT_EQ(answer.records[0].time, static_cast<uint32_t>(server.now())) << "spoken as he came";
    EXPECT_EQ(answer.records[1].time, static_cast<uint32_t>(left)) << "and not while nobody was here";
}

}  // namespace
}  // namespace server
