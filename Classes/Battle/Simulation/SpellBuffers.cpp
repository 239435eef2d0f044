// The lasting effects that the spells of SceneMagicManager leave on units.
#include <algorithm>
#include <span>
#include <utility>

#include "Battle/Simulation/AStarWalk.h"
#include "Battle/Simulation/SceneBattleProcessor.h"
#include "Data/Lookup.h"
#include "Data/Records/Skill.h"
#include "Data/StaticDB.h"

namespace {

constexpr size_t kMaxStackingBuffers = 300;

// The kinds that are no more than a status bit, and the bits that keep them off.
struct StatusRule {
    BufferKind kind;
    uint32_t bit;
    uint32_t blockedBy = 0;
};

constexpr StatusRule kStatusRules[] = {
    {BufferKind::Immune, status::kImmune},
    {BufferKind::Stun, status::kStunned, status::kStunProof},
    {BufferKind::Silence, status::kSilenced, status::kSilenceProof | status::kSealProof},
    {BufferKind::StunProof, status::kStunProof},
    {BufferKind::Hidden, status::kHidden},
    {BufferKind::SilenceProof, status::kSilenceProof},
    {BufferKind::Fear, status::kFrightened, status::kFearProof},
    {BufferKind::FearProof, status::kFearProof},
    {BufferKind::Seal, status::kSealed, status::kSilenceProof | status::kSealProof},
    {BufferKind::SealProof, status::kSealProof},
};

const StatusRule* statusRuleOf(BufferKind kind) {
    return FirstWhere(kStatusRules, [kind](const StatusRule& rule) { return rule.kind == kind; });
}

// The first 0 ends the list, so a BufferType of {7, 9, 0, 4} counts 2 and the 4 is never applied.
// Without a 0 the whole array counts.
size_t kindCount(const T_SkillInfo& skill) {
    return static_cast<size_t>(std::ranges::find(skill.BufferType, 0) - skill.BufferType.begin());
}

BufferKind kindAt(const T_SkillInfo& skill, size_t index) {
    return static_cast<BufferKind>(skill.BufferType[index]);
}

// Relies on the order of FighterKind: whatever stands before Building can be stunned, and from
// there on only a Defence that is not a wall. For the other kinds just the blocking bits decide.
bool _CheckAffectBuffer(const CBaseObject& unit, BufferKind kind) {
    const bool acts =
        unit.fighterKind < FighterKind::Building || (unit.fighterKind == FighterKind::Defence && !unit.IsWall());
    if (kind == BufferKind::Stun && !acts) return false;
    const StatusRule* rule = statusRuleOf(kind);
    return !rule || !unit.spell.has(rule->blockedBy);
}

// All or nothing: one blocked kind keeps the whole skill off, so a stun-proof unit does not take
// the other half of a skill that also stuns.
bool _CheckAffect_Buffer(const CBaseObject& unit, const T_SkillInfo& skill) {
    for (size_t index = 0; index < kindCount(skill); ++index)
        if (!_CheckAffectBuffer(unit, kindAt(skill, index))) return false;
    return true;
}

// Must run before the status bit changes, because it compares the request with the present Hidden
// bit.
void showBuffer(const events::Effect& effect, const CBaseObject& unit, BufferKind kind, bool apply) {
    const auto number = static_cast<uint8_t>(kind);
    if (!apply) effect.recordBufferEnd(number);
    if (IsOneOf(kind, BufferKind::Rage, BufferKind::Strikes)) return;
    // Hiding a hidden unit, or ending the hiding of a revealed one, changes nothing that can be
    // seen.
    if (kind == BufferKind::Hidden && apply == unit.spell.has(status::kHidden)) return;
    apply ? effect.showsBuffer(number) : effect.hidesBuffer(number);
}

void changeRage(CBaseObject& unit, int percent, const events::Effect& effect) {
    if (unit.IsHero())
        effect.rageChanges(unit.ModifyMP(static_cast<int>(int64_t{percent} * CBaseObject::GetMaxMP() / 100)));
}

}  // namespace

