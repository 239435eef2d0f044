// Casting, and the life of a spell. Its strikes are in SpellStrikes.cpp, the buffers in SpellBuffers.cpp.
#include "Battle/Simulation/SceneMagicManager.h"

#include <cmath>
#include <utility>

#include "Battle/Simulation/AStarWalk.h"
#include "Battle/Simulation/CastType.h"
#include "Battle/Simulation/SceneBattlePolicy.h"
#include "Battle/Simulation/SceneStage.h"
#include "Data/Lookup.h"
#include "Data/StaticDB.h"

namespace {

// T_SpellTouchTime keeps the last cast as a 16-bit count of these units, so the value stretches to
// 65,535 tenths of a second.
constexpr uint32_t kCooldownUnit = 100;  // milliseconds
constexpr uint32_t kRevivalDelay = 1000;

CBaseSoldier* asHero(CBaseObject& unit) {
    return unit.IsHero() ? static_cast<CBaseSoldier*>(&unit) : nullptr;
}

// Truncated to whole milliseconds: a way of 300 by 400 is 500 long, and at speed 250 takes 500 *
// 1000 / 250 = 2000. The speed must not be 0, which launch checks first.
uint32_t flightTime(engine::Point from, engine::Point to, int speed) {
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    return static_cast<uint32_t>(static_cast<int64_t>(std::sqrt(dx * dx + dy * dy) * 1000 / speed));
}

}  // namespace

void SceneMagicManager::SetOperationHandle(SceneBattleOperation* operation, const SceneStage* stage,
                                           SceneBattlePolicy* policy, SceneBattleProcessor* processor) {
    m_operation = operation;
    m_stage = stage;
    m_policy = policy;
    m_processor = processor;
}

void SceneMagicManager::Update(uint32_t clock) {
    // Must come first, since the steps below and all that they set off compare times with m_clock.
    m_clock = clock;
    // Before UpdateLastSpell, so that a projectile which arrives now and goes on striking is
    // already among the running spells when those are checked.
    UpdateDelayMagic();
    UpdateLastSpell();
    UpdateLastBuffer();
    DealRevivalNode();
}

void SceneMagicManager::EndBattle() {
    m_clock = 0;
    m_delayed.clear();
    m_running.clear();
    m_casts.clear();
    m_keyedBuffers.clear();
    m_stackingBuffers.clear();
    m_buffersStacked = 0;
    m_revivals.clear();
    // Last, because it destroys the old slot units, and the tables cleared above hold raw pointers
    // to them.
    InitMagicPlayer();
}

void SceneMagicManager::ForgetUnit(const CBaseObject& unit) {
    // The unit's own spells go without EndSpell, so no event tells of their end. Spells and
    // buffers that merely refer to the unit stay, and have the reference set to null below.
    std::erase_if(m_delayed, [&](const auto& entry) { return entry.second.spell.caster == &unit; });
    std::erase_if(m_running, [&](const auto& entry) { return entry.second.caster == &unit; });
    std::erase_if(m_revivals, [&](const Revival& revival) { return revival.unit == &unit; });
    dropBuffers(unit);
    const auto forget = [&](CBaseObject*& reference) { reference = reference == &unit ? nullptr : reference; };
    for (auto& [id, delayed] : m_delayed) forget(delayed.spell.target);
    for (auto& [id, spell] : m_running) forget(spell.target);
    for (BufferStore* store : {&m_keyedBuffers, &m_stackingBuffers})
        for (auto& [id, held] : *store)
            for (auto& [key, buffer] : held.buffers) forget(buffer.source);
}

// ---- Casting

// Wraps round for unit ids above 429; spells are updated in the order of this number.
uint32_t SceneMagicManager::GetHeroSpellID(const CBaseObject& caster, uint16_t skillId) {
    // Type and camp take one decimal digit each. Unit 12 with type 3 and camp 1 gives 1231, and
    // with skill 345 the id 123100345.
    const uint32_t who =
        caster.unitId * 100u + static_cast<uint32_t>(caster.GetObjectType()) * 10 + static_cast<uint32_t>(caster.camp);
    // A skill id is at most 65,535, so it never reaches into the digits of the caster.
    return who * 100000 + skillId;
}

