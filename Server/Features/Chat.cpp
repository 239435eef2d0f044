// Chat between players: the world channel, kept as records that each game polls for every second; the guild, room and
// private channels and a guild's recruitment line, relayed at once; voice clips, relayed piece by piece. Every line
// carries the name and id of the connection that sent it, whatever the game wrote there.
#include <algorithm>
#include <cstring>
#include <optional>
#include <ranges>
#include <string>
#include <vector>

#include "Net/Messages/BuildingBases.h"
#include "Net/Messages/Chat.h"
#include "Net/Messages/Guild.h"
#include "Server/Credentials.h"
#include "Server/Feature.h"
#include "Server/Features/Chat.h"
#include "Server/Features/City.h"
#include "Server/Features/Gems.h"
#include "Server/Features/Guild.h"
#include "Server/Features/Role.h"
#include "Server/Features/TeamDefendRooms.h"
#include "Server/Features/TeamDungeonRooms.h"
#include "Server/Features/Wallet.h"
#include "Server/Text.h"

namespace server {
namespace {

constexpr size_t kWorldRecordsKept = 50;
constexpr size_t kWorldRecordsPerAnswer = 9;

struct WorldLine {
    int64_t number = 0;  // counts up from 1
    UserId senderId = 0;
    Time time = 0;
    std::string senderName;
    std::string text;
    SAVED_FIELDS(number, senderId, time, senderName, text)
};

struct WorldChat {
    std::vector<WorldLine> lines;  // oldest first
    int64_t lastNumber = 0;
    SAVED_AS("world_chat", lines, lastNumber)
};

// The newest world line that this session has been sent.
struct WorldChatCursor {
    int64_t seen = 0;
};

struct WorldChatCounts {
    int freeUsed = 0;  // today
    int paidSent = 0;  // today
    SAVED_AS("world_chat_counts", freeUsed, paidSent)
};

struct WorldTalkRules {
    int unlockPower = 0;
    int freeMessages = 0;
    int defaultGemPrice = 0;
    std::vector<int> crystalPrices;  // of the first, second... paid message of the day
};

WorldTalkRules worldTalkRules(World& world) {
    const Row& root = world.table("Worldtalk.xml");
    WorldTalkRules rules{root.number("Fight"), root.number("FreeNum"), root.number("Maxcash"), {}};
    for (int n = 1; const Row* row = root.find("ID", n); ++n) rules.crystalPrices.push_back(row->number("Water"));
    return rules;
}

void sendWorldCounts(Account& account, MSG_RESP_UPDATE_WORLDCHAT::Result result = MSG_RESP_UPDATE_WORLDCHAT::kCounted) {
    const WorldChatCounts& counts = account.state<WorldChatCounts>();
    const MSG_RESP_UPDATE_WORLDCHAT answer{.result = result,
                                           .freeCount = static_cast<uint32_t>(counts.freeUsed),
                                           .paidCount = static_cast<uint32_t>(counts.paidSent)};
    if (result == MSG_RESP_UPDATE_WORLDCHAT::kCounted)
        account.send(answer);
    else
        account.refuse(answer, "world chat refused");
}

// A line as the others receive it: from this connection's player.
MSG_REQUEST_CHAT lineFrom(Account& sender, const MSG_REQUEST_CHAT& request) {
    MSG_REQUEST_CHAT line = Stamped(request);
    line.head.sequence = 0;
    line.senderId = sender.id();
    line.senderName = nameOf(sender);
    line.text = request.text.view();
    return line;
}

// Whether the world line may go out, and if so counts it and takes its price.
bool payForWorldLine(Account& account, int32_t channel) {
    if (!hasAnyProvider(account)) {
        sendWorldCounts(account, MSG_RESP_UPDATE_WORLDCHAT::kRefused);
        return false;
    }
    const WorldTalkRules rules = worldTalkRules(account.world());
    if (balance(account, Currency::BattlePower) <= rules.unlockPower) {
        sendWorldCounts(account, MSG_RESP_UPDATE_WORLDCHAT::kRefused);
        return false;
    }
    if (channel == kWorldPresetChannel) return true;  // the preset messages are free
    WorldChatCounts& counts = account.state<WorldChatCounts>();
    if (counts.freeUsed < rules.freeMessages) {
        ++counts.freeUsed;
        return true;
    }
    const size_t paid = static_cast<size_t>(counts.paidSent);
    const bool inCrystal = paid < rules.crystalPrices.size();
    const Currency currency = inCrystal ? Currency::Crystal : Currency::Credit;
    if (!pay(account, {currency, inCrystal ? rules.crystalPrices[paid] : rules.defaultGemPrice}, true)) {
        restateBalance(account, currency);
        sendWorldCounts(account, MSG_RESP_UPDATE_WORLDCHAT::kRefused);
        return false;
    }
    ++counts.paidSent;
    return true;
}

void postWorldLine(Account& account, const MSG_REQUEST_CHAT& line) {
    postWorldLine(account.world(), account.id(), line.senderName.str(), line.text.str());
    sendWorldCounts(account);
}

void tellIfHere(World& world, UserId id, const MSG_REQUEST_CHAT& line) {
    Account* listener = world.find(id);
    if (listener && listener->isOnline()) listener->send(line);
}

// The players who hear a room's lines, the speaker too; none outside a room of that kind.
std::vector<UserId> roomListeners(Account& account, int32_t channel) {
    if (channel == kTeamDungeonRoomChannel) return teamDungeonRoomPlayers(account.world(), account.id());
    if (channel == kTeamDefendRoomChannel) return teamDefendRoomPlayers(account.world(), account.id());
    return {};
}

// The leader or a deputy of a guild with a guild house calls for recruits before every player, for the guild's funds,
// which each member's game lowers when the line reaches it. The line speaks for the guild: its banner in the sender's
// place, the battle power it asks in the target's, its name for the sender's, and the caller's words or else its
// proclamation.
void postRecruitmentLine(Account& account, const MSG_REQUEST_CHAT& request) {
    World& world = account.world();
    const int guildId = guildIdOf(account);
    const bool hasHouse = std::ranges::any_of(buildingsOf(account) | std::views::values,
                                              [](const Building& building) { return building.baseId == kGuildHouse; });
    if (guildId == kNoGuild || !managesGuild(account) || !hasHouse)
        return account.noteRefusal(MSG_REQUEST_CHAT::kId, "a recruitment line from who may not call for a guild");
    const std::optional<MSG_RESP_RANKCONSORTIA_TEMP> guild = guildEntry(world, guildId, 0);
    if (!guild || !spendGuildFunds(account, std::max(0, world.table("Corps.xml").number("InviteMoney"))))
        return account.noteRefusal(MSG_REQUEST_CHAT::kId, "the guild's funds fall short of a recruitment line");
    const std::string proclamation = guildProclamation(world, guildId);
    MSG_REQUEST_CHAT line = Stamped(request);
    line.head.sequence = 0;
    line.senderId = guild->bannerId;
    line.target = guild->minPower;
    line.guildId = guildId;
    line.senderName = guild->name.view();
    line.text = request.text.view().empty() ? std::string_view(proclamation) : request.text.view();
    for (const Account& listener : world.accounts())
        if (listener.isOnline()) tellIfHere(world, listener.id(), line);
}

// A player may speak only for himself: the game leaves the sender empty and the server fills it in.
bool speaksForHimself(Account& account, int64_t senderId, uint16_t id) {
    if (senderId == 0 || senderId == account.id()) return true;
    account.noteRefusal(id, "a line in another player's name");
    return false;
}

void chat(Account& account, const MSG_REQUEST_CHAT& request) {
    if (!speaksForHimself(account, request.senderId, MSG_REQUEST_CHAT::kId)) return;
    if (!endsOnWholeCharacter(request.text.view()))
        return account.noteRefusal(MSG_REQUEST_CHAT::kId, "a chat line longer than its field, cut inside a letter");
    World& world = account.world();
    const MSG_REQUEST_CHAT line = lineFrom(account, request);
    switch (request.channel) {
        case kWorldPresetChannel:
        case kWorldTypedChannel:
            if (line.text.view().empty()) return account.noteRefusal(MSG_REQUEST_CHAT::kId, "an empty world line");
            if (payForWorldLine(account, request.channel)) postWorldLine(account, line);
            return;
        case kPrivateChatChannel:
            if (request.target == account.id() || !world.find(request.target))
                return account.noteRefusal(MSG_REQUEST_CHAT::kId, "a private line to nobody");
            return tellIfHere(world, request.target, line);
        case kGuildChatChannel: {
            const int guildId = guildIdOf(account);
            if (guildId == kNoGuild) return account.noteRefusal(MSG_REQUEST_CHAT::kId, "a guild line without a guild");
            MSG_REQUEST_CHAT guildLine = line;
            guildLine.guildId = guildId;
            for (UserId member : guildPlayers(world, guildId)) tellIfHere(world, member, guildLine);
            return;
        }
        case kGuildInviteChannel: return postRecruitmentLine(account, request);
        case kTeamDungeonRoomChannel:
        case kTeamDefendRoomChannel: {
            const std::vector<UserId> listeners = roomListeners(account, request.channel);
            if (listeners.empty()) return account.noteRefusal(MSG_REQUEST_CHAT::kId, "a room line outside a room");
            for (UserId member : listeners) tellIfHere(world, member, line);
            return;
        }
        default: return account.noteRefusal(MSG_REQUEST_CHAT::kId, "a line on an unknown channel");
    }
}

// Without a cursor in the request: each session is sent the lines it has not had yet, newest first.
void getWorldChat(Account& account, const MSG_REQUEST_GETWORLDCHAT&) {
    const WorldChat& chat = account.world().state<WorldChat>();
    WorldChatCursor& cursor = account.transient<WorldChatCursor>();
    MSG_RESP_GETWORLDCHAT answer{};
    for (auto line = chat.lines.rbegin(); line != chat.lines.rend() && line->number > cursor.seen; ++line) {
        if (answer.count == kWorldRecordsPerAnswer) break;
        answer.records[answer.count++] = {.senderId = line->senderId,
                                          .time = static_cast<uint32_t>(line->time),
                                          .senderName = line->senderName,
                                          .text = line->text};
    }
    cursor.seen = std::max(cursor.seen, chat.lastNumber);
    account.send(answer);
}

// A voice piece goes whole to the private partner or to the rest of the guild, never back to its sender.
void voiceChat(Account& account, const MSG_REQUEST_VOICECHAT& received) {
    MSG_REQUEST_VOICECHAT piece = received;
    if (!speaksForHimself(account, piece.senderId, MSG_REQUEST_VOICECHAT::kId)) return;
    piece.head.sequence = 0;
    piece.senderId = account.id();
    if (piece.pieceNumber == 1) {
        const FixedText<kVoiceNameSize> name(nameOf(account));
        std::memcpy(piece.chunk, &name, kVoiceNameSize);
    }
    const auto bytes =
        std::span(reinterpret_cast<const uint8_t*>(&piece), std::min<size_t>(received.head.length, sizeof piece));
    World& world = account.world();
    std::vector<UserId> listeners;
    switch (piece.channel) {
        case VoicePrivate:
            if (piece.target != account.id() && world.find(piece.target)) listeners.push_back(piece.target);
            break;
        case VoiceGuild:
            if (const int guildId = guildIdOf(account); guildId != kNoGuild) {
                piece.target = guildId;
                listeners = guildPlayers(world, guildId);
            }
            break;
        default: break;
    }
    std::erase(listeners, account.id());
    if (listeners.empty()) return account.noteRefusal(MSG_REQUEST_VOICECHAT::kId, "a voice piece for nobody");
    for (UserId id : listeners)
        if (Account* listener = world.find(id); listener && listener->isOnline()) listener->sendBytes(bytes);
}

// A room's voice piece goes whole, as 1053, to the room's other players; the sender's game plays its own.
void roomVoiceChat(Account& account, const MSG_RESP_VOICECHATEX& received) {
    if (!speaksForHimself(account, received.senderId, MSG_RESP_VOICECHATEX::kSentId)) return;
    const int32_t channel = received.channel == VoiceTeamDungeon ? kTeamDungeonRoomChannel : kTeamDefendRoomChannel;
    std::vector<UserId> listeners = roomListeners(account, channel);
    std::erase(listeners, account.id());
    if (listeners.empty())
        return account.noteRefusal(MSG_RESP_VOICECHATEX::kSentId, "a room voice piece outside a room");
    MSG_RESP_VOICECHATEX piece = received;
    piece.head.id = MSG_RESP_VOICECHATEX::kId;
    piece.head.sequence = 0;
    piece.senderId = account.id();
    piece.target = 0;
    if (piece.pieceNumber == 1) {
        const FixedText<kVoiceNameSize> name(nameOf(account));
        std::memcpy(piece.chunk, &name, kVoiceNameSize);
    }
    const auto bytes =
        std::span(reinterpret_cast<const uint8_t*>(&piece), std::min<size_t>(received.head.length, sizeof piece));
    World& world = account.world();
    for (UserId id : listeners)
        if (Account* listener = world.find(id); listener && listener->isOnline()) listener->sendBytes(bytes);
}

void resetWorldCounts(Account& account) {
    account.state<WorldChatCounts>() = {};
    if (account.isOnline()) sendWorldCounts(account);
}

}  // namespace

void postWorldLine(World& world, UserId senderId, const std::string& senderName, const std::string& text) {
    WorldChat& chat = world.state<WorldChat>();
    chat.lines.push_back({++chat.lastNumber, senderId, world.now(), senderName, text});
    if (chat.lines.size() > kWorldRecordsKept)
        chat.lines.erase(chat.lines.begin(), chat.lines.end() - kWorldRecordsKept);
}

namespace {

const auto kChat = Feature()
                       .hears(chat)
                       .handles(getWorldChat)
                       .hears(voiceChat)
                       .hears(roomVoiceChat, MSG_RESP_VOICECHATEX::kSentId)
                       .onNewDay(resetWorldCounts)
                       .onLogin(LoginStep::Late, [](Account& account) { sendWorldCounts(account); });

}  // namespace
}  // namespace server