// The draw comes last in the test, so no random number is used up when there is no skill or the
// target has no HP.
void SceneMagicManager::CastBufferFromBuilding(CBaseObject& building, CBaseObject& target, uint16_t skillId) {
    const T_SkillInfo* skill = skillId != 0 ? StaticDB::Instance()->GetSkillInfo(skillId) : nullptr;
    if (!skill || !target.HasHP() || BattleRandom(100) >= skill->Chance) return;
    T_LastSpell spell{.caster = &building, .skill = skill, .target = &target};
    AffectBuffer(spell, target);
}

// After the refusals the buffer goes to storeBuffer, and its values are applied only if it is new;
// extending a present buffer applies nothing again.
void SceneMagicManager::AffectBuffer(T_LastSpell& spell, CBaseObject& unit) {
    const T_SkillInfo& skill = *spell.skill;
    const BufferKind first = kindAt(skill, 0);
    // A unit without HP takes only a skill that begins with HpShare, since changeHpByShare can
    // queue its revival.
    if (first == BufferKind::None || (!unit.HasHP() && first != BufferKind::HpShare)) return;
    if (spell.buffered.contains(unit.GetPrimaryID())) return;
    // A buffer from the other camp is used up in uncovering a hidden unit and is not applied. The
    // Hidden buffer itself stays stored, and the clock in hiddenMark lets DealHeartbeat hide the
    // unit again later.
    if (unit.spell.has(status::kHidden) && unit.camp != spell.camp) {
        unit.spell.hiddenMark = static_cast<int32_t>(m_clock);
        unit.spell.status &= ~status::kHidden;
        return RemoveBufferEffect(unit, BufferKind::Hidden);
    }
    if ((first == BufferKind::Hidden && unit.spell.has(status::kHidden)) || !_CheckAffect_Buffer(unit, skill)) return;

    // The power is fixed now, so later beats need no living caster. The first beat comes one
    // interval after the cast: at clock 5000, with a HeartbeatTime of 1000 and a LastTime of 3000,
    // it is due at 6000 and the end at 8000.
    const T_LastBuffer buffer{.skill = &skill,
                              .effectHandle = spell.effectHandle,
                              .source = spell.caster,
                              .power = static_cast<int>(SceneBattleOperation::BearAttackerPower(*spell.caster, unit)),
                              .nextHeartbeat = m_clock + static_cast<uint32_t>(skill.HeartbeatTime),
                              .endTime = m_clock + static_cast<uint32_t>(skill.LastTime)};
    const Uptake uptake = storeBuffer(unit, buffer);
    if (uptake == Uptake::New) _affect_Buffer(unit, buffer, true);
    // A refused buffer is not noted, so a later strike of the same spell may try again.
    if (uptake != Uptake::Refused && skill.BufferRepeat == 0) spell.buffered.insert(unit.GetPrimaryID());
}

// New does not mean stored: a skill with a LastTime of 0 or less is also New, so its values are
// applied but nothing is kept to undo them.
SceneMagicManager::Uptake SceneMagicManager::storeBuffer(CBaseObject& unit, const T_LastBuffer& buffer) {
    const T_SkillInfo& skill = *buffer.skill;
    const uint8_t first = skill.BufferType.front();
    const bool stacks = skill.BufferAppend != 0 || StaticDB::Instance()->GetBufferAppend(first) != 0;
    const bool lasts = skill.LastTime > 0;
    // The lookup creates an entry even when nothing is then stored; UpdateLastBuffer removes the
    // empty ones.
    UnitBuffers& held = (stacks ? m_stackingBuffers : m_keyedBuffers)[unit.GetPrimaryID()];
    held.unit = &unit;
    if (stacks) {
        if (held.buffers.size() >= kMaxStackingBuffers || (lasts && !CheckBufferMark(held, skill.Mark)))
            return Uptake::Refused;
    } else if (T_LastBuffer* present = Find(held.buffers, first)) {
        // Only the end can change, and only to a later one: 9000 stays against a new 8000. Power,
        // source and beat remain those of the first cast.
        present->endTime = std::max(present->endTime, buffer.endTime);
        return Uptake::Extended;
    }
    // Stacking buffers get a running number, so new ones sort behind the earlier ones; the others
    // get their first kind, which allows one of each per unit.
    if (lasts) held.buffers[stacks ? m_buffersStacked++ : first] = buffer;
    return Uptake::New;
}