bool SceneMagicManager::CanCastMagic(const CBaseObject& caster, const T_SkillInfo& skill) {
    // Silence and seal stop every skill, whereas stun and fright stop only those whose moment is
    // Active. A stunned unit can still set off its other talents.
    if (caster.spell.has(status::kSilenced | status::kSealed)) return false;
    return static_cast<E_Battle_State>(skill.Condition) != E_Battle_State::Active ||
           !caster.spell.has(status::kStunned | status::kFrightened);
}

bool SceneMagicManager::CastMagicFromSystem(uint16_t skillId, bool visuals, CBaseObject& caster, E_Battle_State state,
                                            uint16_t heroBaseId) {
    const T_SkillInfo* skill = StaticDB::Instance()->GetSkillInfo(skillId);
    if (!skill || static_cast<E_Battle_State>(skill->Condition) != state) return false;

    const uint32_t spellId = GetHeroSpellID(caster, skillId);
    // A copy, with zeros for a spell that has no record, so a refused cast leaves nothing behind
    // in m_casts.
    const T_SpellTouchTime history = ValueOr(m_casts, spellId, {});
    const bool limited = skill->Cast_Times > 0;
    const bool coolsDown = skill->Cast_cooldownTime > 0;
    if (limited && history.casts >= skill->Cast_Times) return false;
    // The last cast is rounded down to a tenth of a second. Cast at 5290 it is kept as 52, so a
    // cooldown of 3000 refuses at 8199 and allows at 8200. A lastCast of 0 stands for no cast yet.
    if (coolsDown && history.lastCast != 0 &&
        m_clock - history.lastCast * kCooldownUnit < static_cast<uint32_t>(skill->Cast_cooldownTime))
        return false;
    const bool byChance = !IsOneOf(state, E_Battle_State::Active, E_Battle_State::Ready);
    // Rolled after the limit and the cooldown, so a cast that those refuse draws no random number.
    // Active and Ready casts do not roll at all.
    if (byChance && BattleRandom(100) >= skill->Chance) return false;

    // A cast refused here, for want of a target for instance, uses up neither limit nor cooldown.
    // The records are looked up afresh afterwards, as the strike may have led to other casts.
    if (!CastMagicFromHero(*skill, visuals, caster, heroBaseId)) return false;
    if (limited) ++m_casts[spellId].casts;
    if (coolsDown) m_casts[spellId].lastCast = static_cast<uint16_t>(m_clock / kCooldownUnit);
    return true;
}

bool SceneMagicManager::CastMagicFromHero(const T_SkillInfo& skill, bool visuals, CBaseObject& caster,
                                          uint16_t heroBaseId) {
    const uint32_t spellId = GetHeroSpellID(caster, skill.Id);
    // One caster has one copy of a skill at a time, whether in flight or striking. This also stops
    // a strike from setting off its own skill through a talent.
    if (m_delayed.contains(spellId) || m_running.contains(spellId) || !CanCastMagic(caster, skill)) return false;

    const point casterCell = m_stage->GetNodeCellPostion(caster);
    T_LastSpell spell{.caster = &caster, .skill = &skill, .target = &caster, .cell = casterCell, .camp = caster.camp};
    // Skills of other cast types stay aimed at the caster and its own cell, and have no range
    // check.
    if (IsOneOf(CastTypeOf(skill), CastType::Target, CastType::AtTargetsPlace)) {
        spell.target = chooseTarget(skill, caster);
        if (!spell.target) return false;
        // Range is measured to the target's nearest cell, so a large building is in reach as soon
        // as its near edge is.
        spell.cell = m_stage->GetNearestCell(*spell.target, casterCell);
        if (SceneBattlePolicy::getObjectRange(casterCell, spell.cell) > skill.cast_distance) return false;
    }

    if (visuals) {
        spell.effectHandle = events::skillLaunched(caster, skill, spell.target, heroBaseId);
    } else if (caster.fighterKind == FighterKind::PlayerSpell) {
        events::playerSpellEnters(caster, skill);
    }
    // Before the strike, so that a spell which ends at once frees its caster again.
    caster.spell.castingSkill = skill.Id;
    launch(spellId, std::move(spell));
    return true;
}

