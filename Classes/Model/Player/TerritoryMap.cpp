// The territory war map as the server sees it: the four guilds, the nodes, the birth places, the buffs and the
// gathering points; the replies that the war screen waits for; and the rule for passing between two nodes.
#include <algorithm>
#include <cstring>

#include "Data/Records/Territory.h"
#include "Data/StaticDB.h"
#include "Data/Text.h"
#include "Model/CHeroTeamMgr.h"
#include "Model/Player.h"
#include "Model/Player/Territory.h"
#include "Net/NetCenter/Territory.h"
#include "UI/Guild/FortifiedArmyStatusFrame.h"
#include "UI/Guild/FortifiedWarMapFrame.h"
#include "UI/Guild/JvdianMapDB.h"

namespace {

// The message ids double as keys of the awaited map, so each handler marks its own reply without
// knowing which others are pending.
constexpr uint16_t kMapReply = MSG_RESP_TERRIROTY_MAP::kId;
constexpr uint16_t kBirthReply = MSG_RESP_CONSORTIA_BRONID::kId;
constexpr uint16_t kNodesReply = MSG_RESP_MAP_HOLD_INFO::kId;
constexpr uint16_t kBuffReply = MSG_RESP_JUDIANBUFF::kId;
constexpr uint16_t kLineupReply = MSG_RESP_JUDIAN_GET_LINEUP::kId;
constexpr uint16_t kGatherReply = MSG_RESP_GATHER_INFO::kId;
constexpr uint16_t kHistoryReply = MSG_RESP_TERRIROTY_HISTORY_MAP::kId;
// The node list comes in pages. The first page empties the old list and the last one marks the
// reply as arrived; a page of another kind only adds nodes.
constexpr uint8_t kFirstPage = 1;
constexpr uint8_t kLastPage = 2;
constexpr uint8_t kContested = 2;
constexpr TextId kRouteLost{34718};
constexpr TextId kRouteChanged{34765};

void RefreshNode(int nodeId) {
    // The frame receives the address of this function's own parameter, so the pointer is valid
    // only during the call and must not be kept.
    if (IsShown(FortifiedWarMapFrame::m_pThis))
        FortifiedWarMapFrame::m_pThis->Refresh(FortifiedWarMapFrame::RefreshType::Node, &nodeId);
}

// For each place, the highest score of the rest is swapped into it; the first of equals stays first.
void SortByScore(TerritoryGuildEntry (&guilds)[4]) {
    // Scores 10, 40, 20, 30 become 40, 10, 20, 30 after the first place and 40, 30, 20, 10 after
    // the second; the last two places then need no swap.
    for (int place = 0; place < 4; ++place) {
        int best = place;
        for (int other = place + 1; other < 4; ++other)
            if (guilds[other].score > guilds[best].score) best = other;
        if (best != place) std::swap(guilds[place], guilds[best]);
    }
}

// The flagId indexes the picture array directly, so it must be 0 to 3. Both callers pass the place
// from a loop over four.
ConsortiaBronInfo Birth(uint32_t guildId, uint32_t nodeId, uint32_t flagId) {
    return {guildId, nodeId, flagId, kJvdianFlagImages[flagId]};
}

}  // namespace

void Player::RequestJvdianPrepareMsg() {
    auto& war = *m_territory;
    war.inWarScene = true;
    // The list of expected replies is rebuilt before any request goes out, so no arrival mark can
    // be lost to the clear. The war screen is ready once all six entries are true.
    war.awaited.clear();
    for (uint16_t reply : {kMapReply, kBirthReply, kNodesReply, kBuffReply, kLineupReply, kGatherReply})
        war.awaited[reply] = false;
    RequestTerrirotyMap();
    RequestConsortiaBronid();
    RequestMapHoldInfo();
    RequestJudianbuff();
    // Lineups from an earlier visit are dropped before the new ones are asked for, so teams that
    // no longer exist do not linger.
    war.lineups.clear();
    RequestJudianGetLineup();
    RequestGatherInfo();
}