// The hero-only and the team modes limit how often one family stacks.
bool SceneMagicManager::CheckBufferMark(const UnitBuffers& stacked, uint16_t mark) const {
    using enum E_Game_State;
    constexpr int kDuelLimit = 3;
    constexpr int kTeamLimit = 12;
    const E_Game_State state = m_processor ? m_processor->GetGameState() : None;
    const auto count =
        std::ranges::count(stacked.buffers, mark, [](const auto& entry) { return entry.second.skill->Mark; });
    // The count leaves the new buffer out, so with three of one mark held the fourth is refused.
    if (IsOneOf(state, SandTableMonster, SandTablePlayer, Best3)) return count < kDuelLimit;
    return !IsOneOf(state, TeamDungeon, SandTableBoss, TeamDefendBattle) || count < kTeamLimit;
}

// Undoing passes on the negated values: an Attack of 30 goes in as 30 and comes back as -30. The
// buffer is a copy, so it stays valid if the effects or the loss check change the stores.
void SceneMagicManager::_affect_Buffer(CBaseObject& unit, T_LastBuffer buffer, bool apply) {
    const T_SkillInfo& skill = *buffer.skill;
    for (size_t index = 0; index < kindCount(skill); ++index)
        _affectBuffer(unit, buffer, kindAt(skill, index), apply ? skill.BufferValue[index] : -skill.BufferValue[index],
                      apply);
    // Waits until all kinds are through, since an HpShare among them can have taken the last HP.
    AffectObjectLoss(unit);
}

// For undoing, the value comes negated.
void SceneMagicManager::_affectBuffer(CBaseObject& unit, const T_LastBuffer& buffer, BufferKind kind, int value,
                                      bool apply) {
    const events::Effect effect(unit, *buffer.skill, buffer.effectHandle);
    showBuffer(effect, unit, kind, apply);
    T_ObjectSpellInfo& state = unit.spell;
    if (const StatusRule* rule = statusRuleOf(kind))
        state.status = apply ? state.status | rule->bit : state.status & ~rule->bit;

    switch (kind) {
        case BufferKind::DamageTaken: return unit.ModifyLessenDamage(value, apply);
        case BufferKind::RageGain: return unit.ModifyGainMP(value, apply);
        case BufferKind::Attack: return unit.ModifyEnhanceAttack(value, apply);
        case BufferKind::LifeSteal: return unit.ModifyRestoreHP(value);
        // The cap is set, not added to, so undoing writes 0, which means none.
        case BufferKind::DamageCap: return unit.ModifyMaxDamage(apply ? value : 0);
        case BufferKind::Healing: return state.ModifyTreatmentHP(value, apply);
        case BufferKind::Roquet: return unit.ModifyRating(Rating::Roquet, value);
        case BufferKind::Dodge: return unit.ModifyRating(Rating::Dodge, value);
        case BufferKind::Crit: return unit.ModifyRating(Rating::Crit, value);
        case BufferKind::Tenacity: return unit.ModifyRating(Rating::Tenacity, value);
        case BufferKind::HitDamage: return unit.ModifyRating(Rating::HitDamage, value);
        case BufferKind::HpShare:
            if (apply) changeHpByShare(unit, buffer, value, effect);
            return;
        case BufferKind::Rage:
            if (apply) changeRage(unit, value, effect);
            return;
        case BufferKind::Renascence:
            if (apply) unit.ModifyRenascence(true);
            return;
        case BufferKind::Stun:
        case BufferKind::Fear:
            if (!apply) return;
            unit.Stop();
            return effect.stops();
        case BufferKind::MoveSpeed: unit.ModifyMoveSpeed(value); return effect.moveSpeedChanges(value);
        case BufferKind::AttackSpeed: unit.ModifyAttackSpeed(value); return effect.attackSpeedChanges(value);
        case BufferKind::Reflect: {
            // A one-shot reflect is spent by the hit it sends back; undoing takes back only the lasting one.
            const bool lasting = buffer.skill->LastTime >= 1;
            if (!apply && !lasting) return;
            int16_t& reflect = lasting ? state.reflect : state.singleReflect;
            reflect = static_cast<int16_t>(reflect + value);
            return;
        }
        case BufferKind::MaxHp:
            unit.ModifyMaxHP(value, apply);
            if (!apply) effect.maxHpChanges();
            return;
        // Hiding clears any mark. An end leaves the clock, so if another Hidden buffer is still
        // held, its beats treat the unit as revealed and hide it again.
        case BufferKind::Hidden: state.hiddenMark = apply ? 0 : static_cast<int32_t>(m_clock); return;
        case BufferKind::DamageImprove:
            state.damageImproveValue = value;
            state.damageImproveInterval = buffer.skill->FortBuff;
            return;
        default: return;
    }
}