CBaseObject* SceneMagicManager::chooseTarget(const T_SkillInfo& skill, const CBaseObject& caster) const {
    const T_PolicyParameter request{.asker = &caster,
                                    .layers = skill.Attack_Target,
                                    .kind = static_cast<TargetKind>(skill.Attack_Favorite),
                                    .maxRange = skill.cast_distance,
                                    .categories = skill.GameObjectType};
    // The unit's present target is taken without asking the policy, and may be null. Its distance
    // is still checked by CastMagicFromHero.
    if (request.kind == TargetKind::CurrentTarget) return caster.target;
    switch (CastSideOf(skill)) {
        case CastSide::Foes: return m_policy->GetAttackNode(getEnemyCamp(caster.camp), request);
        case CastSide::Friends: return m_policy->GetAttackNode(caster.camp, request);
        case CastSide::Both:
            // Attackers come first here whatever the caster's camp; a defender is chosen only when
            // no attacker fits.
            if (CBaseObject* attacker = m_policy->GetAttackNode(Camp::Attacker, request)) return attacker;
            return m_policy->GetAttackNode(Camp::Defender, request);
    }
    return nullptr;
}

void SceneMagicManager::launch(uint32_t spellId, T_LastSpell spell) {
    // Refers to the skill's record and not into the spell, so it stays usable after the spell is
    // moved away below.
    const T_SkillInfo& skill = *spell.skill;
    // A projectile only waits in m_delayed for now. Its heartbeat and end are set on arrival, so
    // the flight does not shorten the spell.
    if (skill.Speed != 0) {
        const uint32_t flight =
            flightTime(m_stage->GetNodePosition(*spell.caster), m_stage->GetNodePosition(*spell.target), skill.Speed);
        m_delayed[spellId] = {std::move(spell), m_clock + flight};
        return;
    }
    // Stored even for a single strike, so that the strike cannot set the same skill off again.
    T_LastSpell& running = m_running[spellId] = std::move(spell);
    startClock(running);
    CastSpell(running);
    // A lasting spell stays in m_running for UpdateLastSpell to repeat and end. Any other has now
    // struck once and ends here, with no skillEnds event.
    if (skill.MagicLastTime != 0) return events::skillLasts(*running.caster, skill);
    EndSpell(running, false);
    m_running.erase(spellId);
}

void SceneMagicManager::startClock(T_LastSpell& spell) const {
    // The next strike is a full heartbeat away, as launch makes the first one itself. At clock
    // 5000, with heartbeat 500 and duration 2000, the next strike is due at 5500 and the end at
    // 7000.
    spell.nextStrike = m_clock + static_cast<uint32_t>(spell.skill->MagicHeartbeatTime);
    spell.endTime = m_clock + static_cast<uint32_t>(spell.skill->MagicLastTime);
}

void SceneMagicManager::UpdateDelayMagic() {
    // Erased only after the loop, so that the iteration is not disturbed, and so that an arriving
    // spell still counts as in flight while it strikes and cannot be cast again.
    std::vector<uint32_t> arrived;
    for (auto& [spellId, delayed] : m_delayed) {
        if (m_clock < delayed.arrival) continue;
        arrived.push_back(spellId);
        startClock(delayed.spell);
        // A spell with a heartbeat does not strike on arrival; its first strike is due one
        // heartbeat later, from UpdateLastSpell. Without a heartbeat it strikes once, now,
        // whatever its duration.
        if (delayed.spell.skill->MagicHeartbeatTime != 0) {
            m_running[spellId] = delayed.spell;
        } else {
            CastSpell(delayed.spell);
            EndSpell(delayed.spell, false);
        }
    }
    for (const uint32_t spellId : arrived) m_delayed.erase(spellId);
}

