// The player's five territory-war teams: their line-ups, the routes they march and the armies seen on a node.
#include <algorithm>
#include <cmath>

#include "App/Format.h"
#include "Data/Records/Hero.h"
#include "Data/Records/HeroGrowth.h"
#include "Data/Records/Territory.h"
#include "Data/StaticDB.h"
#include "Data/Text.h"
#include "Model/CHeroTeamMgr.h"
#include "Model/Player.h"
#include "Model/Player/Territory.h"
#include "Net/NetCenter/Territory.h"
#include "UI/Guild/FortifiedArmyStatusFrame.h"
#include "UI/Guild/FortifiedTeamFrame.h"
#include "UI/Guild/FortifiedWarMapFrame.h"
#include "UIKit/MsgInfoFrame.h"

namespace {

constexpr int kTeams = 5;
constexpr int kReviveKind = 2;
constexpr TextId kTeamSaved{34251};
constexpr TextId kRouteLost{34718};
constexpr TextId kRouteChanged{34765};
constexpr TextId kTeamRouteChanged{34766};

void RefreshTeams() {
    if (IsShown(FortifiedTeamFrame::m_pThis)) FortifiedTeamFrame::m_pThis->Refresh();
}

// Refresh takes the team by address, and that address is of this function's own parameter, so the
// pointer is good only until the call returns.
void RefreshArmyTeam(int team) {
    if (IsShown(FortifiedArmyStatusFrame::m_pThis))
        FortifiedArmyStatusFrame::m_pThis->Refresh(FortifiedArmyStatusFrame::ERefreshType::Team, &team);
}

FortifiedWarMapFrame* ShownMap() {
    return IsShown(FortifiedWarMapFrame::m_pThis) ? FortifiedWarMapFrame::m_pThis : nullptr;
}

void RefreshNode(int nodeId) {
    if (auto* map = ShownMap()) map->Refresh(FortifiedWarMapFrame::RefreshType::Node, &nodeId);
}

// The heroes a line-up holds: no more than its count says, and no more than it has room for.
std::span<const JudianHero> HeroesOf(const JudianLineup& lineup) {
    return std::span(lineup.heroes).first(std::min<size_t>(lineup.count, std::size(lineup.heroes)));
}

// The writable twin lets a caller change heroes in place, as the revive handler does. The span
// points into the line-up and must not outlive it.
std::span<JudianHero> HeroesOf(JudianLineup& lineup) {
    return std::span(lineup.heroes).first(std::min<size_t>(lineup.count, std::size(lineup.heroes)));
}

}  // namespace

void Player::Server_RespJudianGetLineup(const MSG_RESP_JUDIAN_GET_LINEUP& msg) {
    auto& lineups = m_territory->lineups;
    lineups[msg.lineup.team] = msg.lineup;
    // Each message brings one line-up, so the size of the map tells when the set is complete. A
    // team sent twice replaces its entry and does not count twice; only with five different teams
    // is the reply marked as arrived and the war teams reset.
    if (lineups.size() == kTeams) {
        m_territory->awaited[MSG_RESP_JUDIAN_GET_LINEUP::kId] = true;
        CHeroTeamMgr::Instance()->ResetWarHeroTeam();
    }
}

void Player::Server_RespJudianSetLineup(const MSG_RESP_JUDIAN_SET_LINEUP& msg) {
    if (msg.result != MSG_RESP_JUDIAN_SET_LINEUP::kSaved) return;
    // CHeroTeamMgr reads the line-ups through _lineups(), so the new one is stored before the
    // manager is told.
    m_territory->lineups[msg.lineup.team] = msg.lineup;
    CHeroTeamMgr::Instance()->UpdateWarHeroTeam(msg.lineup.team);
    Toast(kTeamSaved);
    RefreshTeams();
}