void Player::RequestHistoryJvdianPrepareMsg() {
    auto& war = *m_territory;
    war.inWarScene = true;
    // The history view waits for a single reply, because that one message also supplies the nodes,
    // births and scores that the live map collects from several. Clearing awaited drops any live
    // replies still pending.
    war.awaited.clear();
    war.awaited[kHistoryReply] = false;
    RequestTerrirotyHistoryMap();
}

bool Player::CheckJvdianPrepareMsgFinished() const {
    // An empty map counts as finished, so this is true before any prepare request was made. A
    // reply that nobody asked for just adds a true entry and cannot hold up the result.
    return std::ranges::all_of(m_territory->awaited, [](const auto& reply) { return reply.second; });
}

bool Player::CheckHistoryJvdianPrepareMsgFinished() const {
    return CheckJvdianPrepareMsgFinished();
}

void Player::Server_RespTerrirotyMap(const MSG_RESP_TERRIROTY_MAP& msg) {
    // An answer without a map changes nothing, not even the arrival mark, so a pending wait goes
    // on.
    if (msg.result != MSG_RESP_TERRIROTY_MAP::kMapFollows) return;
    auto& war = *m_territory;
    war.map = msg;
    // Only the stored copy is sorted. A guild's index in map.guilds is therefore its rank by score
    // and not its flag id.
    SortByScore(war.map.guilds);
    war.awaited[kMapReply] = true;
    if (IsShown(FortifiedWarMapFrame::m_pThis))
        FortifiedWarMapFrame::m_pThis->Refresh(FortifiedWarMapFrame::RefreshType::Scores);
}

void Player::Server_RespMapHoldInfo(const MSG_RESP_MAP_HOLD_INFO& msg) {
    auto& war = *m_territory;
    if (msg.pageKind == kFirstPage) war.nodes.clear();
    for (const auto& node : Received(msg, msg.nodes)) {
        // An id of 0 ends the used part of the page.
        if (node.id == 0) break;
        auto& stored = war.nodes[node.id] = node;
        // A birth place belongs to its guild whatever owner the server sent. The override finds
        // only births already stored, and RequestJvdianPrepareMsg asks for the birth list before
        // the nodes.
        if (const auto* birth = GetConsortiaBronInfoByBornId(static_cast<int>(node.id))) stored.owner = birth->guildId;
    }
    if (msg.pageKind == kLastPage) war.awaited[kNodesReply] = true;
}

void Player::Server_RespConsortiaBronid(const MSG_RESP_CONSORTIA_BRONID& msg) {
    auto& births = m_territory->births;
    births.clear();
    // The position in the message becomes the flag id, and with it the flag picture.
    for (uint32_t place = 0; place < 4; ++place)
        births.push_back(Birth(msg.guildIds[place], msg.bornNodeIds[place], place));
    m_territory->awaited[kBirthReply] = true;
}

void Player::Server_RespJudianbuff(const MSG_RESP_JUDIANBUFF& msg) {
    auto& buffs = m_territory->buffs;
    buffs.clear();
    // The first values are shifted by one against the second: index 1 gets 0 and secondValues[0],
    // index 3 gets firstValues[1] and secondValues[2]. The entries must stay in index order,
    // because GetJvdianBuffInfo looks them up by position.
    for (int index = 1; index <= 4; ++index)
        buffs.push_back(
            {index, index == 1 ? 0u : static_cast<uint32_t>(msg.firstValues[index - 2]), msg.secondValues[index - 1]});
    m_territory->awaited[kBuffReply] = true;
}

void Player::Server_RespGatherInfo(const MSG_RESP_GATHER_INFO& msg) {
    auto& gathering = m_territory->gathering;
    gathering.clear();
    // Unused entries are skipped rather than ending the loop, and the order received is kept,
    // since the front of the list is treated as the earliest gathering.
    for (const auto& entry : Received(msg, msg.entries))
        if (entry.nodeId > 0) gathering.push_back({static_cast<uint32_t>(entry.nodeId), entry.name.str()});
    m_territory->awaited[kGatherReply] = true;
}

