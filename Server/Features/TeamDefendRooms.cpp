// Team-defence rooms: up to four members each bring a defence layout of the mode's own buildings, take one of the
// stage's places on the room's map, and hold the stage's monster waves together, each in their own game but with one
// seed. A room is made by its master, or by the queue, which matches the players who wait for one stage and, when
// nobody else comes in time, fills the room with rival players, who bring the towers and heroes of their own cities.
// A room that the queue made has no master: it starts by itself after the start count-down. Every right is checked
// here: the sender is the logged-in connection, only the master kicks and starts, and a layout holds only the mode's
// buildings, within their numbers, with heroes that its member owns.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Net/Messages/TeamDefend.h"
#include "Server/Feature.h"
#include "Server/Features/Attempts.h"
#include "Server/Features/Bag.h"
#include "Server/Features/Battle.h"
#include "Server/Features/CoopRooms.h"
#include "Server/Features/Guild.h"
#include "Server/Features/Heroes.h"
#include "Server/Features/Nobility.h"
#include "Server/Features/Role.h"
#include "Server/Features/RoomInvitations.h"
#include "Server/Features/TeamDefendBuildings.h"
#include "Server/Features/TeamDefendRooms.h"
#include "Server/Features/Wallet.h"

namespace server {
namespace {

constexpr int kAreas = 16;
constexpr int kFirstCell = 2, kLastCell = 29;  // a member's ground, inside its border of two cells
constexpr int kGroundCells = kLastCell + 1 + kFirstCell;
constexpr int kBattleOffset = 8, kBattleStep = 40;  // where each member's ground lies on the battle map, by room order
constexpr int kHeroSite = 10;
constexpr int kHeroSeats = 6, kTowers = 9, kLevelPairs = 6;
constexpr int64_t kFirstRivalId = 9'000'000'000;  // rival n is kFirstRivalId + n, as the cities count them

// ---- State

struct Member {
    UserId id = 0;
    bool rival = false;
    std::string name;
    int nobility = 0;  // the title of nobility, by its place in the table
    int area = 0;
    TeamDefendBuilding layout{};
};

using Room = CoopRoom<Member>;  // its master is 0 when the queue made it
using Waiting = CoopWaiting<Member>;
struct Rooms : CoopRooms<Room, Member> {};

struct TeamDefendEntries {
    std::optional<int> left;
    std::optional<Time> nextAt;
    SAVED_AS("teamDefendEntries", left, nextAt)
};

Rooms& roomsOf(World& world) {
    return world.transient<Rooms>();
}

// ---- Tables

const Row* groupOf(World& world, int kind) {
    for (const Row& group : world.table("TeamDefend.xml").rows)
        if (group.number("KindID") == kind) return &group;
    return nullptr;
}

const Row* stageRow(World& world, int dungeonId) {
    const Row* stages = groupOf(world, 1);
    return stages && dungeonId > 0 ? stages->find("Id", dungeonId) : nullptr;
}

std::vector<int> placesOf(const Row& stage) {
    std::vector<int> places;
    for (const int area : stage.numbers("DefendPos"))
        if (area >= 0 && area < kAreas) places.push_back(area);
    return places;
}

// How many of each of the mode's buildings a layout may hold.
std::map<int, int> limitsOf(World& world) {
    std::map<int, int> limits;
    if (const Row* buildings = groupOf(world, 2))
        for (const Row& kind : buildings->rows) {
            const int limit = kind.number("LimitNumber");
            limits[kind.number("Id")] = limit > 0 ? limit : 1000;
        }
    return limits;
}

int subTypeOf(World& world, int baseId) {
    const Row* row = world.table("Building.xml").find("Id", baseId);
    return row ? row->number("SubType") : -1;
}

bool isTower(int subType) {
    return subType == 2 || subType == 3 || subType == 5;
}

constexpr CoopEntries<TeamDefendEntries, MSG_RESP_TEAMDEFENDNUM> kEntries{"TeamDefend.xml", "Number"};

Attempts entriesOf(Account& account) {
    return kEntries.of(account);
}

void sendEntries(Account& account) {
    kEntries.send(account);
}

void catchUpEntries(Account& account) {
    kEntries.catchUp(account);
}

// ---- Layouts

// What the server keeps of a layout that a player sends: the mode's buildings on the member's ground, within their
// numbers; each hero seat with a hero that the player owns, once, completed with the hero's details; each tower with
// the owned heroes bound to it and their bind levels; every kind at the level that the player raised it to.
TeamDefendBuilding completed(Account& account, const TeamDefendBuilding& sent) {
    World& world = account.world();
    const std::map<int, int> limits = limitsOf(world);
    std::map<int, int> used;
    std::set<int> heroesUsed;
    TeamDefendBuilding layout{};
    layout.rotation = static_cast<uint8_t>(sent.rotation % 4);
    int seats = 0, towers = 0, sentSeat = 0, sentTower = 0;
    const int count = std::min<int>(sent.count, std::size(sent.buildings));
    const auto owned = [&](int heroId) {
        return heroId > 0 && !heroesUsed.contains(heroId) && heroesOf(account).contains(heroId);
    };
    for (int index = 0; index < count; ++index) {
        const TeamDefendPlacement placement = sent.buildings[index];
        const int subType = subTypeOf(world, placement.baseId);
        // The client counts seats and towers by its own buildings, whether or not this one is kept.
        const int seat = subType == kHeroSite ? sentSeat++ : -1;
        const int tower = isTower(subType) ? sentTower++ : -1;
        const auto limit = limits.find(placement.baseId);
        if (limit == limits.end() || used[placement.baseId] >= limit->second) continue;
        if (placement.x < kFirstCell || placement.x > kLastCell || placement.y < kFirstCell || placement.y > kLastCell) continue;
        if (seat >= kHeroSeats || tower >= kTowers) continue;
        ++used[placement.baseId];
        layout.buildings[layout.count++] = placement;
        if (seat >= 0) {
            TeamDefendSeat& kept = layout.seats[seats++];
            const int heroId = sent.seats[seat].heroId;
            if (!owned(heroId)) continue;
            heroesUsed.insert(heroId);
            const Hero& hero = heroesOf(account).at(heroId);
            kept.heroId = static_cast<uint8_t>(heroId);
            kept.baseId = static_cast<uint16_t>(hero.baseId);
            kept.level = static_cast<uint8_t>(std::clamp(heroLevel(account, hero), 1, UINT8_MAX));
            kept.skillLevel = static_cast<uint8_t>(std::clamp(heroSkillLevel(account, hero), 0, UINT8_MAX));
            kept.talentId = static_cast<uint8_t>(std::clamp(hero.talentId, 0, UINT8_MAX));
        } else if (tower >= 0) {
            TeamDefendTower& kept = layout.towers[towers++];
            const TeamDefendTower& asked = sent.towers[tower];
            for (int bound = 0; bound < std::min<int>(asked.heroCount, std::size(asked.heroIds)); ++bound) {
                const int heroId = asked.heroIds[bound];
                if (!owned(heroId)) continue;
                heroesUsed.insert(heroId);
                kept.heroIds[kept.heroCount++] = static_cast<uint8_t>(heroId);
                const Row* line = world.table("Hero.xml").find("Id", heroesOf(account).at(heroId).baseId);
                const int quality = line ? std::clamp(line->number("Quality"), 0, 2) : 0;
                kept.bindLevels[quality] = static_cast<uint8_t>(std::min(kept.bindLevels[quality] + 1, 3));
            }
        }
    }
    int pairs = 0;
    for (const auto& [baseId, number] : used)
        if (number > 0 && pairs < kLevelPairs)
            layout.levels[pairs++] = {.baseId = static_cast<uint8_t>(baseId),
                                      .level = static_cast<uint8_t>(std::min(teamDefendLevel(account, baseId), UINT8_MAX))};
    return layout;
}

// A rival brings the towers of its city, up to the mode's numbers, round the heroes that guard it.
Member rivalMember(World& world, int number) {
    const Row* rival = world.table("Rivals.xml").find("Id", number);
    if (!rival) return {};
    Member member{.id = kFirstRivalId + number, .rival = true, .name = rival->text("Name")};
    const std::map<int, int> limits = limitsOf(world);
    std::map<int, int> used;
    static constexpr std::pair<int, int> kTowerCells[] = {{6, 6}, {20, 6}, {6, 20}, {20, 20}, {13, 6}, {13, 22}};
    static constexpr std::pair<int, int> kSiteCells[] = {{13, 13}, {17, 13}};
    TeamDefendBuilding& layout = member.layout;
    int towerCell = 0;
    for (const Row& building : rival->rows) {
        if (building.name != "Building" || towerCell >= std::ssize(kTowerCells)) continue;
        const int baseId = building.number("Id");
        const auto limit = limits.find(baseId);
        if (!isTower(subTypeOf(world, baseId)) || limit == limits.end() || used[baseId] >= limit->second) continue;
        ++used[baseId];
        const auto [x, y] = kTowerCells[towerCell++];
        layout.buildings[layout.count++] = {static_cast<uint8_t>(x), static_cast<uint8_t>(y), static_cast<uint8_t>(baseId)};
    }
    int seats = 0;
    for (const auto& [baseId, limit] : limits) {
        if (subTypeOf(world, baseId) != kHeroSite) continue;
        for (const Row& hero : rival->rows) {
            if (hero.name != "Hero" || seats >= std::min<int>(limit, std::ssize(kSiteCells))) continue;
            const auto [x, y] = kSiteCells[seats];
            layout.buildings[layout.count++] = {static_cast<uint8_t>(x), static_cast<uint8_t>(y), static_cast<uint8_t>(baseId)};
            layout.seats[seats++] = {.heroId = static_cast<uint8_t>(hero.number("Id")),
                                     .baseId = static_cast<uint16_t>(hero.number("BaseId")),
                                     .level = static_cast<uint8_t>(std::clamp(hero.number("Level"), 1, UINT8_MAX)),
                                     .skillLevel = 1};
            ++used[baseId];
        }
        break;
    }
    int pairs = 0;
    for (const auto& [baseId, count] : used)
        if (count > 0 && pairs < kLevelPairs) layout.levels[pairs++] = {.baseId = static_cast<uint8_t>(baseId), .level = 1};
    return member;
}

// ---- Members and rooms

Room* roomOf(World& world, UserId id) {
    return roomsOf(world).roomOf(id);
}

int freeArea(World& world, const Room& room) {
    const Row* stage = stageRow(world, room.dungeonId);
    if (!stage) return -1;
    for (const int area : placesOf(*stage))
        if (std::ranges::none_of(room.members, [area](const Member& member) { return member.area == area; })) return area;
    return -1;
}

MSG_RESP_TEAMDEFENDOTHERPLAYER otherOf(const Member& member) {
    return {.userId = member.id,
            .name = member.name,
            .area = static_cast<uint8_t>(member.area),
            .nobilityId = static_cast<uint8_t>(member.nobility),
            .layout = member.layout};
}

// The newcomer is told of everyone already in the room, and they of the newcomer.
void introduce(World& world, const Room& room, const Member& newcomer) {
    Account* account = newcomer.rival ? nullptr : world.find(newcomer.id);
    for (const Member& member : room.members) {
        if (member.id == newcomer.id) continue;
        if (account) account->send(otherOf(member));
        if (!member.rival)
            if (Account* other = world.find(member.id)) other->send(otherOf(newcomer));
    }
}

Member& seat(World& world, Room& room, Member member) {
    member.area = freeArea(world, room);
    return roomsOf(world).seat(room, std::move(member));
}

// Takes the member out; everyone who was in the room sees it, the member too. A master who leaves hands the room to
// the next player, who is told so by a new entry; a room with no player left closes.
void leave(World& world, Room& room, UserId id, bool kicked) {
    if (!room.member(id)) return;
    if (kicked)
        room.tell(world, MSG_RESP_TEAMDEFENDKICKPLAYER{.result = 0, .userId = id});
    else
        room.tell(world, MSG_RESP_TEAMDEFENDEXITROOM{.userId = id});
    if (!roomsOf(world).takeOut(room, id) || room.started || room.master != id) return;
    room.callOffCountDown<MSG_RESP_TEAMDEFENDROOMREADY>(world);
    Member& heir = *std::ranges::find_if(room.members, [](const Member& member) { return !member.rival; });
    room.master = heir.id;
    if (Account* account = world.find(heir.id))
        account->send(MSG_RESP_TEAMDEFENDCREATEROOM{.result = kDefendOk,
                                                    .roomId = static_cast<uint32_t>(room.id),
                                                    .area = static_cast<uint8_t>(heir.area),
                                                    .nobilityId = static_cast<uint8_t>(heir.nobility),
                                                    .dungeonId = static_cast<uint16_t>(room.dungeonId),
                                                    .layout = heir.layout});
    for (const Member& member : room.members)
        if (member.id != heir.id)
            if (Account* account = world.find(heir.id)) account->send(otherOf(member));
}

// ---- Entering

uint8_t mayEnter(Account& account, int dungeonId, const TeamDefendBuilding& layout) {
    World& world = account.world();
    const Row* stage = stageRow(world, dungeonId);
    if (!stage) return kDefendUnknown;
    if (roomOf(world, account.id()) || roomsOf(world).isWaiting(account.id())) return kDefendBusy;
    if (layout.count == 0) return kDefendNoLayout;
    if (balance(account, Currency::BattlePower) < stage->number("BattlePower")) return kDefendTooWeak;
    Attempts entries = entriesOf(account);
    entries.catchUp(account.now());
    if (entries.left() <= 0) return kDefendNoEntries;
    return kDefendOk;
}

Member memberOf(Account& account, const TeamDefendBuilding& sent) {
    return {.id = account.id(),
            .name = nameOf(account),
            .nobility = std::clamp(titleOf(account), 0, static_cast<int>(UINT8_MAX)),
            .layout = completed(account, sent)};
}

void create(Account& account, const MSG_REQUEST_TEAMDEFENDCREATEROOM& request) {
    World& world = account.world();
    Member member = memberOf(account, request.layout);
    if (const uint8_t why = mayEnter(account, request.dungeonId, member.layout); why != kDefendOk)
        return account.refuse(MSG_RESP_TEAMDEFENDCREATEROOM{.result = why}, "the room cannot be made now");
    Room& room = roomsOf(world).open(request.dungeonId, account.id());
    const Member& seated = seat(world, room, std::move(member));
    account.send(MSG_RESP_TEAMDEFENDCREATEROOM{.result = kDefendOk,
                                               .roomId = static_cast<uint32_t>(room.id),
                                               .area = static_cast<uint8_t>(seated.area),
                                               .nobilityId = static_cast<uint8_t>(seated.nobility),
                                               .dungeonId = static_cast<uint16_t>(room.dungeonId),
                                               .layout = seated.layout});
}

void enter(World& world, Room& room, Member member) {
    const Member& seated = seat(world, room, std::move(member));
    if (Account* account = seated.rival ? nullptr : world.find(seated.id))
        account->send(MSG_RESP_TEAMDEFENDENTERROOM{.roomId = static_cast<uint32_t>(room.id),
                                                   .area = static_cast<uint8_t>(seated.area),
                                                   .dungeonId = static_cast<uint16_t>(room.dungeonId),
                                                   .layout = seated.layout});
    introduce(world, room, room.members.back());
}

// A room of this stage that is waiting for members.
Room* openRoomFor(World& world, int dungeonId) {
    for (Room& room : std::views::values(roomsOf(world).rooms))
        if (room.dungeonId == dungeonId && !room.started && room.startAt == 0 && !room.isFull() &&
            freeArea(world, room) >= 0)
            return &room;
    return nullptr;
}

void join(Account& account, const MSG_REQUEST_TEAMDEFENDJOINROOM& request) {
    World& world = account.world();
    Member member = memberOf(account, request.layout);
    if (const uint8_t why = mayEnter(account, request.dungeonId, member.layout); why != kDefendOk)
        return account.refuse(MSG_RESP_TEAM_DEFEND_JOIN_ROOM{.result = why, .userId = account.id()},
                              "the queue cannot be joined now");
    Rooms& rooms = roomsOf(world);
    const int waiting = rooms.waitingFor(request.dungeonId) + 1;
    account.send(MSG_RESP_TEAM_DEFEND_JOIN_ROOM{.result = kDefendOk,
                                                .waiting = static_cast<uint8_t>(std::min(waiting, UINT8_MAX)),
                                                .userId = account.id()});
    if (Room* room = openRoomFor(world, request.dungeonId)) return enter(world, *room, std::move(member));
    rooms.queue.push_back({.dungeonId = request.dungeonId, .since = account.now(), .member = std::move(member)});
}

void cancelJoin(Account& account, const MSG_REQUEST_TEAMDEFENDCANCELJOINROOM&) {
    roomsOf(account.world()).stopWaiting(account.id());
}

// The players who have waited long enough for a stage go into one room with no master, rivals in the places nobody
// took, and its start count-down runs at once.
void matchQueue(World& world) {
    Rooms& rooms = roomsOf(world);
    const Time patience = world.options().coopMatchSeconds;
    while (true) {
        const Waiting* due = rooms.firstDue(world.now(), patience);
        if (!due) return;
        const int dungeonId = due->dungeonId;
        Room& room = rooms.open(dungeonId, 0);
        for (auto waiting = rooms.queue.begin(); waiting != rooms.queue.end();) {
            if (waiting->dungeonId != dungeonId || room.isFull() || freeArea(world, room) < 0) {
                ++waiting;
                continue;
            }
            Member member = std::move(waiting->member);
            waiting = rooms.queue.erase(waiting);
            enter(world, room, std::move(member));
        }
        const int rivals = static_cast<int>(world.table("Rivals.xml").rows.size());
        for (int tries = 0; tries < 2 * rivals && !room.isFull() && freeArea(world, room) >= 0; ++tries) {
            Member rival = rivalMember(world, world.random(1, rivals));
            if (rival.layout.count == 0 || room.member(rival.id)) continue;
            enter(world, room, std::move(rival));
        }
        room.startCountDown<MSG_RESP_TEAMDEFENDROOMREADY>(world);
    }
}

// ---- In the room

Member* ownMember(Account& account, Room*& room) {
    room = roomOf(account.world(), account.id());
    return room && !room->started ? room->member(account.id()) : nullptr;
}

void changePosition(Account& account, const MSG_REQUEST_TEAMDEFENDCHANGEPOSITION& request) {
    World& world = account.world();
    Room* room = nullptr;
    Member* member = ownMember(account, room);
    if (!member)
        return account.refuse(MSG_RESP_TEAMDEFENDCHANGEPOSITION{.userId = account.id()}, "the player is in no room");
    const Row* stage = stageRow(world, room->dungeonId);
    const std::vector<int> places = stage ? placesOf(*stage) : std::vector<int>{};
    const int area = request.area;
    const bool open = std::ranges::find(places, area) != places.end() &&
                      std::ranges::none_of(room->members, [area](const Member& other) { return other.area == area; });
    if (!open)
        return account.refuse(MSG_RESP_TEAMDEFENDCHANGEPOSITION{.userId = account.id(),
                                                                 .area = static_cast<uint8_t>(member->area)},
                              "the place cannot be taken");
    member->area = area;
    room->tell(world, MSG_RESP_TEAMDEFENDCHANGEPOSITION{.userId = account.id(), .area = static_cast<uint8_t>(area)});
}

void changeRotation(Account& account, const MSG_REQUEST_TEAMDEFENDCHANGERATATE& request) {
    Room* room = nullptr;
    Member* member = ownMember(account, room);
    if (!member)
        return account.refuse(MSG_RESP_TEAMDEFENDCHANGERATATE{.userId = account.id()}, "the player is in no room");
    member->layout.rotation = static_cast<uint8_t>(request.rotation % 4);
    room->tell(account.world(),
               MSG_RESP_TEAMDEFENDCHANGERATATE{.userId = account.id(), .rotation = member->layout.rotation});
}

void changeBuilding(Account& account, const MSG_REQUEST_TEAMDEFENDCHANGEBUILDING& request) {
    Room* room = nullptr;
    Member* member = ownMember(account, room);
    TeamDefendBuilding layout = completed(account, request.layout);
    // Only one's own layout, and never an empty one.
    if (!member || request.userId != account.id() || layout.count == 0)
        return account.refuse(MSG_RESP_TEAMDEFENDCHANGEBUILDING{.refused = 1, .userId = account.id()},
                              "the layout cannot be changed");
    layout.rotation = member->layout.rotation;
    member->layout = layout;
    room->tell(account.world(), MSG_RESP_TEAMDEFENDCHANGEBUILDING{.userId = account.id(), .layout = layout});
}

void exitRoom(Account& account, const MSG_REQUEST_TEAMDEFENDEXITROOM&) {
    Room* room = roomOf(account.world(), account.id());
    if (!room) return account.send(MSG_RESP_TEAMDEFENDEXITROOM{.userId = account.id()});
    leave(account.world(), *room, account.id(), false);
}

void kick(Account& account, const MSG_REQUEST_TEAMDEFENDKICKPLAYER& request) {
    World& world = account.world();
    Room* room = roomOf(world, account.id());
    if (!room || room->master != account.id() || request.memberId == account.id() || !room->member(request.memberId) ||
        room->started)
        return account.refuse(MSG_RESP_TEAMDEFENDKICKPLAYER{.result = 1, .userId = request.memberId},
                              "only the room's master kicks another member before the start");
    leave(world, *room, request.memberId, true);
}

void ready(Account& account, const MSG_REQUEST_TEAMDEFENDROOMREADY&) {
    readyRoom<MSG_RESP_TEAMDEFENDROOMREADY>(account, roomOf(account.world(), account.id()));
}

// ---- Invitations

// The power that the invitation shows is the inviter's own word: it is only shown.
void sendInvitation(World& world, Room& room, const Member& inviter, uint32_t power, Account& invitee) {
    room.invitations.hold(invitee.id(), world.now());
    invitee.send(MSG_RESP_TEAM_DEFEND_INVITATION{.inviterId = inviter.id,
                                                 .inviterName = inviter.name,
                                                 .roomId = static_cast<uint32_t>(room.id),
                                                 .stageId = static_cast<uint16_t>(room.dungeonId),
                                                 .inviterPower = static_cast<int32_t>(std::min<uint32_t>(power, INT32_MAX))});
}

// Every member of the master's guild who is here and in no room nor queue hears of it.
void inviteGuild(Account& account, const MSG_REQUEST_TEAMDEFENDINVITEPLAYER& request) {
    World& world = account.world();
    Room* room = roomsOf(world).invitingRoomOf(account.id());
    if (!room || guildIdOf(account) == kNoGuild || !room->invitations.mayCallGuild(world.now()))
        return account.refuse(MSG_RESP_TEAMDEFENDINVITEPLAYER{.result = kInviteNoGuild},
                              "only the master of a room with room, in a guild, calls it, and not twice in 20 s");
    room->invitations.calledGuild(world.now());
    const auto busy = [&](UserId id) { return roomOf(world, id) || roomsOf(world).isWaiting(id); };
    for (Account* member : invitableGuildMembers(account, busy))
        sendInvitation(world, *room, *room->member(account.id()), request.power, *member);
    account.send(MSG_RESP_TEAMDEFENDINVITEPLAYER{.result = kInviteOk});
}

// The game sends it without waiting for an answer; a refusal is only noted.
void inviteFriend(Account& account, const MSG_REQUEST_TEAMDEFEND_INVITE_FRIEND& request) {
    World& world = account.world();
    Room* room = roomsOf(world).invitingRoomOf(account.id());
    if (Account* other = invitedFriend(account, room, request.userId, MSG_REQUEST_TEAMDEFEND_INVITE_FRIEND::kId))
        sendInvitation(world, *room, *room->member(account.id()), request.power, *other);
}

TeamDefendInviteRefusal invitationRefusal(uint8_t why) {
    switch (why) {
        case kDefendBusy: return kInviteBusy;
        case kDefendNoLayout: return kInviteNoLayout;
        case kDefendTooWeak: return kInviteTooWeak;
        case kDefendNoEntries: return kInviteNoEntries;
        default: return kInviteGone;
    }
}

// Only an invitation that still holds opens the room; the room must still have a free place and not have begun.
void agreeInvite(Account& account, const MSG_REQUEST_TEAMDEFENDAGREEINVITEPLAYER& request) {
    World& world = account.world();
    const auto refuse = [&](TeamDefendInviteRefusal result, std::string_view reason) {
        account.refuse(MSG_RESP_TEAMDEFENDAGREEINVITEPLAYER{.result = result,
                                                            .roomId = static_cast<uint32_t>(request.roomId)},
                       reason);
    };
    Room* room = roomsOf(world).find(request.roomId);
    if (!room || !room->invitations.holds(account.id(), world.now()))
        return refuse(kInviteGone, "no invitation into that room holds");
    if (room->started || room->startAt != 0) return refuse(kInviteGone, "the room has begun");
    Member member = memberOf(account, request.layout);
    if (const uint8_t why = mayEnter(account, room->dungeonId, member.layout); why != kDefendOk)
        return refuse(invitationRefusal(why), "the invited player may not enter now");
    if (room->isFull()) return refuse(kInviteFull, "the room is full");
    if (freeArea(world, *room) < 0) return refuse(kInviteNoPlace, "no place of the stage is free");
    room->invitations.drop(account.id());
    const Member& seated = seat(world, *room, std::move(member));
    account.send(MSG_RESP_TEAMDEFENDAGREEINVITEPLAYER{.result = kInviteOk,
                                                      .roomId = static_cast<uint32_t>(room->id),
                                                      .masterId = static_cast<int32_t>(room->master),
                                                      .area = static_cast<uint8_t>(seated.area),
                                                      .nobilityId = static_cast<uint8_t>(seated.nobility),
                                                      .dungeonId = static_cast<uint16_t>(room->dungeonId),
                                                      .layout = seated.layout});
    introduce(world, *room, seated);
}

// ---- The battle

// A placement on the member's ground turned by quarter turns, as the room's map turns it: each turn takes (x, y) to
// (y, ground - x - width).
TeamDefendPlacement turned(World& world, TeamDefendPlacement placement, int quarterTurns) {
    const Row* kind = world.table("Building.xml").find("Id", placement.baseId);
    const int width = kind ? std::max(kind->number("Lattice1"), 1) : 1;
    for (int turn = 0; turn < quarterTurns % 4; ++turn) {
        const int x = placement.x;
        placement.x = placement.y;
        placement.y = static_cast<uint8_t>(std::clamp(kGroundCells - x - width, 0, kGroundCells - 1));
    }
    return placement;
}

// Each member's layout as the battle lays it: the member's ground in its own corner of the battle map, and hero ids
// that no two members share.
std::vector<MSG_RESP_TEAMDEFENDBATTLEPLAYER> battleLayouts(World& world, const Room& room) {
    std::vector<MSG_RESP_TEAMDEFENDBATTLEPLAYER> layouts;
    int nextHero = 1;
    for (const Member& member : room.members) {
        const int corner = static_cast<int>(layouts.size());
        MSG_RESP_TEAMDEFENDBATTLEPLAYER& answer = layouts.emplace_back(MSG_RESP_TEAMDEFENDBATTLEPLAYER{.userId = member.id});
        answer.layout = member.layout;
        for (TeamDefendPlacement& placement : std::span(answer.layout.buildings, answer.layout.count)) {
            placement = turned(world, placement, member.layout.rotation);
            placement.x = static_cast<uint8_t>(placement.x + kBattleOffset + kBattleStep * (corner % 2));
            placement.y = static_cast<uint8_t>(placement.y + kBattleOffset + kBattleStep * (corner / 2));
        }
        std::map<int, int> renumbered;
        const auto renumber = [&](uint8_t& heroId) {
            if (heroId == 0) return;
            const auto [entry, fresh] = renumbered.try_emplace(heroId, nextHero);
            if (fresh) ++nextHero;
            heroId = static_cast<uint8_t>(std::min(entry->second, UINT8_MAX));
        };
        for (TeamDefendSeat& seat : answer.layout.seats) renumber(seat.heroId);
        for (TeamDefendTower& tower : answer.layout.towers)
            for (uint8_t& heroId : std::span(tower.heroIds, std::min<int>(tower.heroCount, 3))) renumber(heroId);
    }
    return layouts;
}

// The stage's waves in ascending step, each wave's heroes and soldiers before the next wave's: the game keeps its
// waves in the order in which it first hears of them, and asks for them in that order.
void sendWaves(Account& account, const Row& stage) {
    std::vector<const Row*> waves;
    for (const Row& wave : stage.rows)
        if (wave.name == "Wave") waves.push_back(&wave);
    std::ranges::sort(waves, {}, [](const Row* wave) { return wave->number("Step"); });
    int firstHeroId = 1;
    for (const Row* wave : waves) {
        const auto step = static_cast<uint16_t>(std::clamp(wave->number("Step"), 0, UINT16_MAX));
        WaveHeroEntry heroEntry{.waveId = step};
        for (const std::vector<int>& hero : wave->numberGroups("Heroes")) {
            if (hero.size() < 2 || heroEntry.count == std::size(heroEntry.heroes)) continue;
            heroEntry.heroes[heroEntry.count++] = {.firstId = static_cast<uint16_t>(firstHeroId++),
                                                   .baseId = static_cast<uint16_t>(hero[0]),
                                                   .level = static_cast<uint8_t>(std::clamp(hero[1], 1, UINT8_MAX)),
                                                   .skillLevel = 1,
                                                   .count = 1};
        }
        WaveSoldierEntry soldierEntry{.waveId = step};
        for (const std::vector<int>& group : wave->numberGroups("Soldiers")) {
            if (group.size() < 3 || group[2] <= 0 || soldierEntry.count == std::size(soldierEntry.soldiers)) continue;
            soldierEntry.soldiers[soldierEntry.count++] = {.baseId = static_cast<uint8_t>(group[0]),
                                                           .level = static_cast<uint8_t>(std::max(group[1], 1)),
                                                           .count = static_cast<uint16_t>(group[2])};
        }
        if (heroEntry.count > 0) {
            MSG_RESP_TEAMDEFENDBATTLEHERO heroes{.count = 1};
            heroes.entries[0] = heroEntry;
            account.send(heroes);
        }
        if (soldierEntry.count > 0) {
            MSG_RESP_TEAMDEFENDBATTLESOLDIER soldiers{.count = 1};
            soldiers.entries[0] = soldierEntry;
            account.send(soldiers);
        }
    }
}

void start(World& world, Room& room) {
    room.startAt = 0;
    room.started = true;
    const uint32_t seed = static_cast<uint32_t>(world.random(1, INT32_MAX));
    const Row* stage = stageRow(world, room.dungeonId);
    const std::vector<MSG_RESP_TEAMDEFENDBATTLEPLAYER> layouts = battleLayouts(world, room);
    // The buildings as the game numbers them, from 1 across the members.
    std::vector<EctypeBuilding> buildings;
    for (const MSG_RESP_TEAMDEFENDBATTLEPLAYER& layout : layouts)
        for (const TeamDefendPlacement& placement : std::span(layout.layout.buildings, layout.layout.count))
            buildings.push_back({.buildingId = static_cast<uint16_t>(buildings.size() + 1), .baseId = placement.baseId});
    for (const Member& member : room.members) {
        Account* account = member.rival ? nullptr : world.find(member.id);
        if (!account) continue;
        Attempts entries = entriesOf(*account);
        entries.catchUp(account->now());
        if (entries.left() > 0) entries.take(account->now());
        sendEntries(*account);
        account->send(MSG_RESP_TEAMDEFENDSTART{});
        for (const MSG_RESP_TEAMDEFENDBATTLEPLAYER& layout : layouts) account->send(layout);
        if (stage) sendWaves(*account, *stage);
        beginCampBattle(*account, BattleKind::TeamDefend, room.dungeonId, {}, buildings, seed);
        account->send(MSG_RESP_TEAM_DEFEND_BATTLE{});
    }
}

// What each member may win when the defence holds, one of them drawn for each.
constexpr std::pair<int, int> kRewards[] = {{1, 2}, {2, 1}, {10, 2}, {12, 2}, {14, 3}, {15, 2}};

// The defence holds when the monsters razed less than half of it: the first finish to arrive decides for everyone,
// as they all fought the same battle.
void judge(Account& account, const FinishedBattle& battle) {
    World& world = account.world();
    Room* room = roomOf(world, account.id());
    if (!room || !room->started) return account.send(MSG_RESP_TEAM_DEFEND_RESULT{});
    if (!room->settled) room->settle(world, battle.stars == 0, kRewards);
    MSG_RESP_TEAM_DEFEND_RESULT result{.won = static_cast<uint8_t>(room->won ? 1 : 0)};
    result.count = FillEntries(result.rows, room->rewards);
    account.send(result);
    roomsOf(world).takeOut(*room, account.id());
}

void takeReward(Account& account, const MSG_REQUEST_TEAMDEFENDREWARD&) {
    account.send(MSG_RESP_TEAMDEFENDREWARD{});
}

// ---- Comings and goings

void goneAway(Account& account) {
    World& world = account.world();
    cancelJoin(account, {});
    if (Room* room = roomOf(world, account.id())) leave(world, *room, account.id(), false);
}

void onWorldSecond(World& world) {
    roomsOf(world).startWhenDue(world, start);
    matchQueue(world);
}

const auto kJudging = judgesRaids(BattleKind::TeamDefend, judge);

const auto kTeamDefendRooms = Feature()
                                  .handles(create)
                                  .handles(join)
                                  .hears(cancelJoin)
                                  .handles(changePosition)
                                  .handles(changeRotation)
                                  .handles(changeBuilding)
                                  .handles(exitRoom)
                                  .handles(kick)
                                  .handles(ready)
                                  .handles(inviteGuild)
                                  .hears(inviteFriend)
                                  .handles(agreeInvite)
                                  .handles(takeReward)
                                  .onTime(catchUpEntries)
                                  .onLogin(LoginStep::Late, sendEntries)
                                  .onLogout(goneAway)
                                  .onWorldTime(onWorldSecond);

}  // namespace

std::vector<UserId> teamDefendRoomPlayers(World& world, UserId member) {
    const Room* room = roomOf(world, member);
    return room ? room->players() : std::vector<UserId>{};
}

}  // namespace server