// Outside the war scene the message is dropped whole, and the stored line-up stays as it was.
void Player::Server_RespUpdateJudianLine(const MSG_DB_RESP_UPDATE_JUDIAN_LINE& msg) {
    if (!m_territory->inWarScene) return;
    const int team = msg.lineup.team;
    auto& stored = m_territory->lineups[team];
    // A nodeId of 0 stands for the player's birth node. The node being left must be read before
    // the next line overwrites the record, or the old node would not be redrawn. A team that goes
    // from 0 to 6 refreshes the birth node, then node 6.
    const int left = stored.nodeId != 0 ? stored.nodeId : GetMyBornJvdianId();
    stored = msg.lineup;
    CHeroTeamMgr::Instance()->UpdateWarHeroTeam(team);
    RefreshNode(left);
    RefreshNode(msg.lineup.nodeId != 0 ? msg.lineup.nodeId : GetMyBornJvdianId());
    RefreshArmyTeam(team);
    RefreshTeams();
}

void Player::Server_RespReviveJudianLineUp(const MSG_RESP_REVIVE_JUDIAN_LINE_UP& msg) {
    if (msg.result != MSG_RESP_REVIVE_JUDIAN_LINE_UP::kRevived) return;
    // This count picks the price row in GetRetriveJvdianHeroTeamCost, so a revival changes which
    // row the next one is priced by. It goes up even when the team has no stored line-up.
    ++m_territory->manualRevives;
    if (auto stored = m_territory->lineups.find(msg.team); stored != m_territory->lineups.end()) {
        auto& lineup = stored->second;
        // Node 0 puts the revived team back at the birth node.
        lineup.nodeId = 0;
        lineup.state = 0;
        for (auto& hero : HeroesOf(lineup)) {
            hero.hasFought = 0;
            // A fallen hero is one whose life is 0; until the server sends the team again, a revived one stands
            // at a life of 1.
            if (hero.life == 0) hero.life = 1;
        }
        CHeroTeamMgr::Instance()->UpdateWarHeroTeam(msg.team);
    }
    RefreshTeams();
    RefreshArmyTeam(msg.team);
}

const std::map<int, JudianLineup>& Player::GetJudianLineupMap() const {
    return m_territory->lineups;
}

// Null for a team without an entry. Otherwise the pointer leads into the map, and later server
// replies change the line-up behind it in place.
const JudianLineup* Player::GetJudianLineup(int team) const {
    auto lineup = m_territory->lineups.find(team);
    return lineup != m_territory->lineups.end() ? &lineup->second : nullptr;
}

const JudianHero* Player::GetJudianHero(int heroId) const {
    for (const auto& [team, lineup] : m_territory->lineups)
        for (const auto& hero : HeroesOf(lineup))
            if (hero.heroId == heroId) return &hero;
    return nullptr;
}

// A hero who stands in no line-up is not dead, so false does not prove that the hero is in a team.
bool Player::IsJudianLineupHeroDied(int heroId) const {
    const auto* hero = GetJudianHero(heroId);
    return hero && hero->life == 0;
}

// Power is a * b + c, cut to a whole number, plus the talent's BattlePower. With a skill part of
// 20, a level part of 300, a quality factor b of 1.5 and a speed part c of 200, it is 320 * 1.5 +
// 200 = 680. An unknown baseId gives 0.
int Player::GetJvdianHeroPower(const JudianHero& hero) const {
    auto* data = StaticDB::Instance();
    const auto* info = data->GetHeroInfo(hero.baseId);
    if (!info) return 0;
    const double level = data->GetHeroLevel(hero.baseId, hero.exp);
    const double skill = data->GetHeroSkillLevel(hero.baseId, hero.skillExp);
    // A kind without a speed of its own counts as 1000, so the speed part does not vanish.
    const double speed = info->Move_Speed != 0 ? info->Move_Speed : 1000;
    const auto a = static_cast<float>(skill * info->SkillLv_Type + level * info->Lv_Type * info->Lv_Kind / 100.0);
    const auto b = static_cast<float>(info->Quality_Kind * info->Quality_Type / 100.0);
    const auto c = static_cast<float>(speed / 180.0 * level * info->Speed_Type);
    int power = static_cast<int>(a * b + c);
    if (const auto* talent = data->GetTalentInfo(hero.talentId)) power += talent->BattlePower;
    return power;
}

// A power of 681 at awake level 2 with a factor of 0.5 gives 681 * 3 * 0.5 = 1021.5, cut to 1021.
// The cut is made for each hero before the team's sum is taken.
int Player::_getJvdianOneHeroRetriveCost(const JudianHero& hero, int awakeLevel, float factor) const {
    return static_cast<int>(static_cast<float>(GetJvdianHeroPower(hero)) * static_cast<float>(awakeLevel + 1) * factor);
}