void Player::Server_RespTerritoryGather(const MSG_RESP_TERRITORY_GATHER& msg) {
    if (msg.result != MSG_RESP_TERRITORY_GATHER::kGathered) return;
    // A gathering that moves gives up its old node first. With nodes 7 and 12 in the list, a move
    // from 7 to 20 leaves 12 and 20. Both nodes are redrawn.
    if (msg.previousNodeId > 0) {
        RemoveJvdainGatherInfo(static_cast<uint32_t>(msg.previousNodeId));
        RefreshNode(msg.previousNodeId);
    }
    auto& gathering = m_territory->gathering;
    auto entry = std::ranges::find(gathering, msg.nodeId, &SJvdainGatherInfo::nodeId);
    // A node already listed only gets the new name and keeps its place; a new one goes to the end,
    // so the front stays the oldest.
    if (entry != gathering.end())
        entry->name = msg.name.str();
    else
        gathering.push_back({msg.nodeId, msg.name.str()});
    RefreshNode(static_cast<int>(msg.nodeId));
}

void Player::Server_RespStrongHoldInfo(const MSG_RESP_STRONG_HOLD_INFO& msg) {
    auto& war = *m_territory;
    auto node = war.nodes.find(static_cast<uint32_t>(msg.nodeId));
    // Only a node already in the list is updated; an unknown one is not added. The army status
    // frame below gets the message in either case.
    if (node != war.nodes.end()) {
        auto& state = node->second;
        state.state = msg.state;
        state.timedOut = msg.timedOut;
        state.openTime = msg.openTime;
        // As in the node list, the player's own birth node is credited to the player's guild and
        // not to the owner in the message.
        state.owner = IsMyBornJvdianId(msg.nodeId) ? static_cast<uint32_t>(GetConsortiaId()) : msg.owner;
        state.secondGuild = msg.secondGuild;
        // Teams standing on this node are refreshed after its new state has been stored.
        for (const auto& [team, lineup] : war.lineups)
            if (lineup.nodeId == msg.nodeId) CHeroTeamMgr::Instance()->UpdateWarHeroTeam(team);
        RefreshNode(msg.nodeId);
    }
    if (IsShown(FortifiedArmyStatusFrame::m_pThis)) FortifiedArmyStatusFrame::m_pThis->UpdateStrongHoldInfo(msg);
}

void Player::Server_RespBrokenHold(const MSG_RESP_BROKEN_HOLD& msg) {
    if (msg.result != MSG_RESP_BROKEN_HOLD::kBroken) return;
    auto& war = *m_territory;
    // Each successful break uses up one of the remaining tries, never going below 0. This happens
    // even when the node is not in the list.
    war.brokenTimes = std::max(0, war.brokenTimes - 1);
    if (auto node = war.nodes.find(msg.nodeId); node != war.nodes.end()) node->second.openTime = msg.openTime;
    RefreshNode(static_cast<int>(msg.nodeId));
}

void Player::OnJvdianOccupyTimeout(int nodeId) {
    RequestTerrirotyMap();
    // The node is marked at once, without waiting for the map that was just requested.
    if (auto node = m_territory->nodes.find(static_cast<uint32_t>(nodeId)); node != m_territory->nodes.end())
        node->second.timedOut = 1;
}