void SceneMagicManager::UpdateLastSpell() {
    for (auto entry = m_running.begin(); entry != m_running.end();) {
        T_LastSpell& spell = entry->second;
        // Read once, before the strike: a caster that falls through its own strike has its spell
        // ended at the next update.
        const bool casterLives = spell.caster->HasHP();
        if (casterLives && spell.caster->fighterKind == FighterKind::PlayerSpell)
            events::playerSpellMoves(static_cast<const CBaseSoldier&>(*spell.caster));
        if (casterLives && spell.skill->MagicHeartbeatTime != 0 && m_clock >= spell.nextStrike) {
            CastSpell(spell);
            // Counted from now and not from the time that was due, so late updates do not catch
            // up. With heartbeat 500, a strike due at 5500 but made at 5600 is followed by one at
            // 6100.
            spell.nextStrike = m_clock + static_cast<uint32_t>(spell.skill->MagicHeartbeatTime);
        }
        // Checked after the strike, so a heartbeat that falls due exactly at the end time still
        // strikes.
        if (casterLives && m_clock < spell.endTime) {
            ++entry;
        } else {
            EndSpell(spell, true);
            entry = m_running.erase(entry);
        }
    }
}

void SceneMagicManager::EndSpell(const T_LastSpell& spell, bool shown) {
    if (shown) events::skillEnds(*spell.caster, spell.skill->Id);
    // For a player's slot this is what makes it free again, since isBusy reads nothing else.
    spell.caster->spell.castingSkill = 0;
    spell.caster->SetINode(nullptr);
}

void SceneMagicManager::RemoveSpell(const CBaseObject& caster, uint16_t skillId) {
    const uint32_t spellId = GetHeroSpellID(caster, skillId);
    // The entry leaves the table before EndSpell runs, and the extracted handle keeps the spell
    // alive until then. An id found in neither table changes nothing.
    if (const auto running = m_running.extract(spellId)) return EndSpell(running.mapped(), true);
    if (const auto delayed = m_delayed.extract(spellId)) EndSpell(delayed.mapped().spell, true);
}

// ---- Heroes

void SceneMagicManager::HeroCastSkill(CBaseObject& unit, E_Battle_State state, uint32_t clock) {
    m_clock = clock;
    CBaseSoldier* hero = asHero(unit);
    // Rage is kept when the cast is refused, so the hero can try again later.
    if (!hero || !hero->getMPFull() || !CastMagicFromSystem(hero->GetSkillID(), true, *hero, state)) return;
    // Trigger names a second skill to cast along with the first, or 0 for none. It passes the same
    // gate for itself, and its failure does not give the rage back.
    if (const int16_t follower = StaticDB::Instance()->GetSkillInfo(hero->GetSkillID())->Trigger)
        CastMagicFromSystem(static_cast<uint16_t>(follower), true, *hero, state);
    hero->ResetMP();
    events::rageSpent(*hero);
}

bool SceneMagicManager::HeroCastTalent(CBaseObject& unit, E_Battle_State state, uint32_t clock) {
    m_clock = clock;
    const CBaseSoldier* hero = asHero(unit);
    if (!hero) return false;
    bool cast = false;
    // Every talent gets its try, even after one has been cast; ids of 0 are empty places.
    for (const uint16_t skillId : hero->GetSecondarySkillID())
        if (skillId != 0 && CastMagicFromSystem(skillId, true, unit, state)) cast = true;
    return cast;
}

// ---- The player's spells