// Sums the cost of the heroes whose life is 0. A result of 0 can mean that nobody has fallen, that
// the team is unknown or that no price row exists for this number of revivals.
int Player::GetRetriveJvdianHeroTeamCost(int team) const {
    const auto* lineup = GetJudianLineup(team);
    if (!lineup) return 0;
    auto* data = StaticDB::Instance();
    const auto* price = data->GetResPriceMeta(kReviveKind, m_territory->manualRevives);
    if (!price) return 0;
    // Cost_num is in ten-thousandths: 5000 makes a factor of 0.5.
    const float factor = static_cast<float>(price->Cost_num) * 0.0001f;
    int cost = 0;
    for (const auto& hero : HeroesOf(*lineup)) {
        if (hero.life != 0) continue;
        if (const auto* info = data->GetHeroInfo(hero.baseId))
            cost += _getJvdianOneHeroRetriveCost(hero, info->Awake, factor);
    }
    return cost;
}

// Starts a new march in place of any the team had, while an empty path leaves the earlier one
// alone. The start is kept apart from the route, which gets shorter as the team advances.
void Player::AddJvdianTroopMoveWay(int team, int destination, const std::vector<int>& nodeIds) {
    if (nodeIds.empty()) return;
    auto& move = m_territory->moves[team];
    move = {static_cast<uint32_t>(team), static_cast<uint32_t>(destination), static_cast<uint32_t>(nodeIds.front()),
            GetJvdianStatusList(nodeIds)};
}

void Player::AddJvdianTroopMoveWay(int team, int destination, const std::list<SJvdainStatus>& route) {
    if (route.empty()) return;
    m_territory->moves[team] = {static_cast<uint32_t>(team), static_cast<uint32_t>(destination), route.front().nodeId,
                                route};
}

// The front of the route is where the next leg starts and the second node is where it ends. With
// 4, 7, 9 a popping call gives 4 to 7 and leaves 7, 9; the next gives 7 to 9 and leaves 9; the
// third returns false with both ends at -1. Without pop the same leg is given again.
bool Player::GetJvdianTroopNextMoveWay(int team, int& from, int& to, bool pop) {
    auto move = m_territory->moves.find(team);
    if (move == m_territory->moves.end() || move->second.route.size() < 2) {
        from = to = -1;
        return false;
    }
    auto& route = move->second.route;
    from = static_cast<int>(route.front().nodeId);
    to = static_cast<int>(std::next(route.begin())->nodeId);
    if (pop) route.pop_front();
    return true;
}

bool Player::IsTroopMoveInQueue(int team) const {
    return m_territory->moves.contains(team);
}

// Compares the last node of the route, not the destination stored beside it.
bool Player::IsSameDestTroopMoveInQueue(int team, int nodeId) const {
    const auto* move = GetJvdianTeamMove(team);
    return move && !move->route.empty() && move->route.back().nodeId == static_cast<uint32_t>(nodeId);
}

// A team with no march, or with a single node left, counts as arrived whatever nodeId is asked
// for.
bool Player::IsJvdianTroopArrived(int team, int nodeId) const {
    const auto* move = GetJvdianTeamMove(team);
    return !move || move->route.size() <= 1 || move->route.front().nodeId == static_cast<uint32_t>(nodeId);
}

const SJvdianTeamMove* Player::GetJvdianTeamMove(int team) const {
    auto move = m_territory->moves.find(team);
    return move != m_territory->moves.end() ? &move->second : nullptr;
}

void Player::RemoveJvdainTroopMove(int team) {
    m_territory->moves.erase(team);
}

void Player::ClearJvdainTroopMove() {
    m_territory->moves.clear();
}