// A positive percent hurts and a negative one heals: with 2000 max HP, -25 gives an amount of
// -500. DamageHP takes both signs, hence the negations around healing.
void SceneMagicManager::changeHpByShare(CBaseObject& unit, const T_LastBuffer& buffer, int percent,
                                        const events::Effect& effect) {
    const int amount = static_cast<int>(int64_t{unit.GetMaxHP()} * percent / 100);
    if (amount > 0) {
        const int taken = unit.DamageHP(amount);
        if (m_processor) m_processor->CalculateResource(unit);
        effect.hurts(taken);
    } else if (amount < 0 && unit.HasHP()) {
        effect.heals(-unit.DamageHP(amount));
        if (buffer.source) unit.spell.AddDamageImprove(buffer.source->unitId, m_clock);
    } else if (amount < 0 && std::exchange(unit.spell.revivalAmount, amount) == 0) {
        // Reached by a unit without HP. The test itself stores the amount, so a second revival
        // replaces the first amount but finds it non-zero and does not queue the unit twice.
        PushRevivalNode(unit);
    }
}

// A unit's entry leaves a store only here, and when it revives or is destroyed: never during a strike.
void SceneMagicManager::UpdateLastBuffer() {
    for (BufferStore* store : {&m_keyedBuffers, &m_stackingBuffers}) {
        for (auto entry = store->begin(); entry != store->end();) {
            UnitBuffers& held = entry->second;
            // A dead unit's buffers are not undone one by one; its clear() is called instead, and
            // the emptied entry is erased below.
            if (!held.buffers.empty() && held.unit->GetIsDead()) {
                held.unit->clear();
                held.buffers.clear();
            }
            ageBuffers(held);
            entry = held.buffers.empty() ? store->erase(entry) : std::next(entry);
        }
    }
}

// Goes by key, since a heartbeat may dispel any of the unit's buffers, its own included.
void SceneMagicManager::ageBuffers(UnitBuffers& held) {
    if (held.buffers.empty()) return;
    // Buffers stacked while this pass runs have higher keys and wait for the next pass.
    const uint32_t lastKey = held.buffers.rbegin()->first;
    for (auto entry = held.buffers.begin(); entry != held.buffers.end() && entry->first <= lastKey;) {
        const uint32_t key = entry->first;
        T_LastBuffer& buffer = entry->second;
        // A source that has run out of HP is forgotten for good, even if it revives; the beats go
        // on with the stored power.
        if (buffer.source && !buffer.source->HasHP()) buffer.source = nullptr;
        if (buffer.skill->HeartbeatTime != 0 && m_clock >= buffer.nextHeartbeat) DealHeartbeat(*held.unit, buffer);
        // Looked up again because the beat may have removed it. The beat comes first, so a buffer
        // due for both at 8000 still strikes before it ends.
        if (const T_LastBuffer* kept = Find(held.buffers, key); kept && m_clock >= kept->endTime)
            _affect_Buffer(*held.unit, held.buffers.extract(key).mapped(), false);
        entry = held.buffers.upper_bound(key);
    }
}