void Player::Server_RespTerrirotyHistoryMap(const MSG_RESP_TERRIROTY_HISTORY_MAP& msg) {
    auto& war = *m_territory;
    // The flag is lowered first, so after a refused request GetTerrirotyHistoryMap returns null
    // and not the map of an earlier answer.
    war.historyHeld = false;
    if (msg.result != MSG_RESP_TERRIROTY_HISTORY_MAP::kMapFollows) return;
    war.history = msg;
    war.historyHeld = msg.held != 0;

    // The reward list is asked for only when the player's guild is among the four. The history is
    // already stored by then, which matters because the handler of that list reads guildRank from
    // it. The test for 0 keeps a player without a guild from matching an entry whose guildId is 0.
    const auto guildId = static_cast<uint32_t>(GetConsortiaId());
    for (const auto& guild : msg.guilds) {
        if (guildId != 0 && guild.guildId == guildId) {
            RequestFortifiedRewardList(guild.rewardGroup, true);
            break;
        }
    }

    war.nodes.clear();
    for (const auto& pair : msg.nodes) {
        // The history gives just an owner per node, so state and timedOut are both derived from
        // it: 1 for an owned node, 0 for a free one.
        const uint8_t owned = pair.owner != 0 ? 1 : 0;
        war.nodes[pair.nodeId] = {.id = pair.nodeId, .owner = pair.owner, .timedOut = owned, .state = owned};
    }

    war.births.clear();
    // Births are built from the message and not from the sorted map, so the flag follows the
    // guild's original place and not its score.
    for (uint32_t place = 0; place < 4; ++place)
        war.births.push_back(Birth(msg.guilds[place].guildId, msg.guilds[place].bornNodeId, place));

    // GetTerrirotyCurrentMap takes a userId of 0 as no map, so setting it lets the code for the
    // live map show the history as well.
    war.map.userId = GetUserId();
    // The bytes are copied as they are, with no numeric conversion, and the count is the size of
    // the destination field.
    std::memcpy(&war.map.seasonValue, &msg.seasonValue, sizeof war.map.seasonValue);
    for (int place = 0; place < 4; ++place) {
        const auto& from = msg.guilds[place];
        war.map.guilds[place] = {.name = from.name.view(), .score = from.score, .guildId = from.guildId};
    }
    SortByScore(war.map.guilds);
    war.awaited[kHistoryReply] = true;
}

const MSG_RESP_TERRIROTY_MAP* Player::GetTerrirotyCurrentMap() const {
    return m_territory->map.userId != 0 ? &m_territory->map : nullptr;
}

const MSG_RESP_TERRIROTY_MAP& Player::GetTERRIROTY_MAP() const {
    return m_territory->map;
}

const MSG_RESP_TERRIROTY_HISTORY_MAP* Player::GetTerrirotyHistoryMap() const {
    return m_territory->historyHeld ? &m_territory->history : nullptr;
}

// The pointer leads into the stored node map. It survives the adding of other nodes but not a
// clear, so it must not be kept across a new node list or history answer.
const HoldSimInfo* Player::GetHoldSimInfo(int nodeId) const {
    auto node = m_territory->nodes.find(static_cast<uint32_t>(nodeId));
    return node != m_territory->nodes.end() ? &node->second : nullptr;
}

std::map<uint32_t, HoldSimInfo>::const_iterator Player::GetHoldSimInfoBegin() const {
    return m_territory->nodes.cbegin();
}

std::map<uint32_t, HoldSimInfo>::const_iterator Player::GetHoldSimInfoEnd() const {
    return m_territory->nodes.cend();
}

std::list<SJvdainStatus> Player::GetJvdianStatusList(const std::vector<int>& nodeIds) const {
    std::list<SJvdainStatus> statuses;
    for (int id : nodeIds) {
        const auto* node = GetHoldSimInfo(id);
        // The list ends at the first unknown node: for ids 4, 9, 5 with 9 missing, only 4 is
        // returned. A result shorter than the input shows that the route is broken.
        if (!node) break;
        statuses.push_back({node->id, node->state, node->owner, node->secondGuild});
    }
    return statuses;
}

const std::vector<ConsortiaBronInfo>& Player::GetConsortiaBronInfoVector() const {
    return m_territory->births;
}

const ConsortiaBronInfo* Player::GetConsortiaBronInfo(uint32_t guildId) const {
    // Without this test a player who has no guild would match a birth place whose guildId is 0.
    // The pointer returned below is good only until the births are rebuilt.
    if (guildId == 0) return nullptr;
    auto birth = std::ranges::find(m_territory->births, guildId, &ConsortiaBronInfo::guildId);
    return birth != m_territory->births.end() ? &*birth : nullptr;
}

