// Team-dungeon rooms: up to four members choose a dungeon, take attack cells on its map and fight its camp together,
// each in their own game but with one seed. A room is made by its master or by the queue, which matches the players
// who wait for one dungeon and, when nobody else comes in time, fills the room with rival players, who bring their
// own heroes. The master may also invite the guild, or a friend, who holds the invitation for three minutes and joins
// from it. Every right is checked here: the sender is the logged-in connection, and only the master kicks and
// starts. A member who leaves, is kicked or whose link drops is seen to go by everyone left; a master who leaves
// hands the room to the next player in it, and a room with no player left closes.
#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Net/Messages/TeamDungeon.h"
#include "Server/Feature.h"
#include "Server/Features/Attempts.h"
#include "Server/Features/Bag.h"
#include "Server/Features/Battle.h"
#include "Server/Features/CoopRooms.h"
#include "Server/Features/Dungeons.h"
#include "Server/Features/Guild.h"
#include "Server/Features/Heroes.h"
#include "Server/Features/Power.h"
#include "Server/Features/Role.h"
#include "Server/Features/RoomInvitations.h"
#include "Server/Features/TeamDungeonRooms.h"
#include "Server/Features/Wallet.h"

namespace server {
namespace {

constexpr int kCells = 36;        // attack cells of a room's map, 0 to 35
constexpr int kLineupCells = 9;   // of a member's line-up
constexpr int kMapCells = 84;     // the battle map's building ground, a square of cells
constexpr int kCellWidth = 64;    // in points
constexpr int kCellHeight = 32;
constexpr int kRingInset = 16;    // the members stand this many cells in from the ground's edge, round the camp
constexpr int kMiddleX = 3400, kMiddleY = 2550;  // the middle of the battle map's ground, in points from its corner
constexpr int kNoCell = -1;
constexpr int64_t kFirstRivalId = 9'000'000'000;  // rival n is kFirstRivalId + n, as the cities count them

// ---- State

struct LineupHero {
    int heroId = 0;  // the member's own id of the hero; a rival's are counted from 1
    int baseId = 0;
    int level = 1;
    int skillExp = 0;
    int talentId = 0;
    int cell = 0;  // 0 to 8
    int power = 0;
};

struct Member {
    UserId id = 0;
    bool rival = false;  // run by the server
    std::string name;
    int cell = kNoCell;
    int level = 1;
    uint32_t power = 0;
    std::vector<LineupHero> heroes;
    bool finished = false;