// Returns an empty string when nothing bars the way, and otherwise the message to show.
std::string Player::CheckWaylistStatusChange(int team) const {
    const auto* move = GetJvdianTeamMove(team);
    if (!move || move->route.empty()) return GetTextInfo(kRouteLost);
    const auto mine = static_cast<uint32_t>(GetConsortiaId());
    for (const auto& snapshot : move->route) {
        const auto* node = GetHoldSimInfo(static_cast<int>(snapshot.nodeId));
        // Nodes that are unknown, unowned or held by the player's own guild do not bar the way;
        // the first one held by another guild decides the message.
        if (!node || node->owner == 0 || node->owner == mine) continue;
        // While the front is still the first node no leg has been popped, so the plain text
        // serves. Later the text names the team, counted from 1 for the player.
        if (move->firstNode == move->route.front().nodeId) return GetTextInfo(kRouteChanged);
        return Format(GetTextInfo(kTeamRouteChanged), team + 1);
    }
    return {};
}

// Each success moves the team's record to the reported node and takes the next leg off the route;
// when no leg is left, the march ends. A refusal drops the whole march and leaves the line-up's
// node unchanged.
void Player::Server_RespTerrirotyMapMove(const MSG_RESP_TERRIROTY_MAP_MOVE& msg) {
    const int team = msg.team;
    if (msg.result != MSG_RESP_TERRIROTY_MAP_MOVE::kMoved) {
        RemoveJvdainTroopMove(team);
        if (auto* map = ShownMap()) map->OnMoveActionEnd(team);
        if (IsShown(FortifiedArmyStatusFrame::m_pThis))
            FortifiedArmyStatusFrame::m_pThis->Refresh(FortifiedArmyStatusFrame::ERefreshType::Panel);
        Toast(kTeamRouteChanged, team + 1);
        return;
    }
    auto& lineup = m_territory->lineups[team];
    // Read before nodeId is overwritten, so that the node just left can be redrawn.
    const int previous = lineup.nodeId != 0 ? lineup.nodeId : GetMyBornJvdianId();
    lineup.nodeId = static_cast<uint8_t>(msg.nodeId);
    int from = -1;
    int to = -1;
    // The leg is popped even when the map is closed, which keeps the route in step with the
    // server's replies; only the drawing depends on the map.
    if (GetJvdianTroopNextMoveWay(team, from, to, true)) {
        if (auto* map = ShownMap()) {
            RefreshNode(previous);
            map->StartMoveAction(team, from, to);
        }
        return;
    }
    RemoveJvdainTroopMove(team);
    if (auto* map = ShownMap()) {
        map->OnMoveActionEnd(team);
        RefreshNode(previous);
        RefreshNode(msg.nodeId);
    }
}

void Player::Server_RespTeamInfo(const MSG_RESP_TEAM_INFO& msg) {
    auto& armies = m_territory->armies;
    // One node's armies are held at a time: each reply replaces the last, whichever node it was
    // for.
    armies.nodeId = msg.nodeId;
    armies.value16 = msg.value16;
    armies.value22 = msg.value22;
    armies.value20 = msg.value20;
    armies.firstText = msg.firstText.str();
    armies.secondText = msg.secondText.str();
    const auto received = Received(msg, msg.armies, msg.count);
    armies.armies.assign(received.begin(), received.end());
    if (IsShown(FortifiedArmyStatusFrame::m_pThis)) FortifiedArmyStatusFrame::m_pThis->UpdateJvdianTeamList(armies);
}

// Null unless the last reply was for this very node, so a caller has to request the node first.
const SJvdianTeamInfo* Player::GetJvdianTeamInfo(uint32_t nodeId) const {
    return m_territory->armies.nodeId == nodeId ? &m_territory->armies : nullptr;
}

void Player::RequestJvdianTeamInfo(int page, int nodeId) {
    // The two arguments change places here: RequestTeamInfo takes the node first.
    RequestTeamInfo(nodeId, page);
}

// The war teams read the line-ups and the nodes from here.
const std::map<int, JudianLineup>& CHeroTeamMgr::_lineups() {
    return GetMainPlayer()->GetJudianLineupMap();
}

bool CHeroTeamMgr::_isBirthPlace(int nodeId) {
    return GetMainPlayer()->IsMyBornJvdianId(nodeId);
}

// An unknown node counts as not contested.
bool CHeroTeamMgr::_isContested(int nodeId) {
    const HoldSimInfo* node = GetMainPlayer()->GetHoldSimInfo(nodeId);
    return node && node->state == 2;
}
