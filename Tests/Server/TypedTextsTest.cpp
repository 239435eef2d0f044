// Every text that a player types and a message carries, on the server: the longest text that the game's box lets
// through is taken whole, in any script, and one with a character more than the box allows, or one cut inside a
// letter (longer than its field, from a client that does not stop it), is refused with the answer the game shows.
#include <gmock/gmock.h>

#include <cstring>
#include <functional>
#include <string>

#include "Net/Messages/Building.h"
#include "Net/Messages/Chat.h"
#include "Net/Messages/Guild.h"
#include "Net/Messages/Role.h"
#include "Net/Messages/Support.h"
#include "Net/Messages/TypedTexts.h"
#include "Server/Features/Bag.h"
#include "Server/Features/City/CityState.h"
#include "Server/Features/Feedback.h"
#include "Server/Features/Role.h"
#include "Server/Features/Wallet.h"
#include "Server/World.h"
#include "Support/WireClient.h"

namespace server {
namespace {

constexpr int kNameScroll = 48;
constexpr int kSmallSign = 40, kLargeSign = 41;
constexpr int kPlenty = 1'000'000;
constexpr uint32_t kTaken = 0;  // what every answer below says for a text it took

// Puts these bytes in the field as they are, with no cut at a letter: what a client that does not stop a box sends.
template <class Field>
void PutRaw(Field& field, std::string_view bytes) {
    ASSERT_LE(bytes.size(), kFieldBytes<Field>);
    std::memset(&field, 0, sizeof field);
    std::memcpy(&field, bytes.data(), bytes.size());
}

std::string Utf8(char32_t letter) {
    if (letter < 0x80) return std::string(1, static_cast<char>(letter));
    const auto continuation = [&](int shift) { return static_cast<char>(0x80 | ((letter >> shift) & 0x3F)); };
    if (letter < 0x800) return {static_cast<char>(0xC0 | (letter >> 6)), continuation(0)};
    if (letter < 0x10000) return {static_cast<char>(0xE0 | (letter >> 12)), continuation(6), continuation(0)};
    return {static_cast<char>(0xF0 | (letter >> 18)), continuation(12), continuation(6), continuation(0)};
}

std::string Repeated(std::string_view letter, size_t times) {
    std::string text;
    for (size_t i = 0; i < times; ++i) text += letter;
    return text;
}

class ServerTypedTexts : public testing::Test {
public:
    // A new player of his own for each text, so that one taken text does not stand in the way of the next.
    WireClient& newPlayer(const std::function<void(Account&)>& setUp = {}) {
        WireClient& player = *m_players.emplace_back(std::make_unique<WireClient>(server));
        player.logInAsGuest("typist" + std::to_string(m_players.size()));
        EXPECT_TRUE(server.withWorld([&](World& world) {
            Account& account = *world.find(player.userId);
            setBalance(account, Currency::Credit, kPlenty);
            if (setUp) setUp(account);
        }));
        player.settle();
        player.inbox.clear();
        return player;
    }
    // A guild of a new player's own, founded with a name no other guild has; its banner in `banner`.
    WireClient& newLeader(uint8_t& banner) {
        WireClient& leader = newPlayer();
        MSG_REQUEST_CREATECONSORTIA founding{.name = "Guild " + std::to_string(m_players.size()), .usesGems = 1};
        const auto founded = leader.ask<MSG_RESP_CREATECONSORTIA>(founding);
        EXPECT_EQ(founded.result, kTaken);
        banner = founded.bannerId;
        leader.settle();
        leader.inbox.clear();
        return leader;
    }