    int leader() const { return heroes.empty() ? 0 : heroes.front().baseId; }
};

struct Room : CoopRoom<Member> {
    uint32_t seed = 0;
};

using Waiting = CoopWaiting<Member>;
struct Rooms : CoopRooms<Room, Member> {};

// The entries that come back one at a time.
struct TeamDungeonEntries {
    std::optional<int> left;
    std::optional<Time> nextAt;
    SAVED_AS("teamDungeonEntries", left, nextAt)
};

Rooms& roomsOf(World& world) {
    return world.transient<Rooms>();
}

// ---- Tables

const Row* stageRow(World& world, int dungeonId) {
    for (const Row& group : world.table("TeamDungeon.xml").rows)
        if (const Row* stage = group.find("ID", dungeonId)) return stage;
    return nullptr;
}

std::vector<int> attackCells(const Row& stage) {
    std::vector<int> cells;
    for (const int cell : stage.numbers("AttackPos"))
        if (cell >= 0 && cell < kCells) cells.push_back(cell);
    return cells;
}

constexpr CoopEntries<TeamDungeonEntries, MSG_RESP_TEAMDUNGEONENTERNUM> kEntries{"TeamDungeon.xml", "DungeonNum"};

Attempts entriesOf(Account& account) {
    return kEntries.of(account);
}

void sendEntries(Account& account) {
    kEntries.send(account);
}

void catchUpEntries(Account& account) {
    kEntries.catchUp(account);
}

// ---- Members

// The player's hero on a cell of the line-up, at its present level and power; none when he has no such hero.
std::optional<LineupHero> lineupHero(Account& account, int heroId, int cell) {
    const auto hero = heroesOf(account).find(heroId);
    if (hero == heroesOf(account).end() || cell < 0 || cell >= kLineupCells) return std::nullopt;
    return LineupHero{.heroId = hero->first,
                      .baseId = hero->second.baseId,
                      .level = heroLevel(account, hero->second),
                      .skillExp = hero->second.skillExp,
                      .talentId = hero->second.talentId,
                      .cell = cell,
                      .power = heroPower(account, hero->second)};
}

// By cell, the first standing for the member; his level is his best hero's, his power theirs together.
void sumUp(Member& member) {
    std::ranges::sort(member.heroes, {}, &LineupHero::cell);
    member.power = 0;
    for (const LineupHero& hero : member.heroes) member.power += static_cast<uint32_t>(std::max(hero.power, 0));
    member.level = member.heroes.empty() ? 1 : std::ranges::max(member.heroes, {}, &LineupHero::level).level;
}

// The heroes that the request names and the player owns, each once, on cells 0 to 8.
template <class Request>
Member memberOf(Account& account, const Request& request) {
    Member member{.id = account.id(), .name = nameOf(account)};
    for (const RoomHeroEntry& entry : Received(request, request.heroes, request.count)) {
        const bool taken = std::ranges::any_of(member.heroes, [&](const LineupHero& held) {
            return held.heroId == entry.heroId || held.cell == entry.cell;
        });
        if (taken) continue;
        if (const std::optional<LineupHero> hero = lineupHero(account, entry.heroId, entry.cell))
            member.heroes.push_back(*hero);
    }
    sumUp(member);
    return member;
}

// A rival player who joins a room that the queue could not fill, with the heroes that guard its city.
Member rivalMember(World& world, int number) {
    const Row* rival = world.table("Rivals.xml").find("Id", number);
    if (!rival) return {};
    Member member{.id = kFirstRivalId + number, .rival = true, .name = rival->text("Name"),
                  .level = std::max(rival->number("Level"), 1), .power = static_cast<uint32_t>(rival->number("Power"))};
    int cell = 0;
    for (const Row& hero : rival->rows) {
        if (hero.name != "Hero" || cell >= kLineupCells) continue;
        member.heroes.push_back({.heroId = hero.number("Id"),
                                 .baseId = hero.number("BaseId"),
                                 .level = std::max(hero.number("Level"), 1),
                                 .cell = cell++,
                                 .power = rival->number("Power")});
    }
    return member;
}

Room* roomOf(World& world, UserId id) {
    return roomsOf(world).roomOf(id);
}

// Each member, once, who is a player.
template <class Visit>
void forEachPlayer(World& world, const Room& room, Visit visit) {
    for (const Member& member : room.members) {
        if (member.rival) continue;
        if (Account* account = world.find(member.id)) visit(*account, member);
    }
}

RoomMemberEntry entryOf(const Member& member) {
    return {.userId = member.id,
            .cell = static_cast<uint8_t>(std::max(member.cell, 0)),
            .name = member.name,
            .leaderHero = static_cast<uint16_t>(member.leader()),
            .level = static_cast<uint16_t>(std::clamp(member.level, 0, UINT16_MAX)),
            .battlePower = member.power};
}

// The whole room, to every player in it: the way a room is entered, and how a new master is made known.
void tellRoomWhole(World& world, const Room& room) {
    MSG_RESP_ROOM_ENTER_ROOM answer{.roomId = static_cast<uint32_t>(room.id),
                                    .masterId = static_cast<uint32_t>(room.master),
                                    .dungeonId = static_cast<uint16_t>(room.dungeonId)};
    std::vector<RoomMemberEntry> entries;
    for (const Member& member : room.members) entries.push_back(entryOf(member));
    answer.count = FillEntries(answer.members, entries);
    room.tell(world, answer);
}

int freeCell(World& world, const Room& room) {
    const Row* stage = stageRow(world, room.dungeonId);
    if (!stage) return kNoCell;
    for (const int cell : attackCells(*stage))
        if (std::ranges::none_of(room.members, [cell](const Member& member) { return member.cell == cell; })) return cell;
    return kNoCell;
}

void seat(World& world, Room& room, Member member) {
    member.cell = freeCell(world, room);
    roomsOf(world).seat(room, std::move(member));
}

// Takes the member out; everyone who was in the room sees it, the member too. The room passes to the next player,
// or closes when only rivals are left.
void leave(World& world, Room& room, UserId id) {
    if (!room.member(id)) return;
    room.tell(world, MSG_RESP_ROOM_EXIT_ROOM{.userId = id});
    if (!roomsOf(world).takeOut(room, id) || room.started) return;
    room.callOffCountDown<MSG_RESP_ROOM_READY>(world);
    if (room.master == id) {
        room.master = std::ranges::find_if(room.members, [](const Member& member) { return !member.rival; })->id;
        tellRoomWhole(world, room);
    }
}

// ---- Entering

enum class Why { Ok, UnknownDungeon, NoEntries, Queued, InARoom, NoLineup, TooWeak };

Why mayEnter(Account& account, int dungeonId, const Member& member) {
    World& world = account.world();
    const Row* stage = stageRow(world, dungeonId);
    if (!stage) return Why::UnknownDungeon;
    if (roomOf(world, account.id())) return Why::InARoom;
    if (roomsOf(world).isWaiting(account.id())) return Why::Queued;
    if (member.heroes.empty()) return Why::NoLineup;
    if (balance(account, Currency::BattlePower) < stage->number("BattlePower")) return Why::TooWeak;
    Attempts entries = entriesOf(account);
    entries.catchUp(account.now());
    if (entries.left() <= 0) return Why::NoEntries;
    return Why::Ok;
}

uint8_t resultOf(Why why) {
    switch (why) {
        case Why::Ok: return kRoomOk;
        case Why::UnknownDungeon: return kRoomUnknownDungeon;
        case Why::NoEntries: return kRoomNoEntries;
        case Why::Queued: return kRoomBusy;
        case Why::InARoom: return kRoomInARoom;
        case Why::NoLineup: return kRoomNoLineup;
        case Why::TooWeak: return kRoomTooWeak;
    }
    return kRoomBusy;
}

void create(Account& account, const MSG_REQUEST_CREATEROOM& request) {
    World& world = account.world();
    const Member member = memberOf(account, request);
    const Why why = mayEnter(account, request.dungeonId, member);
    if (why != Why::Ok)
        return account.refuse(MSG_RESP_ROOM_CREATE_ROOM{.result = resultOf(why)}, "the room cannot be made now");
    Room& room = roomsOf(world).open(request.dungeonId, account.id());
    seat(world, room, member);
    const Member& seated = room.members.front();
    account.send(MSG_RESP_ROOM_CREATE_ROOM{.result = kRoomOk,
                                           .roomId = static_cast<uint32_t>(room.id),
                                           .cell = static_cast<uint8_t>(std::max(seated.cell, 0)),
                                           .dungeonId = static_cast<uint16_t>(room.dungeonId),
                                           .leaderHero = static_cast<uint16_t>(seated.leader()),
                                           .level = static_cast<uint16_t>(seated.level),
                                           .battlePower = seated.power});
}

// A room of this dungeon that is waiting for members.
Room* openRoomFor(World& world, int dungeonId) {
    for (Room& room : std::views::values(roomsOf(world).rooms))
        if (room.dungeonId == dungeonId && !room.started && room.startAt == 0 &&
            !room.isFull() && freeCell(world, room) != kNoCell)
            return &room;
    return nullptr;
}

int waitingFor(World& world, int dungeonId) {
    return roomsOf(world).waitingFor(dungeonId);
}

void join(Account& account, const MSG_REQUEST_JOINROOM& request) {
    World& world = account.world();
    const Member member = memberOf(account, request);
    const Why why = mayEnter(account, request.dungeonId, member);
    if (why != Why::Ok)
        return account.refuse(MSG_RESP_ROOM_JOIN_ROOM{.result = resultOf(why)}, "the queue cannot be joined now");
    Room* room = openRoomFor(world, request.dungeonId);
    const int waiting = waitingFor(world, request.dungeonId) + 1;
    account.send(MSG_RESP_ROOM_JOIN_ROOM{.result = kRoomOk, .waiting = static_cast<uint8_t>(std::min(waiting, 255))});
    if (room) {
        seat(world, *room, member);
        return tellRoomWhole(world, *room);
    }
    roomsOf(world).queue.push_back({.dungeonId = request.dungeonId, .since = account.now(), .member = member});
}

void cancelJoin(Account& account, const MSG_REQUEST_CANCELJOINROOM&) {
    roomsOf(account.world()).stopWaiting(account.id());
}

// The players who have waited long enough for a dungeon go into one room, with rivals in the places nobody took.
void matchQueue(World& world) {
    Rooms& rooms = roomsOf(world);
    const Time patience = world.options().coopMatchSeconds;
    while (true) {
        const Waiting* due = rooms.firstDue(world.now(), patience);
        if (!due) return;
        const int dungeonId = due->dungeonId;
        Room& room = rooms.open(dungeonId, due->member.id);
        for (auto waiting = rooms.queue.begin(); waiting != rooms.queue.end();) {
            if (waiting->dungeonId != dungeonId || room.isFull()) {
                ++waiting;
                continue;
            }
            seat(world, room, std::move(waiting->member));
            waiting = rooms.queue.erase(waiting);
        }
        const int rivals = static_cast<int>(world.table("Rivals.xml").rows.size());
        for (int number = 1; number <= rivals && !room.isFull(); ++number) {
            const Member rival = rivalMember(world, world.random(1, rivals));
            if (rival.heroes.empty() || room.member(rival.id)) continue;
            seat(world, room, rival);
        }
        tellRoomWhole(world, room);
    }
}

// ---- In the room

void lookAtMember(Account& account, const MSG_REQUEST_ROOMPLAYERLINEUP& request) {
    Room* room = roomOf(account.world(), account.id());
    const Member* member = room ? room->member(request.memberId) : nullptr;
    if (!member)
        return account.refuse(MSG_RESP_ROOM_PLAYER_LINEUP{.result = MSG_RESP_ROOM_PLAYER_LINEUP::kNoSuchMember},
                              "the member is not in the player's room");
    MSG_RESP_ROOM_PLAYER_LINEUP answer{.userId = member->id};
    std::vector<RoomLineupEntry> entries;
    for (const LineupHero& hero : member->heroes)
        entries.push_back({.battlePower = static_cast<uint32_t>(std::max(hero.power, 0)),
                           .heroBaseId = static_cast<uint16_t>(hero.baseId),
                           .cell = static_cast<uint8_t>(hero.cell)});
    answer.count = FillEntries(answer.entries, entries);
    account.send(answer);
}

// The line-up brought into the room as its heroes stand now: the same heroes on their cells, at their present level
// and power, less any that the player no longer has. The request names no hero, so nobody brings another in this way.
// Everyone in the room hears of it.
void refreshLineup(Account& account, const MSG_REQUEST_ROOMCHANGELINEUP&) {
    constexpr uint8_t kRefused = 1;
    World& world = account.world();
    Room* room = roomOf(world, account.id());
    Member* member = room && !room->started ? room->member(account.id()) : nullptr;
    std::vector<LineupHero> heroes;
    for (const LineupHero& held : member ? member->heroes : std::vector<LineupHero>{})
        if (const std::optional<LineupHero> hero = lineupHero(account, held.heroId, held.cell)) heroes.push_back(*hero);
    if (heroes.empty())
        return account.refuse(MSG_RESP_ROOM_CHANGE_LINEUP{.result = kRefused, .userId = account.id()},
                              "the player is in no room that waits, or has none of his line-up left");
    member->heroes = std::move(heroes);
    sumUp(*member);
    room->tell(world, MSG_RESP_ROOM_CHANGE_LINEUP{.userId = member->id,
                                                  .leaderHero = static_cast<uint16_t>(member->leader()),
                                                  .level = static_cast<uint16_t>(member->level),
                                                  .battlePower = member->power});
}

void move(Account& account, const MSG_REQUEST_TEAMDUNGEONCHANGEPOS& request) {
    World& world = account.world();
    Room* room = roomOf(world, account.id());
    Member* member = room ? room->member(account.id()) : nullptr;
    if (!member) return account.refuse(MSG_RESP_ROOM_CHANGE_POSITION{.userId = account.id()}, "the player is in no room");
    const Row* stage = stageRow(world, room->dungeonId);
    const std::vector<int> cells = stage ? attackCells(*stage) : std::vector<int>{};
    const int cell = request.position;
    const bool open = std::ranges::find(cells, cell) != cells.end() &&
                      std::ranges::none_of(room->members, [cell](const Member& other) { return other.cell == cell; });
    // Someone else's name in the request, a closed or taken cell, or a battle under way: the player stays put.
    if (request.userId != account.id() || !open || room->started) {
        return account.refuse(MSG_RESP_ROOM_CHANGE_POSITION{.userId = account.id(),
                                                            .cell = static_cast<uint8_t>(std::max(member->cell, 0))},
                              "the cell cannot be taken");
    }
    member->cell = cell;
    room->tell(world, MSG_RESP_ROOM_CHANGE_POSITION{.userId = account.id(), .cell = static_cast<uint8_t>(cell)});
}

void exitRoom(Account& account, const MSG_REQUEST_TEAMDUNGEONEXITROOM&) {
    Room* room = roomOf(account.world(), account.id());
    if (!room) return account.send(MSG_RESP_ROOM_EXIT_ROOM{.userId = account.id()});
    leave(account.world(), *room, account.id());
}

void kick(Account& account, const MSG_REQUEST_ROOMKICKPLAYER& request) {
    World& world = account.world();
    Room* room = roomOf(world, account.id());
    if (!room || room->master != account.id() || request.memberId == account.id() || !room->member(request.memberId) ||
        room->started)
        return account.refuse(MSG_RESP_ROOM_KICK_PLAYER{.result = MSG_RESP_ROOM_KICK_PLAYER::kRefused},
                              "only the room's master kicks another member before the start");
    leave(world, *room, request.memberId);
    account.send(MSG_RESP_ROOM_KICK_PLAYER{.result = MSG_RESP_ROOM_KICK_PLAYER::kKicked});
}

void ready(Account& account, const MSG_REQUEST_TEAMDUNGEONROOMREADY&) {
    readyRoom<MSG_RESP_ROOM_READY>(account, roomOf(account.world(), account.id()));
}

// ---- Invitations

void sendInvitation(World& world, Room& room, UserId inviterId, Account& invitee) {
    const Member& inviter = *room.member(inviterId);
    room.invitations.hold(invitee.id(), world.now());
    invitee.send(MSG_RESP_ROOM_INVITATION{.inviterId = inviter.id,
                                          .inviterName = inviter.name,
                                          .roomId = static_cast<uint32_t>(room.id),
                                          .dungeonId = static_cast<uint16_t>(room.dungeonId),
                                          .inviterPower = static_cast<int32_t>(std::min<uint32_t>(inviter.power, INT32_MAX))});
}

// Every member of the master's guild who is here and in no room hears of it.
void inviteGuild(Account& account, const MSG_REQUEST_TEAMDUNGEONINVITEPLAYER&) {
    World& world = account.world();
    Room* room = roomsOf(world).invitingRoomOf(account.id());
    if (!room || guildIdOf(account) == kNoGuild || !room->invitations.mayCallGuild(world.now()))
        return account.refuse(MSG_RESP_ROOM_INVITE_PLAYER{.result = MSG_RESP_ROOM_INVITE_PLAYER::kRefused},
                              "only the master of a room with room, in a guild, calls it, and not twice in 20 s");
    room->invitations.calledGuild(world.now());
    for (Account* member : invitableGuildMembers(account, [&](UserId id) { return roomOf(world, id) != nullptr; }))
        sendInvitation(world, *room, account.id(), *member);
    account.send(MSG_RESP_ROOM_INVITE_PLAYER{.result = MSG_RESP_ROOM_INVITE_PLAYER::kSent});
}

// The game sends it without waiting for an answer; a refusal is only noted.
void inviteFriend(Account& account, const MSG_REQUEST_ROOM_INVITE_FRIEND& request) {
    World& world = account.world();
    Room* room = roomsOf(world).invitingRoomOf(account.id());
    if (Account* other = invitedFriend(account, room, request.userId, MSG_REQUEST_ROOM_INVITE_FRIEND::kId))
        sendInvitation(world, *room, account.id(), *other);
}

MSG_RESP_ROOM_AGREE_INVITE::Result invitationRefusal(Why why) {
    switch (why) {
        case Why::NoEntries: return MSG_RESP_ROOM_AGREE_INVITE::kNoEntries;
        case Why::Queued:
        case Why::InARoom: return MSG_RESP_ROOM_AGREE_INVITE::kInARoom;
        default: return MSG_RESP_ROOM_AGREE_INVITE::kRefused;
    }
}

// Only an invitation that still holds opens the room; the room must still have a free cell and not have begun.
void agreeInvite(Account& account, const MSG_REQUEST_TEAMDUNGEONAGREEINVITE& request) {
    World& world = account.world();
    const auto refuse = [&](MSG_RESP_ROOM_AGREE_INVITE::Result result, std::string_view reason) {
        account.refuse(MSG_RESP_ROOM_AGREE_INVITE{.result = result, .roomId = request.roomId}, reason);
    };
    Room* room = roomsOf(world).find(request.roomId);
    if (!room || !room->invitations.holds(account.id(), world.now()))
        return refuse(MSG_RESP_ROOM_AGREE_INVITE::kNoRoom, "no invitation into that room holds");
    if (room->started || room->startAt != 0) return refuse(MSG_RESP_ROOM_AGREE_INVITE::kBegun, "the room has begun");
    const Member member = memberOf(account, request);
    if (const Why why = mayEnter(account, room->dungeonId, member); why != Why::Ok)
        return refuse(invitationRefusal(why), "the invited player may not enter now");
    if (room->isFull() || freeCell(world, *room) == kNoCell)
        return refuse(MSG_RESP_ROOM_AGREE_INVITE::kRoomFull, "the room is full");
    room->invitations.drop(account.id());
    account.send(MSG_RESP_ROOM_AGREE_INVITE{.result = MSG_RESP_ROOM_AGREE_INVITE::kJoined,
                                            .roomId = room->id,
                                            .dungeonId = static_cast<uint16_t>(room->dungeonId)});
    seat(world, *room, member);
    tellRoomWhole(world, *room);
}

// ---- The battle

void start(World& world, Room& room) {
    room.startAt = 0;
    room.started = true;
    room.seed = static_cast<uint32_t>(world.random(1, INT32_MAX));
    forEachPlayer(world, room, [&](Account& account, const Member&) {
        Attempts entries = entriesOf(account);
        entries.catchUp(account.now());
        if (entries.left() > 0) entries.take(account.now());
        sendEntries(account);
        account.send(MSG_RESP_ROOM_START{});
    });
}

// Attack cell n stands on the ring around the building ground, the first at its top corner.
std::pair<int, int> pointOf(int attackCell) {
    constexpr int side = kMapCells - 2 * kRingInset;
    const int along = std::clamp(attackCell, 0, kCells - 1) * 4 * side / kCells;
    int x = kRingInset, y = kRingInset;
    if (along < side) x += along;
    else if (along < 2 * side) x += side, y += along - side;
    else if (along < 3 * side) x += 3 * side - along, y += side;
    else y += 4 * side - along;
    const int px = kMiddleX + (x - y) * kCellWidth / 2;
    const int py = kMiddleY - (x + y - kMapCells) * kCellHeight / 2 - kCellHeight / 2;
    return {px, py};
}

const DungeonLayout* campOf(World& world, const Room& room) {
    const Row* stage = stageRow(world, room.dungeonId);
    return stage ? dungeonLayout(world, stage->number("Camp")) : nullptr;
}

void sendCamp(Account& account, const Room& room, const DungeonLayout& camp, int bossBaseId) {
    std::span<const EctypeBuilding> buildings = camp.buildings;
    do {
        MSG_RESP_ROOM_DUNGEON_BUILDING page{};
        page.count = FillEntries(page.buildings, buildings);
        buildings = buildings.subspan(page.count);
        page.isLast = buildings.empty();
        account.send(page);
    } while (!buildings.empty());

    MSG_RESP_ROOM_DUNGEON_HERO heroes{};
    std::vector<RoomDungeonHero> defenders;
    for (const DungeonHero& hero : camp.heroes)
        defenders.push_back({.heroId = static_cast<uint8_t>(hero.heroId),
                             .baseId = static_cast<uint16_t>(defenders.empty() && bossBaseId > 0 ? bossBaseId : hero.baseId),
                             .level = static_cast<uint8_t>(hero.level),
                             .skillLevelIndex = static_cast<uint8_t>(std::max(hero.skillLevel - 1, 0)),
                             .siteBuildingId = static_cast<int16_t>(hero.siteBuildingId)});
    heroes.count = FillEntries(heroes.heroes, defenders);
    account.send(heroes);

    MSG_RESP_ROOM_DUNGEON_SOLDIER soldiers{};
    std::vector<EctypeSoldier> garrisons;
    for (const DungeonSoldiers& group : camp.soldiers)
        garrisons.push_back({.buildingId = static_cast<uint16_t>(group.buildingId),
                             .soldierId = static_cast<int16_t>(group.soldierId),
                             .count = static_cast<uint16_t>(group.count),
                             .level = static_cast<uint8_t>(group.level)});
    soldiers.count = static_cast<uint16_t>(FillEntries(soldiers.soldiers, garrisons));
    account.send(soldiers);

    // Every member's heroes, with ids that no two share.
    MSG_RESP_ROOM_DUNGEON_INFO info{.result = MSG_RESP_ROOM_DUNGEON_INFO::kFight,
                                    .dungeonId = static_cast<uint16_t>(room.dungeonId)};
    std::vector<RoomMemberHero> attackers;
    int nextId = 1;
    for (const Member& member : room.members) {
        const auto [x, y] = pointOf(member.cell);
        int place = 0;
        for (const LineupHero& hero : member.heroes) {
            attackers.push_back({.ownerId = member.id,
                                 .heroId = nextId++,
                                 .baseId = static_cast<uint16_t>(hero.baseId),
                                 .level = static_cast<uint16_t>(hero.level),
                                 .skillExp = static_cast<uint32_t>(std::max(hero.skillExp, 0)),
                                 .talentId = static_cast<uint8_t>(hero.talentId),
                                 .x = x + (place % 3 - 1) * kCellWidth / 2,
                                 .y = y + (place / 3 - 1) * kCellHeight / 2});
            ++place;
        }
    }
    info.heroCount = FillEntries(info.heroes, attackers);
    account.send(info);
}

void battleInfo(Account& account, const MSG_REQUEST_TEAMDUNGEONINFO&) {
    World& world = account.world();
    Room* room = roomOf(world, account.id());
    const DungeonLayout* camp = room && room->started ? campOf(world, *room) : nullptr;
    if (!camp)
        return account.refuse(MSG_RESP_ROOM_DUNGEON_INFO{.result = MSG_RESP_ROOM_DUNGEON_INFO::kRefused},
                              "the player's room has not started");
    const Row* stage = stageRow(world, room->dungeonId);
    const std::vector<int> bosses = stage->numbers("BossHeroBaseId");
    beginCampBattle(account, BattleKind::TeamDungeon, room->dungeonId, {}, camp->buildings, room->seed);
    sendCamp(account, *room, *camp, bosses.empty() ? 0 : bosses.front());
}

// What each member may win, one of them drawn for each.
constexpr std::pair<int, int> kRewards[] = {{1, 2}, {2, 1}, {10, 2}, {12, 2}, {14, 3}, {15, 2}};

void judge(Account& account, const FinishedBattle& battle) {
    World& world = account.world();
    Room* room = roomOf(world, account.id());
    if (!room || !room->started) return account.send(MSG_RESP_ROOM_DUNGEON_RESULT{});
    // The room's outcome is the first finish that arrives: every member fought the same battle.
    if (!room->settled) room->settle(world, battle.stars > 0, kRewards);
    MSG_RESP_ROOM_DUNGEON_RESULT result{.won = static_cast<uint8_t>(room->won ? 1 : 0)};
    result.count = FillEntries(result.rows, room->rewards);
    account.send(result);
    if (Member* member = room->member(account.id())) member->finished = true;
    // The player is done with the room; it closes with the last.
    roomsOf(world).takeOut(*room, account.id());
}

void takeReward(Account& account, const MSG_REQUEST_ROOMDUNGEONREWARD&) {
    account.send(MSG_RESP_ROOMDUNGEONREWARD{});
}

// ---- Comings and goings

void goneAway(Account& account) {
    World& world = account.world();
    cancelJoin(account, {});
    if (Room* room = roomOf(world, account.id())) leave(world, *room, account.id());
}

void onWorldSecond(World& world) {
    roomsOf(world).startWhenDue(world, start);
    matchQueue(world);
}

const auto kJudging = judgesRaids(BattleKind::TeamDungeon, judge);

const auto kTeamDungeonRooms = Feature()
                                   .handles(create)
                                   .handles(join)
                                   .hears(cancelJoin)
                                   .handles(lookAtMember)
                                   .handles(refreshLineup)
                                   .handles(move)
                                   .handles(exitRoom)
                                   .handles(kick)
                                   .handles(ready)
                                   .handles(inviteGuild)
                                   .hears(inviteFriend)
                                   .handles(agreeInvite)
                                   .handles(battleInfo)
                                   .handles(takeReward)
                                   .onTime(catchUpEntries)
                                   .onLogin(LoginStep::Late, sendEntries)
                                   .onLogout(goneAway)
                                   .onWorldTime(onWorldSecond);

}  // namespace

std::vector<UserId> teamDungeonRoomPlayers(World& world, UserId member) {
    const Room* room = roomOf(world, member);
    return room ? room->players() : std::vector<UserId>{};
}

}  // namespace server