void SceneMagicManager::InitMagicPlayer() {
    for (uint16_t index = 0; index < kPlayerSlots; ++index) {
        CBaseSoldier& slot = *(m_slots[index] = std::make_unique<CBaseSoldier>());
        slot.SetType(E_GameObjectType::Magic);
        slot.fighterKind = FighterKind::PlayerSpell;
        slot.camp = Camp::Attacker;
        // Part of the spell id, so two slots can run the same skill side by side.
        slot.unitId = index;
        slot.SetPrimaryID(index);
        slot.SetMaxHP(1);
        // UpdateLastSpell ends the spell of a caster without HP, so a slot needs some to keep its
        // spell going.
        slot.SetCurrHP(1);
        slot.SetAttack(1);
    }
}

bool SceneMagicManager::isBusy(int slot) const {
    return slot >= 0 && slot < kPlayerSlots && m_slots[slot]->spell.castingSkill != 0;
}

void SceneMagicManager::CastMagicFromPlayer(INode* node, uint16_t skillId, point position) {
    for (int index = 0; index < kPlayerSlots; ++index) {
        if (isBusy(index)) continue;
        CBaseSoldier& slot = *m_slots[index];
        slot.setPosition(position.x, position.y);
        // Position and node are set before the cast, which reads the caster's cell. A spell that
        // ends at once also clears the node in EndSpell, so setting it afterwards would leave a
        // free slot holding it.
        slot.SetINode(node);
        if (!CastMagicFromSystem(skillId, false, slot, E_Battle_State::Active)) slot.SetINode(nullptr);
        // Only the first free slot is tried; a refused cast is not passed on to the next.
        return;
    }
}

void SceneMagicManager::SetMagicPostion(int slot, point position) {
    if (isBusy(slot)) m_slots[slot]->setPosition(position.x, position.y);
}

point SceneMagicManager::GetMagicPosition(int slot) const {
    return isBusy(slot) ? m_slots[slot]->GetPos() : point();
}

INode* SceneMagicManager::GetMagicNode(int slot) const {
    return isBusy(slot) ? m_slots[slot]->GetINode() : nullptr;
}

void SceneMagicManager::StopMagicFromPlayer(const INode* node) {
    // Only lets go of the node: the slot stays busy and its spell strikes on to its end.
    for (const std::unique_ptr<CBaseSoldier>& slot : m_slots)
        if (slot->GetINode() == node) slot->SetINode(nullptr);
}

uint16_t SceneMagicManager::PlayerCastMagic(int magicId, int level, int x, int y) {
    return events::playerCasts(magicId, level, {x, y});
}

// ---- Revival

void SceneMagicManager::PushRevivalNode(CBaseObject& unit) {
    unit.DropTargets();
    m_revivals.push_back({&unit, m_clock});
}

void SceneMagicManager::DealRevivalNode() {
    // All wait equally long, so the queue is in order of revival and only its front needs a look.
    // A unit that fell at 12000 rises at the first update from 13000 on.
    while (!m_revivals.empty() && m_clock - m_revivals.front().fellAt >= kRevivalDelay) {
        CBaseObject& unit = *m_revivals.front().unit;
        // Removed before revive, whose talents may add to the queue.
        m_revivals.pop_front();
        revive(unit);
    }
}

void SceneMagicManager::revive(CBaseObject& unit) {
    unit.DamageHP(unit.spell.revivalAmount);
    dropBuffers(unit);
    if (const CBaseSoldier* hero = asHero(unit)) {
        // Spells left from before the fall must go before the talents are cast below, as
        // CastMagicFromHero refuses a skill that is still in flight or running.
        RemoveSpell(unit, hero->GetSkillID());
        for (const uint16_t skillId : hero->GetSecondarySkillID()) RemoveSpell(unit, skillId);
    }
    unit.clear();
    events::revives(unit);
    // The unit enters anew, but m_casts is kept, so limits and cooldowns from before its fall
    // still hold.
    HeroCastTalent(unit, E_Battle_State::Entered, m_clock);
}