const ConsortiaBronInfo* Player::GetConsortiaBronInfoByBornId(int nodeId) const {
    auto birth = std::ranges::find(m_territory->births, static_cast<uint32_t>(nodeId), &ConsortiaBronInfo::bornNodeId);
    return birth != m_territory->births.end() ? &*birth : nullptr;
}

const ConsortiaBronInfo* Player::GetConsortiaBronInfoByFlagId(int flagId) const {
    auto birth = std::ranges::find(m_territory->births, static_cast<uint32_t>(flagId), &ConsortiaBronInfo::flagId);
    return birth != m_territory->births.end() ? &*birth : nullptr;
}

std::string Player::GetMyJvdianFlagImg() const {
    const auto* birth = GetConsortiaBronInfo(static_cast<uint32_t>(GetConsortiaId()));
    return birth ? birth->flagImage : std::string();
}

// Returns -1 when the player's guild has no birth place in this war, since 0 is a real flag id.
int Player::GetMyJvdianFlagId() const {
    const auto* birth = GetConsortiaBronInfo(static_cast<uint32_t>(GetConsortiaId()));
    return birth ? static_cast<int>(birth->flagId) : -1;
}

int Player::GetMyBornJvdianId() const {
    const auto* birth = GetConsortiaBronInfo(static_cast<uint32_t>(GetConsortiaId()));
    return birth ? static_cast<int>(birth->bornNodeId) : -1;
}

bool Player::IsMyBornJvdianId(int nodeId) const {
    const int mine = GetMyBornJvdianId();
    // Without the first test, a nodeId of -1 would match the -1 that stands for having no birth
    // place.
    return mine != -1 && mine == nodeId;
}

bool Player::IsBornHole(int nodeId) const {
    return GetConsortiaBronInfoByBornId(nodeId) != nullptr;
}

// This starts from the node and asks whose birth place it is, while IsMyBornJvdianId starts from
// the player's guild. A place with guildId 0 is nobody's.
bool Player::IsMyBronHole(int nodeId) const {
    const auto* birth = GetConsortiaBronInfoByBornId(nodeId);
    return birth && birth->guildId != 0 && birth->guildId == static_cast<uint32_t>(GetConsortiaId());
}

std::string Player::GetBornJvdianConsortiaName(uint32_t guildId) const {
    for (const auto& guild : m_territory->map.guilds)
        if (guild.guildId == guildId) return guild.name.str();
    return {};
}

const JvdianBuffInfo* Player::GetJvdianBuffInfo(int index) const {
    const auto& buffs = m_territory->buffs;
    // Indices start at 1: 1 returns the first entry, and 0 or anything above the size returns
    // null. Before the buff answer arrives the list is empty, so every index gives null.
    if (index <= 0 || index > static_cast<int>(buffs.size())) return nullptr;
    return &buffs[index - 1];
}

int Player::GetJvdainGatherInfoNum() const {
    return static_cast<int>(m_territory->gathering.size());
}

const SJvdainGatherInfo* Player::GetJvdainGatherInfo(uint32_t nodeId) const {
    auto entry = std::ranges::find(m_territory->gathering, nodeId, &SJvdainGatherInfo::nodeId);
    return entry != m_territory->gathering.end() ? &*entry : nullptr;
}

uint32_t Player::GetEarliestJvdainGatherJvdianId() const {
    return m_territory->gathering.empty() ? 0 : m_territory->gathering.front().nodeId;
}

void Player::RemoveJvdainGatherInfo(uint32_t nodeId) {
    m_territory->gathering.remove_if([&](const SJvdainGatherInfo& entry) { return entry.nodeId == nodeId; });
}

