// How SceneBattleProcessor books what falls and what is plundered.
#include <algorithm>
#include <cmath>

#include "Battle/SceneBattleInterface.h"
#include "Battle/Simulation/SceneBattleProcessor.h"

namespace {

// Both are compared with the whole percentage worked out in showDestruction; three stars depend on
// hit points instead.
constexpr uint32_t kPercentForOneStar = 50;
constexpr uint32_t kPercentForTwoStars = 90;

SceneBattleInterface& frontEnd() {
    return *SceneBattleInterface::Instance();
}

}  // namespace

bool SceneBattleProcessor::playerDefends() const {
    using enum E_Game_State;
    return IsOneOf(m_state, DefensiveBattle, HeroTrial, TeamDefendBattle);
}

void SceneBattleProcessor::FightLossTotal(CBaseObject& unit) {
    if (IsOneOf(m_state, E_Game_State::ArenaBattle, E_Game_State::FriendArena)) return;
    // The first call books the loss and marks the unit; a repeated call only asks for the check
    // for the end of the battle, so that nothing is reported twice.
    if (unit.spell.lossCounted) {
        m_finishCheckDue = true;
        return;
    }
    unit.ModifyRenasceneTimes();

    const bool attacks = unit.camp == Camp::Attacker;
    // Where the player defends, fallen attackers are only reported as dead monsters and appear in
    // no list of losses.
    if (attacks && playerDefends()) {
        if (unit.IsSoldier()) frontEnd().MonsterSoldierDead(unit.staticId);
        if (unit.IsHero()) frontEnd().MonsterHeroDead(unit.unitId);
        return;
    }
    // The front end takes the attacker's camp for the player's.
    const Camp owner = playerDefends() ? Camp::Attacker : unit.camp;
    if (unit.IsSoldier()) {
        const uint16_t barracks = static_cast<const CBaseSoldier&>(unit).GetBaseBarrackID();
        frontEnd().BattleLosingSoldier(owner, unit.staticId, attacks ? SceneBattleInterface::kNoBarracks : barracks);
    }
    if (unit.IsHero()) frontEnd().BattleLosingHero(owner, unit.unitId);
    if (unit.IsBuilding() && !attacks) loseBuilding(static_cast<CBaseBuilding&>(unit), owner);
}

void SceneBattleProcessor::loseBuilding(CBaseBuilding& building, Camp owner) {
    // A wall is removed and reported, but adds nothing to the destruction, just as buildingInit
    // leaves walls out of the total.
    if (!building.IsWall()) {
        m_destroyedBuildingHp += static_cast<uint32_t>(building.GetBakHP());
        m_townHallDown |= building.Is(FighterKind::Building, subtype::kTownHall);
        showDestruction();
        m_policy.BuildingCastBuffer(building, true);
    }
    m_region.RemoveBuilding(building);
    frontEnd().BattleLosingBuilding(owner, building.unitId, building.GetBakHP());
}

void SceneBattleProcessor::showDestruction() const {
    using enum E_Game_State;
    if (!IsOneOf(m_state, AttackPlayer, Dungeon, League, TeamDungeon, SandTablePlayer, SecondDungeon, GuildBattle))
        return;
    // With no building hit points to destroy, the share counts as complete and the stars come out
    // as three.
    const double share = m_totalBuildingHp == 0 ? 1 : static_cast<double>(m_destroyedBuildingHp) / m_totalBuildingHp;
    // The small addition makes up for rounding: 29 of 100 times 100 comes to 28.999999999999996
    // and would be cut to 28.
    const auto percent = static_cast<uint32_t>((share + 0.00001) * 100);
    int stars = 0;
    // Compares the hit points themselves, because the percentage can read 100 too early: 999999 of
    // 1000000 shows 100 but earns two stars.
    if (m_destroyedBuildingHp >= m_totalBuildingHp) {
        stars = 3;
    } else if (percent >= kPercentForOneStar) {
        // The town hall counts only from 50 percent on: 60 percent gives two stars with it and one
        // without, 40 percent gives none either way.
        stars = m_townHallDown || percent >= kPercentForTwoStars ? 2 : 1;
    }
    frontEnd().SetDamageStar(static_cast<int>(percent), stars);
}

// A building gives its share up in step with its hit points.
int SceneBattleProcessor::CalculateResource(CBaseObject& unit) {
    // A building already booked as lost yields nothing, so the final blow must be counted here
    // before FightLossTotal marks it.
    if (unit.camp != Camp::Defender || !unit.HoldsResources() || unit.spell.lossCounted || unit.GetMaxHP() <= 0)
        return 0;
    auto& building = static_cast<CBaseBuilding&>(unit);
    const double share = std::trunc(m_plunderScale * 0.0001 * building.storedValue);
    // With a share of 1000, 250 of 1000 hit points left and 400 already taken, 750 - 400 = 350 is
    // due now.
    const double due = share * (building.GetMaxHP() - building.GetCurrHP()) / building.GetMaxHP() - building.plundered;
    // After a repair the sum due can be negative; it then counts as zero and nothing is handed
    // back. The upper limit keeps the running total within its 32 bits.
    const int lost = static_cast<int>(std::clamp<double>(due, 0, INT32_MAX - building.plundered));
    if (lost == 0) return 0;
    building.plundered += lost;
    const bool money = IsOneOf(building.subType, subtype::kMoneyMine, subtype::kMoneyStore);
    (money ? m_robbedMoney : m_robbedCrystal)[building.unitId] += lost;
    return lost;
}

void SceneBattleProcessor::ClearRobResource() {
    m_robbedMoney.clear();
    m_robbedCrystal.clear();
}
