/*
 * Holds two line-ups and, when the fight starts, turns them into units of the arena simulation,
 * with titles and bases beside them. While it runs, the simulation calls back here, and bars and
 * result are passed on to the screen. One report runs through it all: StartBattle empties it, the
 * attackers fill it, AddFPS offers it for sending, and both ways of ending force it out. The
 * line-ups must be complete before StartBattle and last until the fight ends.
 */
#include "Battle/SceneArenaInterface.h"

#include <algorithm>

#include "Battle/BattleHost.h"
#include "Battle/HeroData.h"
#include "Battle/Simulation/AStarWalk.h"
#include "Battle/Simulation/SceneArenaProcessor.h"
#include "Data/Records/Reward.h"
#include "Data/StaticDB.h"
#include "Engine/Log.h"
#include "Model/Objects/Hero.h"
#include "Net/Messages/Dungeon.h"

namespace {

constexpr int kArenaMap = 6;
constexpr uint8_t kFacingLeft = 2;

SceneArenaProcessor& arena() {
    return *SceneArenaProcessor::Instance();
}

const T_NobilityInfo* titleOf(Camp camp) {
    return StaticDB::Instance()->GetNobilityInfoByBattlePower(BattleHost::Current().GetArenaBattlePower(camp));
}

}  // namespace

SceneArenaInterface* SceneArenaInterface::Instance() {
    static SceneArenaInterface instance;
    return &instance;
}

void SceneArenaInterface::AddAttackerHero(INode* node, Hero* hero, uint8_t cell) {
    // The hero is a bare pointer and has to outlive its entry. Duplicates are not filtered: a hero
    // added twice gives two units.
    if (node && hero) m_attackers.push_back({node, hero, cell});
}

void SceneArenaInterface::AddDefenderHero(INode* node, Hero* hero, uint8_t cell) {
    if (node && hero) m_defenders.push_back({node, hero, cell});
}

void SceneArenaInterface::clearLineUps() {
    m_attackers.clear();
    m_defenders.clear();
}

void SceneArenaInterface::SetBattleMode(const MSG_RESP_BATTLE_OPERATION& msg) {
    m_report.SetMode(msg.reportMode);
    arena().SetRandomSeed(msg.seed);
}

void SceneArenaInterface::StartBattle() {
    // A defender's building means that a fight is already set up, so this call only drops the
    // line-ups.
    if (arena().GetBuilding(Camp::Defender)) return clearLineUps();
    // Has to come before pushAttacker, whose entries it would otherwise wipe.
    m_report.Clear();
    arena().InitRegionInfo(kArenaMap);
    SetNobilityPower(titleOf(Camp::Attacker), titleOf(Camp::Defender));
    // Positions are drawn in line-up order, so the same seed with the defenders in another order
    // puts them elsewhere.
    for (const sttArenaHero& entry : m_defenders) pushDefender(entry);
    for (const sttArenaHero& entry : m_attackers) pushAttacker(entry);
    pushBase(Camp::Attacker);
    pushBase(Camp::Defender);
    arena().StartBattle();
}

void SceneArenaInterface::SetNobilityPower(const T_NobilityInfo* attacker, const T_NobilityInfo* defender) {
    // A side without a title counts as 0.
    arena().SetNobilityPower(attacker ? attacker->Num : 0, defender ? defender->Num : 0);
}

void SceneArenaInterface::pushDefender(const sttArenaHero& entry) {
    CBaseSoldier& unit = *arena().PushDefenderHero(HeroDataOf(*entry.hero), entry.hero);
    unit.lineUpCell = entry.cell;
    unit.facing = kFacingLeft;
    // The node's own position stays in use when the map knows no such cell.
    engine::Point place = entry.node->getPosition();
    if (const CBaseArenaCellInfo* cell =
            SceneMap::Instance()->GetArenaCell(SceneArenaProcessor::GetArenaPlayer(Camp::Defender), entry.cell)) {
        // Each draw has its own statement, which fixes x before y. With cell->x 10 and w 4, x
        // falls in 10 to 13.
        const int x = cell->x + BattleRandom(cell->w);
        const int y = cell->y + BattleRandom(cell->w);
        place = arena().GetStage().GetRandomPositionByCell({x, y});
    }
    unit.setPosition(place.x, place.y);
    events::placed(unit);
}

void SceneArenaInterface::pushAttacker(const sttArenaHero& entry) {
    CBaseSoldier& unit = *arena().PushZTHero(HeroDataOf(*entry.hero), entry.hero);
    unit.lineUpCell = entry.cell;
    const point place = WholePoint(entry.node->getPosition());
    unit.setPosition(place.x, place.y);
    // A negative direction becomes 0 here; cast directly, -1 would turn into 255.
    unit.facing = static_cast<uint8_t>(std::max<int>(entry.node->direction, 0));
    m_report.Add(entry.cell, unit.unitId, arena().GetStage().GetNodeCellPostion(unit));
}

void SceneArenaInterface::pushBase(Camp camp) {
    const int side = SceneArenaProcessor::GetArenaPlayer(camp);
    const CBaseArenaBuildInfo* base = SceneMap::Instance()->GetArenaBuildInfo(side);
    // That side then gets no building, but the start of the fight goes on.
    if (!base) return engine::reportMissing("arena base", std::to_string(side));
    // Levels count from 1 and the index from 0: level 3 gives 2, and both 1 and 0 give 0.
    const EctypeBuilding record{.buildingId = static_cast<uint16_t>(camp),
                                .x = base->x,
                                .y = base->y,
                                .levelIndex = static_cast<uint8_t>(std::max(base->level - 1, 0)),
                                .baseId = base->nodeId};
    arena().PushBuilding(record, BattleHost::Current().GetArenaBase(side))->camp = camp;
}

void SceneArenaInterface::EndBattle(bool report) {
    // Sent while the simulation and the line-ups are still in place.
    SendRequestOperation(true);
    arena().EndBattle(report);
    clearLineUps();
}

// A battle that ends with a fallen keep ends here, not through EndBattle: its line-ups go with it, since their figures
// and the opponent's heroes are gone with the arena map, and the next fight must not build on them.
void SceneArenaInterface::ArenaBattleEnd(int honour, int winner) {
    SendRequestOperation(true);
    clearLineUps();
    BattleHost::Current().FinishArena(honour, winner);
}

void SceneArenaInterface::SetArenaProgress(int side, int hp) {
    BattleHost::Current().SetArenaBar(side, hp);
}

void SceneArenaInterface::InitArenaProgressMax(int side, int hp) {
    BattleHost::Current().InitArenaBar(side, hp);
}

bool SceneArenaInterface::IsArenaBattle() const {
    return BattleHost::Current().IsArenaShown();
}

void SceneArenaInterface::AddFPS() {
    // With reporting off, not even the check value is fetched.
    if (!m_report.IsOn()) return;
    m_report.CloseFrame();
    m_report.AddCheck(SceneArenaProcessor::GetRandCheck());
    m_report.Send(false);
}