    Server server{LocalServerOptions()};

private:
    std::vector<std::unique_ptr<WireClient>> m_players;
};

// One box of the game, its message and the answers that the game shows for a refused text.
struct Box {
    const char* name;
    size_t characters;  // the most the box takes
    size_t bytes;       // of the field that carries it
    uint32_t tooLong;   // the answer to a character more
    uint32_t cut;       // the answer to a text cut inside a letter
    // Sends the bytes as they are in the box's message from a new player, and returns the answer.
    std::function<uint32_t(ServerTypedTexts&, std::string_view)> send;
};

uint32_t SignAnswer(ServerTypedTexts& test, int baseId, std::string_view text) {
    int signId = 0;
    WireClient& player = test.newPlayer(
        [&](Account& account) { signId = city::addBuilding(account, {.baseId = baseId, .level = 1}).id; });
    MSG_REQUEST_CHANGEBUILDINGSTR request{.buildingId = static_cast<uint16_t>(signId)};
    PutRaw(request.text, text);
    return static_cast<uint32_t>(player.ask<MSG_RESP_BUILDING_SET_STR>(request).result);
}

// Whether a private line reached the partner: a line has no answer of its own.
uint32_t ChatAnswer(ServerTypedTexts& test, std::string_view text) {
    WireClient& ana = test.newPlayer([](Account& account) { giveName(account, "Ana"); });
    WireClient& ben = test.newPlayer([](Account& account) { giveName(account, "Ben"); });
    MSG_REQUEST_CHAT line{.target = ben.userId, .guildId = -1, .channel = kPrivateChatChannel};
    PutRaw(line.text, text);
    ana.send(line);
    ana.settle();
    ben.settle();
    for (const MessageBuffer& message : ben.inbox)
        if (message.id() == MSG_REQUEST_CHAT::kId) return message.as<MSG_REQUEST_CHAT>().text.view() == text ? 0 : 2;
    return 1;
}

// Whether the operator keeps the feedback as it was written: feedback has no answer either.
uint32_t FeedbackAnswer(ServerTypedTexts& test, std::string_view text) {
    WireClient& player = test.newPlayer();
    MSG_REQUEST_FEEDBACK feedback{.userId = player.userId};
    PutRaw(feedback.text, text);
    player.send(feedback);
    player.settle();
    std::vector<std::string> kept;
    EXPECT_TRUE(test.server.withWorld([&](World& world) { kept = feedbackOf(*world.find(player.userId)); }));
    return kept.size() == 1 && kept[0] == text ? 0 : 1;
}

const std::vector<Box>& Boxes() {
    using Founding = MSG_RESP_CREATECONSORTIA;
    static const std::vector<Box> boxes = {
        {"a new player's name", TypedText::kPlayerName, kFieldBytes<decltype(MSG_REQUEST_CREATEROLE::name)>,
         uint32_t(NameResult::TooLong), uint32_t(NameResult::Refused),
         [](ServerTypedTexts& test, std::string_view text) {
             MSG_REQUEST_CREATEROLE request{};
             PutRaw(request.name, text);
             return uint32_t(test.newPlayer().ask<MSG_RESP_CREATEROLE>(request).result);
         }},
        {"a rename with the name scroll", TypedText::kPlayerName, kFieldBytes<decltype(MSG_REQUEST_CHANGENAME::name)>,
         uint32_t(NameResult::TooLong), uint32_t(NameResult::Refused),
         [](ServerTypedTexts& test, std::string_view text) {
             WireClient& player = test.newPlayer([](Account& account) {
                 giveName(account, "Old Name");
                 EXPECT_TRUE(giveItems(account, {{kNameScroll, 1}}));
             });
             MSG_REQUEST_CHANGENAME request{.userId = player.userId, .itemId = kNameScroll};
             PutRaw(request.name, text);
             return uint32_t(player.ask<MSG_RESP_CHANGENAME>(request).result);
         }},
        {"a guild's name at its founding", TypedText::kGuildName,
         kFieldBytes<decltype(MSG_REQUEST_CREATECONSORTIA::name)>, Founding::kBadName, Founding::kBadName,
         [](ServerTypedTexts& test, std::string_view text) {
             MSG_REQUEST_CREATECONSORTIA request{.usesGems = 1};
             PutRaw(request.name, text);
             return test.newPlayer().ask<Founding>(request).result;
         }},
        {"a guild's notice at its founding", TypedText::kProclamation,
         kFieldBytes<decltype(MSG_REQUEST_CREATECONSORTIA::proclamation)>, Founding::kLongProclamation,
         Founding::kLongProclamation,
         [](ServerTypedTexts& test, std::string_view text) {
             WireClient& player = test.newPlayer();
             MSG_REQUEST_CREATECONSORTIA request{.name = "Notice " + std::to_string(player.userId), .usesGems = 1};
             PutRaw(request.proclamation, text);
             return player.ask<Founding>(request).result;
         }},
        {"a guild's notice edited", TypedText::kProclamation,
         kFieldBytes<decltype(MSG_REQUEST_EDITCONSORTIA::proclamation)>, MSG_RESP_EDITCONSORTIA::kBadWords,
         MSG_RESP_EDITCONSORTIA::kBadWords,
         [](ServerTypedTexts& test, std::string_view text) {
             MSG_REQUEST_EDITCONSORTIA request{};
             WireClient& leader = test.newLeader(request.bannerId);
             PutRaw(request.proclamation, text);
             return leader.ask<MSG_RESP_EDITCONSORTIA>(request).result;
         }},
        {"a guild's new name", TypedText::kGuildName, kFieldBytes<decltype(MSG_REQUEST_CONSORTIARENAME::name)>,
         MSG_RESP_CONSORTIARENAME::kUnusable, MSG_RESP_CONSORTIARENAME::kUnusable,
         [](ServerTypedTexts& test, std::string_view text) {
             uint8_t banner = 0;
             WireClient& leader = test.newLeader(banner);
             MSG_REQUEST_CONSORTIARENAME request{.userId = leader.userId};
             PutRaw(request.name, text);
             return leader.ask<MSG_RESP_CONSORTIARENAME>(request).result;
         }},
        {"a signpost", TypedText::kSmallSign, kFieldBytes<decltype(MSG_REQUEST_CHANGEBUILDINGSTR::text)>,
         MSG_RESP_BUILDING_SET_STR::kRefused, MSG_RESP_BUILDING_SET_STR::kRefused,
         [](ServerTypedTexts& test, std::string_view text) { return SignAnswer(test, kSmallSign, text); }},
        {"a notice board", TypedText::kLargeSign, kFieldBytes<decltype(MSG_REQUEST_CHANGEBUILDINGSTR::text)>,
         MSG_RESP_BUILDING_SET_STR::kRefused, MSG_RESP_BUILDING_SET_STR::kRefused,
         [](ServerTypedTexts& test, std::string_view text) { return SignAnswer(test, kLargeSign, text); }},
        {"a chat line, and a guild's call for members on the same field", TypedText::kChatLine,
         MSG_REQUEST_CHAT::kTypedBytes, 1, 1, ChatAnswer},
        {"feedback", kFieldBytes<decltype(MSG_REQUEST_FEEDBACK::text)>,
         kFieldBytes<decltype(MSG_REQUEST_FEEDBACK::text)>, 1, 1, FeedbackAnswer},
    };
    return boxes;
}

TEST_F(ServerTypedTexts, TakeWhatEachBoxLetsThroughWholeAndRefuseMoreOrACutLetter) {
    char32_t row = 0;  // each box writes its own letters, as names are taken once
    for (const Box& box : Boxes()) {
        SCOPED_TRACE(box.name);
        // The box stops at its characters or its field's bytes, whichever comes first.
        const auto most = [&](size_t letterBytes) { return std::min(box.characters, box.bytes / letterBytes); };
        const std::string plain = Utf8(U'a' + row), arabic = Utf8(U'\u0628' + row), cjk = Utf8(U'\u6F22' + row),
                          emoji = Utf8(U'\U0001F600' + row);
        ++row;
        EXPECT_EQ(box.send(*this, Repeated(plain, most(1))), kTaken) << "the longest plain text";
        EXPECT_EQ(box.send(*this, Repeated(arabic, most(2))), kTaken) << "the longest Arabic text";
        EXPECT_EQ(box.send(*this, Repeated(cjk, most(3))), kTaken) << "the longest text of 3-byte letters";
        EXPECT_EQ(box.send(*this, Repeated(emoji, most(4))), kTaken) << "the longest text of 4-byte letters";
        if (box.characters < box.bytes) {
            EXPECT_EQ(box.send(*this, Repeated(plain, box.characters + 1)), box.tooLong) << "a character more";
        }
        // Whole letters and the first byte of one more, all within the field and the characters.
        const size_t letters = std::min(box.characters - 1, (box.bytes - 1) / 2);
        EXPECT_EQ(box.send(*this, Repeated("\u0645", letters) + "\xD9"), box.cut) << "a text cut inside a letter";
        EXPECT_EQ(box.send(*this, Repeated("\u0645", letters - 1) + "\xF0\x9F\x98"), box.cut)
            << "a text cut inside a 4-byte letter";
    }
}

}  // namespace
}  // namespace server