void SceneMagicManager::DealHeartbeat(CBaseObject& unit, T_LastBuffer& buffer) {
    const T_SkillInfo& skill = *buffer.skill;
    const auto interval = static_cast<uint32_t>(skill.HeartbeatTime);
    const auto kinds = std::span(skill.BufferType).first(kindCount(skill));
    int32_t& mark = unit.spell.hiddenMark;
    // A revealed unit hides again one full interval after it was found.
    const bool revealed =
        std::ranges::count(kinds, static_cast<uint8_t>(BufferKind::Hidden)) != 0 && !unit.spell.has(status::kHidden);
    // Read before the mark is changed below; otherwise the first beat after the reveal would hide
    // the unit at once.
    const bool hidesNow = revealed && mark == T_ObjectSpellInfo::kHidesAtNextBeat;
    buffer.nextHeartbeat = m_clock + interval;
    // With an interval of 2000 and a unit revealed at 10500, the beat at 12000 moves the next one
    // to 12500 and sets the mark to -1. The beat at 12500 then hides it, and applying Hidden puts
    // the mark back to 0.
    if (revealed && mark > 0)
        buffer.nextHeartbeat =
            static_cast<uint32_t>(std::exchange(mark, T_ObjectSpellInfo::kHidesAtNextBeat)) + interval;

    const T_LastBuffer beating = buffer;  // a strike may dispel the stored one
    for (size_t index = 0; index < kinds.size(); ++index) {
        const BufferKind kind = kindAt(skill, index);
        if (kind == BufferKind::Strikes) _affectSpell(nullptr, beating.power, unit, skill, beating.effectHandle);
        if (kind == BufferKind::Rage || (kind == BufferKind::Hidden && hidesNow))
            _affectBuffer(unit, beating, kind, skill.BufferValue[index], true);
    }
}

// The chosen buffers are copied and erased first and undone afterwards, because undoing can reach
// back into the map being walked. An emptied entry stays in its store, so the reference that
// ageBuffers holds is not lost.
template <class Wanted>
void SceneMagicManager::undoBuffers(CBaseObject& unit, Wanted wanted) {
    for (BufferStore* store : {&m_keyedBuffers, &m_stackingBuffers}) {
        UnitBuffers* held = Find(*store, unit.GetPrimaryID());
        if (!held) continue;
        std::vector<T_LastBuffer> undone;
        std::erase_if(held->buffers, [&](const auto& entry) {
            if (!wanted(*entry.second.skill)) return false;
            undone.push_back(entry.second);
            return true;
        });
        for (const T_LastBuffer& buffer : undone) _affect_Buffer(unit, buffer, false);
    }
}

// Bit n - 1 stands for BufferEffect n: dispelBits of 5 removes effects 1 and 3. A BufferEffect
// outside 1 to 16 cannot be dispelled.
void SceneMagicManager::DisperseBuffer(CBaseObject& unit, uint16_t dispelBits) {
    constexpr int kDispelKinds = 16;
    undoBuffers(unit, [dispelBits](const T_SkillInfo& skill) {
        return skill.BufferEffect >= 1 && skill.BufferEffect <= kDispelKinds &&
               (dispelBits >> (skill.BufferEffect - 1) & 1);
    });
}

void SceneMagicManager::RemoveBuffer(CBaseObject& unit) {
    undoBuffers(unit, [](const T_SkillInfo&) { return true; });
}

// Reports the end only. The buffers stay stored and keep beating, which is how a revealed unit
// comes to hide again.
void SceneMagicManager::RemoveBufferEffect(const CBaseObject& unit, BufferKind kind) {
    const auto number = static_cast<uint8_t>(kind);
    for (const BufferStore* store : {&m_keyedBuffers, &m_stackingBuffers}) {
        const UnitBuffers* held = Find(*store, unit.GetPrimaryID());
        if (!held) continue;
        for (const auto& [key, buffer] : held->buffers) {
            if (std::ranges::count(buffer.skill->BufferType, number) == 0) continue;
            const events::Effect effect(unit, *buffer.skill, buffer.effectHandle);
            effect.recordBufferEnd(number);
            effect.hidesBuffer(number);
        }
    }
}

// Erases without undoing any value and invalidates references to the unit's entries, so it must
// not run while ageBuffers works on that unit.
void SceneMagicManager::dropBuffers(const CBaseObject& unit) {
    m_keyedBuffers.erase(unit.GetPrimaryID());
    m_stackingBuffers.erase(unit.GetPrimaryID());
}