float Player::GetConsortiaTotalSpeed(uint32_t guildId) const {
    auto* data = StaticDB::Instance();
    const auto* config = data->GetFortifiedConfig();
    // The division is in whole minutes, so a score_time below 60 gives 0, and the scores are then
    // added up undivided.
    const int minutes = config ? config->score_time / 60 : 0;
    const int64_t now = GetServerTimeLong();
    float speed = 0;
    for (const auto& [id, node] : m_territory->nodes) {
        // A node adds nothing until its openTime has passed, even if the guild already owns it.
        if (node.owner != guildId || now < node.openTime) continue;
        const int level = JvdianMapDB::Instance()->GetJvdianLevel(static_cast<int>(id));
        if (level < 0 || level > UINT8_MAX) continue;
        const auto* hole = data->GetFortifiedHoleInfo(static_cast<uint8_t>(level));
        if (!hole) continue;
        float rate = static_cast<float>(hole->score);
        // With a score_time of 300, minutes is 5 and a node with score 20 adds 4 to the speed.
        if (minutes > 0) rate /= static_cast<float>(minutes);
        speed += rate;
    }
    return speed;
}

bool Player::CheckJvdianPathEable(int fromId, int toId) const {
    return CheckJvdianPathEable(GetHoldSimInfo(fromId), GetHoldSimInfo(toId));
}

bool Player::CheckJvdianPathEable(const HoldSimInfo* from, const HoldSimInfo* to) const {
    // Ids that the node list does not hold arrive here as null from the other overload, so an
    // unknown node is never passable.
    if (!from || !to) return false;
    const auto mine = static_cast<uint32_t>(GetConsortiaId());
    const int64_t now = GetServerTimeLong();
    // A contested node can be entered or left only from or to a node of the player's guild, and
    // only if that guild is one of its two parties. These two tests come first, so the opening
    // times below do not apply to contested nodes.
    if (from->state == kContested) return to->owner == mine && (from->secondGuild == mine || from->owner == mine);
    if (to->state == kContested) return from->owner == mine && (to->secondGuild == mine || to->owner == mine);
    // Between an own node and one that is not, the openTime of the own node decides, in both
    // directions. With an openTime of 500 the way is shut at 480 and open from 500 on. Two own
    // nodes are always connected.
    if (from->owner == mine && to->owner != mine) return now >= from->openTime;
    if (to->owner == mine) return from->owner == mine || now >= to->openTime;
    const auto* db = JvdianMapDB::Instance();
    // From here on neither end belongs to the player's guild. A node of level 0 can then be passed
    // only if it is that guild's birth place.
    if (db->GetJvdianLevel(static_cast<int>(from->id)) == 0) return IsMyBronHole(static_cast<int>(from->id));
    if (db->GetJvdianLevel(static_cast<int>(to->id)) == 0) return IsMyBronHole(static_cast<int>(to->id));
    return IsMyBornJvdianId(static_cast<int>(to->id));
}

bool Player::CheckCanArrivedNode(int nodeId) const {
    if (!GetHoldSimInfo(nodeId)) return false;
    std::list<int> neighbours;
    JvdianMapDB::Instance()->GetNeighbours(neighbours, nodeId);
    // One passable neighbour is enough. The node itself is the starting end of each check, and a
    // node missing from the list was refused above.
    return std::ranges::any_of(neighbours, [&](int next) { return CheckJvdianPathEable(nodeId, next); });
}

// An empty string means the route still stands; otherwise the text says why not. Only owners are
// compared, so a change of state or secondGuild alone does not count, and nodes no longer in the
// list are skipped. A snapshot with owner 12 on a node now owned by 15 reports a change.
std::string Player::CheckWaylistStatusChange(const std::list<SJvdainStatus>& route) const {
    if (route.empty()) return GetTextInfo(kRouteLost);
    for (const auto& snapshot : route) {
        const auto* node = GetHoldSimInfo(static_cast<int>(snapshot.nodeId));
        if (node && node->owner != snapshot.owner) return GetTextInfo(kRouteChanged);
    }
    return {};
}
