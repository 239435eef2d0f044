// The special-resource fields of each player's sand table. Rival cities hold them from the moment the table's level
// opens them; the player takes one in a hero battle against its holder's team, standing on it, once its holder's
// shield of four hours has run out. A field yields red essence to whoever holds it, while the player is away too.
//
// A field's record is filed under its cell + 1: the game names that id when it attacks or collects the field.
#include <algorithm>
#include <map>
#include <vector>

#include "Net/Messages/SandTable.h"
#include "Server/Feature.h"
#include "Server/Features/Battle.h"
#include "Server/Features/Role.h"
#include "Server/Features/SandTable.h"
#include "Server/Features/Wallet.h"

namespace server {
namespace {

constexpr Time kShieldSeconds = 4 * 60 * 60;  // a new holder's, as the game counts it down
constexpr int kVein = 2;                      // the building that stands on every held field
constexpr uint8_t kFirstRivalHero = 200;      // the holder's heroes are numbered apart from the player's
constexpr int kCells = 81;

struct HeldField {
    int64_t holder = 0;
    Time since = 0;
    int exp = 0;         // the building's, which makes its level
    double stored = 0;   // what it has yielded to the player, while the player holds it
    Time producedAt = 0;
    SAVED_FIELDS(holder, since, exp, stored, producedAt)
};

struct HeldFields {
    std::map<int, HeldField> cells;
    SAVED_AS("sandTableHeld", cells)
};

int64_t recordIdOf(int cell) {
    return cell + 1;
}

const Row* veinLevel(Account& account, int exp) {
    const Row* building = account.world().table("BuildingSTL.xml").find("Id", kVein);
    const Row* best = building ? building->level(1) : nullptr;
    for (int level = 2; building && building->level(level); ++level)
        if (building->level(level)->number("UpExp") <= exp) best = building->level(level);
    return best;
}

void produce(Account& account, HeldField& field) {
    const Row* level = field.holder == account.id() ? veinLevel(account, field.exp) : nullptr;
    if (level && field.producedAt > 0)
        field.stored = std::min<double>(level->number("Resources_Stored"),
                                        field.stored + level->number("Resource_Productivity") *
                                                           static_cast<double>(account.now() - field.producedAt) / 3600.0);
    field.producedAt = account.now();
}

// The table's held fields, each newly opened one going to a rival city with heroes, the weakest first, so that the fields of a
// low table are held by cities that its player can beat: every other one was taken lately and is still shielded, the
// rest have long been held and are open to attack. Without rival cities the fields stay unheld.
HeldFields& heldFields(Account& account) {
    HeldFields& held = account.state<HeldFields>();
    std::vector<RivalStanding> rivals = rivalStandings(account.world());
    std::erase_if(rivals, [&account](const RivalStanding& rival) {
        return rivalCityHeroes(account.world(), rival.userId).empty();  // nobody to defend a field
    });
    if (rivals.empty()) return held;
    std::ranges::stable_sort(rivals, {}, &RivalStanding::power);
    const std::vector<int> open = openHeldFieldCells(account);
    for (size_t order = 0; order < open.size(); ++order) {
        const int cell = open[order];
        if (held.cells.contains(cell)) continue;
        const RivalStanding& rival = rivals[order % rivals.size()];
        const Time heldFor = order % 2 == 0 ? kShieldSeconds + 60 * cell : kShieldSeconds / 2;
        held.cells[cell] = {.holder = rival.userId,
                            .since = account.now() - heldFor,
                            .exp = 100 * static_cast<int>(order % 3),
                            .producedAt = account.now()};
    }
    return held;
}

MSG_RESP_SANDTABLEPVPFIELD_TEMP recordOf(Account& account, int cell, HeldField& field) {
    produce(account, field);
    const bool own = field.holder == account.id();
    return {.userId = recordIdOf(cell),
            .holderId = field.holder,
            .secondsHeld = static_cast<int32_t>(std::clamp<Time>(account.now() - field.since, 0, INT32_MAX)),
            .holderStored = own ? static_cast<int32_t>(field.stored) : 0,
            .exp = field.exp,
            .cellId = static_cast<uint8_t>(cell)};
}

// The field that a request names by its record's id; null for any other id.
HeldField* fieldOfRecord(Account& account, int64_t recordId, int& cell) {
    if (recordId <= 0 || recordId > kCells) return nullptr;
    cell = static_cast<int>(recordId - 1);
    HeldFields& held = heldFields(account);
    const auto found = held.cells.find(cell);
    return found == held.cells.end() ? nullptr : &found->second;
}

MSG_RESP_SANDTABLEOWNERINFO ownerOf(Account& account, int64_t holder) {
    MSG_RESP_SANDTABLEOWNERINFO answer{.ownerId = holder};
    if (holder == account.id()) {
        answer.name = nameOf(account);
    } else {
        for (const RivalStanding& rival : rivalStandings(account.world()))
            if (rival.userId == holder) answer.name = rival.name;
    }
    return answer;
}

// ---- Requests

void sendHeldFields(Account& account, const MSG_REQUEST_SANDTABLEPVPFIELD&) {
    MSG_RESP_SANDTABLEPVPFIELD answer{};
    std::vector<MSG_RESP_SANDTABLEPVPFIELD_TEMP> fields;
    for (auto& [cell, field] : heldFields(account).cells) fields.push_back(recordOf(account, cell, field));
    answer.count = FillEntries(answer.fields, fields);
    account.sendBytes(BytesOf(Stamped(answer)).first(offsetof(MSG_RESP_SANDTABLEPVPFIELD, fields) +
                                                     answer.count * sizeof(MSG_RESP_SANDTABLEPVPFIELD_TEMP)));
}

// Who holds the field on a cell.
void ownerInfo(Account& account, const MSG_REQUEST_SANDTABLEOWNERINFO& request) {
    const auto found = heldFields(account).cells.find(request.cellId);
    account.send(ownerOf(account, found == heldFields(account).cells.end() ? -1 : found->second.holder));
}

// The red essence that the player's own field has yielded.
void collect(Account& account, const MSG_REQUEST_COLLECTPVPFIELD& request) {
    int cell = -1;
    HeldField* field = fieldOfRecord(account, request.holderId, cell);
    if (field) produce(account, *field);
    const int amount = field && field->holder == account.id() ? static_cast<int>(field->stored) : 0;
    MSG_RESP_COLLECTPVPFIELD answer{.result = MSG_RESP_COLLECTPVPFIELD::kNothing,
                                    .holderId = field ? field->holder : -1,
                                    .cellId = static_cast<uint8_t>(std::max(cell, 0))};
    if (amount <= 0) return account.refuse(answer, "no field of the player's with anything to collect");
    field->stored -= earn(account, Currency::RedEssence, amount, kSandTableEssenceLimit);
    answer.result = MSG_RESP_COLLECTPVPFIELD::kCollected;
    account.send(answer);
    sendSandTableInfo(account);
}

// The attack on a field's holder, by the team standing on it: who they are, the go-ahead, then both teams.
void attackHolder(Account& account, const MSG_REQUEST_SANDTABLEPLAYER& request) {
    int cell = -1;
    const HeldField* field = fieldOfRecord(account, request.opponentId, cell);
    const auto refuse = [&](uint32_t code, std::string_view reason) {
        account.refuse(MSG_RESP_SANDTABLEPLAYER{.result = code, .ownerId = field ? field->holder : -1}, reason);
    };
    if (!field || field->holder == account.id() || sandTableTeamCell(account) != cell)
        return refuse(MSG_RESP_SANDTABLEPLAYER::kOwnerAway, "no rival holds a field where the team stands");
    if (account.now() - field->since < kShieldSeconds)
        return refuse(MSG_RESP_SANDTABLEPLAYER::kOwnerShielded, "the holder's shield still stands");
    const std::vector<SandTableHero> own = sandTableTeamOf(account);
    std::vector<SandTableHero> holders;
    for (const RivalHero& hero : rivalCityHeroes(account.world(), field->holder))
        holders.push_back({.heroId = static_cast<uint8_t>(kFirstRivalHero + holders.size()),
                           .baseId = static_cast<uint16_t>(hero.baseId),
                           .level = static_cast<uint8_t>(std::clamp(hero.level, 1, 255)),
                           .skillLevel = 1});
    if (own.empty() || holders.empty())
        return refuse(MSG_RESP_SANDTABLEPLAYER::kOwnerAway, "a team is missing on one side");
    account.send(ownerOf(account, field->holder));
    account.send(MSG_RESP_SANDTABLEPLAYER{.result = MSG_RESP_SANDTABLEPLAYER::kFound, .ownerId = field->holder});
    MSG_RESP_SAND_TABLE_PVP battle{.opponentId = field->holder};
    battle.opponentCount = FillEntries(battle.opponents, holders);
    battle.ownCount = FillEntries(battle.own, own);
    beginFieldBattle(account, cell, std::span(battle.own).first(battle.ownCount), battle.opponentCount);
    account.send(battle);
}

const auto kSandTableFields = Feature()
                                  .handles(sendHeldFields)
                                  .handles(ownerInfo)
                                  .handles(collect)
                                  .handles(attackHolder);

}  // namespace

void settleFieldBattle(Account& account, int cell, bool won) {
    account.send(MSG_RESP_SAND_TABLE_BATTLE_RESULT{.won = static_cast<uint8_t>(won ? 1 : 0)});
    const auto found = heldFields(account).cells.find(cell);
    if (!won || found == heldFields(account).cells.end()) return;
    HeldField& field = found->second;
    field = {.holder = account.id(), .since = account.now(), .exp = field.exp, .producedAt = account.now()};
    account.send(MSG_RESP_FINISHPVPFIELD{.field = recordOf(account, cell, field)});
}

}  // namespace server
